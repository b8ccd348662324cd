#pragma once
// A headless engine with the offscreen renderer, on the virtual clock, and pixel helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/render/Display.h"

namespace rendertest {

struct Rgb {
  int r = 0, g = 0, b = 0;
};

inline Rgb FromColor(eng::Color c) {
  auto u = [](float v) { return static_cast<int>(std::lround(std::fmin(std::fmax(v, 0.f), 1.f) * 255)); };
  return {u(c.r), u(c.g), u(c.b)};
}

inline int Distance(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

inline std::string ToString(Rgb c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// RGBA rows top to bottom.
struct Picture {
  std::vector<uint8_t> rgba;
  int width = 0, height = 0;
  // (x, y) with a top-left origin, as the 2D layer counts.
  Rgb At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  // A screen point (bottom-left origin) as the camera gives it.
  Rgb AtScreen(eng::Vec3 p) const { return At(static_cast<int>(p.x), height - 1 - static_cast<int>(p.y)); }
};

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)           \
  EXPECT_LE(::rendertest::Distance(actual, expected), tolerance) \
      << "got " << ::rendertest::ToString(actual) << ", expected " << ::rendertest::ToString(expected)

struct RenderFixture : ::testing::Test {
  void SetUp() override {
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Engine::Init();
    eng::Input::Clear();
    eng::DisplayOptions options;
    options.headless = true;
    kind = eng::Display::Open(options);
    ASSERT_EQ(kind, eng::DisplayKind::Offscreen) << "the offscreen GL ES context did not open (Mesa's EGL missing?)";
  }
  void TearDown() override { eng::Engine::Shutdown(); }
  Picture Frame() {
    Picture p;
    EXPECT_TRUE(eng::Display::ReadPixels(p.rgba, p.width, p.height));
    return p;
  }
  eng::DisplayKind kind = eng::DisplayKind::Closed;
};

}  // namespace rendertest
