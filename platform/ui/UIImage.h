#pragma once
// A picture (a texture by resource path, or a plain colour) with a fill: horizontal, vertical or
// radial fills show `fillAmount` (0..1) of it, starting from `fillOrigin`.
#include <string>

#include "platform/ui/UIObject.h"

namespace eng {

class UIImage : public UIObject {
 public:
  std::string texture;
  Color tint;
  float radius = 0;  // rounded corners for plain-colour images
  UIFillMethod fillMethod = UIFillMethod::None;
  int fillOrigin = 0;
  float fillAmount() const { return _fillAmount; }
  void SetFillAmount(float v);

  Color color() const override { return tint; }
  void SetColor(const Color& c) override { tint = c; }
  void Setup(const nlohmann::json& desc) override;

 protected:
  void DrawSelf(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) override;

 private:
  float _fillAmount = 1;
};

}  // namespace eng
