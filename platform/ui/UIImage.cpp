/*
 * Turns an image's description and fill state into one quad command in the draw list. Horizontal
 * and vertical fills are resolved here by moving one edge of the quad, while radial ones travel as
 * parameters.
 */
#include "platform/ui/UIImage.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace eng {

void UIImage::SetFillAmount(float v) { _fillAmount = std::clamp(v, 0.f, 1.f); }

static UIFillMethod FillOf(const std::string& s) {
  if (s == "horizontal") return UIFillMethod::Horizontal;
  if (s == "vertical") return UIFillMethod::Vertical;
  if (s == "radial") return UIFillMethod::Radial360;
  return UIFillMethod::None;
}

void UIImage::Setup(const nlohmann::json& d) {
  UIObject::Setup(d);
  texture = d.value("texture", texture);
  tint = ParseColor(d.value("color", ""), tint);
  radius = d.value("radius", radius);
  fillMethod = FillOf(d.value("fillMethod", ""));
  fillOrigin = d.value("fillOrigin", fillOrigin);
  // The setter clamps an authored amount to 0..1, which keeps the edges worked out in DrawSelf
  // inside the image.
  SetFillAmount(d.value("fillAmount", _fillAmount));
}

void UIImage::DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float s) {
  if (fillMethod != UIFillMethod::None && _fillAmount <= 0) return;
  auto& c = list.Add(UIDrawCommand::Kind::Image);
  // Linear fills shrink the quad itself; the renderer only has to cut radial fills.
  float x1 = width(), y1 = height(), x0 = 0, y0 = 0;
  // With width 200 and amount 0.25, origin 0 covers x from 0 to 50, and another origin covers 150
  // to 200.
  if (fillMethod == UIFillMethod::Horizontal) {
    if (fillOrigin == 0)
      x1 = width() * _fillAmount;
    else
      x0 = width() * (1 - _fillAmount);
  } else if (fillMethod == UIFillMethod::Vertical) {
    if (fillOrigin == 0)
      y1 = height() * _fillAmount;
    else
      y0 = height() * (1 - _fillAmount);
  }
  Quad(m, s, x0, y0, x1, y1, c.corners);
  c.color = tint;
  c.color.a *= alpha;
  c.texture = texture;
  c.radius = radius * s;
  c.fillMethod = fillMethod;
  c.fillOrigin = fillOrigin;
  c.fillAmount = _fillAmount;
}

}  // namespace eng
