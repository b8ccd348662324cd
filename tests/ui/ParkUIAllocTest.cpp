// Steady park play allocates nothing in the UI: the park main window with its counters and
// countdown, a held joystick and the world layer with its gauges, frame after frame.
#include <gtest/gtest.h>

#include "park/IInvestUI.h"
#include "park/ZellWorldUIProbe.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UIPanel.h"
#include "tests/ui/UIFixture.h"
#include "ui/ParkWorldUIStage.h"
#include "ui/WinTool.h"

namespace {

// The real windows and packages, without the advertising service (its loading is not UI).
class ParkUIAlloc : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    auto dir = std::filesystem::temp_directory_path() / ("ff_park_alloc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    WinTool::ResetRegistration();
    WinTool::RegisterWindows();
  }
  void TearDown() override {
    eng::Input::Clear();
    UIFixture::TearDown();
    eng::Prefs::Close();
  }
};

TEST_F(ParkUIAlloc, AParkFrameAllocatesNothing) {
  eng::GameObject* cam = eng::GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<eng::Camera>();
  cam->transform()->SetPosition({0, 14, -12});
  cam->transform()->LookAt({0, 0, 2});
  eng::GameObject* stage = eng::GameObject::Create("WorldUI");
  stage->transform()->SetEulerAngles({90, 0, 0});
  stage->transform()->SetLocalScale(eng::Vec3(0.015f));
  stage->AddComponent<eng::UIPanel>()->packageName = "ParkScene";
  stage->AddComponent<ParkWorldUIStage>();
  std::vector<ZellWorldUIProbe*> probes;
  for (const char* item : {"NormalUnlockerCom", "FerrisUnlockerCom", "BusScheduleCom", "ConductorSitCom"}) {
    auto* probe = eng::GameObject::Create(item)->AddComponent<ZellWorldUIProbe>();
    probe->transform()->SetPosition({static_cast<float>(probes.size()) * 3 - 4, 0, 4});
    probe->packageName = "ParkScene";
    probe->componentName = item;
    probes.push_back(probe);
  }
  eng::GameObject::Create("Joystick")->AddComponent<eng::Joystick>();
  WindowManager::Open(WindowId::IDLE_MAIN);
  eng::Input::FingerDown(0, {270, 200});
  Seconds(1);
  eng::Input::FingerMove(0, {300, 260});
  Frames(1);
  dynamic_cast<IInvestUI*>(probes[0]->ui())->UpdateProgress(30, 90);
  Seconds(6);  // the window's entrance and the hint's fade are over

  const long before = eng::HeapCount::allocations();
  Frames(300);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "allocations over 300 park frames";
  EXPECT_TRUE(eng::FindObjectOfType<eng::Joystick>()->held());
  EXPECT_GT(stage->GetComponent<eng::UIPanel>()->drawList().size(), 0u);
}

}  // namespace
