/*
 * Converts between interleaved 16-bit PCM and blocks of four-bit codes. Both directions run the
 * same per-channel predictor and step index: the encoder picks a code, then steps its own state
 * exactly as the decoder will, so both hold the same prediction. Each block header stores that
 * state afresh, which lets decoding begin at any block. The state arrays hold two channels, so
 * callers must pass 1 or 2.
 */
#include "platform/audio/ImaAdpcm.h"

#include <algorithm>

namespace eng::ImaAdpcm {
namespace {

constexpr int kSteps[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                            25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                            88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                            307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                            1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                            3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                            12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kIndexMove[16] = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

struct State {
  int predictor = 0;
  int index = 0;

  // Rebuilds one sample from a code and moves the step size for the next. With predictor 0, index
  // 0 (step 7) and nibble 7, diff is 0 + 1 + 3 + 7 = 11, so the predictor becomes 11 and the index
  // 8. Bit 8 of the nibble is the sign.
  int16_t Step(int nibble) {
    const int step = kSteps[index];
    int diff = step >> 3;
    if (nibble & 1) diff += step >> 2;
    if (nibble & 2) diff += step >> 1;
    if (nibble & 4) diff += step;
    predictor = std::clamp(nibble & 8 ? predictor - diff : predictor + diff, -32768, 32767);
    // Small codes shrink the step and large ones widen it; the clamp keeps the index inside the 89
    // entries of kSteps.
    index = std::clamp(index + kIndexMove[nibble], 0, 88);
    return static_cast<int16_t>(predictor);
  }
  // Finds the code by successive halving and leaves the state alone, so the caller must follow
  // with Step. For a difference of 11 at step 7, it takes 7, then 3, then 1, giving nibble 7.
  int Choose(int sample) const {
    int diff = sample - predictor, nibble = 0, step = kSteps[index];
    if (diff < 0) {
      nibble = 8;
      diff = -diff;
    }
    for (int bit = 4; bit > 0; bit >>= 1, step >>= 1)
      if (diff >= step) {
        nibble |= bit;
        diff -= step;
      }
    return nibble;
  }
};

}  // namespace

// The extra 1 is the sample in the header: 256 bytes hold (256 - 4) * 2 + 1 = 505 samples in mono,
// and 249 a channel in stereo.
int SamplesPerBlock(int blockAlign, int channels) { return (blockAlign - 4 * channels) * 2 / channels + 1; }

void Decode(const uint8_t* data, size_t size, int channels, int blockAlign, std::vector<int16_t>& out) {
  State st[2];
  // A block is read only if its whole header fits; blockAlign must be above 0 for the loop to
  // advance.
  for (size_t at = 0; at + static_cast<size_t>(4 * channels) <= size; at += static_cast<size_t>(blockAlign)) {
    const size_t end = std::min(size, at + static_cast<size_t>(blockAlign));
    const uint8_t* b = data + at;
    for (int c = 0; c < channels; ++c) {
      st[c].predictor = static_cast<int16_t>(b[4 * c] | (b[4 * c + 1] << 8));
      // The header byte can hold up to 255, so it is capped before it indexes kSteps.
      st[c].index = std::min<int>(b[4 * c + 2], 88);
      out.push_back(static_cast<int16_t>(st[c].predictor));
    }
    // Then groups of 4 bytes (8 samples) per channel in turn, low nibble first.
    int16_t group[2][8];
    // A group cut short by the end of the data is dropped whole.
    for (size_t g = at + static_cast<size_t>(4 * channels); g + static_cast<size_t>(4 * channels) <= end;
         g += static_cast<size_t>(4 * channels)) {
      for (int c = 0; c < channels; ++c)
        for (int k = 0; k < 4; ++k) {
          const uint8_t byte = data[g + static_cast<size_t>(4 * c + k)];
          group[c][2 * k] = st[c].Step(byte & 15);
          group[c][2 * k + 1] = st[c].Step(byte >> 4);
        }
      // Each channel's 8 samples lie together in the block, so both channels are decoded before
      // they can be interleaved.
      for (int s = 0; s < 8; ++s)
        for (int c = 0; c < channels; ++c) out.push_back(group[c][s]);
    }
  }
}

std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int channels, int blockAlign) {
  const size_t perBlock = static_cast<size_t>(SamplesPerBlock(blockAlign, channels));
  const size_t frames = samples.size() / static_cast<size_t>(channels);
  // Reads past the last frame give 0, which pads the final block.
  auto at = [&](size_t frame, int c) -> int {
    return frame < frames ? samples[frame * static_cast<size_t>(channels) + static_cast<size_t>(c)] : 0;
  };
  std::vector<uint8_t> out;
  State st[2];
  for (size_t first = 0; first < frames; first += perBlock) {
    for (int c = 0; c < channels; ++c) {
      // The predictor restarts from the exact sample, while the index carries over from the block
      // before.
      st[c].predictor = at(first, c);
      out.push_back(static_cast<uint8_t>(st[c].predictor & 0xff));
      out.push_back(static_cast<uint8_t>((st[c].predictor >> 8) & 0xff));
      out.push_back(static_cast<uint8_t>(st[c].index));
      out.push_back(0);
    }
    // Whole groups of 8 must fill the block, so blockAlign has to be a multiple of 4 * channels.
    for (size_t f = first + 1; f < first + perBlock; f += 8)
      for (int c = 0; c < channels; ++c)
        for (size_t k = 0; k < 8; k += 2) {
          const int lo = st[c].Choose(at(f + k, c));
          // Stepping before the next choice measures each difference from the decoded value, so
          // rounding errors do not pile up.
          st[c].Step(lo);
          const int hi = st[c].Choose(at(f + k + 1, c));
          st[c].Step(hi);
          out.push_back(static_cast<uint8_t>(lo | (hi << 4)));
        }
  }
  return out;
}

}  // namespace eng::ImaAdpcm
