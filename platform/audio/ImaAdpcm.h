#pragma once
// IMA ADPCM as WAV files carry it (format 0x11): four bits a sample in blocks that each start
// with the exact sample and the step index per channel. The music loops use it to stay a quarter
// of their PCM size; the encoder is the synthesiser's.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng::ImaAdpcm {

// Samples a channel in a block of `blockAlign` bytes.
int SamplesPerBlock(int blockAlign, int channels);
// Appends the decoded interleaved samples of `size` bytes of blocks (a last partial block too).
void Decode(const uint8_t* data, size_t size, int channels, int blockAlign, std::vector<int16_t>& out);
// Encodes interleaved `samples` into whole blocks (the last one padded with silence).
std::vector<uint8_t> Encode(const std::vector<int16_t>& samples, int channels, int blockAlign);

}  // namespace eng::ImaAdpcm
