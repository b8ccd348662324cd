#pragma once
// The sound service: the object "Sound" (kept across scenes) with a music source and an effects
// source, and the player's mute settings for effects, music and vibration.
#include <memory>
#include <string>

#include "core/SingletonBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

class SoundTool : public SingletonBase<SoundTool> {
 public:
  static inline const std::string PREFS_KEY_SFX_MUTE = "sfx_mute";
  static inline const std::string PREFS_KEY_MUSIC_MUTE = "music_mute";
  static inline const std::string PREFS_KEY_VIBRATE_MUTE = "vibrate";

  bool musicMute = false;
  bool sfxMute = false;
  bool vibrateMute = false;

  // Nothing when effects are muted or there is no clip. Looping puts the clip on the effects
  // source; otherwise it plays once over whatever plays.
  void PlaySoundEffect(const std::shared_ptr<eng::AudioClip>& clip, bool loop);
  void PlayMusic(const std::shared_ptr<eng::AudioClip>& clip, bool loop = true);
  void SwitchVibrateMute();
  void SetVibrateMute(bool mute);
  void SetSfxMute(bool mute);
  void SetMusicMute(bool mute);

  std::shared_ptr<eng::AudioMixerGroup> sfxMixer() const { return _sfxMixer; }
  std::shared_ptr<eng::AudioMixerGroup> musicMixer() const { return _musicMixer; }
  void SetSfxMixer(std::shared_ptr<eng::AudioMixerGroup> group);
  void SetMusicMixer(std::shared_ptr<eng::AudioMixerGroup> group);
  // The groups by name (the start-up scene names them).
  void SetMixers(const std::string& musicGroup, const std::string& sfxGroup);

  eng::AudioSource* asMusic() { return EnsureObject() ? _asMusic.get() : nullptr; }
  eng::AudioSource* asSfx() { return EnsureObject() ? _asSfx.get() : nullptr; }
  eng::GameObject* soundGo() { return EnsureObject() ? _soundGo.get() : nullptr; }

 private:
  friend class SingletonBase<SoundTool>;
  SoundTool();
  // The object is made again when the scene it lived in was torn down (a new engine run).
  bool EnsureObject();

  eng::Ref<eng::GameObject> _soundGo;
  eng::Ref<eng::AudioSource> _asMusic;
  eng::Ref<eng::AudioSource> _asSfx;
  std::shared_ptr<eng::AudioMixerGroup> _sfxMixer;
  std::shared_ptr<eng::AudioMixerGroup> _musicMixer;
};
