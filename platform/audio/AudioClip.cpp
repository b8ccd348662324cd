/*
 * Turns the bytes of a WAV file into a clip of 16-bit samples. The chunks are first gathered into
 * a Format that points into the caller's bytes, then checked, and only then decoded and trimmed to
 * whole frames. A failed check logs a warning and returns null.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>

#include "platform/audio/ImaAdpcm.h"
#include "platform/core/Log.h"

namespace eng {
namespace {

// Little-endian. The top byte is widened before its shift, as 0x80 << 24 does not fit an int.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

constexpr uint16_t kPcm = 1, kAdpcm = 0x11;

struct Format {
  uint16_t tag = 0;
  int channels = 0, rate = 0, bits = 0, blockAlign = 0;
  const uint8_t* data = nullptr;
  size_t dataSize = 0;
  size_t factFrames = 0;  // an ADPCM file's true length; its last block is padded
};

// Chunks: id, size, body (padded to even length); sizes are checked against what is there.
Format ReadChunks(const uint8_t* b, size_t n) {
  Format f;
  for (size_t at = 12; at + 8 <= n;) {
    const uint32_t size = U32(b + at + 4);
    const size_t body = at + 8;
    // Compared by subtraction, which cannot wrap because the loop has checked at + 8 <= n.
    if (size > n - body) break;
    if (std::memcmp(b + at, "fmt ", 4) == 0 && size >= 16) {
      f.tag = U16(b + body);
      f.channels = U16(b + body + 2);
      f.rate = static_cast<int>(U32(b + body + 4));
      f.blockAlign = U16(b + body + 12);
      f.bits = U16(b + body + 14);
    } else if (std::memcmp(b + at, "fact", 4) == 0 && size >= 4) {
      f.factFrames = U32(b + body);
    } else if (std::memcmp(b + at, "data", 4) == 0) {
      f.data = b + body;
      f.dataSize = size;
    }
    // A 5-byte body at 20 ends at 25, so the next chunk starts at 26.
    at = body + size + (size & 1);
  }
  return f;
}

void DecodePcm(const Format& f, std::vector<int16_t>& out) {
  if (f.bits == 16) {
    out.resize(f.dataSize / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>(U16(f.data + 2 * i));
  } else {
    out.resize(f.dataSize);
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int16_t>((f.data[i] - 128) << 8);
  }
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& bytes, std::string name) {
  const size_t n = bytes.size();
  const uint8_t* b = bytes.data();
  if (n < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
    Log::Warning("sound {} is not a WAV file", name);
    return nullptr;
  }
  const Format f = ReadChunks(b, n);
  // Tag 0 passes here, so a file without a format chunk gets the warning below instead.
  if (f.tag != 0 && f.tag != kPcm && f.tag != kAdpcm) {
    Log::Warning("sound {} is neither PCM nor IMA ADPCM", name);
    return nullptr;
  }
  const bool pcm = f.tag == kPcm && (f.bits == 8 || f.bits == 16);
  // An IMA block opens with 4 bytes per channel, so a usable one must be longer.
  const bool adpcm = f.tag == kAdpcm && f.bits == 4 && f.blockAlign > 4 * f.channels;
  if (!f.data || f.channels <= 0 || f.channels > 2 || f.rate <= 0 || !(pcm || adpcm)) {
    Log::Warning("sound {} has no readable sound data", name);
    return nullptr;
  }
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  if (pcm)
    DecodePcm(f, clip->_samples);
  else
    ImaAdpcm::Decode(f.data, f.dataSize, f.channels, f.blockAlign, clip->_samples);
  const size_t channels = static_cast<size_t>(f.channels);
  // With 1000 true frames in stereo, samples past 2000 are padding.
  if (adpcm && f.factFrames > 0 && f.factFrames * channels < clip->_samples.size())
    clip->_samples.resize(f.factFrames * channels);
  // Drops a partial last frame: 7 stereo samples become 6.
  clip->_samples.resize(clip->_samples.size() - clip->_samples.size() % channels);
  clip->_name = std::move(name);
  clip->_channels = f.channels;
  clip->_sampleRate = f.rate;
  clip->_length = static_cast<float>(clip->frames()) / static_cast<float>(f.rate);
  return clip;
}

}  // namespace eng
