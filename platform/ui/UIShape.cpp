/*
 * Describes a rectangle or ellipse through plain fields, set from code or by Setup, which DrawSelf
 * turns into one draw command per frame; an empty shape adds none.
 */
#include "platform/ui/UIShape.h"

#include <nlohmann/json.hpp>

namespace eng {

void UIShape::DrawRect(float line, const Color& lc, const Color& fill) {
  kind = Kind::Rect;
  lineSize = line;
  lineColor = lc;
  fillColor = fill;
}

void UIShape::DrawRoundRect(float r, const Color& fill, float line, const Color& lc) {
  DrawRect(line, lc, fill);
  radius = r;
}

void UIShape::DrawEllipse(const Color& fill) {
  kind = Kind::Ellipse;
  fillColor = fill;
}

UIObject* UIShape::HitTest(Vec2 local) {
  // An empty shape is a placeholder and takes no taps.
  return kind != Kind::Empty ? UIObject::HitTest(local) : nullptr;
}

void UIShape::Setup(const nlohmann::json& d) {
  UIObject::Setup(d);
  const std::string k = d.value("shape", "empty");
  // A missing or unrecognised shape name gives an empty shape.
  kind = k == "rect" ? Kind::Rect : k == "ellipse" ? Kind::Ellipse : Kind::Empty;
  fillColor = ParseColor(d.value("fill", ""), fillColor);
  lineColor = ParseColor(d.value("lineColor", ""), lineColor);
  lineSize = d.value("lineSize", lineSize);
  radius = d.value("radius", radius);
}

void UIShape::DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float s) {
  if (kind == Kind::Empty) return;
  auto& c = list.Add(UIDrawCommand::Kind::Shape);
  Quad(m, s, 0, 0, width(), height(), c.corners);
  c.color = fillColor;
  // Alpha is multiplied into the command's copy, so fillColor is not faded further on each draw.
  c.color.a *= alpha;
  c.lineColor = lineColor;
  c.lineColor.a *= alpha;
  // Line and radius are in UI units: a line of 2 at scale 1.5 is drawn 3 wide.
  c.lineSize = lineSize * s;
  c.radius = radius * s;
  c.ellipse = kind == Kind::Ellipse;
}

}  // namespace eng
