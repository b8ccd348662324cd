/*
 * Mixes a fixed array of voices into one stereo buffer. The control calls only change a voice's
 * settings under the lock; Mix and Skip later move positions and gains forward under the same
 * lock. Glide and EndIfDone work on a voice without locking, so their callers must already hold
 * it. A voice number out of range is ignored or answered with a default.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

int Mixer::Start(const std::shared_ptr<AudioClip>& clip, int voice, bool loop, float gain, float pitch) {
  if (!clip || !Valid(voice) || clip->frames() == 0) return -1;
  std::lock_guard<std::mutex> hold(_lock);
  Voice& v = _voices[voice];
  v.clip = clip;
  v.playing = true;
  v.loop = loop;
  v.stopAtEnd = false;
  v.pos = 0;
  v.pitch = std::max(pitch, 0.01f);
  // Gain and target start equal, so a new voice sounds at its full gain at once, with no glide.
  v.gain = v.target = std::max(gain, 0.0f);
  v.glidePerFrame = 0;
  return voice;
}

void Mixer::Stop(int voice) {
  if (!Valid(voice)) return;
  std::lock_guard<std::mutex> hold(_lock);
  _voices[voice].playing = false;
}

bool Mixer::IsPlaying(int voice) const {
  if (!Valid(voice)) return false;
  std::lock_guard<std::mutex> hold(_lock);
  return _voices[voice].playing;
}

void Mixer::SetGain(int voice, float gain, float seconds, bool stopAtEnd) {
  if (!Valid(voice)) return;
  std::lock_guard<std::mutex> hold(_lock);
  Voice& v = _voices[voice];
  v.target = std::max(gain, 0.0f);
  v.stopAtEnd = stopAtEnd;
  // The floor keeps the division below from being by zero. The default 0.03 s gives 661.5 frames,
  // so a fade from 1 to 0 moves about 0.0015 a frame.
  const float frames = std::max(seconds, 1e-4f) * kRate;
  v.glidePerFrame = std::fabs(v.target - v.gain) / frames;
  if (seconds <= 0) v.gain = v.target;
  // A voice already at gain 0 must be ended here, because Glide returns early when there is
  // nothing left to move.
  EndIfDone(v);
}

void Mixer::SetPitch(int voice, float pitch) {
  if (!Valid(voice)) return;
  std::lock_guard<std::mutex> hold(_lock);
  _voices[voice].pitch = std::clamp(pitch, 0.01f, 8.0f);
}

float Mixer::Gain(int voice) const {
  if (!Valid(voice)) return 0;
  std::lock_guard<std::mutex> hold(_lock);
  return _voices[voice].playing ? _voices[voice].gain : 0;
}

float Mixer::Pitch(int voice) const {
  if (!Valid(voice)) return 1;
  std::lock_guard<std::mutex> hold(_lock);
  return _voices[voice].pitch;
}

// The exact float comparison works because Glide clamps its last move to land on the target
// itself.
void Mixer::EndIfDone(Voice& v) {
  if (v.stopAtEnd && v.gain == v.target && v.target == 0) v.playing = false;
}

void Mixer::Glide(Voice& v, long frames) {
  if (v.gain == v.target) return;
  const float move = v.glidePerFrame * static_cast<float>(frames);
  v.gain = v.gain < v.target ? std::min(v.target, v.gain + move) : std::max(v.target, v.gain - move);
  EndIfDone(v);
}

// Linear interpolation between neighbouring frames; a loop reads its first frame after its last.
void Mixer::MixVoice(Voice& v, float* out, int frames) {
  const AudioClip& c = *v.clip;
  const int16_t* s = c.samples().data();
  const size_t n = c.frames();
  const int ch = c.channels();
  // Clip frames to advance per output frame: a 44100 Hz clip at pitch 1 moves 2 frames.
  const double step = static_cast<double>(v.pitch) * c.sampleRate() / kRate;
  constexpr float kScale = 1.0f / 32768.0f;
  for (int i = 0; i < frames && v.playing; ++i) {
    const size_t a = static_cast<size_t>(v.pos);
    // The last frame of a one-shot clip has no neighbour, so it is blended with itself instead of
    // reading past the samples.
    const size_t b = a + 1 < n ? a + 1 : (v.loop ? 0 : a);
    const float t = static_cast<float>(v.pos - static_cast<double>(a));
    const float l = (s[a * ch] + (s[b * ch] - s[a * ch]) * t) * kScale;
    const float r = ch == 2 ? (s[a * ch + 1] + (s[b * ch + 1] - s[a * ch + 1]) * t) * kScale : l;
    out[2 * i] += l * v.gain;
    out[2 * i + 1] += r * v.gain;
    // This may clear v.playing when a fade reaches silence, which also ends the loop.
    if (v.gain != v.target) Glide(v, 1);
    v.pos += step;
    if (v.pos >= static_cast<double>(n)) {
      if (v.loop)
        v.pos -= static_cast<double>(n) * std::floor(v.pos / static_cast<double>(n));
      else
        v.playing = false;
    }
  }
}

void Mixer::Mix(float* out, int frames) {
  std::fill(out, out + 2 * frames, 0.0f);
  std::lock_guard<std::mutex> hold(_lock);
  for (Voice& v : _voices)
    if (v.playing) MixVoice(v, out, frames);
  // A soft knee above 0.8: a crash over the music and the engine bends instead of clipping.
  for (int i = 0; i < 2 * frames; ++i) {
    const float a = std::fabs(out[i]);
    // The curve meets the straight part at the knee and nears 1 without passing it: a level of 1.0
    // comes out at about 0.95.
    if (a > kKnee) out[i] = std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), out[i]);
  }
}

void Mixer::Skip(long frames) {
  std::lock_guard<std::mutex> hold(_lock);
  for (Voice& v : _voices) {
    if (!v.playing) continue;
    const double n = static_cast<double>(v.clip->frames());
    v.pos += static_cast<double>(v.pitch) * v.clip->sampleRate() / kRate * static_cast<double>(frames);
    if (v.pos >= n) {
      if (v.loop)
        v.pos -= n * std::floor(v.pos / n);
      else
        v.playing = false;
    }
    // One move covers all the frames; Glide's clamp stops it overshooting.
    Glide(v, frames);
  }
}

}  // namespace eng
