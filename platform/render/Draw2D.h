#pragma once
// The 2D layer: what the UI toolkit and overlays draw with, on top of the 3D scene.
//
// Coordinates: pixels of the game screen (Screen::width × Screen::height), origin at the TOP-LEFT,
// x right, y down. Touches use a bottom-left origin: y2d = Screen::height - touch.position.y.
//
// Immediate mode: every call adds to this frame's list; the renderer draws the list after the 3D
// scene, in call order (later calls on top), and then empties it. Draw from Update/LateUpdate, or
// from an eng::System whose Render() runs before the renderer's (order below kRenderOrder, Display.h).
// Transform, clip and alpha state are reset at the start of every frame.
//
// Batching: consecutive draws that use the same image go out in one draw call; text (one glyph
// atlas), solid and rounded rectangles join any batch. Draw siblings that share an image together.
// Quads that cross their clip rectangle batch apart from those inside it (only they pay the
// per-pixel clip test), and a large rounded box goes as a frame of rounded parts round a flat middle.
// Colours are straight alpha (not premultiplied).
//
// Text: UTF-8, shaped with HarfBuzz and drawn from a glyph atlas. Fonts fall back per character
// (Latin/Cyrillic, then CJK, Thai, Arabic, then DejaVu), so English, 中文, 日本語, 한국어, ไทย,
// العربية and кириллица all show real glyphs. '\n' breaks lines; a run of right-to-left script is
// laid out right to left within its line (no full bidirectional reordering). Sizes are pixels
// (the em size); glyphs are rasterised at whole pixel sizes.
//
//   eng::Image coin = eng::Draw2D::LoadImage("UI/Game/coin");   // content/Resources/UI/Game/coin.png
//   eng::Draw2D::PushClip({10, 10, 200, 100});
//   eng::Draw2D::DrawImage(coin, {20, 20, 64, 64}, {.fill = eng::FillMethod::Radial360, .fillAmount = 0.5f});
//   eng::Draw2D::DrawText("Hello 你好", {20, 90}, 24, {1, 1, 1, 1});
//   eng::Vec2 size = eng::Draw2D::MeasureText("Hello 你好", 24).size();
//   eng::Draw2D::PopClip();
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// A rectangle in 2D-layer pixels: top-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Rect Intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

// A texture the 2D layer (or a material) can draw. Id 0 is "no image".
struct Image {
  uint32_t id = 0;
  int width = 0, height = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Image&) const = default;
};

// How much of an image shows, as images with a fill amount do.
//   Horizontal: origin 0 fills from the left, 1 from the right.
//   Vertical:   origin 0 fills from the bottom, 1 from the top.
//   Radial360:  origin 0 bottom, 1 right, 2 top, 3 left; clockwise or not.
enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial360 };

struct ImageStyle {
  Color color{1, 1, 1, 1};
  Rect uv{0, 0, 1, 1};  // part of the image to show, 0..1 with a top-left origin
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;  // 0..1
  int fillOrigin = 0;
  bool fillClockwise = true;
};

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // Scale, then rotate (degrees, clockwise on screen), both about `pivot`, then move by `translate`.
  static Affine2 TRS(Vec2 translate, float rotationDegrees, Vec2 scale, Vec2 pivot = {0, 0});
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const;  // (this * o).Apply(p) == Apply(o.Apply(p))
  Affine2 Then(const Affine2& child) const { return *this * child; }
  Affine2 Inverse() const;  // all zeros when the map is singular
  bool IsIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

struct TextMetrics {
  float width = 0;   // widest line's advance
  float height = 0;  // lines × line height
  float ascent = 0;  // from a line's top to its baseline
  float lineHeight = 0;
  int lines = 0;
  Vec2 size() const { return {width, height}; }
};

namespace Draw2D {

// --- images -----------------------------------------------------------------------------------
// PNG or JPEG under content/Resources by path without extension; loaded once and kept. An empty
// Image (and a warning) when it is missing or cannot be read.
Image LoadImage(const std::string& resourcePath);
Image LoadImageFile(const std::filesystem::path& file);
// The pixels of an image under the resources, straight-alpha RGBA8 rows top to bottom, read from
// the file each time and not made an image (nothing of it goes to the renderer): for pixels that
// are only copied into another image. False (and a warning) when it is missing or cannot be read.
bool DecodeImage(const std::string& resourcePath, int& width, int& height, std::vector<uint8_t>& rgba);
// Straight-alpha RGBA8, rows top to bottom.
Image CreateImage(int width, int height, const uint8_t* rgba);
void UpdateImage(const Image& image, const uint8_t* rgba);
void UnloadImage(const Image& image);
// The RGBA8 pixel at (x, y) from the top-left, as the image holds it; false outside it or for
// an image that is not loaded.
bool ReadImagePixel(const Image& image, int x, int y, uint8_t rgba[4]);
// Gives an image made in code a resource name, so whatever shows images by path (the UI) can show
// it; LoadImage(name) answers it from then on.
void NameImage(const std::string& name, const Image& image);
// Copies the pixels of `from` into `to` (the same size); false otherwise. No allocation: a frame
// of a video is put into its render texture this way.
bool CopyImage(const Image& from, const Image& to);

// --- state (reset every frame) ------------------------------------------------------------------
void SetTransform(const Affine2& m);  // applies to the following draws; clip rects are untransformed
const Affine2& GetTransform();
void PushClip(const Rect& r);  // intersected with the current clip
void PopClip();
Rect CurrentClip();          // the whole screen when nothing is pushed
void SetAlpha(float alpha);  // multiplies every colour's alpha (a group's alpha)
float GetAlpha();

// --- shapes -----------------------------------------------------------------------------------
void DrawRect(const Rect& r, Color color, float cornerRadius = 0);
void DrawImage(const Image& image, const Rect& r, const ImageStyle& style = {});
// Any quad: corners top-left, top-right, bottom-right, bottom-left, with their image coordinates.
void DrawQuad(const Image& image, const Vec2 corners[4], const Vec2 uvs[4], Color color);

// --- text -------------------------------------------------------------------------------------
TextMetrics MeasureText(std::string_view utf8, float size);
float LineHeight(float size);
// `topLeft` is the top-left of the first line's box; every line starts at topLeft.x.
void DrawText(std::string_view utf8, Vec2 topLeft, float size, Color color);
// Characters of the text that no loaded font can draw (they would show as empty boxes).
int CountMissingGlyphs(std::string_view utf8);
// Font files tried in order for every character; the default list is set at start-up from the
// game's content/Resources/Fonts and the system's Noto and DejaVu fonts. Missing files are skipped.
struct FontFile {
  std::filesystem::path file;
  int faceIndex = 0;
};
void SetFonts(const std::vector<FontFile>& fonts);
std::vector<FontFile> DefaultFonts();
// The fallback list for a UI font name and a language ("zh_TW", "ko", ...): "th" puts the Thai
// face first; the language picks the local forms of the CJK face.
std::vector<FontFile> FontsFor(const std::string& fontName, const std::string& language);

}  // namespace Draw2D
}  // namespace eng
