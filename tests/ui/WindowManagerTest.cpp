/*
 * Checks how windows are registered, opened, closed and hidden, and how the UI packages behind
 * them are loaded and dropped. The window tests register three small window classes under real
 * window ids, then drive WindowManager and compare its state and its log lines. Show and hide take
 * time, so these tests step the virtual clock and look at the states in between. The package tests
 * at the end call UITool directly; one holds back the loader's completion callback to act out a
 * slow load.
 */
#include <gtest/gtest.h>

#include "platform/ui/UIPackage.h"
#include "tests/ui/UIFixture.h"
#include "ui/WindowExtend.h"

using namespace eng;

namespace {
// The skin's 500 by 400 size is used by the centring check further down.
const char* kPkg = R"({"name": "WinKit", "items": {
  "PanelFrame": {"size": [500, 400], "opaque": true, "children": [
    {"name": "bg", "type": "shape", "shape": "rect", "radius": 24, "size": [500, 400], "fill": "#ffffff"}]}}})";

struct TestBinder {
  static inline int binds = 0;
  static void BindAll() { ++binds; }
};
// The skin's factory. The cast gives null if the package item is missing or is not a component.
struct UIPanelFrame : UIComponent {
  static UIComponent* CreateInstance() {
    return dynamic_cast<UIComponent*>(UIPackage::CreateObject("WinKit", "PanelFrame"));
  }
};
// Keeps the base class's settings, so it shows what a window does by default.
struct PlainWindow : WindowExtend {
  explicit PlainWindow(const WindowArgs&) : WindowExtend(typeid(PlainWindow)) {}
};
// Uses the scale animations and a modal layer of opacity 0, which cannot be seen but still takes
// taps. The counter is static, so a test that reads it must zero it first.
struct AnimatedWindow : WindowExtend {
  static inline int shown = 0;
  explicit AnimatedWindow(const WindowArgs&) : WindowExtend(typeid(AnimatedWindow)) {
    useModal = true;
    modalAlpha = 0;
    fadeInType = FadeInType::ScaleIn;
    fadeOutType = FadeOutType::ScaleOut;
  }
  void OnShown() override {
    // The base hook still runs; the counter only records when the show has finished.
    WindowExtend::OnShown();
    ++shown;
  }
};
struct UnfitWindow : WindowExtend {
  explicit UnfitWindow(const WindowArgs&) : WindowExtend(typeid(UnfitWindow)) { fitType = FitScreen::None; }
};

class WindowManagerTest : public UIFixture {
 protected:
  // The base set-up clears the window manager, so the registrations are made again for each test.
  // The two durations are static and differ on purpose: a check at 0.32 s can tell which one an
  // animation follows.
  void SetUp() override {
    UIFixture::SetUp();
    Paths::SetContentDir(WriteTempPackage("WinKit", kPkg));
    WindowExtend::fadeInDuration = 0.5f;
    WindowExtend::fadeOutDuration = 0.3f;
    Reg(WindowId::FAIL, WindowOf<PlainWindow>());
    Reg(WindowId::BUS_SELECT, WindowOf<AnimatedWindow>());
    Reg(WindowId::SETTLE, WindowOf<UnfitWindow>());
  }
  static void Reg(WindowId id, WindowType type) {
    WindowManager::Register(id, "WinKit", BinderOf<TestBinder>(), SkinOf<UIPanelFrame>(), type, false);
  }
  // Built with the fixture, before SetUp, so the line counts below also cover anything logged
  // during set-up.
  LogCapture log;
};

TEST_F(WindowManagerTest, RefusalsAreLoggedWithTheirExactLinesAndChangeNothing) {
  // SetUp has already registered this id.
  Reg(WindowId::FAIL, WindowOf<PlainWindow>());
  EXPECT_TRUE(log.Contains("@WindowManager registered FAIL"));

  WindowManager::Open(WindowId::ASK);
  EXPECT_TRUE(log.Contains("@WindowManager unregister ASK"));

  WindowManager::Close(WindowId::FAIL);  // nothing open: silent
  // The two lines are the refused registration and the unknown id, so the Close above added none.
  EXPECT_EQ(log.lines().size(), 2u);

  // Synchronous package loading: the window counts as opened as soon as Open returns.
  bool opened = false;
  WindowManager::Open(WindowId::BUS_SELECT, [&] { opened = true; });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::BUS_SELECT));
  WindowManager::Open(WindowId::BUS_SELECT);
  EXPECT_TRUE(log.Contains("@WindowManager window has added into stage BUS_SELECT"));
  EXPECT_EQ(WindowManager::GetWindows(WindowId::BUS_SELECT).size(), 1u);

  // Copied as a string, because the window is gone by the time it is compared.
  const std::string firstUuid = WindowManager::GetWindow(WindowId::BUS_SELECT)->uuid;
  // The window has a hide animation, so closing takes time. Until it ends, both Open and Close are
  // refused.
  WindowManager::Close(WindowId::BUS_SELECT);
  EXPECT_TRUE(WindowManager::IsClosing(WindowId::BUS_SELECT));
  WindowManager::Open(WindowId::BUS_SELECT);
  EXPECT_TRUE(log.Contains("@WindowManager can't open closing window BUS_SELECT"));
  WindowManager::Close(WindowId::BUS_SELECT);
  EXPECT_TRUE(log.Contains("@WindowManager can't close closing window BUS_SELECT"));

  Seconds(0.4f);  // the hide animation (0.3 s) ends
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::BUS_SELECT));
  EXPECT_FALSE(WindowManager::IsClosing(WindowId::BUS_SELECT));
  EXPECT_EQ(WindowManager::GetWindow(WindowId::BUS_SELECT), nullptr);
  // After a full close a new instance is made, which the new id proves.
  WindowManager::Open(WindowId::BUS_SELECT);
  ASSERT_NE(WindowManager::GetWindow(WindowId::BUS_SELECT), nullptr);
  EXPECT_NE(WindowManager::GetWindow(WindowId::BUS_SELECT)->uuid, firstUuid);
  EXPECT_EQ(WindowManager::GetWindow(WindowId::BUS_SELECT)->uuid.size(), 32u);
}

TEST_F(WindowManagerTest, OpeningWhileTheShowIsPendingIsRefused) {
  // A package that cannot load synchronously keeps the window in the opening state.
  UITool::Init4ABMode([](const std::string&) { return true; }, [](const std::string&, UITool::OnBandleLoaded) {});
  // The loader above takes the request but never calls its completion callback, so the window
  // cannot get past opening.
  WindowManager::Open(WindowId::FAIL);
  EXPECT_TRUE(WindowManager::IsOpening(WindowId::FAIL));
  WindowManager::Open(WindowId::FAIL);
  EXPECT_TRUE(log.Contains("@WindowManager can't open opening window FAIL"));
  // An opening window cannot be closed either; the call is logged and refused.
  WindowManager::Close(WindowId::FAIL);
  EXPECT_TRUE(log.Contains("@WindowManager can't close opening window FAIL"));
}

TEST_F(WindowManagerTest, AnimatedShowFadesOverTheOutDurationAndScalesOverTheInDuration) {
  AnimatedWindow::shown = 0;
  WindowManager::Open(WindowId::BUS_SELECT);
  auto* win = WindowManager::GetWindow(WindowId::BUS_SELECT);
  ASSERT_NE(win, nullptr);
  // Taps on the skin are ignored until the show has finished.
  EXPECT_FALSE(win->contentPane()->touchable);
  // Rounds to 19 frames, about 0.317 s: past the 0.3 s fade but well before the 0.5 s scale ends.
  Seconds(0.32f);
  EXPECT_EQ(AnimatedWindow::shown, 1);  // shown hook after 0.3 s
  EXPECT_TRUE(win->contentPane()->touchable);
  EXPECT_NEAR(win->alpha, 1.f, 1e-4);
  // A back-out curve overshoots its target before settling, so the scale may be on either side of
  // 1.
  EXPECT_LT(std::abs(win->contentPane()->scale().x - 1), 0.2f);  // still moving (back-out)
  // 18 more frames bring the total to about 0.62 s, after the scale has ended.
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(win->contentPane()->scale().x, 1.f);
  // The modal layer (opacity 0) is the bottom child and takes every tap the skin does not.
  ASSERT_NE(win->modalLayer, nullptr);
  EXPECT_EQ(win->GetChildAt(0), win->modalLayer);
  EXPECT_EQ(win->modalLayer->name, "ModalLayer");
  // A point in the screen's corner, clear of the centred skin.
  EXPECT_EQ(UIRoot::inst().HitTest({5, 5}), win->modalLayer);
}

TEST_F(WindowManagerTest, FitTypeNoneWarnsAndLeavesTheLayout) {
  WindowManager::Open(WindowId::SETTLE);
  EXPECT_TRUE(log.Contains("@WindowExtend unhandle fitType None"));
  auto* win = WindowManager::GetWindow(WindowId::SETTLE);
  EXPECT_EQ(win->xy(), (Vec2{0, 0}));
  WindowManager::Open(WindowId::FAIL);  // centred
  auto* centred = WindowManager::GetWindow(WindowId::FAIL);
  // Half of what is left beside the 500-wide skin: a root 720 wide would give 110.
  EXPECT_EQ(centred->x(), (UIRoot::inst().width() - 500) / 2);
}

TEST_F(WindowManagerTest, HideOnlyCloseKeepsTheInstanceAndReShowsIt) {
  WindowManager::Open(WindowId::FAIL);
  auto* win = WindowManager::GetWindow(WindowId::FAIL);
  const std::string id = win->uuid;
  // True means hide only: the window leaves the screen but the manager still counts it as opened,
  // so the next Open shows this same instance and does not refuse it as a duplicate.
  win->Close(true);
  EXPECT_FALSE(win->isShowing());
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::FAIL));
  WindowManager::Open(WindowId::FAIL);
  EXPECT_EQ(WindowManager::GetWindow(WindowId::FAIL)->uuid, id);
  EXPECT_TRUE(WindowManager::GetWindow(WindowId::FAIL)->isShowing());
  WindowManager::CloseAllWindow();
  // Closing is checked after a frame, not right after the call.
  Frames(1);
  EXPECT_EQ(WindowManager::GetWindow(WindowId::FAIL), nullptr);
}

// ---- package loading ----------------------------------------------------------------------

class UIToolTest : public UIFixture {
 protected:
  // The three packages are empty and go to the same per-process folder, so setting the content
  // path three times gives the same path.
  void SetUp() override {
    UIFixture::SetUp();
    for (const char* n : {"Preload", "Gears", "Game"})
      Paths::SetContentDir(WriteTempPackage(n, std::string(R"({"name": ")") + n + R"(", "items": {}})"));
  }
};

TEST_F(UIToolTest, ConcurrentRequestsShareOneLoadAndRunTheirCallbacksOnce) {
  // Keeps the loader's completion callback, so the test decides when the load ends.
  UITool::OnBandleLoaded finish;
  UITool::Init4ABMode([](const std::string&) { return true; },
                      [&](const std::string&, UITool::OnBandleLoaded done) { finish = done; });
  std::vector<int> order;
  calleeVoid a([&] { order.push_back(1); });
  calleeVoid b([&] { order.push_back(2); });
  // Compared as a difference, because the counter may not start at zero here.
  const size_t files = UIPackage::loadCount();
  UITool::LoadUIPackage("Game", a, true);
  UITool::LoadUIPackage("Game", a, true);  // the same callback: kept once
  UITool::LoadUIPackage("Game", b, true);
  EXPECT_TRUE(UITool::IsLoading("Game"));
  EXPECT_TRUE(order.empty());
  ASSERT_TRUE(finish);
  // Ends the one shared load. The waiting callbacks run in the order they were asked for, and the
  // repeated one runs once.
  finish("UI/Game", "Game");
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  EXPECT_EQ(UIPackage::loadCount(), files + 1);
  EXPECT_TRUE(UITool::HasLoaded("Game"));
  // Already loaded: the callback runs before the call returns.
  UITool::LoadUIPackage("Game", b, true);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

// The last argument marks a package as disposable: true lets RemoveAllPackage drop it, false keeps
// it. Asking once with false is enough to keep a package that was first loaded as disposable.
TEST_F(UIToolTest, PersistentPackagesSurviveRemoveAllPackage) {
  UITool::LoadUIPackage("Preload", false);
  UITool::LoadUIPackage("Gears", true);
  UITool::LoadUIPackage("Game", true);
  UITool::LoadUIPackage("Game", false);  // disposable first, persistent later: kept
  UITool::RemoveAllPackage();
  EXPECT_TRUE(UITool::HasLoaded("Preload"));
  EXPECT_TRUE(UITool::HasLoaded("Game"));
  EXPECT_FALSE(UITool::HasLoaded("Gears"));
  // Gone from the toolkit as well, not just from UITool's own record.
  EXPECT_EQ(UIPackage::GetByName("Gears"), nullptr);
  UITool::LoadUIPackage("Gears", true);  // loads again
  EXPECT_TRUE(UITool::HasLoaded("Gears"));
  UITool::RemovePackage("Nothing");  // not loaded: no effect
}

}  // namespace
