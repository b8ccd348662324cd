#pragma once
// A sound: a WAV file (16- or 8-bit PCM, or IMA ADPCM for the long music loops) checked, measured
// and decoded to 16-bit samples when loaded, so playing it never decodes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  // Null (and a warning naming `name`) when the bytes are not a WAV file this can read.
  static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, std::string name);

  const std::string& name() const { return _name; }
  float length() const { return _length; }  // seconds
  int sampleRate() const { return _sampleRate; }
  int channels() const { return _channels; }
  size_t frames() const { return _channels > 0 ? _samples.size() / static_cast<size_t>(_channels) : 0; }
  // Interleaved by channel.
  const std::vector<int16_t>& samples() const { return _samples; }

 private:
  AudioClip() = default;
  std::string _name;
  std::vector<int16_t> _samples;
  float _length = 0;
  int _sampleRate = 0;
  int _channels = 0;
};

}  // namespace eng
