/*
 * Plays music by alternating two device channels: the old one fades to silence and stops while the
 * new one rises from gain 0 to the effective volume.
 */
#include "platform/audio/MusicPlayer.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"

namespace eng {

float MusicPlayer::Effective() const {
  if (_mute) return 0;
  const float group = outputAudioMixerGroup ? outputAudioMixerGroup->volume : 1;
  return std::clamp(_volume * group, 0.0f, 1.0f);
}

void MusicPlayer::Play(const std::shared_ptr<AudioClip>& tune, float seconds) {
  if (!tune) return;
  AudioDevice& device = Audio::Device();
  // The deck is checked too, so a tune that is no longer sounding can be started again.
  if (tune == _tune && _deck >= 0 && device.IsPlaying(_deck)) return;
  // With no deck in use (-1), this picks deck A.
  const int next = _deck == Audio::kMusicDeckA ? Audio::kMusicDeckB : Audio::kMusicDeckA;
  if (_deck >= 0) device.SetVolume(_deck, 0, seconds, true);
  _deck = device.Play(tune, next, true, 0);
  device.SetVolume(_deck, Effective(), seconds);
  _tune = tune;
}

void MusicPlayer::Stop(float seconds) {
  if (_deck < 0) return;
  Audio::Device().SetVolume(_deck, 0, seconds, true);
  // Forgetting the deck keeps later volume and mute changes from raising the one fading out.
  _deck = -1;
  _tune.reset();
}

void MusicPlayer::SetMute(bool on) {
  _mute = on;
  if (_deck >= 0) Audio::Device().SetVolume(_deck, Effective(), 0.3f);
}

void MusicPlayer::SetVolume(float v) {
  _volume = std::clamp(v, 0.0f, 1.0f);
  // While muted, Effective gives 0, so the new volume is stored but heard only after unmuting.
  if (_deck >= 0) Audio::Device().SetVolume(_deck, Effective());
}

}  // namespace eng
