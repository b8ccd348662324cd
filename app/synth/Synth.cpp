#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

constexpr float kTau = 6.2831853f;

float Shape(Wave w, float phase, uint32_t& noise) {
  switch (w) {
    case Wave::Sine: return std::sin(phase * kTau);
    case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // softened: squares sound loud
    case Wave::Triangle: return phase < 0.5f ? 4 * phase - 1 : 3 - 4 * phase;
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;
      return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
  return 0;
}

}  // namespace

void Sound::Add(const Voice& v) {
  const size_t first = static_cast<size_t>(v.start * kRate);
  const size_t count = static_cast<size_t>(v.length * kRate);
  float phase = 0;
  for (size_t i = 0; i < count && first + i < _samples.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float k = v.length > 0 ? t / v.length : 0;
    const float freq = v.freqFrom * std::pow(v.freqTo / v.freqFrom, k);
    phase += freq / kRate;
    phase -= std::floor(phase);
    const float env = t < v.attack ? t / v.attack : std::exp(-v.decay * (t - v.attack));
    const float tail = std::min(1.0f, (v.length - t) * 200);  // no click at the cut
    _samples[first + i] += v.gain * env * tail * Shape(v.wave, phase, _noise);
  }
}

void Sound::Normalize(float peak) {
  float top = 0;
  for (float s : _samples) top = std::max(top, std::fabs(s));
  if (top <= 0) return;
  for (float& s : _samples) s *= peak / top;
}

std::vector<uint8_t> Sound::Wav() const {
  std::vector<uint8_t> out;
  auto put = [&out](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&out](const char* s) { out.insert(out.end(), s, s + 4); };
  const uint32_t data = static_cast<uint32_t>(_samples.size() * 2);
  tag("RIFF");
  put(36 + data, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);         // PCM
  put(1, 2);         // mono
  put(kRate, 4);
  put(kRate * 2, 4);  // bytes a second
  put(2, 2);          // bytes a frame
  put(16, 2);         // bits
  tag("data");
  put(data, 4);
  for (float s : _samples) {
    const auto v = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767));
    put(static_cast<uint16_t>(v), 2);
  }
  return out;
}

}  // namespace synth
