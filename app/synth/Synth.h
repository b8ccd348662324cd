#pragma once
// A tiny synthesiser for short effects: tones with pitch sweeps, noise, and envelopes, mixed into
// a mono buffer and written as 16-bit PCM WAV at 22 050 Hz.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Square, Triangle, Noise };

struct Voice {
  Wave wave = Wave::Sine;
  float start = 0;       // seconds into the sound
  float length = 0.1f;   // seconds
  float freqFrom = 440;  // Hz at the start, swept exponentially to freqTo
  float freqTo = 440;
  float gain = 0.5f;
  float attack = 0.005f;  // seconds to full gain
  float decay = 8;        // exponential fall-off per second after the attack
};

class Sound {
 public:
  explicit Sound(float seconds) : _samples(static_cast<size_t>(seconds * kRate), 0.0f) {}
  void Add(const Voice& v);
  // Scales so the loudest sample sits at `peak` (0..1).
  void Normalize(float peak = 0.8f);
  std::vector<uint8_t> Wav() const;

 private:
  std::vector<float> _samples;
  uint32_t _noise = 0x9e3779b9u;  // fixed seed: the files come out the same every run
};

}  // namespace synth
