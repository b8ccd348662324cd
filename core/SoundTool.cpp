/*
 * Plays effects, one adjustable loop and music through components on a single "Sound" object that
 * survives scene changes. EnsureObject makes that object on demand and gives it the current mute
 * flags and mixer groups. The setters therefore record their value first and touch the components
 * afterwards, so a change made while there is no object is picked up when one is made. The mute
 * flags are also kept in the settings store, from which the constructor reads them.
 */
#include "core/SoundTool.h"

#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"

SoundTool::SoundTool() {
  sfxMute = eng::Prefs::GetInt(PREFS_KEY_SFX_MUTE, 0) == 1;
  // Written back at once, so the key holds a plain 0 or 1 from here on.
  eng::Prefs::SetInt(PREFS_KEY_SFX_MUTE, sfxMute ? 1 : 0);
  musicMute = eng::Prefs::GetInt(PREFS_KEY_MUSIC_MUTE, 0) == 1;
  eng::Prefs::SetInt(PREFS_KEY_MUSIC_MUTE, musicMute ? 1 : 0);
  vibrateMute = eng::Prefs::GetInt(PREFS_KEY_VIBRATE_MUTE, 0) == 1;
  EnsureObject();
}

bool SoundTool::EnsureObject() {
  // If a single part is missing, a whole new object is made.
  if (_soundGo && _asMusic && _asSfx && _asLoop && _music) return true;
  // Callers treat false as nothing to do, so sound requests are dropped while the engine is not
  // running.
  if (!eng::Engine::running()) return false;
  eng::GameObject* go = eng::GameObject::Create("Sound");
  eng::DontDestroyOnLoad(go);
  auto* music = go->AddComponent<eng::AudioSource>();
  music->music = true;
  music->SetMute(musicMute);
  music->outputAudioMixerGroup = _musicMixer;
  auto* sfx = go->AddComponent<eng::AudioSource>();
  sfx->SetMute(sfxMute);
  sfx->outputAudioMixerGroup = _sfxMixer;
  auto* loop = go->AddComponent<eng::AudioSource>();
  loop->loop = true;
  loop->SetMute(sfxMute);
  loop->outputAudioMixerGroup = _sfxMixer;
  auto* player = go->AddComponent<eng::MusicPlayer>();
  player->SetMute(musicMute);
  player->SetVolume(kMusicLevel);
  player->outputAudioMixerGroup = _musicMixer;
  _soundGo = go;
  _asMusic = music;
  _asSfx = sfx;
  _asLoop = loop;
  _music = player;
  return true;
}

void SoundTool::PlaySoundEffect(const std::shared_ptr<eng::AudioClip>& clip, bool loop) {
  // A muted effect is dropped here, so it is not heard if the mute is lifted a moment later.
  // PlayMusic has no such test: it still hands the tune to the player, which carries its own mute.
  if (sfxMute || !clip || !EnsureObject()) return;
  if (loop) {
    // This loop runs on the effects source, so SetLoop and StopLoop, which act on `_asLoop`, do
    // not reach it.
    _asSfx->clip = clip;
    _asSfx->loop = true;
    _asSfx->Play();
  } else {
    _asSfx->PlayOneShot(clip);
  }
}

void SoundTool::PlayMusic(const std::shared_ptr<eng::AudioClip>& tune, float fadeSeconds) {
  if (!tune || !EnsureObject()) return;
  _music->Play(tune, fadeSeconds);
}

void SoundTool::PlayLoop(const std::shared_ptr<eng::AudioClip>& clip) {
  if (!clip || !EnsureObject()) return;
  // Lets a caller ask for the same loop repeatedly without restarting it or resetting its volume
  // to 0.
  if (_asLoop->clip == clip && _asLoop->isPlaying()) return;
  _asLoop->clip = clip;
  _asLoop->SetVolume(0);  // it rises to what the caller asks, without a burst at full volume
  _asLoop->Play();
}

void SoundTool::SetLoop(float volume, float pitch) {
  if (!_asLoop) return;  // nothing made, nothing plays: no object is made for this
  _asLoop->SetVolume(volume);
  _asLoop->SetPitch(pitch);
}

void SoundTool::StopLoop() {
  if (_asLoop) _asLoop->Stop();
}

void SoundTool::SwitchVibrateMute() { SetVibrateMute(!vibrateMute); }

void SoundTool::SetVibrateMute(bool mute) {
  vibrateMute = mute;
  eng::Prefs::SetInt(PREFS_KEY_VIBRATE_MUTE, mute ? 1 : 0);
}

void SoundTool::SetSfxMute(bool mute) {
  sfxMute = mute;
  eng::Prefs::SetInt(PREFS_KEY_SFX_MUTE, mute ? 1 : 0);
  // The flag is already stored, so returning here loses nothing.
  if (!EnsureObject()) return;
  _asSfx->SetMute(mute);
  _asLoop->SetMute(mute);
}

void SoundTool::SetMusicMute(bool mute) {
  musicMute = mute;
  eng::Prefs::SetInt(PREFS_KEY_MUSIC_MUTE, mute ? 1 : 0);
  if (!EnsureObject()) return;
  _asMusic->SetMute(mute);
  _music->SetMute(mute);
}

void SoundTool::SetSfxMixer(std::shared_ptr<eng::AudioMixerGroup> group) {
  _sfxMixer = std::move(group);
  if (!EnsureObject()) return;
  _asSfx->outputAudioMixerGroup = _sfxMixer;
  _asLoop->outputAudioMixerGroup = _sfxMixer;
}

void SoundTool::SetMusicMixer(std::shared_ptr<eng::AudioMixerGroup> group) {
  _musicMixer = std::move(group);
  if (!EnsureObject()) return;
  _asMusic->outputAudioMixerGroup = _musicMixer;
  _music->outputAudioMixerGroup = _musicMixer;
}

void SoundTool::SetMixers(const std::string& musicGroup, const std::string& sfxGroup) {
  SetMusicMixer(eng::AudioMixerGroup::Named(musicGroup));
  SetSfxMixer(eng::AudioMixerGroup::Named(sfxGroup));
}
