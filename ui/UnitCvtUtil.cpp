/*
 * Converts lengths by the screen's DPI or the UI scale factor, and points by flipping y between a
 * bottom-left and a top-left origin.
 */
#include "ui/UnitCvtUtil.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"

// The cast drops the fraction: at 320 DPI, 101 pixels give 50, where Size2DP rounds 50.5 to 51.
int UnitCvtUtil::Pix2DP(int pix) { return static_cast<int>(static_cast<float>(pix) * STANDARD_DPI / eng::Screen::dpi); }

eng::Vec2 UnitCvtUtil::Size2DP(eng::Vec2 s) {
  const float k = STANDARD_DPI / eng::Screen::dpi;
  return {static_cast<float>(std::lround(s.x * k)), static_cast<float>(std::lround(s.y * k))};
}

eng::Vec2 UnitCvtUtil::UISize2ActualPix(eng::Vec2 size) { return size * eng::UIRoot::inst().contentScaleFactor(); }

eng::Vec2 UnitCvtUtil::WorldPos2UIGlobal(const eng::Vec3& pos) {
  const eng::Camera* camera = eng::Camera::main();
  if (!camera) return {0, 0};
  const eng::Vec3 s = camera->WorldToScreenPoint(pos);
  // On a screen 1920 high, a screen y of 1800 becomes 120 from the top.
  return {s.x, static_cast<float>(eng::Screen::height) - s.y};
}

eng::Vec2 UnitCvtUtil::ScreenPos2Native(eng::Vec2 pos) {
  return {pos.x, static_cast<float>(eng::Screen::height) - pos.y};
}
