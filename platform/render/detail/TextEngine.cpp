#include "platform/render/detail/TextEngine.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"

namespace eng::detail {
namespace {

struct Font {
  FT_Face face = nullptr;
  hb_font_t* hb = nullptr;
  int pixelSize = 0;
  void Size(int px) {
    if (px == pixelSize) return;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
    hb_ft_font_changed(hb);
    pixelSize = px;
  }
};

struct GlyphKey {
  uint32_t font, glyph, size;
  bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
  size_t operator()(const GlyphKey& k) const {
    const uint64_t h = (uint64_t(k.font) << 48) ^ (uint64_t(k.size) << 32) ^ k.glyph;
    return static_cast<size_t>(h ^ (h >> 32));  // size_t is 32 bits in WebAssembly
  }
};
struct AtlasGlyph {
  int left = 0, top = 0, width = 0, height = 0;  // bitmap placement from the pen on the baseline
  int ax = 0, ay = 0;                            // atlas position
};

struct CacheEntry {
  std::string text;
  int size = 0;
  uint32_t generation = 0;
  int lastFrame = 0;
  ShapedText shaped;
};

uint64_t HashText(std::string_view s, int size) {
  uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(size);
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Decodes one UTF-8 character at `i` and moves `i` past it; malformed bytes read as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) {
    ++i;
    return c;
  }
  const int extra = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((b(i + static_cast<size_t>(k)) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b(i + static_cast<size_t>(k)) & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

// Spaces, digits and punctuation keep the font of the run they sit in.
bool IsNeutral(uint32_t cp) {
  if (cp < 0x80) return !((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z'));
  return (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x3000 && cp <= 0x303F) || cp == 0xA0 ||
         (cp >= 0xFF00 && cp <= 0xFF20);
}

}  // namespace

struct TextEngine::Impl {
  FT_Library ft = nullptr;
  std::vector<Font> fonts;
  hb_buffer_t* buffer = nullptr;
  std::vector<uint8_t> atlas = std::vector<uint8_t>(size_t(kAtlasSize) * kAtlasSize, 0);
  int shelfX = 1, shelfY = 1, shelfHeight = 0;
  int dirtyMin = kAtlasSize, dirtyMax = 0;
  uint32_t generation = 1;
  using Glyphs = std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash>;
  Glyphs glyphs;
  std::vector<Glyphs::node_type> spareGlyphs;  // made in advance: a glyph seen first costs no allocation
  using Cache = std::unordered_map<uint64_t, CacheEntry>;
  Cache cache;
  // Entries of strings no longer drawn, kept with their buffers for the next new string, so a
  // label whose text changes every frame shapes it without allocating.
  std::vector<Cache::node_type> spare;
  int lastRetired = -1;  // the frame of the last look for entries to retire
  ShapedText scratch;

  Impl() {
    constexpr size_t kEntries = 256;
    cache.reserve(2 * kEntries);
    spare.reserve(2 * kEntries);
    Cache made;
    for (size_t i = 0; i < kEntries; ++i) {
      CacheEntry& e = made[i];
      e.text.reserve(32);
      e.shaped.quads.reserve(32);
    }
    while (!made.empty()) spare.push_back(made.extract(made.begin()));
    scratch.quads.reserve(32);
    constexpr uint32_t kGlyphs = 1024;
    glyphs.reserve(2 * kGlyphs);
    spareGlyphs.reserve(2 * kGlyphs);
    Glyphs madeGlyphs;
    for (uint32_t i = 0; i < kGlyphs; ++i) madeGlyphs[GlyphKey{0, i, 0}];
    while (!madeGlyphs.empty()) spareGlyphs.push_back(madeGlyphs.extract(madeGlyphs.begin()));
  }

  // Entries of strings not drawn for more than `frames` frames become spare.
  void Retire(int frames) {
    lastRetired = Time::frameCount;
    for (auto it = cache.begin(); it != cache.end();) {
      if (Time::frameCount - it->second.lastFrame > frames)
        spare.push_back(cache.extract(it++));
      else
        ++it;
    }
  }

  // The entry for `key`, a spare one when there is one. With none left (labels changing faster
  // than the strings of the last seconds retire), strings not drawn since the last frame make room.
  CacheEntry& Entry(uint64_t key) {
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    if (spare.empty() && lastRetired != Time::frameCount) Retire(1);  // once a frame at most
    if (spare.empty()) return cache[key];
    Cache::node_type node = std::move(spare.back());
    spare.pop_back();
    node.key() = key;
    return cache.insert(std::move(node)).position->second;
  }
  bool warnedNoFonts = false;

  ~Impl() {
    ClearFonts();
    if (buffer) hb_buffer_destroy(buffer);
    if (ft) FT_Done_FreeType(ft);
  }

  void ClearFonts() {
    for (Font& f : fonts) {
      hb_font_destroy(f.hb);
      FT_Done_Face(f.face);
    }
    fonts.clear();
  }

  void Load(const std::vector<Draw2D::FontFile>& files) {
    ClearFonts();
    ResetAtlas();
    cache.clear();
    if (!ft && FT_Init_FreeType(&ft) != 0) {
      Log::Error("text: FreeType did not start");
      return;
    }
    if (!buffer) buffer = hb_buffer_create();
    for (const auto& f : files) {
      std::error_code ec;
      if (!std::filesystem::exists(f.file, ec)) continue;
      FT_Face face = nullptr;
      if (FT_New_Face(ft, f.file.c_str(), f.faceIndex, &face) != 0) {
        Log::Warning("text: cannot read the font {}", f.file.string());
        continue;
      }
      Font font;
      font.face = face;
      font.hb = hb_ft_font_create_referenced(face);
      fonts.push_back(font);
    }
    if (fonts.empty() && !warnedNoFonts) {
      warnedNoFonts = true;
      Log::Warning("text: no font could be loaded; text will not show");
    }
  }

  void ResetAtlas() {
    std::fill(atlas.begin(), atlas.end(), uint8_t{0});
    while (!glyphs.empty()) spareGlyphs.push_back(glyphs.extract(glyphs.begin()));
    shelfX = shelfY = 1;
    shelfHeight = 0;
    dirtyMin = 0;
    dirtyMax = kAtlasSize;
    ++generation;
  }

  int FontFor(uint32_t cp, int current) {
    if (current >= 0 && IsNeutral(cp) && FT_Get_Char_Index(fonts[size_t(current)].face, cp)) return current;
    for (size_t i = 0; i < fonts.size(); ++i)
      if (FT_Get_Char_Index(fonts[i].face, cp)) return static_cast<int>(i);
    return current >= 0 ? current : 0;
  }

  // Places a glyph's bitmap in the atlas; false when the atlas is full.
  bool Rasterise(int fontIndex, uint32_t glyph, int size, AtlasGlyph& out) {
    Font& font = fonts[size_t(fontIndex)];
    font.Size(size);
    if (FT_Load_Glyph(font.face, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return true;
    const FT_Bitmap& bm = font.face->glyph->bitmap;
    out.left = font.face->glyph->bitmap_left;
    out.top = font.face->glyph->bitmap_top;
    out.width = static_cast<int>(bm.width);
    out.height = static_cast<int>(bm.rows);
    if (out.width == 0 || out.height == 0) return true;
    if (shelfX + out.width + 1 > kAtlasSize) {
      shelfX = 1;
      shelfY += shelfHeight + 1;
      shelfHeight = 0;
    }
    if (shelfY + out.height + 1 > kAtlasSize) return false;
    out.ax = shelfX;
    out.ay = shelfY;
    for (int row = 0; row < out.height; ++row) {
      const uint8_t* src = bm.buffer + row * bm.pitch;
      if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
        std::memcpy(&atlas[size_t(out.ay + row) * kAtlasSize + size_t(out.ax)], src, size_t(out.width));
      } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
        for (int x = 0; x < out.width; ++x)
          atlas[size_t(out.ay + row) * kAtlasSize + size_t(out.ax + x)] = (src[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      }
    }
    shelfX += out.width + 1;
    shelfHeight = std::max(shelfHeight, out.height);
    dirtyMin = std::min(dirtyMin, out.ay);
    dirtyMax = std::max(dirtyMax, out.ay + out.height);
    return true;
  }

  const AtlasGlyph* Glyph(int fontIndex, uint32_t glyph, int size, bool& full) {
    const GlyphKey key{static_cast<uint32_t>(fontIndex), glyph, static_cast<uint32_t>(size)};
    auto it = glyphs.find(key);
    if (it != glyphs.end()) return &it->second;
    AtlasGlyph g;
    if (!Rasterise(fontIndex, glyph, size, g)) {
      full = true;
      return nullptr;
    }
    if (spareGlyphs.empty()) return &glyphs.emplace(key, g).first->second;
    Glyphs::node_type node = std::move(spareGlyphs.back());
    spareGlyphs.pop_back();
    node.key() = key;
    node.mapped() = g;
    return &glyphs.insert(std::move(node)).position->second;
  }

  TextMetrics Metrics(int size) {
    TextMetrics m;
    if (fonts.empty()) {
      m.ascent = 0.8f * size;
      m.lineHeight = 1.2f * size;
      return m;
    }
    Font& f = fonts[0];
    f.Size(size);
    m.ascent = static_cast<float>(f.face->size->metrics.ascender) / 64.0f;
    m.lineHeight = static_cast<float>(f.face->size->metrics.height) / 64.0f;
    return m;
  }

  // A stretch of one line in one font and one direction, in logical order.
  struct Piece {
    size_t start, end;
    int font;
    bool rtl;
  };
  std::vector<Piece> pieces;

  // Splits a line into pieces: a new piece where the font or the direction changes. Neutral
  // characters (spaces, punctuation) go with the letters on both sides when those agree, else
  // with the line's direction; digits always read left to right.
  void SplitLine(std::string_view line, bool lineRtl) {
    pieces.clear();
    size_t i = 0;
    int current = -1;
    while (i < line.size()) {
      const size_t start = i;
      const uint32_t cp = NextCodepoint(line, i);
      const int font = FontFor(cp, current);
      current = font;
      bool rtl = lineRtl;
      if (const int d = Direction(cp); d != 0)
        rtl = d < 0;
      else if (!pieces.empty() && pieces.back().rtl != lineRtl && NextStrongIs(line, i, pieces.back().rtl))
        rtl = pieces.back().rtl;
      if (!pieces.empty() && pieces.back().font == font && pieces.back().rtl == rtl)
        pieces.back().end = i;
      else
        pieces.push_back({start, i, font, rtl});
    }
  }

  // −1 right-to-left letter, +1 left-to-right letter or digit, 0 neutral.
  static int Direction(uint32_t cp) {
    if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFF)) return -1;
    if (cp >= '0' && cp <= '9') return 1;
    return IsNeutral(cp) ? 0 : 1;
  }
  static bool NextStrongIs(std::string_view line, size_t i, bool rtl) {
    while (i < line.size())
      if (const int d = Direction(NextCodepoint(line, i)); d != 0) return (d < 0) == rtl;
    return false;
  }
  // The first letter decides; digits do not.
  static bool StartsRtl(std::string_view line) {
    for (size_t i = 0; i < line.size();) {
      const uint32_t cp = NextCodepoint(line, i);
      if (const int d = Direction(cp); d != 0 && !(cp >= '0' && cp <= '9')) return d < 0;
    }
    return false;
  }

  // Visual order: a line whose first letter is right-to-left is set right to left, so its
  // pieces run backwards, except that each left-to-right stretch inside it keeps its order; in a
  // left-to-right line only the right-to-left stretches run backwards.
  void OrderPieces(bool lineRtl) {
    if (lineRtl) std::reverse(pieces.begin(), pieces.end());
    for (size_t k = 0; k < pieces.size();) {
      size_t e = k;
      while (e < pieces.size() && pieces[e].rtl != lineRtl) ++e;
      std::reverse(pieces.begin() + static_cast<ptrdiff_t>(k), pieces.begin() + static_cast<ptrdiff_t>(e));
      k = e == k ? k + 1 : e;
    }
  }

  // Shapes one line (no '\n') at pen height `top`, appending quads; returns its advance.
  float ShapeLine(std::string_view line, int size, float top, float ascent, ShapedText& out, bool& full) {
    const bool lineRtl = StartsRtl(line);
    SplitLine(line, lineRtl);
    OrderPieces(lineRtl);
    float pen = 0;
    for (const Piece& piece : pieces) {
      Font& f = fonts[size_t(piece.font)];
      f.Size(size);
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_utf8(buffer, line.data(), static_cast<int>(line.size()), static_cast<unsigned>(piece.start),
                         static_cast<int>(piece.end - piece.start));
      hb_buffer_set_direction(buffer, piece.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(f.hb, buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned k = 0; k < count; ++k) {
        const AtlasGlyph* g = Glyph(piece.font, info[k].codepoint, size, full);
        if (full) return pen;
        const float gx = pen + static_cast<float>(pos[k].x_offset) / 64.0f;
        const float gy = top + ascent - static_cast<float>(pos[k].y_offset) / 64.0f;
        if (g && g->width > 0) {
          const float x0 = std::round(gx) + static_cast<float>(g->left);
          const float y0 = std::round(gy) - static_cast<float>(g->top);
          constexpr float inv = 1.0f / kAtlasSize;
          out.quads.push_back({x0, y0, x0 + static_cast<float>(g->width), y0 + static_cast<float>(g->height),
                               static_cast<float>(g->ax) * inv, static_cast<float>(g->ay) * inv,
                               static_cast<float>(g->ax + g->width) * inv,
                               static_cast<float>(g->ay + g->height) * inv});
        }
        pen += static_cast<float>(pos[k].x_advance) / 64.0f;
      }
    }
    return pen;
  }

  void ShapeInto(std::string_view text, int size, ShapedText& out) {
    for (int attempt = 0; attempt < 2; ++attempt) {
      out.quads.clear();
      out.metrics = Metrics(size);
      out.metrics.width = 0;
      out.metrics.lines = 0;
      bool full = false;
      size_t start = 0;
      while (start <= text.size() && !full) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const float top = static_cast<float>(out.metrics.lines) * out.metrics.lineHeight;
        std::string_view line = text.substr(start, end - start);
        const float w = fonts.empty() ? 0 : ShapeLine(line, size, top, out.metrics.ascent, out, full);
        out.metrics.width = std::max(out.metrics.width, w);
        out.metrics.lines += 1;
        start = end + 1;
      }
      out.metrics.height = static_cast<float>(out.metrics.lines) * out.metrics.lineHeight;
      if (!full) return;
      Log::Warning("text: the glyph atlas is full; starting a new one");
      ResetAtlas();
      cache.clear();
    }
  }
};

TextEngine& TextEngine::Get() {
  static TextEngine engine;
  return engine;
}

TextEngine::TextEngine() : _impl(std::make_unique<Impl>()) { _impl->Load(Draw2D::DefaultFonts()); }
TextEngine::~TextEngine() = default;

void TextEngine::SetFonts(const std::vector<Draw2D::FontFile>& fonts) { _impl->Load(fonts); }
int TextEngine::CountMissing(std::string_view utf8) {
  int missing = 0;
  for (size_t i = 0; i < utf8.size();) {
    const uint32_t cp = NextCodepoint(utf8, i);
    if (cp == '\n' || cp == ' ') continue;
    bool found = false;
    for (const Font& f : _impl->fonts) found = found || FT_Get_Char_Index(f.face, cp) != 0;
    missing += found ? 0 : 1;
  }
  return missing;
}

int TextEngine::fontCount() const { return static_cast<int>(_impl->fonts.size()); }

const ShapedText& TextEngine::Shape(std::string_view utf8, int pixelSize) {
  Impl& m = *_impl;
  pixelSize = std::clamp(pixelSize, 1, 512);
  const uint64_t h = HashText(utf8, pixelSize);
  auto it = m.cache.find(h);
  if (it != m.cache.end() && it->second.size == pixelSize && it->second.generation == m.generation &&
      it->second.text == utf8) {
    it->second.lastFrame = Time::frameCount;
    return it->second.shaped;
  }
  // Shape into the scratch first: making room in a full atlas empties the cache.
  m.ShapeInto(utf8, pixelSize, m.scratch);
  CacheEntry& e = m.Entry(h);
  std::swap(e.shaped, m.scratch);
  e.text.assign(utf8);
  e.size = pixelSize;
  e.generation = m.generation;
  e.lastFrame = Time::frameCount;
  return e.shaped;
}

TextMetrics TextEngine::LineMetrics(int pixelSize) { return _impl->Metrics(std::clamp(pixelSize, 1, 512)); }

const uint8_t* TextEngine::atlasPixels() const { return _impl->atlas.data(); }
int TextEngine::dirtyMin() const { return _impl->dirtyMin; }
int TextEngine::dirtyMax() const { return _impl->dirtyMax; }
void TextEngine::MarkUploaded() {
  _impl->dirtyMin = kAtlasSize;
  _impl->dirtyMax = 0;
}
uint32_t TextEngine::generation() const { return _impl->generation; }

void TextEngine::EndFrame() {
  // Every second, strings not drawn for two go (their entries kept for new ones), so changing
  // labels do not pile up.
  if (Time::frameCount % 60 == 0) _impl->Retire(120);
}

}  // namespace eng::detail
