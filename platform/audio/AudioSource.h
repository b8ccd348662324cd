#pragma once
// Plays clips on the audio device: one clip of its own (Play, looping or not) and any number of
// one-shots over it. A music source plays on the music channel; others on effect channels. The
// volume and pitch of its own clip may change every frame (they glide there, without clicks).
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/core/Component.h"

namespace eng {

class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  bool loop = false;
  bool music = false;  // plays on the music channel

  bool mute() const { return _mute; }
  void SetMute(bool on);
  float volume() const { return _volume; }
  void SetVolume(float v);
  float pitch() const { return _pitch; }
  void SetPitch(float p);

  void Play();
  void Stop();
  bool isPlaying() const;
  // Plays `c` once over whatever plays; a muted source plays nothing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale = 1);

  void OnDisable() override { Stop(); }

 private:
  float Effective(float scale = 1) const;
  int _channel = -1;
  bool _mute = false;
  float _volume = 1;
  float _pitch = 1;
};

}  // namespace eng
