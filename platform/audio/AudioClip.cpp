#include "platform/audio/AudioClip.h"

#include <cstring>

#include "platform/core/Log.h"

namespace eng {
namespace {

uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

AudioClip::~AudioClip() {
  if (deviceData && freeDeviceData) freeDeviceData(deviceData);
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::vector<uint8_t> bytes, std::string name) {
  const size_t n = bytes.size();
  const uint8_t* b = bytes.data();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    Log::Warning("sound {} is not a WAV file", name);
    return nullptr;
  }
  int channels = 0, rate = 0, bits = 0;
  size_t dataSize = 0;
  bool haveData = false;
  // Chunks: id, size, body (padded to even length); sizes are checked against what is there.
  for (size_t at = 12; at + 8 <= n;) {
    const uint32_t size = U32(b + at + 4);
    const size_t body = at + 8;
    if (size > n - body) break;
    if (std::memcmp(b + at, "fmt ", 4) == 0 && size >= 16) {
      if (U16(b + body) != 1) {
        Log::Warning("sound {} is not plain PCM", name);
        return nullptr;
      }
      channels = U16(b + body + 2);
      rate = static_cast<int>(U32(b + body + 4));
      bits = U16(b + body + 14);
    } else if (std::memcmp(b + at, "data", 4) == 0) {
      dataSize = size;
      haveData = true;
    }
    at = body + size + (size & 1);
  }
  if (!haveData || channels <= 0 || rate <= 0 || (bits != 8 && bits != 16)) {
    Log::Warning("sound {} has no readable PCM data", name);
    return nullptr;
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::move(name);
  clip->_channels = channels;
  clip->_sampleRate = rate;
  clip->_length = static_cast<float>(dataSize) / static_cast<float>(channels * (bits / 8) * rate);
  clip->_bytes = std::move(bytes);
  return clip;
}

}  // namespace eng
