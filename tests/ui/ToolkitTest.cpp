/*
 * Checks the UI toolkit through a small panel built from JSON text: touch bubbling, clicks,
 * controller pages, transitions, timers, tweens and the draw list. The fixture writes the package
 * to disk, loads it and puts one panel under the root, so a test starts with the controller on
 * page 0. Input is either a direct touch call on the root or a value set on a child, and time
 * passes only when a test ticks frames. The parser test at the end runs without the fixture and
 * sets the global rich-text parser itself, so it also has to clear it.
 */
#include <gtest/gtest.h>

#include "platform/ui/UIButton.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRichTextField.h"
#include "platform/ui/UIShape.h"
#include "platform/ui/UITimers.h"
#include "platform/ui/UITransition.h"
#include "platform/ui/UITween.h"
#include "tests/ui/UIFixture.h"
#include "ui/BrUBBParser.h"

using namespace eng;

namespace {
// The tests depend on these numbers. The button covers x 100 to 300 and y 100 to 180, so (200,
// 140) is its centre and (20, 20) is bare panel. It is shown on pages 0 and 2 only, and has its
// own position on page 2. The bar empties over 2 s while the label fades in over the first second.
const char* kPanel = R"({
  "name": "Kit",
  "items": {
    "Panel": {
      "size": [400, 300], "opaque": true,
      "controllers": [{"name": "ctrlState", "pages": ["a", "b", "c"], "selected": 0}],
      "children": [
        {"name": "bg", "type": "shape", "shape": "rect", "size": [400, 300], "fill": "#ffffff", "touchable": false},
        {"name": "btnGo", "type": "button", "xy": [100, 100], "size": [200, 80],
         "children": [{"name": "title", "type": "text", "text": "Go", "size": [200, 80]}],
         "gears": [{"ctrl": "ctrlState", "kind": "display", "pages": [0, 2]},
                   {"ctrl": "ctrlState", "kind": "xy", "values": {"2": [10, 20]}}]},
        {"name": "lbl", "type": "text", "text": "hi",
         "gears": [{"ctrl": "ctrlState", "kind": "color", "values": {"1": "#ff0000"}}]},
        {"name": "bar", "type": "image", "size": [100, 10], "fillMethod": "horizontal", "fillAmount": 1}
      ],
      "transitions": [{"name": "tlFill", "tracks": [
        {"target": "bar", "prop": "fill", "keys": [{"t": 0, "v": 1}, {"t": 2, "v": 0}]},
        {"target": "lbl", "prop": "alpha", "keys": [{"t": 0, "v": 0}, {"t": 1, "v": 1}]}]}]
    }
  }
})";

class ToolkitTest : public UIFixture {
 protected:
  // The base set-up comes first because it starts the engine and points the resources at the
  // shipped content; the temporary folder then replaces that path and must be in place before
  // AddPackage looks for the file.
  void SetUp() override {
    UIFixture::SetUp();
    Paths::SetContentDir(WriteTempPackage("Kit", kPanel));
    ASSERT_NE(UIPackage::AddPackage("UI/Kit"), nullptr);
    panel = dynamic_cast<UIComponent*>(UIPackage::CreateObjectFromURL("ui://Kit/Panel"));
    ASSERT_NE(panel, nullptr);
    UIRoot::inst().AddChild(panel);
  }
  // The package goes while the engine is still running, since the base class shuts it down.
  void TearDown() override {
    UIPackage::RemovePackage("Kit");
    UIFixture::TearDown();
  }
  // Lives under the root once set up. TearDown does not touch it, so a test may dispose of it.
  UIComponent* panel = nullptr;
};

TEST_F(ToolkitTest, TouchBubblesFromTheTopMostTouchableObjectUntilStopped) {
  std::vector<std::string> seen;
  auto* btn = panel->GetChild<UIButton>("btnGo");
  ASSERT_NE(btn, nullptr);
  btn->onTouchBegin.Add([&](UIEventContext& c) { seen.push_back("btn:" + c.initiator->name); });
  panel->onTouchBegin.Add([&](UIEventContext& c) { seen.push_back("panel:" + c.initiator->name); });
  Tap(Vec2{200, 140});  // on the button (the text inside is not touchable)
  EXPECT_EQ(seen, (std::vector<std::string>{"btn:btnGo", "panel:btnGo"}));

  seen.clear();
  Tap(Vec2{20, 20});  // on the panel only (the background shape takes no touches)
  EXPECT_EQ(seen, (std::vector<std::string>{"panel:Panel"}));

  seen.clear();
  // Runs after the recording handler added earlier on the same button, so the button is still
  // recorded and only the panel misses the event.
  btn->onTouchBegin.Add([](UIEventContext& c) { c.StopPropagation(); });
  Tap(Vec2{200, 140});
  EXPECT_EQ(seen, (std::vector<std::string>{"btn:btnGo"}));
}

TEST_F(ToolkitTest, AButtonScaledToNothingTakesNoTouches) {
  auto* btn = panel->GetChild<UIButton>("btnGo");
  int touches = 0;
  btn->onTouchBegin.Add([&](UIEventContext&) { ++touches; });
  btn->SetScale(0, 0);  // the first frame of a pop-in
  // Neither the panel's corner nor the place the button covers at full size may reach it.
  Tap(Vec2{20, 20});
  Tap(Vec2{200, 140});
  EXPECT_EQ(touches, 0);
  btn->SetScale(1, 1);
  Tap(Vec2{200, 140});
  EXPECT_EQ(touches, 1);
}

TEST_F(ToolkitTest, ClickNeedsTheLiftOverTheSameObject) {
  auto* btn = panel->GetChild<UIButton>("btnGo");
  int clicks = 0;
  btn->onClick.Add([&](UIEventContext&) { ++clicks; });
  Tap(btn);
  EXPECT_EQ(clicks, 1);
  // Pressed on the button's centre but lifted at a point that only the panel covers, so press and
  // lift have different targets.
  UIRoot::inst().TouchDown(0, {200, 140});
  UIRoot::inst().TouchUp(0, {20, 20});  // slid off
  EXPECT_EQ(clicks, 1);
}

TEST_F(ToolkitTest, ControllerPagesShowMoveAndRecolourChildren) {
  auto* ctrl = panel->GetController("ctrlState");
  auto* btn = panel->GetChild("btnGo");
  auto* lbl = panel->GetChild("lbl");
  ASSERT_NE(ctrl, nullptr);
  EXPECT_TRUE(btn->visible);
  // Page 1 is not in the button's display list [0, 2], and it is the page that has a colour for
  // the label.
  ctrl->SetSelectedIndex(1);
  EXPECT_FALSE(btn->visible);
  EXPECT_EQ(lbl->color(), (Color{1, 0, 0, 1}));
  ctrl->SetSelectedIndex(2);
  EXPECT_TRUE(btn->visible);
  EXPECT_EQ(btn->xy(), (Vec2{10, 20}));
  // The pages are 0 to 2. An index out of range leaves the selection where it was.
  ctrl->SetSelectedIndex(7);  // no such page
  EXPECT_EQ(ctrl->selectedIndex(), 2);
  // A hidden child takes no touches.
  ctrl->SetSelectedIndex(1);
  EXPECT_EQ(UIRoot::inst().HitTest({200, 140}), panel);
}

TEST_F(ToolkitTest, TransitionRunsItsKeysOnRealTimeAndCompletesOnce) {
  auto* t = panel->GetTransition("tlFill");
  auto* bar = panel->GetChild<UIImage>("bar");
  int done = 0;
  Time::timeScale = 0;  // the game paused: UI animations still run
  t->Play([&] { ++done; });
  Seconds(1);
  // The fill runs from 1 to 0 in 2 s, so it is 0.5 after 1 s. One frame changes it by about 0.008,
  // so the tolerance allows for about three frames.
  EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.03f);
  EXPECT_NEAR(panel->GetChild("lbl")->alpha, 1.f, 0.001f);
  // 2.2 s in all, past the last key at 2 s, so the end value is exact and the callback has run
  // once.
  Seconds(1.2f);
  EXPECT_FALSE(t->playing());
  EXPECT_EQ(bar->fillAmount(), 0.f);
  EXPECT_EQ(done, 1);
  // The time scale is static, so it is set back by hand.
  Time::timeScale = 1;
}

TEST_F(ToolkitTest, TimersAndTweensStopWithTheirDisposedObject) {
  int fired = 0;
  UITimers::Add(
      0.5f, 0, [&] { ++fired; }, panel);
  // The timer is due at 0.5 s and 1.0 s; the extra 0.05 s keeps the second shot clear of frame
  // rounding.
  Seconds(1.05f);
  EXPECT_EQ(fired, 2);
  // Started just before the disposal with no frame between, so the tween is still running when its
  // target goes.
  UITween::Fade(panel, 0, 1);
  panel->Dispose();
  Seconds(1);
  EXPECT_EQ(fired, 2);
  EXPECT_FALSE(UITween::IsTweening(panel));
}

TEST_F(ToolkitTest, DrawListCarriesFillsAndInheritedAlpha) {
  panel->alpha = 0.5f;
  panel->GetChild<UIImage>("bar")->SetFillAmount(0.25f);
  const UIDrawList& list = UIRoot::inst().BuildDrawList();
  ASSERT_GT(list.size(), 0u);
  // Draw commands are in scaled units, so sizes from the panel have to be multiplied by this
  // factor.
  const float s = UIRoot::inst().contentScaleFactor();
  bool sawBar = false;
  for (auto& c : list.commands()) {
    if (c.kind == UIDrawCommand::Kind::Shape) {
      // The background's fill is opaque, so its alpha of 1 times the panel's 0.5 gives 0.5.
      EXPECT_FLOAT_EQ(c.color.a, 0.5f);
    }
    if (c.kind == UIDrawCommand::Kind::Image) {
      sawBar = true;
      // A quarter of the bar's 100 units is 25, measured between the first two corners.
      EXPECT_NEAR(c.corners[1].x - c.corners[0].x, 25 * s, 1e-3);
    }
  }
  // Without this the test would pass on a list that holds no image at all.
  EXPECT_TRUE(sawBar);
}

TEST(BrUBBParserTest, BreakTagSplitsRichTextIntoLines) {
  EXPECT_EQ(BrUBBParser().Parse("A[br]B"), "A<br>B");
  EXPECT_EQ(BrUBBParser().Parse("A[br][/br]B"), "A<br>B");
  EXPECT_EQ(UBBParser().Parse("A[br]B"), "A[br]B");  // the toolkit alone does not know it
  UIConfig::SetParser(&BrUBBParser::inst());
  UIRichTextField rich;
  rich.SetText("A[br][color=#ff0000]B[/color]");
  // Indexed by line, then by run within the line.
  ASSERT_EQ(rich.lines().size(), 2u);
  EXPECT_EQ(rich.lines()[0][0].text, "A");
  EXPECT_EQ(rich.lines()[1][0].text, "B");
  EXPECT_TRUE(rich.lines()[1][0].colored);
  UIConfig::SetParser(nullptr);
}

}  // namespace
