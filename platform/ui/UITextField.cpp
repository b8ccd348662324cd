/*
 * Lays text out as lines of runs and draws each non-empty run as one text command. SetText and
 * Setup store the text and call Layout, which subclasses may override to make several styled runs
 * per line; textWidth and DrawSelf then read only _lines. Widths come from UITextMetrics::Measure,
 * which estimates them when no measuring function is installed.
 */
#include "platform/ui/UITextField.h"

#include "platform/ui/UIStrings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {

float UITextMetrics::Measure(const std::string& text, float fontSize, bool bold) {
  if (measure) return measure(text, fontSize, bold);
  // Count code points, not bytes, so accented and CJK text is not over-measured.
  size_t n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "é" counts
  // once.
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++n;
  // Ten characters at size 20 measure 110, or 116 in bold.
  return static_cast<float>(n) * fontSize * (bold ? 0.58f : 0.55f);
}

void UITextField::SetText(const std::string& text) {
  // The check on _lines lets a first call with empty text still lay out its one empty line.
  if (text == _text && !_lines.empty()) return;
  _text = text;
  Layout();
}

// The lines and their runs are laid out over the last ones, keeping their buffers: a counter
// whose number changes every frame lays out without reaching the heap.
void UITextField::Layout() {
  size_t count = 0, start = 0;
  while (true) {
    const size_t nl = _text.find('\n', start);
    if (_lines.size() == count) _lines.emplace_back();
    std::vector<UITextRun>& line = _lines[count++];
    line.resize(1);
    UITextRun& run = line[0];
    run.text.assign(_text, start, nl == std::string::npos ? std::string::npos : nl - start);
    run.color = Color{};
    run.bold = run.colored = false;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // Drops the lines left over from a longer previous text.
  _lines.resize(count);
}

// Gives the width at the full font size, before DrawSelf shrinks anything.
float UITextField::textWidth() const {
  float widest = 0;
  for (auto& line : _lines) {
    float w = 0;
    for (auto& r : line) w += UITextMetrics::Measure(r.text, fontSize, r.bold || bold);
    widest = std::max(widest, w);
  }
  return widest;
}

static UIAlign AlignOf(const std::string& s) {
  return s == "center" ? UIAlign::Center : s == "right" ? UIAlign::Right : UIAlign::Left;
}
static UIVAlign VAlignOf(const std::string& s) {
  return s == "middle" ? UIVAlign::Middle : s == "bottom" ? UIVAlign::Bottom : UIVAlign::Top;
}

void UITextField::Setup(const nlohmann::json& d) {
  UIObject::Setup(d);
  fontSize = d.value("fontSize", fontSize);
  textColor = ParseColor(d.value("color", ""), textColor);
  bold = d.value("bold", bold);
  stroke = d.value("stroke", stroke);
  strokeColor = ParseColor(d.value("strokeColor", ""), strokeColor);
  align = AlignOf(d.value("align", "left"));
  valign = VAlignOf(d.value("valign", "top"));
  // Text takes no taps unless the description asks for it.
  touchable = d.value("touchable", false);
  _text = UIStrings::Translate(d.value("text", ""));
  Layout();
}

UIObject* UITextField::HitTest(Vec2 local) { return touchable ? UIObject::HitTest(local) : nullptr; }

// A line wider than the field is drawn smaller to fit it (translations run longer than the
// authored text); the field keeps its size and place.
void UITextField::DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float s) {
  float widest = 0;
  for (auto& line : _lines) {
    float w = 0;
    for (auto& r : line) w += UITextMetrics::Measure(r.text, fontSize, r.bold || bold);
    widest = std::max(widest, w);
  }
  // One size serves all lines, set by the widest: 200 units of text at size 20 in a field 100 wide
  // is drawn at size 10. A field of zero width does not shrink its text.
  const float size = width() > 0 && widest > width() ? fontSize * width() / widest : fontSize;
  const float lineHeight = size * 1.25f;
  const float total = lineHeight * static_cast<float>(_lines.size());
  // Text taller than the field gets a negative y here when aligned to the middle or bottom, so it
  // starts above the field's top edge.
  float y = valign == UIVAlign::Top ? 0 : valign == UIVAlign::Middle ? (height() - total) / 2 : height() - total;
  for (auto& line : _lines) {
    float w = 0;
    for (auto& r : line) w += UITextMetrics::Measure(r.text, size, r.bold || bold);
    float x = align == UIAlign::Left ? 0 : align == UIAlign::Center ? (width() - w) / 2 : width() - w;
    for (auto& r : line) {
      const float rw = UITextMetrics::Measure(r.text, size, r.bold || bold);
      if (!r.text.empty()) {
        auto& c = list.Add(UIDrawCommand::Kind::Text);
        Quad(m, s, x, y, x + rw, y + lineHeight, c.corners);
        c.text = r.text;
        c.color = r.colored ? r.color : textColor;
        c.color.a *= alpha;
        // The root of the determinant is the matrix's average scale, and abs covers mirroring.
        // Size 20 under a uniform scale of 2 (determinant 4) at content scale 1.5 gives 60.
        c.fontSize = size * s * std::sqrt(std::abs(m.a * m.d - m.b * m.c));
        c.bold = r.bold || bold;
        c.stroke = stroke * s;
        c.strokeColor = strokeColor;
        c.strokeColor.a *= alpha;
      }
      x += rw;
    }
    y += lineHeight;
  }
}

}  // namespace eng
