#pragma once
// The sound service: the object "Sound" (kept across scenes) with a music source, an effects
// source, a looping effect voice (the bus's engine) and the music player that cross-fades the
// tunes of the two modes, and the player's mute settings for effects, music and vibration.
#include <memory>
#include <string>

#include "core/SingletonBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/GameObject.h"

class SoundTool : public SingletonBase<SoundTool> {
 public:
  static inline const std::string PREFS_KEY_SFX_MUTE = "sfx_mute";
  static inline const std::string PREFS_KEY_MUSIC_MUTE = "music_mute";
  static inline const std::string PREFS_KEY_VIBRATE_MUTE = "vibrate";
  static constexpr float kMusicLevel = 0.3f;  // the music sits about 10 dB under the effects

  bool musicMute = false;
  bool sfxMute = false;
  bool vibrateMute = false;

  // Nothing when effects are muted or there is no clip. Looping puts the clip on the effects
  // source; otherwise it plays once over whatever plays.
  void PlaySoundEffect(const std::shared_ptr<eng::AudioClip>& clip, bool loop);
  // Cross-fades to `tune` (looping); the tune already playing plays on.
  void PlayMusic(const std::shared_ptr<eng::AudioClip>& tune, float fadeSeconds = eng::MusicPlayer::kFade);
  // The looping effect voice: started once, then its volume and pitch may change every frame
  // without allocating. Silent while effects are muted.
  void PlayLoop(const std::shared_ptr<eng::AudioClip>& clip);
  void SetLoop(float volume, float pitch);
  void StopLoop();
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
  eng::AudioSource* asLoop() { return EnsureObject() ? _asLoop.get() : nullptr; }
  eng::MusicPlayer* music() { return EnsureObject() ? _music.get() : nullptr; }
  eng::GameObject* soundGo() { return EnsureObject() ? _soundGo.get() : nullptr; }

 private:
  friend class SingletonBase<SoundTool>;
  SoundTool();
  // The object is made again when the scene it lived in was torn down (a new engine run).
  bool EnsureObject();

  eng::Ref<eng::GameObject> _soundGo;
  eng::Ref<eng::AudioSource> _asMusic;
  eng::Ref<eng::AudioSource> _asSfx;
  eng::Ref<eng::AudioSource> _asLoop;
  eng::Ref<eng::MusicPlayer> _music;
  std::shared_ptr<eng::AudioMixerGroup> _sfxMixer;
  std::shared_ptr<eng::AudioMixerGroup> _musicMixer;
};
