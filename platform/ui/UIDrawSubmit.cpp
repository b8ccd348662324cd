/*
 * Walks the draw list in order and turns each command into Draw2D calls. Shapes, images and text
 * first set a transform from their quad, then draw in local coordinates that start at (0, 0).
 * Clips use screen rectangles instead and must come in matched pairs. Loaded images stay cached
 * between frames.
 */
#include "platform/ui/UIDrawSubmit.h"

#include <cmath>
#include <unordered_map>

#include "platform/render/Draw2D.h"

namespace eng {
namespace {

// The affine map that takes the rectangle (0, 0, w, h) onto the command's quad.
Affine2 QuadTransform(const UIDrawCommand& c, float& w, float& h) {
  // Size goes into w and h and the matrix keeps only direction, so radii and line widths stay in
  // pixels. Corners (10, 20), (110, 20) and (10, 70) give w = 100, h = 50, an unrotated matrix and
  // an origin of (10, 20).
  const Vec2 ex = c.corners[1] - c.corners[0];
  const Vec2 ey = c.corners[3] - c.corners[0];
  w = std::sqrt(ex.x * ex.x + ex.y * ex.y);
  h = std::sqrt(ey.x * ey.x + ey.y * ey.y);
  Affine2 m;
  // An edge of zero length falls back to the plain axis instead of dividing by zero.
  m.a = w > 0 ? ex.x / w : 1;
  m.b = w > 0 ? ex.y / w : 0;
  m.c = h > 0 ? ey.x / h : 0;
  m.d = h > 0 ? ey.y / h : 1;
  m.tx = c.corners[0].x;
  m.ty = c.corners[0].y;
  return m;
}

FillMethod FillOf(UIFillMethod f) {
  switch (f) {
    case UIFillMethod::Horizontal: return FillMethod::Horizontal;
    case UIFillMethod::Vertical: return FillMethod::Vertical;
    case UIFillMethod::Radial360: return FillMethod::Radial360;
    default: return FillMethod::None;
  }
}

Image ImageFor(const std::string& path) {
  static std::unordered_map<std::string, Image> cache;
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  // Each path is loaded once, and whatever the load returned is used from then on.
  return cache[path] = Draw2D::LoadImage(path);
}

}  // namespace

float MeasureWithFonts(const std::string& text, float fontSize, bool bold) {
  // The extra width matches the shift of the second copy that draws bold text: 2 pixels at size
  // 56, 1 at size 14. Change both together.
  return Draw2D::MeasureText(text, fontSize).width + (bold ? std::max(1.f, fontSize / 28.f) : 0.f);
}

void SubmitUIDrawList(const UIDrawList& list) {
  for (const UIDrawCommand& c : list.commands()) {
    float w = 0, h = 0;
    switch (c.kind) {
      case UIDrawCommand::Kind::PushClip: {
        // The clip is the upright box around the quad, so a rotated one clips more loosely: a
        // square of side 100 turned by 45 degrees gives a box about 141 wide.
        float x0 = c.corners[0].x, y0 = c.corners[0].y, x1 = x0, y1 = y0;
        for (auto& p : c.corners) {
          x0 = std::min(x0, p.x);
          y0 = std::min(y0, p.y);
          x1 = std::max(x1, p.x);
          y1 = std::max(y1, p.y);
        }
        Draw2D::PushClip({x0, y0, x1 - x0, y1 - y0});
        break;
      }
      case UIDrawCommand::Kind::PopClip: Draw2D::PopClip(); break;
      case UIDrawCommand::Kind::Shape: {
        Draw2D::SetTransform(QuadTransform(c, w, h));
        const float r = c.ellipse ? std::min(w, h) / 2 : c.radius;
        if (c.lineSize > 0 && c.lineColor.a > 0) {
          Draw2D::DrawRect({0, 0, w, h}, c.lineColor, r);
          const float l = c.lineSize;
          if (c.color.a > 0) Draw2D::DrawRect({l, l, w - 2 * l, h - 2 * l}, c.color, std::max(0.f, r - l));
        } else if (c.color.a > 0) {
          Draw2D::DrawRect({0, 0, w, h}, c.color, r);
        }
        break;
      }
      case UIDrawCommand::Kind::Image: {
        Draw2D::SetTransform(QuadTransform(c, w, h));
        if (c.texture.empty()) {
          if (c.fillMethod == UIFillMethod::Radial360 && c.fillAmount < 1) {
            // A plain-colour radial fill: cut a white pixel image the same way.
            static Image white = [] {
              const uint8_t px[4] = {255, 255, 255, 255};
              return Draw2D::CreateImage(1, 1, px);
            }();
            ImageStyle st{.color = c.color,
                          .fill = FillMethod::Radial360,
                          .fillAmount = c.fillAmount,
                          .fillOrigin = c.fillOrigin};
            Draw2D::DrawImage(white, {0, 0, w, h}, st);
          } else {
            Draw2D::DrawRect({0, 0, w, h}, c.color, c.radius);
          }
        } else {
          ImageStyle st{.color = c.color};
          // Linear fills arrive already cut to their visible part.
          if (c.fillMethod == UIFillMethod::Radial360) {
            st.fill = FillOf(c.fillMethod);
            st.fillAmount = c.fillAmount;
            st.fillOrigin = c.fillOrigin;
          }
          Draw2D::DrawImage(ImageFor(c.texture), {0, 0, w, h}, st);
        }
        break;
      }
      case UIDrawCommand::Kind::Text: {
        Affine2 m = QuadTransform(c, w, h);
        Draw2D::SetTransform(m);
        if (c.stroke > 0) {
          const float s = c.stroke;
          // Four shifted copies form the outline; they go first so that the text lies over them.
          for (Vec2 o : {Vec2{-s, 0}, Vec2{s, 0}, Vec2{0, -s}, Vec2{0, s}})
            Draw2D::DrawText(c.text, o, c.fontSize, c.strokeColor);
        }
        Draw2D::DrawText(c.text, {0, 0}, c.fontSize, c.color);
        if (c.bold) Draw2D::DrawText(c.text, {std::max(1.f, c.fontSize / 28.f), 0}, c.fontSize, c.color);
        break;
      }
    }
  }
  // Later drawing must not inherit the last command's transform.
  Draw2D::SetTransform({});
}

}  // namespace eng
