/*
 * Decodes an image held in memory with stb_image into a four-byte-per-pixel buffer.
 */
#include "platform/net/Texture.h"

#include <stb_image.h>

#include <climits>
#include <cstring>

namespace eng {

Texture::Texture(int w, int h, TextureFormat f)
    : width(w), height(h), format(f), rgba(static_cast<size_t>(w * h * 4), 0) {}

bool Texture::LoadImage(const uint8_t* data, size_t size) {
  if (!data || size == 0 || size > INT_MAX) return false;
  int w = 0, h = 0, n = 0;
  // Asking for 4 channels makes stb_image expand grey and RGB images, so the file's own count in n
  // is not needed.
  stbi_uc* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
  if (!px) return false;
  width = w;
  height = h;
  rgba.assign(px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  stbi_image_free(px);
  if (format == TextureFormat::Rgb)
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
  return true;
}

}  // namespace eng
