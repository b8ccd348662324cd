#pragma once
// A soft contact shadow: a dark ellipse on the ground (y = 0) under its object, turned with it.
// It grows a little and fades as the object rises, and is gone at `_fadeHeight`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class BlobShadow : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_size", &BlobShadow::_size)
        .Add("_offset", &BlobShadow::_offset)
        .Add("_opacity", &BlobShadow::_opacity)
        .Add("_fadeHeight", &BlobShadow::_fadeHeight);
  }
  ~BlobShadow() override;
  Vec2 size() const { return _size; }      // across and along the object's forward, in metres
  Vec2 offset() const { return _offset; }  // centre's shift (right, forward) in the object's frame
  float opacity() const { return _opacity; }
  float fadeHeight() const { return _fadeHeight; }
  void Set(Vec2 size, float opacity = 0.35f) {
    _size = size;
    _opacity = opacity;
  }

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<BlobShadow*>& All();

 private:
  Vec2 _size{1, 1};
  Vec2 _offset{0, 0};
  float _opacity = 0.35f;
  float _fadeHeight = 6;
  int _index = -1;
};

}  // namespace eng
