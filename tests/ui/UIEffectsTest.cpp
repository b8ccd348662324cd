// Small UI services on the real toolkit and clock: the scale fade of any widget, the loader's
// pixel hit test, swipe scrolling with inertia, and a one-off tinted effect over a window.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/TinyPng.h"
#include "tests/ui/UIFixture.h"
#include "ui/CoinBurstFx.h"
#include "ui/UIFadeProxy.h"
#include "ui/UITool.h"
#include "ui/VListFinger.h"
#include "ui/WinTool.h"
#include "ui/WinTopPerfabEffectWrapper.h"

namespace {

// The default parent is evaluated at each call, so a box goes to the root that is current at that
// moment. Callers do not delete the box; its parent holds it.
eng::UIComponent* Box(float x, float y, float w, float h, eng::UIComponent* parent = &eng::UIRoot::inst()) {
  auto* b = new eng::UIComponent;
  b->SetPosition(x, y);
  b->SetSize(w, h);
  parent->AddChild(b);
  return b;
}

using FadeProxy = UIFixture;

TEST_F(FadeProxy, GrowsInWhileFadingAndShrinksOutFadingLate) {
  eng::UIComponent* tag = Box(100, 100, 200, 60);
  bool in = false, out = false;
  UIFadeProxy::FadeIn(tag, [&] { in = true; });
  // No frame has run yet: FadeIn itself puts the widget at nothing, so it cannot flash at full
  // size first.
  EXPECT_EQ(tag->scale(), eng::Vec2(0, 0));
  EXPECT_EQ(tag->alpha, 0);
  Seconds(0.2f);
  EXPECT_NEAR(tag->alpha, 1, 1e-4f) << "opaque after 0.17 s";
  EXPECT_FALSE(in) << "the scale is still on its way";
  Seconds(0.15f);
  // At 0.35 s the scale has arrived too, and the callback waits for it and not for the earlier end
  // of the alpha.
  EXPECT_TRUE(in);
  EXPECT_NEAR(tag->scale().x, 1, 1e-4f);
  UIFadeProxy::FadeOut(tag, [&] { out = true; });
  // Only 0.1 s into the fade out, so the alpha has not started to drop. By 0.35 s both scale and
  // alpha are at 0.
  Seconds(0.1f);
  EXPECT_NEAR(tag->alpha, 1, 1e-4f) << "the fade out waits 0.13 s";
  Seconds(0.25f);
  EXPECT_TRUE(out);
  EXPECT_NEAR(tag->scale().x, 0, 1e-4f);
  EXPECT_NEAR(tag->alpha, 0, 1e-4f);
}

using LoaderHitTest = UIFixture;

// A 4 × 4 picture: the left half opaque red, the right half transparent black except one
// transparent white pixel.
TEST_F(LoaderHitTest, MissesOnlyTransparentBlackAndHiddenLoaders) {
  // The process id keeps parallel test processes out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("ff_hittest_" + std::to_string(getpid()));
  // Four bytes a pixel, red, green, blue, alpha, row by row. Starting from zero makes the whole
  // picture transparent black.
  std::vector<uint8_t> px(4 * 4 * 4, 0);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 2; ++x) {
      // Only red and alpha are set. Pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36, so bytes 36
      // and 39 become 255.
      px[size_t((y * 4 + x) * 4)] = 255;
      px[size_t((y * 4 + x) * 4 + 3)] = 255;
    }
  // Bytes 60 to 62 are set and the alpha at 63 stays 0.
  for (int c = 0; c < 3; ++c) px[size_t((3 * 4 + 3) * 4 + c)] = 255;  // (3, 3): white, alpha 0
  tinypng::Write(dir / "Resources" / "Textures" / "hit.png", 4, 4, px);
  eng::Paths::SetContentDir(dir);
  auto* loader = new eng::UILoader;
  loader->SetSize(40, 40);
  loader->SetPosition(100, 100);
  // The URL leaves out the Resources folder and the extension, and the file must exist by now.
  loader->SetURL("Textures/hit");
  eng::UIRoot::inst().AddChild(loader);
  // The 4-pixel picture fills 40 units, so a pixel is 10 units wide. (135, 105) is 35 right and 5
  // down from the loader's corner, which is pixel (3, 0); (135, 135) is pixel (3, 3).
  const struct {
    eng::Vec2 at;
    bool hit;
    const char* why;
  } cases[] = {{{105, 105}, true, "opaque red"},
               {{135, 105}, false, "transparent black"},
               {{135, 135}, true, "transparent white is not black"},
               {{95, 105}, false, "outside the loader"}};
  for (auto& c : cases) EXPECT_EQ(UITool::HitTest(loader, c.at), c.hit) << c.why;
  loader->visible = false;
  EXPECT_FALSE(UITool::HitTest(loader, {105, 105})) << "a hidden loader is never hit";
  std::filesystem::remove_all(dir);
}

// A list 300 high over content 900 high, swiped with a real finger through the input.
struct Swipe : UIFixture {
  // The base fixture turns input reading off for tests that call the root directly. Here the
  // fingers go through the engine's input, so it is turned on again.
  void SetUp() override {
    UIFixture::SetUp();
    eng::UIRoot::inst().touchReadsInput = true;
    list = Box(0, 0, 200, 300);
    Box(0, 0, 200, 900, list)->opaque = true;  // rows cover the whole content
    finger.InitGesture(list);
  }
  void TearDown() override {
    eng::Input::Clear();
    UIFixture::TearDown();
  }
  // The input takes screen positions, while the tests think in UI units.
  static eng::Vec2 Screen(eng::Vec2 ui) { return eng::UIRoot::inst().UIToScreen(ui); }
  // Down at (100, fromY), up `perFrame` units a frame for `frames` frames, then up.
  void Fling(float fromY, float perFrame, int frames) {
    eng::Vec2 at{100, fromY};
    eng::Input::FingerDown(0, Screen(at));
    // The press gets a frame of its own, so it is seen before the first move.
    Frames(1);
    for (int i = 0; i < frames; ++i) {
      // Up is towards smaller y, so a negative step swipes down the screen.
      at.y -= perFrame;
      eng::Input::FingerMove(0, Screen(at));
      Frames(1);
    }
    eng::Input::FingerUp(0, Screen(at));
    Frames(1);
  }
  eng::UIComponent* list = nullptr;
  VListFinger finger;
};

// The scroll position runs from 0 at the top to 300 - 900 = -600 at the bottom. The first swipe
// covers 50 units at 5 a frame and must stop short of the end, which leaves room for the second to
// run into it.
TEST_F(Swipe, TheContentFollowsTheFingerGlidesOnAndStopsAtTheEnd) {
  Fling(250, 5, 10);
  const float released = finger.scrollY();
  EXPECT_LT(released, -40) << "the content went up with the finger";
  EXPECT_LT(finger.speed(), 0) << "and glides on after it lifts";
  Seconds(0.5f);
  EXPECT_LT(finger.scrollY(), released - 20);
  Seconds(2);
  EXPECT_EQ(finger.speed(), 0) << "friction stops it";
  const float rest = finger.scrollY();
  EXPECT_GT(rest, -600);
  // 6 moves of 40 go from y 280 to y 40, so the finger stays on the list while moving eight times
  // as fast as before.
  Fling(280, 40, 6);  // hard and fast: it runs into the bottom end
  Seconds(2);
  EXPECT_FLOAT_EQ(finger.scrollY(), -600) << "the content's bottom meets the list's";
  Fling(20, -40, 6);
  Seconds(3);
  EXPECT_FLOAT_EQ(finger.scrollY(), 0) << "and its top the list's top";
  finger.Enable(false);
  // An upward swipe, because from 0 the content could only move that way.
  Fling(250, 10, 6);
  EXPECT_FLOAT_EQ(finger.scrollY(), 0) << "a disabled list does not scroll";
}

using WinTopEffect = UIFixture;

TEST_F(WinTopEffect, PlaysATintedCopyOnTopOfTheWindowAndTakesItselfAway) {
  WinTool::ResetRegistration();
  WinTool::RegisterWindows();  // binds the effect widget to its class
  eng::UIComponent* win = Box(0, 0, 720, 1280);
  // A child that is already there, so being last in the window means something and one child is
  // left at the end.
  Box(0, 0, 10, 10, win);
  const eng::GameObject* coins = eng::Templates::Load("Prefabs/ZellSettleEft");
  ASSERT_NE(coins, nullptr);
  const eng::Color blue{0.45f, 0.88f, 1.0f, 1};
  UIPrefabEffectWrapper* fx = WinTopPerfabEffectWrapper::Play(win, {360, 640}, coins, 0.5f, blue);
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(win->GetChildAt(win->numChildren() - 1), fx) << "on top of the window";
  EXPECT_EQ(fx->LocalToGlobal(fx->size() * 0.5f), eng::Vec2(360, 640)) << "centred on the point";
  CoinBurstFx* burst = fx->GetComponentFromNative<CoinBurstFx>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->_color, blue);
  // Longer than the 0.5 s the effect was given. It has been disposed of after this, so neither fx
  // nor burst may be used again.
  Seconds(0.6f);
  EXPECT_EQ(win->numChildren(), 1) << "it disposed of itself at the end";
}

}  // namespace
