#pragma once
// Two small scene components that draw on the 2D layer without the UI toolkit: a text and an
// image (or a plain rectangle when no image is named). Positions are 2D-layer pixels (top-left
// origin). Used by check scenes and debug overlays.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace eng {

class ScreenText : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_text", &ScreenText::_text)
        .Add("_position", &ScreenText::_position)
        .Add("_size", &ScreenText::_size)
        .Add("_color", &ScreenText::_color);
  }
  void LateUpdate() override;
  std::string _text;
  Vec2 _position{0, 0};
  float _size = 24;
  Color _color{1, 1, 1, 1};
};

class ScreenImage : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_image", &ScreenImage::_image)
        .Add("_rect", &ScreenImage::_rect)
        .Add("_color", &ScreenImage::_color)
        .Add("_fillMethod", &ScreenImage::_fillMethod)
        .Add("_fillAmount", &ScreenImage::_fillAmount)
        .Add("_fillOrigin", &ScreenImage::_fillOrigin)
        .Add("_fillClockwise", &ScreenImage::_fillClockwise)
        .Add("_cornerRadius", &ScreenImage::_cornerRadius);
  }
  void LateUpdate() override;
  std::string _image;          // resource path; empty: a rectangle of the colour
  Vec4 _rect{0, 0, 100, 100};  // x, y, width, height
  Color _color{1, 1, 1, 1};
  FillMethod _fillMethod = FillMethod::None;
  float _fillAmount = 1;
  int _fillOrigin = 0;
  bool _fillClockwise = true;
  float _cornerRadius = 0;

 private:
  Image _loaded;
  std::string _loadedPath;
};

}  // namespace eng
