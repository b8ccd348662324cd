#pragma once
// Shows what an address names: a package item ("ui://Package/Item", created and stretched to the
// loader's size) or a texture by resource path. Fill settings apply to textures and plain colour.
#include <string>

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIImage.h"

namespace eng {

class UILoader : public UIComponent {
 public:
  UILoader();
  const std::string& url() const { return _url; }
  void SetURL(const std::string& url);
  UIObject* content() const { return _content; }
  UIImage& image() { return *_image; }

  Color color() const override { return _image->tint; }
  void SetColor(const Color& c) override { _image->tint = c; }
  float fillAmount() const { return _image->fillAmount(); }
  void SetFillAmount(float v) { _image->SetFillAmount(v); }
  void Setup(const nlohmann::json& desc) override;
  UIObject* HitTest(Vec2 local) override;

 protected:
  void OnSizeChanged() override;

 private:
  void FitContent();
  std::string _url;
  UIImage* _image = nullptr;
  UIObject* _content = nullptr;
};

}  // namespace eng
