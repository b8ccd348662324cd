#pragma once
// A filled rectangle (optionally with rounded corners and an outline) or an ellipse. An empty
// shape (no fill, no line) draws nothing and works as a placeholder for positions.
#include "platform/ui/UIObject.h"

namespace eng {

class UIShape : public UIObject {
 public:
  enum class Kind { Empty, Rect, Ellipse };

  void DrawRect(float lineSize, const Color& lineColor, const Color& fillColor);
  void DrawRoundRect(float radius, const Color& fillColor, float lineSize = 0, const Color& lineColor = {});
  void DrawEllipse(const Color& fillColor);
  void Clear() { kind = Kind::Empty; }

  Kind kind = Kind::Empty;
  Color fillColor;
  Color lineColor;
  float lineSize = 0;
  float radius = 0;

  Color color() const override { return fillColor; }
  void SetColor(const Color& c) override { fillColor = c; }
  UIObject* HitTest(Vec2 local) override;
  void Setup(const nlohmann::json& desc) override;

 protected:
  void DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) override;
};

}  // namespace eng
