/*
 * Turns 2D draw calls into a per-frame list of quads grouped in batches, and keeps the pixels of
 * the images those quads name by id. A draw call runs Sync, which empties the list and resets
 * transform, clips and alpha on the first such call of a frame; it then packs the colour with the
 * current alpha and passes corners to EmitQuad, which transforms, culls and appends them. List,
 * state, image store and name cache are function-local statics shared by all callers. Images
 * outlive the frame: they stay until UnloadImage.
 */
#include "platform/render/Draw2D.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/detail/DrawList2D.h"
#include "platform/render/detail/TextEngine.h"

namespace eng {

Rect Rect::Intersect(const Rect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
  // Rectangles that miss each other give x1 < x0, and the clamp turns that into an empty size: x
  // 0..10 against 20..30 gives x0 = 20, x1 = 10, width 0. EmitQuad drops whatever is drawn under
  // such a clip.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2 Affine2::TRS(Vec2 translate, float rotationDegrees, Vec2 scale, Vec2 pivot) {
  const float r = glm::radians(rotationDegrees);
  const float cs = std::cos(r), sn = std::sin(r);
  Affine2 m;
  // (a, b) and (c, d) are where the x and y axes land, each scaled before it is turned. At 90°
  // with scale (2, 1), a = 0 and b = 2: a point on the right moves below, clockwise with y down.
  m.a = cs * scale.x;
  m.b = sn * scale.x;
  m.c = -sn * scale.y;
  m.d = cs * scale.y;
  // p' = M (p - pivot) + pivot + translate
  m.tx = pivot.x + translate.x - (m.a * pivot.x + m.c * pivot.y);
  // With no translation the pivot maps to itself: scale 2 about (10, 10) gives ty = 10 - 20 = -10,
  // and 2 * 10 - 10 is 10 again.
  m.ty = pivot.y + translate.y - (m.b * pivot.x + m.d * pivot.y);
  return m;
}

Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  // The translation of o goes through this map's linear part before tx is added, because o acts
  // first.
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine2 Affine2::Inverse() const {
  const float det = a * d - b * c;
  // A scale of 0 on either axis flattens the plane and cannot be undone; returning here also
  // avoids dividing by a determinant near zero.
  if (std::abs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
  Affine2 r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Chosen so that (tx, ty) maps back to the origin. It reads the inverted a to d, so those must
  // be set first.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

namespace detail {

ImageStore& ImageStore::Get() {
  static ImageStore store;
  return store;
}

uint32_t ImageStore::Add(int width, int height, const uint8_t* rgba) {
  uint32_t id;
  // Freed ids are reused, the latest first, so an Image kept after its UnloadImage may come to
  // name a different picture.
  if (!_freeIds.empty()) {
    id = _freeIds.back();
    _freeIds.pop_back();
  } else {
    id = static_cast<uint32_t>(_records.size());
    _records.emplace_back();
  }
  ImageRecord& r = _records[id];
  r.width = width;
  r.height = height;
  // The pixels are copied, so the caller may free its buffer on return; it must hold width *
  // height * 4 bytes. Widening before multiplying keeps a large size from overflowing int.
  r.pixels.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
  r.pendingUpload = true;
  r.alive = true;
  return id;
}

ImageRecord* ImageStore::Find(uint32_t id) {
  // Gives null for id 0, an id past the end and a removed record alike, so callers need one test
  // for "not loaded".
  return id > 0 && id < _records.size() && _records[id].alive ? &_records[id] : nullptr;
}

void ImageStore::Remove(uint32_t id) {
  ImageRecord* r = Find(id);
  if (!r) return;
  // The texture handle is queued before the record is reset, which would otherwise lose it.
  if (r->texture) _deleted.push_back(r->texture);
  *r = ImageRecord{};
  // Reached only for a live record, so removing an id twice cannot put it on the free list twice
  // and hand it to two images.
  _freeIds.push_back(id);
}

namespace {

// Each entry in clips is already cut by the ones below it, so the last alone is the clip in force;
// an empty stack means the whole screen.
struct State2D {
  Affine2 transform;
  std::vector<Rect> clips;
  float alpha = 1;
};

State2D& State() {
  static State2D s;
  return s;
}

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

// Red goes in the lowest byte and alpha in the highest; opaque red at alpha 0.5 gives 0x800000FF.
// Clamping keeps a component above 1 from spilling into its neighbour.
uint32_t Pack(Color c, float alpha) {
  auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return u8(c.r) | (u8(c.g) << 8) | (u8(c.b) << 16) | (u8(c.a * alpha) << 24);
}

// Opens a new batch unless the last one can take a quad of this mode, image and clipping.
void UseBatch(DrawList2D& list, uint32_t image, Mode2D mode, bool clipped) {
  // Other modes are stored with image 0, so their batches match on mode and clipping alone.
  if (mode != Mode2D::Image) image = 0;
  if (!list.batches.empty()) {
    Batch2D& last = list.batches.back();
    if (last.mode == mode && last.image == image && last.clipped == clipped) {
      ++last.quadCount;
      return;
    }
  }
  // The quad count is read before EmitQuad appends the vertices, so it is the index of the coming
  // quad. That quad is already counted as 1 here, so the caller must add exactly one.
  list.batches.push_back({image, list.quadCount(), 1, mode, clipped});
}

// The shape and text calls all add their geometry here. It may add nothing, so a caller that needs
// to know compares quadCount() before and after. For Rounded, local is the pixel offset in the box
// and p1 to p3 are radius, width and height.
void EmitQuad(uint32_t image, const Vec2 pos[4], const Vec2 uv[4], const Vec2 local[4], uint32_t color, Mode2D mode,
              float p1 = 0, float p2 = 0, float p3 = 0) {
  State2D& st = State();
  const Rect clip = st.clips.empty() ? ScreenRect() : st.clips.back();
  // The top byte is the packed alpha, so a colour that rounds to fully transparent costs no quad.
  if (clip.width <= 0 || clip.height <= 0 || (color >> 24) == 0) return;
  Vec2 out[4];
  Vec2 lo{1e30f}, hi{-1e30f};
  for (int k = 0; k < 4; ++k) {
    out[k] = st.transform.Apply(pos[k]);
    lo = glm::min(lo, out[k]);
    hi = glm::max(hi, out[k]);
  }
  // Culls by the bounding box of the transformed corners, while the clip itself stays in screen
  // pixels. A turned quad may pass with only its box touching the clip; the clipped flag then
  // leaves the rest to the per-pixel test.
  if (hi.x <= clip.x || hi.y <= clip.y || lo.x >= clip.xMax() || lo.y >= clip.yMax()) return;
  // A quad inside its clip keeps every pixel: the per-pixel clip test would only cost time.
  const bool clipped = lo.x < clip.x || lo.y < clip.y || hi.x > clip.xMax() || hi.y > clip.yMax();
  DrawList2D& list = List2D();
  UseBatch(list, image, mode, clipped);
  // Mode, shape values and clip are repeated in each vertex, so quads with different radii or clip
  // rectangles can share a batch.
  for (int k = 0; k < 4; ++k)
    list.vertices.push_back({out[k].x,
                             out[k].y,
                             uv[k].x,
                             uv[k].y,
                             color,
                             local[k].x,
                             local[k].y,
                             {static_cast<float>(mode), p1, p2, p3},
                             {clip.x, clip.y, clip.xMax(), clip.yMax()}});
}

// The order is top-left, top-right, bottom-right, bottom-left, as in kUnit and the glyph arrays;
// position and image corners are paired by index.
void Corners(const Rect& r, Vec2 out[4]) {
  out[0] = {r.x, r.y};
  out[1] = {r.xMax(), r.y};
  out[2] = {r.xMax(), r.yMax()};
  out[3] = {r.x, r.yMax()};
}

const Vec2 kUnit[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// A rounded box as a 3 × 3 grid: its distance to the edge is worked out per pixel only in the frame
// round the middle, where the corners and the anti-aliased edges are. The middle lies at least
// max(radius, 0.5) inside every edge, where that distance gives full coverage, so it goes as a flat
// colour with the same pixels. The grid shares its corners (no T-junctions): no seam, no pixel twice.
void DrawRoundedGrid(const Rect& r, uint32_t color, float radius) {
  // A 100 × 60 box with radius 10 is cut at x = 0, 10, 90, 100 and y = 0, 10, 50, 60, leaving an
  // 80 × 40 middle. DrawRect calls this only when both sides exceed 2e + 16, so the cuts never
  // cross.
  const float e = std::max(radius, 0.5f);
  const float xs[4] = {0, e, r.width - e, r.width}, ys[4] = {0, e, r.height - e, r.height};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (i == 1 && j == 1) continue;
      const Vec2 local[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
      Vec2 pos[4];
      for (int k = 0; k < 4; ++k) pos[k] = Vec2(r.x, r.y) + local[k];
      // Each part passes the whole box's size and offsets from the box's corner, so the edge
      // distance agrees across parts.
      EmitQuad(0, pos, kUnit, local, color, Mode2D::Rounded, radius, r.width, r.height);
    }
  const Vec2 middle[4] = {Vec2(r.x, r.y) + Vec2(xs[1], ys[1]), Vec2(r.x, r.y) + Vec2(xs[2], ys[1]),
                          Vec2(r.x, r.y) + Vec2(xs[2], ys[2]), Vec2(r.x, r.y) + Vec2(xs[1], ys[2])};
  EmitQuad(0, middle, kUnit, kUnit, color, Mode2D::Solid);
}

// A radial fill as geometry: the square's edge, walked clockwise from the middle of the top edge,
// in eight steps of 45° seen from the centre; each step shown is one triangle (a quad whose last two
// corners meet), and the last one is cut where the filled angle ends.
void DrawRadial(uint32_t image, const Rect& r, const Rect& uv, float amount, int origin, bool clockwise,
                uint32_t color) {
  static const Vec2 kEdge[8] = {{0.5f, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {0.5f, 1}, {0, 1}, {0, 0.5f}, {0, 0}};
  static const int kStart[4] = {4, 2, 0, 6};  // bottom, right, top, left
  auto at = [&](Vec2 u) { return Vec2(r.x + u.x * r.width, r.y + u.y * r.height); };
  auto tex = [&](Vec2 u) { return Vec2(uv.x + u.x * uv.width, uv.y + u.y * uv.height); };
  const Vec2 centre{0.5f, 0.5f};
  const float degrees = amount * 360.0f;
  // An amount of 0.3 is 108°, so steps 0, 1 and 2 are drawn and the last covers only 18°.
  for (int k = 0; k < 8 && degrees > float(k) * 45.0f; ++k) {
    const int step = clockwise ? k : -k;
    // Adding 8 keeps the index from going negative when walking anticlockwise: from start 0, step
    // -7 gives 1.
    const Vec2 from = kEdge[(kStart[origin] + step + 8) % 8];
    const Vec2 to = kEdge[(kStart[origin] + step + (clockwise ? 1 : -1) + 8) % 8];
    const float within = std::min(degrees - float(k) * 45.0f, 45.0f);
    // Steps alternate between leaving an edge's middle and arriving at one.
    const float t = k % 2 == 0 ? std::tan(glm::radians(within)) : 1 - std::tan(glm::radians(45.0f - within));
    // Leaving an edge's middle, 18° reaches tan 18° = 0.32 of the way to the corner; leaving a
    // corner, the same 18° reaches 1 - tan 27° = 0.49. Angles are measured in the unit square, so
    // a wide rectangle stretches them.
    const Vec2 end = from + (to - from) * t;
    const Vec2 pos[4] = {at(centre), at(from), at(end), at(end)};
    const Vec2 uvs[4] = {tex(centre), tex(from), tex(end), tex(end)};
    EmitQuad(image, pos, uvs, kUnit, color, Mode2D::Image);
  }
}

}  // namespace

DrawList2D& List2D() {
  static DrawList2D list;
  return list;
}

// List and state are cleared together, so a clip left pushed in one frame does not cut the next.
void ResetFrame2D() {
  List2D().Clear();
  State2D& st = State();
  st.transform = Affine2{};
  st.clips.clear();
  st.alpha = 1;
}

}  // namespace detail

namespace Draw2D {
using namespace detail;

namespace {
// A new frame starts with an empty list even when no renderer drew (and emptied) the last one.
void Sync() {
  static int frame = -1;
  // Later calls in the same frame stop here, which keeps the quads and state they have built up.
  if (frame == Time::frameCount) return;
  frame = Time::frameCount;
  ResetFrame2D();
}

// Holds handles, not pixels. Several names may share one image.
std::map<std::string, Image>& PathCache() {
  static std::map<std::string, Image> cache;
  return cache;
}
}  // namespace

Image LoadImageFile(const std::filesystem::path& file) {
  int w = 0, h = 0, n = 0;
  // The 4 asks for RGBA whatever the file holds, which is the layout ImageStore copies; n only
  // receives the file's own channel count.
  stbi_uc* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  if (!px) {
    Log::Warning("image: cannot read {}: {}", file.string(), stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return {};
  }
  Image img = CreateImage(w, h, px);
  stbi_image_free(px);
  return img;
}

bool DecodeImage(const std::string& resourcePath, int& width, int& height, std::vector<uint8_t>& rgba) {
  const std::filesystem::path file = Resources::Find(resourcePath);
  if (file.empty()) {
    Log::Warning("image: no image '{}' under the resources", resourcePath);
    return false;
  }
  int n = 0;
  stbi_uc* px = stbi_load(file.c_str(), &width, &height, &n, 4);
  if (!px) {
    Log::Warning("image: cannot read {}: {}", file.string(), stbi_failure_reason() ? stbi_failure_reason() : "unknown");
    return false;
  }
  // Assigned only after a successful decode, so a failure leaves the caller's buffer as it was.
  rgba.assign(px, px + size_t(width) * size_t(height) * 4);
  stbi_image_free(px);
  return true;
}

Image LoadImage(const std::string& resourcePath) {
  auto& cache = PathCache();
  // A cached handle counts only while its record is alive; otherwise the file is loaded again and
  // the entry replaced.
  if (auto it = cache.find(resourcePath); it != cache.end() && ImageStore::Get().Find(it->second.id)) return it->second;
  const std::filesystem::path file = Resources::Find(resourcePath);
  if (file.empty()) {
    Log::Warning("image: no image '{}' under the resources", resourcePath);
    return {};
  }
  Image img = LoadImageFile(file);
  // Failures are not cached, so a file that appears later is found by the next call.
  if (img) cache[resourcePath] = img;
  return img;
}

Image CreateImage(int width, int height, const uint8_t* rgba) {
  // A negative size would become a huge size_t in Add.
  if (width <= 0 || height <= 0 || !rgba) return {};
  return {ImageStore::Get().Add(width, height, rgba), width, height};
}

void UpdateImage(const Image& image, const uint8_t* rgba) {
  ImageRecord* r = ImageStore::Get().Find(image.id);
  if (!r || !rgba) return;
  // The length comes from the stored record, not from the caller's Image, so rgba must match the
  // size the image was created with.
  r->pixels.assign(rgba, rgba + size_t(r->width) * size_t(r->height) * 4);
  r->pendingUpload = true;
}

bool ReadImagePixel(const Image& image, int x, int y, uint8_t rgba[4]) {
  const ImageRecord* r = ImageStore::Get().Find(image.id);
  if (!r || x < 0 || y < 0 || x >= r->width || y >= r->height) return false;
  // In an image 100 wide, pixel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
  const size_t at = (size_t(y) * size_t(r->width) + size_t(x)) * 4;
  if (at + 4 > r->pixels.size()) return false;
  for (int i = 0; i < 4; ++i) rgba[i] = r->pixels[at + size_t(i)];
  return true;
}

void NameImage(const std::string& name, const Image& image) {
  // Reusing a name only redirects it; the image it named before stays loaded.
  if (image) PathCache()[name] = image;
}

bool CopyImage(const Image& from, const Image& to) {
  const ImageRecord* src = ImageStore::Get().Find(from.id);
  ImageRecord* dst = ImageStore::Get().Find(to.id);
  if (!src || !dst || src == dst || src->width != dst->width || src->height != dst->height) return false;
  // std::copy does not grow its target, so the buffers must be equally long.
  if (src->pixels.size() != dst->pixels.size()) return false;
  std::copy(src->pixels.begin(), src->pixels.end(), dst->pixels.begin());
  dst->pendingUpload = true;
  return true;
}

void UnloadImage(const Image& image) {
  // All names of the image go before its id is freed; a leftover name would answer with whichever
  // image takes the id next.
  std::erase_if(PathCache(), [&](const auto& kv) { return kv.second.id == image.id; });
  ImageStore::Get().Remove(image.id);
}

void SetTransform(const Affine2& m) {
  // Must come before the change: otherwise the frame's first draw would run the reset and wipe the
  // new transform. The other setters sync first for the same reason.
  Sync();
  State().transform = m;
}
const Affine2& GetTransform() { return State().transform; }

void PushClip(const Rect& r) {
  Sync();
  State2D& st = State();
  st.clips.push_back(r.Intersect(st.clips.empty() ? ScreenRect() : st.clips.back()));
}

void PopClip() {
  Sync();
  // A pop without a matching push is ignored.
  if (!State().clips.empty()) State().clips.pop_back();
}

Rect CurrentClip() { return State().clips.empty() ? ScreenRect() : State().clips.back(); }
void SetAlpha(float alpha) {
  Sync();
  // Replaces the alpha instead of multiplying it, so nested groups must multiply by GetAlpha()
  // themselves and restore it afterwards.
  State().alpha = std::clamp(alpha, 0.0f, 1.0f);
}
float GetAlpha() { return State().alpha; }

void DrawRect(const Rect& r, Color color, float cornerRadius) {
  Sync();
  if (r.width <= 0 || r.height <= 0) return;
  Vec2 pos[4];
  Corners(r, pos);
  const uint32_t c = Pack(color, State().alpha);
  if (cornerRadius <= 0) {
    EmitQuad(0, pos, kUnit, kUnit, c, Mode2D::Solid);
    return;
  }
  const Vec2 local[4] = {{0, 0}, {r.width, 0}, {r.width, r.height}, {0, r.height}};
  // Opposite corners may meet but not overlap: radius 30 on a 100 × 40 box becomes 20, giving
  // round ends.
  const float radius = std::min(cornerRadius, 0.5f * std::min(r.width, r.height));
  // Worth the extra quads only when the flat middle is a good part of the box.
  const float middle = std::max(radius, 0.5f) * 2 + 16;
  if (r.width > middle && r.height > middle)
    DrawRoundedGrid(r, c, radius);
  else
    EmitQuad(0, pos, kUnit, local, c, Mode2D::Rounded, radius, r.width, r.height);
}

void DrawImage(const Image& image, const Rect& r, const ImageStyle& style) {
  Sync();
  if (!ImageStore::Get().Find(image.id) || r.width <= 0 || r.height <= 0) return;
  const float amount = style.fill == FillMethod::None ? 1.0f : std::clamp(style.fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  const uint32_t c = Pack(style.color, State().alpha);
  Rect shown = r;
  Rect uv = style.uv;
  // Rectangle and image part shrink by the same share, so the picture is cut, not squeezed. For
  // width 200, amount 0.25 and origin 1, the last 50 pixels show the image from 0.75 on.
  if (style.fill == FillMethod::Horizontal && amount < 1) {
    shown.width = r.width * amount;
    uv.width = style.uv.width * amount;
    if (style.fillOrigin == 1) {
      shown.x = r.xMax() - shown.width;
      uv.x = style.uv.xMax() - uv.width;
    }
  } else if (style.fill == FillMethod::Vertical && amount < 1) {
    shown.height = r.height * amount;
    uv.height = style.uv.height * amount;
    if (style.fillOrigin == 0) {  // from the bottom
      shown.y = r.yMax() - shown.height;
      uv.y = style.uv.yMax() - uv.height;
    }
  }
  Vec2 pos[4], tex[4];
  Corners(shown, pos);
  Corners(uv, tex);
  // A full radial fill goes as one plain quad. The mask keeps the origin within the four entries
  // of kStart.
  if (style.fill == FillMethod::Radial360 && amount < 1)
    DrawRadial(image.id, r, style.uv, amount, style.fillOrigin & 3, style.fillClockwise, c);
  else
    EmitQuad(image.id, pos, tex, kUnit, c, Mode2D::Image);
}

void DrawQuad(const Image& image, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
  Sync();
  // Without a loaded image the quad is still drawn, in flat colour, where DrawImage would draw
  // nothing.
  const bool hasImage = ImageStore::Get().Find(image.id) != nullptr;
  EmitQuad(hasImage ? image.id : 0, corners, uvs, kUnit, Pack(color, State().alpha),
           hasImage ? Mode2D::Image : Mode2D::Solid);
}

TextMetrics MeasureText(std::string_view utf8, float size) {
  // Rounds the size as DrawText does, so the measured and drawn text agree: 15.6 is shaped at 16
  // in both.
  return TextEngine::Get().Shape(utf8, static_cast<int>(std::lround(size))).metrics;
}

float LineHeight(float size) { return TextEngine::Get().LineMetrics(static_cast<int>(std::lround(size))).lineHeight; }

void DrawText(std::string_view utf8, Vec2 topLeft, float size, Color color) {
  Sync();
  if (utf8.empty()) return;
  const ShapedText& shaped = TextEngine::Get().Shape(utf8, static_cast<int>(std::lround(size)));
  const uint32_t c = Pack(color, State().alpha);
  DrawList2D& list = List2D();
  for (const GlyphQuad& q : shaped.quads) {
    const Vec2 pos[4] = {topLeft + Vec2(q.x0, q.y0), topLeft + Vec2(q.x1, q.y0), topLeft + Vec2(q.x1, q.y1),
                         topLeft + Vec2(q.x0, q.y1)};
    const Vec2 uv[4] = {{q.u0, q.v0}, {q.u1, q.v0}, {q.u1, q.v1}, {q.u0, q.v1}};
    const uint32_t before = list.quadCount();
    EmitQuad(0, pos, uv, kUnit, c, Mode2D::Glyph);
    // Adds 1 or 0, since EmitQuad may drop a glyph outside the clip.
    list.glyphs += static_cast<int>(list.quadCount() - before);
  }
}

int CountMissingGlyphs(std::string_view utf8) { return TextEngine::Get().CountMissing(utf8); }

void SetFonts(const std::vector<FontFile>& fonts) { TextEngine::Get().SetFonts(fonts); }

std::vector<FontFile> DefaultFonts() { return FontsFor("", Application::systemLanguage); }

std::vector<FontFile> FontsFor(const std::string& fontName, const std::string& language) {
  namespace fs = std::filesystem;
  std::vector<FontFile> fonts;
  // The game's own fonts first (content/Resources/Fonts), in name order.
  std::error_code ec;
  const fs::path own = Paths::ResourcesDir() / "Fonts";
  // With the error code, a missing folder gives false instead of throwing.
  if (fs::is_directory(own, ec)) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(own, ec))
      if (e.path().extension() == ".ttf" || e.path().extension() == ".otf") files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the fallback order the same on each machine.
    std::sort(files.begin(), files.end());
    for (auto& f : files) fonts.push_back({f, 0});
  }
  // The CJK collection holds Japanese, Korean, Simplified and Traditional Chinese faces; all of
  // them cover every CJK character, the one matching the language draws the local glyph forms.
  const std::string& lang = language;
  const bool traditional = lang == "zh-TW" || lang == "zh-HK" || lang == "zh_TW" || lang == "zh_HK";
  // rfind at position 0 tests for a prefix. Traditional is tested before the general "zh": "zh-HK"
  // gives 3, "zh-CN" 2, "ko" 1 and "ja" or "en" 0.
  const int cjkFace = lang.rfind("ko", 0) == 0 ? 1 : traditional ? 3 : lang.rfind("zh", 0) == 0 ? 2 : 0;
  const fs::path noto = "/usr/share/fonts/truetype/noto", notoOt = "/usr/share/fonts/opentype/noto";
  // The Thai face leads for "th": its metrics and its forms of shared characters win.
  if (fontName == "th") fonts.push_back({noto / "NotoSansThai-Regular.ttf", 0});
  // From here on the order decides which face draws a character that several of them cover.
  fonts.push_back({noto / "NotoSans-Regular.ttf", 0});
  fonts.push_back({notoOt / "NotoSansCJK-Regular.ttc", cjkFace});
  fonts.push_back({noto / "NotoSansThai-Regular.ttf", 0});
  fonts.push_back({noto / "NotoSansArabic-Regular.ttf", 0});
  fonts.push_back({noto / "NotoSansHebrew-Regular.ttf", 0});
  fonts.push_back({noto / "NotoSansDevanagari-Regular.ttf", 0});
  fonts.push_back({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0});
  return fonts;
}

}  // namespace Draw2D
}  // namespace eng
