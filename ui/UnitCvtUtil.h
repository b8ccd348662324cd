#pragma once
// Conversions between screen pixels, density-independent units, UI units and world points.
// Screen units are pixels; a density-independent unit is a pixel of a 160-DPI screen.
#include "platform/core/Math.h"

class UnitCvtUtil {
 public:
  static constexpr int STANDARD_DPI = 160;

  static int Pix2DP(int pix);
  // Rounded to the nearest whole unit.
  static eng::Vec2 Size2DP(eng::Vec2 sizeInPix);
  static eng::Vec2 UISize2ActualPix(eng::Vec2 size);
  // The main camera's screen point of a world point with y flipped: a global UI position in pixels
  // with a top-left origin. The zero vector when there is no camera.
  static eng::Vec2 WorldPos2UIGlobal(const eng::Vec3& pos);
  static eng::Vec2 ScreenPos2Native(eng::Vec2 pos);
};
