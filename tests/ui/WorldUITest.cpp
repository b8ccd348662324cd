/*
 * Checks widgets that belong to points in the 3D world: where they are drawn, when they are made,
 * and how they change and go away. A stage object carries a UI panel lying on the ground, and
 * probes placed in the world each ask the stage for one widget by item name. The widget appears
 * only once the stage is ready and a frame has run, so the tests tick a frame between making a
 * probe and reading its widget. Positions are checked by comparing the panel's drawing with the
 * camera's own projection of the same world point.
 */
#include <gtest/gtest.h>

#include "park/FollowWorldUIProbe.h"
#include "park/PlayerConductor.h"
#include "park/ZellWorldUIProbe.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIPanel.h"
#include "tests/ui/UIFixture.h"
#include "ui/ParkWorldUIStage.h"
#include "ui/UIBusScheduleCom.h"
#include "ui/UIConductorSitCom.h"
#include "ui/UIUnlockerCom.h"
#include "ui/UIWorldAnchorCom.h"
#include "ui/UnitCvtUtil.h"

using namespace eng;

namespace {

class WorldUITest : public UIFixture {
 protected:
  // The camera stands 12 up and 10 back and looks down at the ground at z = 2, so points near the
  // origin are in view.
  void SetUp() override {
    UIFixture::SetUp();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 12, -10});
    cam->transform()->LookAt({0, 0, 2});
  }
  // One test changes the static dpi. Setting it back here works even if that test stops early.
  void TearDown() override {
    Screen::dpi = 160;
    UIFixture::TearDown();
  }
  // The park's layer: lying on the ground, 100 UI units to a world unit.
  ParkWorldUIStage* MakeStage(bool withPanel = true) {
    // Turning by 90 degrees about x lays the layer flat, so its up direction points along world z.
    // The scale of 0.01 makes 100 UI units one world unit. Without a panel the stage stays
    // unready, which one test needs.
    stageObj = GameObject::Create("WorldUI");
    stageObj->transform()->SetEulerAngles({90, 0, 0});
    stageObj->transform()->SetLocalScale(Vec3(0.01f));
    if (withPanel) AddPanel();
    return stageObj->AddComponent<ParkWorldUIStage>();
  }
  UIPanel* AddPanel() {
    panel = stageObj->AddComponent<UIPanel>();
    panel->packageName = "ParkScene";
    return panel;
  }
  // The names are set after the component is added but before a frame runs, which is early enough
  // because the widget is made later. Until then ui() is null.
  template <class P = ZellWorldUIProbe>
  P* MakeProbe(Vec3 at, const char* item) {
    GameObject* g = GameObject::Create(item);
    g->transform()->SetPosition(at);
    auto* probe = g->AddComponent<P>();
    probe->packageName = "ParkScene";
    probe->componentName = item;
    return probe;
  }
  // Where the panel draws the widget's centre, in 2D-layer pixels.
  Vec2 DrawnCentre(const UIObject* ui) {
    UIAffine m;
    EXPECT_TRUE(panel->ScreenMatrix(ui, *camera, m));
    return m.Apply(ui->LocalToGlobal(ui->size() * 0.5f));
  }
  // The camera counts y from the bottom of the screen and the UI from the top, so y is turned
  // over.
  Vec2 Projected(Vec3 world) {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, Screen::height - s.y};
  }

  Camera* camera = nullptr;
  GameObject* stageObj = nullptr;
  // Null until AddPanel runs, so DrawnCentre needs a stage that has its panel.
  UIPanel* panel = nullptr;
};

TEST_F(WorldUITest, AProbesWidgetStaysOnItsWorldPointAsTheCameraMoves) {
  MakeStage();
  const Vec3 at{2, 0, 3};
  auto* probe = MakeProbe(at, "BusScheduleCom");
  Frames(1);
  auto* gauge = probe->ui<UIBusScheduleCom>();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->parent(), ZellWorldUIStageBase::inst->root());

  // No frame is ticked after a move, so the result must come from the camera as it is now and not
  // from a stored position.
  for (Vec3 eye : {Vec3{0, 12, -10}, Vec3{-6, 8, -4}, Vec3{5, 15, -12}}) {
    camera->transform()->SetPosition(eye);
    camera->transform()->LookAt({0, 0, 2});
    const Vec2 drawn = DrawnCentre(gauge);
    const Vec2 expected = Projected(at);
    EXPECT_NEAR(drawn.x, expected.x, 0.01f);
    EXPECT_NEAR(drawn.y, expected.y, 0.01f);
    // The conversion helper must agree with the projection too.
    EXPECT_NEAR(UnitCvtUtil::WorldPos2UIGlobal(at).x, expected.x, 1e-3f);
    EXPECT_NEAR(UnitCvtUtil::WorldPos2UIGlobal(at).y, expected.y, 1e-3f);
  }
  // The panel draws it: its shapes land around that point.
  EXPECT_GT(panel->BuildDrawList().size(), 0u);

  // Behind the camera nothing is drawn.
  camera->transform()->SetPosition({2, 1, 10});
  // The camera is now at z = 10 looking towards z = 20, with the widget at z = 3 behind it.
  camera->transform()->LookAt({2, 1, 20});
  EXPECT_EQ(panel->BuildDrawList().size(), 0u);
}

TEST_F(WorldUITest, WorldPointsMapIntoTheLayerWithItsYAxisDown) {
  // This stage is neither turned nor scaled, so the mapping does nothing but flip y.
  GameObject* g = GameObject::Create("Flat");
  auto* stage = g->AddComponent<ParkWorldUIStage>();
  g->AddComponent<UIPanel>()->packageName = "ParkScene";
  // Makes the stage ready at once, without waiting for a frame.
  stage->ValidateRoot();
  EXPECT_EQ(stage->WorldPos2Local({0, 1, 0}), Vec3(0, -1, 0));
  EXPECT_EQ(stage->WorldPos2Local({3, 0, 2}), Vec3(3, 0, 2));

  // The park's layer lies on the ground, scaled: a point 2 units forward is 200 units up the layer.
  Destroy(g);
  // Lets the destroyed stage go before a second one is made, as the current stage is held in one
  // static pointer.
  Frames(1);
  auto* park = MakeStage();
  // Divided by the 0.01 scale, 1 to the right becomes 100. 2 forward becomes 200 up the layer,
  // which is -200 with y pointing down.
  const Vec3 local = park->WorldPos2Local({1, 0, 2});
  EXPECT_NEAR(local.x, 100, 1e-3f);
  EXPECT_NEAR(local.y, -200, 1e-3f);
  EXPECT_NEAR(local.z, 0, 1e-3f);
}

TEST_F(WorldUITest, UnitConversions) {
  // Twice the 160 that TearDown restores, so two pixels make one unit.
  Screen::dpi = 320;
  // 50.5 and 49.5 come out as 51 and 50 here, while Pix2DP below turns 50.5 into 50.
  EXPECT_EQ(UnitCvtUtil::Size2DP({101, 99}), Vec2(51, 50));
  EXPECT_EQ(UnitCvtUtil::Pix2DP(101), 50);
  EXPECT_EQ(UnitCvtUtil::ScreenPos2Native({10, 60}), Vec2(10, Screen::height - 60));
  const float k = UIRoot::inst().contentScaleFactor();
  EXPECT_EQ(UnitCvtUtil::UISize2ActualPix({100, 40}), Vec2(100 * k, 40 * k));
}

TEST_F(WorldUITest, AProbeBeforeTheStageIsReadyGetsItsWidgetOnceWhenItIs) {
  auto* stage = MakeStage(false);
  auto* early = MakeProbe({0, 0, 0}, "ConductorSitCom");
  // Destroyed before the stage is ready, so its waiting request must not produce a widget.
  auto* gone = MakeProbe({1, 0, 0}, "StaffLookCom");
  Frames(2);
  EXPECT_FALSE(stage->isReady());
  EXPECT_EQ(early->ui(), nullptr);
  // The early probes are waiting on this event.
  EXPECT_FALSE(stage->OnStageReady.empty());
  Destroy(gone->gameObject());
  Frames(1);

  AddPanel();
  stage->ValidateRoot();
  ASSERT_TRUE(stage->isReady());
  ASSERT_NE(early->ui<UIConductorSitCom>(), nullptr);
  EXPECT_TRUE(stage->OnStageReady.empty());
  // Only the surviving probe got a widget.
  EXPECT_EQ(stage->root()->numChildren(), 1);
  // Validating again must not run the waiting requests a second time or add another widget.
  stage->ValidateRoot();
  Frames(2);
  EXPECT_EQ(stage->root()->numChildren(), 1);
}

TEST_F(WorldUITest, AWidgetHidesWithItsProbeAndGoesWithIt) {
  auto* stage = MakeStage();
  auto* probe = MakeProbe({0, 0, 1}, "StaffLookCom");
  auto* unnamed = MakeProbe({0, 0, 1}, "StaffLookCom");
  // Cleared before the first frame, so this probe has nothing to ask for and gets no widget.
  unnamed->componentName.clear();
  probe->_useGlobalFacing = true;
  probe->transform()->SetEulerAngles({0, 30, 0});
  Frames(1);
  ASSERT_NE(probe->ui(), nullptr);
  EXPECT_EQ(unnamed->ui(), nullptr);
  // With global facing on, the probe's turn about the vertical axis becomes the widget's rotation
  // on the layer.
  EXPECT_NEAR(probe->ui()->rotation, 30, 1e-3f);

  // Switching the object off hides the widget but keeps it, so it comes back when the object is
  // switched on.
  probe->gameObject()->SetActive(false);
  EXPECT_FALSE(probe->ui()->visible);
  probe->gameObject()->SetActive(true);
  EXPECT_TRUE(probe->ui()->visible);
  Destroy(probe->gameObject());
  Frames(1);
  EXPECT_EQ(stage->root()->numChildren(), 0);

  auto* again = MakeProbe({0, 0, 1}, "StaffLookCom");
  Frames(1);
  ASSERT_NE(again->ui(), nullptr);
  // Removes the widgets while their probes live on. A probe must then return null, not a pointer
  // to a disposed widget.
  stage->CleanStageBeforeLoadScene();
  EXPECT_EQ(again->ui(), nullptr);
  EXPECT_EQ(stage->root()->numChildren(), 0);
}

TEST_F(WorldUITest, AFollowingProbeKeepsItsWidgetOnAMovingObject) {
  MakeStage();
  auto* probe = MakeProbe<FollowWorldUIProbe>({0, 0, 0}, "ConductorSitCom");
  // A plain probe moved the same way, for comparison.
  auto* fixed = MakeProbe({0, 0, 0}, "StaffLookCom");
  Frames(1);
  probe->transform()->SetPosition({3, 0, 4});
  probe->transform()->SetEulerAngles({0, 90, 0});
  probe->transform()->SetLocalScale(Vec3(2));
  fixed->transform()->SetPosition({3, 0, 4});
  Frames(1);
  // 3 right and 4 forward at 100 units each, with y pointing down, give (300, -400).
  EXPECT_NEAR(probe->ui()->x(), 300, 1e-2f);
  EXPECT_NEAR(probe->ui()->y(), -400, 1e-2f);
  EXPECT_NEAR(probe->ui()->rotation, 90, 1e-2f);
  EXPECT_EQ(probe->ui()->scale(), Vec2(2, 2));
  EXPECT_NEAR(fixed->ui()->x(), 0, 1e-3f);  // placed once
}

TEST_F(WorldUITest, TheSeatsMarkShowsWhenThePlayerSitsAndLeaves) {
  MakeStage();
  auto* mark = MakeProbe({0, 0, 0}, "ConductorSitCom");
  GameObject* seat = GameObject::Create("Seat");
  // The conductor is only given the seat's transform, so the mark is tied to it by being its
  // child.
  mark->transform()->SetParent(seat->transform());
  auto* conductor = GameObject::Create("Player")->AddComponent<PlayerConductor>();
  Frames(1);
  auto* com = mark->ui<UIConductorSitCom>();
  ASSERT_NE(com, nullptr);
  ASSERT_EQ(com->ctrlState->selectedIndex(), 0);
  // No frame runs in between: the mark changes during the call itself.
  conductor->Move2Sit(seat->transform());
  EXPECT_EQ(com->ctrlState->selectedIndex(), 1);
  conductor->LeaveSit(seat->transform());
  EXPECT_EQ(com->ctrlState->selectedIndex(), 0);
}

TEST_F(WorldUITest, EverySlotGaugeIsTheGenericGauge) {
  MakeStage();
  for (const char* item : {"NormalUnlockerCom", "RollerUnlockerCom", "CarouselUnlockerCom", "FerrisUnlockerCom",
                           "SwingUnlockerCom", "BumperUnlockerCom", "TeapotUnlcokerCom"}) {
    auto* probe = MakeProbe({0, 0, 0}, item);
    Frames(1);
    auto* gauge = probe->ui<UIUnlockerCom>();
    ASSERT_NE(gauge, nullptr) << item;
    // The interface is reached by a cast from the toolkit's base object, so the widget class has
    // to implement it.
    IInvestUI* invest = dynamic_cast<IInvestUI*>(probe->ui());
    ASSERT_NE(invest, nullptr);
    // 30 paid of 120 leaves 90 to show and fills 30 / 120 = 0.25 of the height.
    invest->UpdateProgress(30, 120);
    EXPECT_EQ(gauge->lblRemain->text(), "90");
    EXPECT_NEAR(gauge->imgProgress->height(), gauge->_fullHeight * 0.25f, 1e-3f);
    invest->UpdateProgress(120, 120);
    EXPECT_EQ(gauge->lblRemain->text(), "0");
    EXPECT_NEAR(gauge->imgProgress->height(), gauge->_fullHeight, 1e-3f);
    // A full height of 0 would let the height checks above pass without proving anything.
    EXPECT_GT(gauge->_fullHeight, 0);
  }
}

TEST_F(WorldUITest, TheDepartureGaugeStartsEmptyAndFillsWithTheRatio) {
  MakeStage();
  auto* gauge = MakeProbe({0, 0, 0}, "BusScheduleCom");
  Frames(1);
  auto* com = gauge->ui<UIBusScheduleCom>();
  ASSERT_NE(com, nullptr);
  EXPECT_EQ(com->imgProgress->height(), 0);
  com->UpdateProgress(0.5f);
  EXPECT_NEAR(com->imgProgress->height(), com->_fullHeight * 0.5f, 1e-4f);

  // Made straight from the package, with no probe and no parent, so the test disposes of it
  // itself. Creating it sets the static pointer and disposing clears it.
  auto* anchor = dynamic_cast<UIWorldAnchorCom*>(UIPackage::CreateObject("ParkScene", "WorldAnchorCom"));
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(UIWorldAnchorCom::inst, anchor);
  EXPECT_EQ(anchor->size(), Vec2(400, 400));
  anchor->Dispose();
  EXPECT_EQ(UIWorldAnchorCom::inst, nullptr);
}

}  // namespace
