#pragma once
// A texture on the CPU side: pixels decoded from PNG or JPEG bytes, rows top to bottom, four
// bytes a pixel. The renderer uploads it (Draw2D::CreateImage(width, height, rgba.data())).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Rgb keeps no alpha: every pixel is opaque whatever the file says.
enum class TextureFormat { Rgba32, Rgb };

class Texture {
 public:
  Texture(int width, int height, TextureFormat format);
  // Replaces size and pixels with the decoded image; false (texture unchanged) when the bytes are
  // not an image.
  bool LoadImage(const uint8_t* data, size_t size);

  int width = 0;
  int height = 0;
  TextureFormat format = TextureFormat::Rgba32;
  std::vector<uint8_t> rgba;
  std::string name;
};

}  // namespace eng
