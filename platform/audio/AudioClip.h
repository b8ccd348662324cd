#pragma once
// A sound: PCM WAV bytes checked and measured when loaded; the device decodes them on first play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
 public:
  // Null (and a warning naming `name`) when the bytes are not a PCM WAV file.
  static std::shared_ptr<AudioClip> FromWav(std::vector<uint8_t> bytes, std::string name);
  ~AudioClip();

  const std::string& name() const { return _name; }
  float length() const { return _length; }  // seconds
  int sampleRate() const { return _sampleRate; }
  int channels() const { return _channels; }
  const std::vector<uint8_t>& bytes() const { return _bytes; }

  // The device's own decoded form, made by the device on first play.
  void* deviceData = nullptr;
  void (*freeDeviceData)(void*) = nullptr;

 private:
  AudioClip() = default;
  std::string _name;
  std::vector<uint8_t> _bytes;
  float _length = 0;
  int _sampleRate = 0;
  int _channels = 0;
};

}  // namespace eng
