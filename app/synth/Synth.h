#pragma once
// A tiny synthesiser: tones with pitch sweeps and noise through an optional swept filter, shaped
// by an envelope, mixed into a mono buffer at 22 050 Hz and written as a WAV file: 16-bit PCM for
// effects, IMA ADPCM for the long music loops. A circular sound wraps what rings past its end
// round to its start, so it loops without a seam.
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Filter { None, LowPass, BandPass, HighPass };

struct Voice {
  Wave wave = Wave::Sine;
  float start = 0;       // seconds into the sound
  float length = 0.1f;   // seconds
  float freqFrom = 440;  // Hz at the start, swept exponentially to freqTo
  float freqTo = 440;
  float gain = 0.5f;
  float attack = 0.005f;   // seconds to full gain
  float decay = 8;         // exponential fall-off per second after the attack, towards `sustain`
  float sustain = 0;       // the level the decay settles at (0: a plucked note)
  float release = 0.005f;  // seconds of fade at the end
  Filter filter = Filter::None;
  float cutFrom = 1000, cutTo = 1000;  // Hz, swept exponentially over the voice
  float q = 0.7f;
};

class Sound {
 public:
  explicit Sound(float seconds, bool circular = false)
      : _samples(static_cast<size_t>(seconds * kRate), 0.0f), _circular(circular) {}
  void Add(const Voice& v);
  // A one-pole low-pass over the whole sound (twice round a circular one, so it stays seamless).
  void Smooth(float cutoff);
  // Dips the level `depth` (0..1) `hz` times a second.
  void Tremolo(float hz, float depth);
  // Scales so the loudest sample sits at `peak` (0..1).
  void Normalize(float peak = 0.8f);
  std::vector<uint8_t> Wav() const;
  std::vector<uint8_t> AdpcmWav() const;
  const std::vector<float>& samples() const { return _samples; }

 private:
  std::vector<int16_t> Pcm() const;
  std::vector<float> _samples;
  bool _circular;
  uint32_t _noise = 0x9e3779b9u;  // fixed seed: the files come out the same every run
};

// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
float Note(int midi);

}  // namespace synth
