#pragma once
// Shaping and glyph rasterising behind Draw2D's text. CPU only: the glyph atlas is a byte image
// the renderer uploads when it changes. Shaped strings are cached, so a label drawn every frame
// costs one hash lookup.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/render/Draw2D.h"

namespace eng::detail {

struct GlyphQuad {
  float x0, y0, x1, y1;  // relative to the text's top-left, pixels
  float u0, v0, u1, v1;  // atlas coordinates
};

struct ShapedText {
  std::vector<GlyphQuad> quads;
  TextMetrics metrics;
};

class TextEngine {
 public:
  static constexpr int kAtlasSize = 2048;
  static TextEngine& Get();
  ~TextEngine();

  void SetFonts(const std::vector<Draw2D::FontFile>& fonts);
  // The shaped and rasterised text at a whole pixel size; valid until the next call.
  const ShapedText& Shape(std::string_view utf8, int pixelSize);
  TextMetrics LineMetrics(int pixelSize);
  int fontCount() const;
  int CountMissing(std::string_view utf8);

  // The atlas: one byte of coverage per pixel. Rows [dirtyMin, dirtyMax) changed since the last
  // MarkUploaded(); `generation` moves on when the atlas was cleared to make room.
  const uint8_t* atlasPixels() const;
  int dirtyMin() const;
  int dirtyMax() const;
  void MarkUploaded();
  uint32_t generation() const;
  // Forgets shaped strings unused for a while (called once per frame by the renderer).
  void EndFrame();

 private:
  TextEngine();
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng::detail
