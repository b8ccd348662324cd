#pragma once
// This frame's 2D geometry, as Draw2D builds it and the renderer draws it; and the images it uses.
#include <cstdint>
#include <vector>

#include "platform/render/Draw2D.h"

namespace eng::detail {

// How the fragment shader colours a quad.
enum class Mode2D : uint8_t { Image = 0, Glyph = 1, Solid = 2, Rounded = 3 };

struct Vertex2D {
  float x, y;      // 2D-layer pixels
  float u, v;      // image or atlas coordinates
  uint32_t color;  // RGBA8
  float lx, ly;    // quad-local coordinates (pixels, for Rounded)
  float p[4];      // mode, then its parameters
  float clip[4];   // x0, y0, x1, y1 in 2D-layer pixels
};

// Consecutive quads of one mode (each mode has a program of its own) and, for images, one image.
// Quads that lie wholly inside their clip rectangle go in batches whose program tests no clip.
struct Batch2D {
  uint32_t image = 0;  // Mode2D::Image only
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
  Mode2D mode = Mode2D::Solid;
  bool clipped = false;
};

struct DrawList2D {
  std::vector<Vertex2D> vertices;  // four per quad
  std::vector<Batch2D> batches;
  int glyphs = 0;
  void Clear() {
    vertices.clear();
    batches.clear();
    glyphs = 0;
  }
  uint32_t quadCount() const { return static_cast<uint32_t>(vertices.size() / 4); }
};

DrawList2D& List2D();
// Empties the list and resets transform, clip and alpha (the renderer calls it after drawing).
void ResetFrame2D();

// Images by id. Pixels wait here until the renderer has made a texture of them.
struct ImageRecord {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA8, kept until uploaded
  bool pendingUpload = false;
  bool alive = false;
  uint32_t texture = 0;  // the renderer's texture name
};

class ImageStore {
 public:
  static ImageStore& Get();
  uint32_t Add(int width, int height, const uint8_t* rgba);
  ImageRecord* Find(uint32_t id);
  void Remove(uint32_t id);
  std::vector<ImageRecord>& records() { return _records; }
  std::vector<uint32_t>& texturesToDelete() { return _deleted; }

 private:
  std::vector<ImageRecord> _records{1};  // id 0 is "no image"
  std::vector<uint32_t> _freeIds;
  std::vector<uint32_t> _deleted;
};

}  // namespace eng::detail
