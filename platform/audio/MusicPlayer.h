#pragma once
// The music: one looping tune at a time on two decks, so a new tune cross-fades over the one
// playing. Muting fades the tune out but keeps its place, so unmuting picks it up where it is.
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

namespace eng {

class MusicPlayer : public Component {
 public:
  static constexpr float kFade = 1.5f;  // seconds of a cross-fade

  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

  // Fades `tune` in over `seconds` while the tune before fades out; the tune already playing
  // plays on.
  void Play(const std::shared_ptr<AudioClip>& tune, float seconds = kFade);
  void Stop(float seconds = 0);
  bool mute() const { return _mute; }
  void SetMute(bool on);
  float volume() const { return _volume; }
  void SetVolume(float v);

  const AudioClip* tune() const { return _tune.get(); }
  int deck() const { return _deck; }  // the channel of the tune playing, or -1

  void OnDisable() override { Stop(); }

 private:
  float Effective() const;
  std::shared_ptr<AudioClip> _tune;
  int _deck = -1;
  bool _mute = false;
  float _volume = 1;
};

}  // namespace eng
