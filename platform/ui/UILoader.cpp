/*
 * Shows either package content, added as a second child, or a texture in the permanent inner
 * image. Changing the address drops the old content first, and FitContent passes the loader's size
 * on to both.
 */
#include "platform/ui/UILoader.h"

#include <nlohmann/json.hpp>

#include "platform/ui/UIPackage.h"

namespace eng {

UILoader::UILoader() {
  _image = new UIImage;
  _image->name = "image";
  _image->touchable = false;
  AddChild(_image);
}

void UILoader::SetURL(const std::string& url) {
  if (url == _url) return;
  _url = url;
  if (_content) {
    RemoveChild(_content, true);
    _content = nullptr;
  }
  _image->texture.clear();
  if (url.rfind("ui://", 0) == 0) {
    _content = UIPackage::CreateObjectFromURL(url);
    if (_content) {
      _content->touchable = false;
      AddChild(_content);
      FitContent();
    }
  } else {
    _image->texture = url;
    // Setup leaves the tint's alpha at 0 when no colour is authored, which would hide the texture.
    if (!url.empty() && _image->tint.a == 0) _image->tint = Color{};
  }
}

void UILoader::FitContent() {
  _image->SetSize(width(), height());
  if (!_content || _content->width() <= 0 || _content->height() <= 0) return;
  _content->SetScale(width() / _content->width(), height() / _content->height());
}

void UILoader::OnSizeChanged() { FitContent(); }

UIObject* UILoader::HitTest(Vec2 local) { return touchable && ContainsLocal(local) ? this : nullptr; }

void UILoader::Setup(const nlohmann::json& d) {
  UIComponent::Setup(d);
  // The image needs the texture, tint and fill of this description, but its placement already
  // applies to the loader. Left in place, an alpha of 0.5 would count twice and give 0.25.
  _image->Setup(d);
  _image->name = "image";
  _image->SetPosition(0, 0);
  _image->SetScale(1, 1);
  _image->rotation = 0;
  _image->alpha = 1;
  _image->visible = true;
  _image->touchable = false;
  if (!d.contains("color")) _image->tint.a = 0;  // a loader shows nothing of its own by default
  FitContent();
  SetURL(d.value("url", ""));
}

}  // namespace eng
