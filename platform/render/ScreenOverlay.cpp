/*
 * Queues a text, an image or a plain rectangle again in each LateUpdate, since the 2D list is
 * emptied after every frame.
 */
#include "platform/render/ScreenOverlay.h"

#include "platform/core/Reflect.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(ScreenText, "ScreenText");
ENG_REGISTER_COMPONENT_AS(ScreenImage, "ScreenImage");

void ScreenText::LateUpdate() { Draw2D::DrawText(_text, _position, _size, _color); }

void ScreenImage::LateUpdate() {
  const Rect r{_rect.x, _rect.y, _rect.z, _rect.w};
  if (_image.empty()) {
    Draw2D::DrawRect(r, _color, _cornerRadius);
    return;
  }
  // Loads only when the path has changed; the corner radius applies to the plain rectangle alone.
  if (_loadedPath != _image) {
    _loaded = Draw2D::LoadImage(_image);
    _loadedPath = _image;
  }
  ImageStyle style;
  style.color = _color;
  style.fill = _fillMethod;
  style.fillAmount = _fillAmount;
  style.fillOrigin = _fillOrigin;
  style.fillClockwise = _fillClockwise;
  Draw2D::DrawImage(_loaded, r, style);
}

}  // namespace eng
