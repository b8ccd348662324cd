/*
 * Drives one device channel for the source's own clip and remembers its number, with -1 meaning
 * none. Setters store their value first and pass it on only while a channel is held; otherwise the
 * next Play picks it up.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"

namespace eng {

float AudioSource::Effective(float scale) const {
  if (_mute) return 0;
  const float group = outputAudioMixerGroup ? outputAudioMixerGroup->volume : 1;
  // Volume 0.8 in a group at 0.5 gives 0.4.
  return std::clamp(_volume * group * scale, 0.0f, 1.0f);
}

void AudioSource::SetMute(bool on) {
  _mute = on;
  if (_channel >= 0) Audio::Device().SetVolume(_channel, Effective());
}

void AudioSource::SetVolume(float v) {
  _volume = std::clamp(v, 0.0f, 1.0f);
  if (_channel >= 0) Audio::Device().SetVolume(_channel, Effective());
}

void AudioSource::SetPitch(float p) {
  _pitch = std::clamp(p, 0.05f, 4.0f);
  if (_channel >= 0) Audio::Device().SetPitch(_channel, _pitch);
}

void AudioSource::Play() {
  if (!clip) return;
  // Releases the old channel first, so a replay does not overlap itself.
  Stop();
  _channel = Audio::Device().Play(clip, music ? Audio::kMusicChannel : -1, loop, Effective(), _pitch);
}

void AudioSource::Stop() {
  if (_channel < 0) return;
  AudioDevice& device = Audio::Device();
  if (device.IsPlaying(_channel)) device.Stop(_channel);
  _channel = -1;
}

bool AudioSource::isPlaying() const { return _channel >= 0 && Audio::Device().IsPlaying(_channel); }

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& c, float volumeScale) {
  if (!c || _mute) return;
  // The channel is not kept, so Stop and later volume changes do not reach a one-shot.
  Audio::Device().Play(c, -1, false, Effective(volumeScale));
}

}  // namespace eng
