/*
 * Synthesises mono sounds in a float buffer and turns them into WAV bytes. Add mixes a voice on
 * top of what is there; Smooth, Tremolo and Normalize then rework the whole buffer in place, so
 * the order of calls matters. Sums may pass 1 and Pcm clips them, so Normalize belongs before Wav
 * or AdpcmWav, which both start from Pcm. The noise state runs on from voice to voice, so
 * reordering noise voices changes their samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/ImaAdpcm.h"

namespace synth {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kPi = 3.1415927f;

float Shape(Wave w, float phase, uint32_t& noise) {
  switch (w) {
    case Wave::Sine: return std::sin(phase * kTau);
    case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // softened: squares sound loud
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Saw: return 0.7f * (2 * phase - 1);
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      // The top 24 bits over 2^23 give 0 to just under 2, moved here to -1 to just under 1.
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0;
}

// A state-variable filter in its trapezoidal form: stable at any cutoff below Nyquist.
struct Svf {
  float ic1 = 0, ic2 = 0;
  float Run(float x, float cutoff, float q, Filter f) {
    // The cap keeps the tangent finite: at half the sample rate its argument would reach pi / 2.
    const float g = std::tan(kPi * std::min(cutoff, 0.45f * kRate) / kRate);
    const float k = 1 / std::max(q, 0.05f);
    const float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const float v3 = x - ic2, v1 = a1 * ic1 + a2 * v3, v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    switch (f) {
      case Filter::LowPass: return v2;
      case Filter::BandPass: return v1;
      case Filter::HighPass: return x - k * v1 - v2;
      case Filter::None: break;
    }
    return x;
  }
};

std::vector<uint8_t> Header(uint16_t format, uint32_t dataBytes, uint32_t frames, int blockAlign) {
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&out](const char* s) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(s[i]));
  };
  const bool adpcm = format == 0x11;
  const uint32_t fmt = adpcm ? 20 : 16;
  tag("RIFF");
  // The RIFF size counts what follows its own field: 1000 bytes of PCM give 4 + 24 + 0 + 8 + 1000
  // = 1036 in a file of 1044.
  put(4 + (8 + fmt) + (adpcm ? 12 : 0) + 8 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  put(fmt, 4);
  put(format, 2);
  put(1, 2);  // mono
  put(kRate, 4);
  put(adpcm ? static_cast<uint32_t>(kRate * blockAlign / eng::ImaAdpcm::SamplesPerBlock(blockAlign, 1)) : kRate * 2, 4);
  put(static_cast<uint32_t>(blockAlign), 2);
  put(adpcm ? 4 : 16, 2);
  if (adpcm) {
    put(2, 2);
    put(static_cast<uint32_t>(eng::ImaAdpcm::SamplesPerBlock(blockAlign, 1)), 2);
    tag("fact");
    put(4, 4);
    // The sound's real length, as whole ADPCM blocks can decode to more samples than it has.
    put(frames, 4);
  }
  tag("data");
  put(dataBytes, 4);
  return out;
}

}  // namespace

float Note(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

void Sound::Add(const Voice& v) {
  const size_t size = _samples.size();
  const size_t first = static_cast<size_t>(v.start * kRate);
  const size_t count = static_cast<size_t>(v.length * kRate);
  float phase = 0;
  Svf svf;
  for (size_t i = 0; i < count; ++i) {
    // A circular sound wraps: with 100 samples, a voice starting at 90 puts its 11th sample at 0.
    // In other sounds the voice is cut off at the end.
    const size_t at = _circular ? (first + i) % size : first + i;
    if (at >= size) break;
    const float t = static_cast<float>(i) / kRate;
    const float k = v.length > 0 ? t / v.length : 0;
    // Pitch glides by equal ratios, so 100 to 400 passes 200 halfway; a tone therefore needs a
    // freqFrom other than zero.
    const float freq = v.freqFrom * std::pow(v.freqTo / v.freqFrom, k);
    phase += freq / kRate;
    phase -= std::floor(phase);
    // A linear attack up to 1, then a decay towards sustain; an attack of zero skips the division.
    // With sustain 0.2 and decay 5, the level 0.2 s after the attack is 0.2 + 0.8 / e = 0.49.
    const float env = t < v.attack ? t / v.attack : v.sustain + (1 - v.sustain) * std::exp(-v.decay * (t - v.attack));
    const float tail = std::min(1.0f, (v.length - t) / std::max(v.release, 1e-3f));  // no click at the cut
    float s = Shape(v.wave, phase, _noise);
    if (v.filter != Filter::None) s = svf.Run(s, v.cutFrom * std::pow(v.cutTo / v.cutFrom, k), v.q, v.filter);
    _samples[at] += v.gain * env * tail * s;
  }
}

void Sound::Smooth(float cutoff) {
  const float a = 1 - std::exp(-kTau * cutoff / kRate);
  float y = 0;
  // The first round over a loop only warms up y, so the second begins with the state left by the
  // loop's end and the seam shows no step.
  const int rounds = _circular ? 2 : 1;
  for (int r = 0; r < rounds; ++r)
    for (float& s : _samples) {
      y += a * (s - y);
      if (r == rounds - 1) s = y;
    }
}

// The level swings between 1 - depth and 1. In a loop, hz times the length in seconds has to be
// whole, or the level jumps at the seam.
void Sound::Tremolo(float hz, float depth) {
  for (size_t i = 0; i < _samples.size(); ++i)
    _samples[i] *= 1 - depth * (0.5f + 0.5f * std::sin(kTau * hz * static_cast<float>(i) / kRate));
}

void Sound::Normalize(float peak) {
  float top = 0;
  for (float s : _samples) top = std::max(top, std::fabs(s));
  // Silence is left alone, which also avoids dividing by zero.
  if (top <= 0) return;
  for (float& s : _samples) s *= peak / top;
}

std::vector<int16_t> Sound::Pcm() const {
  std::vector<int16_t> pcm(_samples.size());
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(_samples[i], -1.0f, 1.0f) * 32767));
  return pcm;
}

std::vector<uint8_t> Sound::Wav() const {
  const std::vector<int16_t> pcm = Pcm();
  std::vector<uint8_t> out = Header(1, static_cast<uint32_t>(pcm.size() * 2), static_cast<uint32_t>(pcm.size()), 2);
  for (int16_t s : pcm) {
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) & 0xff));
    out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
  }
  return out;
}

std::vector<uint8_t> Sound::AdpcmWav() const {
  // Encoder and header must share this block size, or a player would split the data in the wrong
  // places.
  constexpr int kBlock = 512;
  const std::vector<uint8_t> data = eng::ImaAdpcm::Encode(Pcm(), 1, kBlock);
  std::vector<uint8_t> out =
      Header(0x11, static_cast<uint32_t>(data.size()), static_cast<uint32_t>(_samples.size()), kBlock);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

}  // namespace synth
