// Renders the park's screens over the game scene in park mode with the offscreen renderer. The
// pictures go to $FF_SHOTS_DIR when it is set (docs/ keeps a set), else to the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "park/BusParkModel.h"
#include "park/IInvestUI.h"
#include "park/ParkPlayer.h"
#include "park/ZellWorldUIProbe.h"
#include "park/ZellWorldUIStageBase.h"
#include "platform/core/Input.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/ui/Joystick.h"
#include "services/AdSceneName.h"
#include "shell/GamingCenter.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/UIBusScheduleCom.h"
#include "ui/UIConductorSitCom.h"

namespace {

struct ParkScreenShots : BusScreensFixture {
  std::filesystem::path Shot(const std::string& name) {
    const char* dir = std::getenv("FF_SHOTS_DIR");
    return std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / (name + ".png");
  }
  // The picture differs from the one before: the screen drew something of its own.
  void Take(const std::string& name) {
    Frames(2);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(eng::Display::ReadPixels(px, w, h));
    if (!_last.empty()) {
      EXPECT_NE(px, _last) << name << " looks like the screen before it";
    }
    _last = px;
    EXPECT_TRUE(eng::Display::SaveScreenshot(Shot(name))) << name;
  }
  std::vector<uint8_t> _last;
};

// Where the camera's ray through a screen point meets the ground.
eng::Vec3 GroundAt(const eng::Camera& cam, eng::Vec2 screen) {
  const eng::Ray r = cam.ScreenPointToRay(screen);
  return r.GetPoint(-r.origin.y / r.direction.y);
}

ZellWorldUIProbe* Probe(eng::Vec3 at, const char* item) {
  auto* probe = eng::GameObject::Create(item)->AddComponent<ZellWorldUIProbe>();
  probe->transform()->SetPosition(at);
  probe->packageName = "ParkScene";
  probe->componentName = item;
  return probe;
}

TEST_F(ParkScreenShots, HudStaffWindowAndJoinBusQuestion) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::UIRoot::inst().ApplyContentScale(eng::Screen::width, eng::Screen::height);
  Frames(2);
  ASSERT_TRUE(GamingCenter::inst);
  BusGameManager::gameLv = 5;
  GamingCenter::inst->EnterGame();
  WindowManager::Close(WindowId::MAIN);  // the level manager closes the bus HUD on settle
  GamingCenter::inst->JoinIdle(1);
  // The avatar stands just off the entrance's unlocker with some money; an idle interstitial is
  // due, so the countdown runs while the player walks.
  BusParkModel::inst()->AddMoney(185 - BusParkModel::inst()->money());
  if (eng::GameObject* slot = eng::FindByName("Slot101"); slot && ParkPlayer::inst) {
    if (eng::Transform* unlocker = slot->transform()->Find("Unlocker")) {
      ParkPlayer::inst->transform()->SetPosition(unlocker->position() + eng::Vec3{-1.5f, 0, -3.5f});
    }
  }
  LoadAd(AdSceneName::SCN_INSERT_IDLE);
  AdLabor::_time2UnlockItst = static_cast<float>(eng::Time::realtimeSinceStartup) + 3;
  if (!WindowManager::IsOpened(WindowId::IDLE_MAIN)) WindowManager::Open(WindowId::IDLE_MAIN);
  if (!ParkPlayer::inst) eng::GameObject::Create("Joystick")->AddComponent<eng::Joystick>();
  Seconds(2.0f);
  const eng::Vec2 finger{eng::Screen::width * 0.5f, eng::Screen::height * 0.22f};
  eng::Input::FingerDown(0, finger);
  Frames(1);
  eng::Input::FingerMove(0, finger + eng::Vec2{30, 60});
  Seconds(0.25f);
  Take("park_hud");
  eng::Input::FingerUp(0, finger);
  AdLabor::_time2UnlockItst = static_cast<float>(eng::Time::realtimeSinceStartup) + 60;
  Frames(2);

  LoadAd(AdSceneName::SCN_VIDEO_STAFF);
  WindowManager::Open(WindowId::STAFF_UNLOCK, {std::any(80), std::any(BusParkModel::inst()->FetchRidesInst(801))});
  Seconds(0.7f);
  Take("park_staff_window");
  WindowManager::Close(WindowId::STAFF_UNLOCK);
  Seconds(0.5f);

  WindowManager::Open(WindowId::MORE_TOURIST_ASK);
  Seconds(0.7f);
  Take("park_join_bus");
  eng::Display::Close();
}

TEST_F(ParkScreenShots, WorldWidgetsLieOnTheGroundWhereTheirProbesAre) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  Frames(2);
  GamingCenter::inst->EnterGame();
  WindowManager::Close(WindowId::MAIN);
  GamingCenter::inst->JoinIdle(1);
  Frames(2);
  ASSERT_TRUE(ZellWorldUIStageBase::inst && ZellWorldUIStageBase::inst->isReady());
  const eng::Camera& cam = *eng::Camera::main();
  const float w = static_cast<float>(eng::Screen::width), h = static_cast<float>(eng::Screen::height);
  Take("park_world_empty");
  const std::vector<uint8_t> empty = _last;

  struct Placed {
    ZellWorldUIProbe* probe;
    eng::Vec2 screen;
  };
  std::vector<Placed> placed;
  const char* items[] = {"NormalUnlockerCom", "RollerUnlockerCom", "FerrisUnlockerCom",
                         "BusScheduleCom",    "ConductorSitCom",   "StaffLookCom"};
  for (int i = 0; i < 6; ++i) {
    const eng::Vec2 at{w * (0.25f + 0.5f * static_cast<float>(i % 2)), h * (0.3f + 0.2f * static_cast<float>(i / 2))};
    placed.push_back({Probe(GroundAt(cam, at), items[i]), at});
  }
  Frames(1);
  for (int i = 0; i < 3; ++i)
    dynamic_cast<IInvestUI*>(placed[size_t(i)].probe->ui())->UpdateProgress(100 * i + 40, 400);
  placed[3].probe->ui<UIBusScheduleCom>()->UpdateProgress(0.6f);
  placed[4].probe->ui<UIConductorSitCom>()->ctrlState->SetSelectedIndex(1);
  Take("park_world_widgets");

  // Each widget's centre is drawn where its probe stands.
  int px = 0, py = 0;
  std::vector<uint8_t> now;
  ASSERT_TRUE(eng::Display::ReadPixels(now, px, py));
  for (const Placed& p : placed) {
    const int row = py - 1 - static_cast<int>(p.screen.y);  // rows top to bottom, screen y from the bottom
    const size_t at = (static_cast<size_t>(row) * size_t(px) + size_t(p.screen.x)) * 4;
    EXPECT_NE(std::memcmp(&now[at], &empty[at], 3), 0) << p.probe->componentName;
  }
  eng::Display::Close();
}

}  // namespace
