#pragma once
// A fresh engine on the virtual clock with an empty UI, plus helpers to tap at a UI position and
// to let real time pass.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "ui/UITool.h"
#include "ui/WindowManager.h"

class UIFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    UITool::Reset();
    WindowManager::ResetAll();
    eng::UIRoot::inst().touchReadsInput = false;
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    WindowManager::ResetAll();
    UITool::Reset();
  }
  static void Frames(int n) { eng::Engine::TickFrames(n); }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  static void Tap(eng::Vec2 uiPos) {
    eng::UIRoot::inst().TouchDown(0, uiPos);
    eng::UIRoot::inst().TouchUp(0, uiPos);
  }
  static void Tap(eng::UIObject* o) { Tap(o->LocalToGlobal(o->size() * 0.5f)); }
};

// Writes a package file into a temporary content folder of this process (tests run in parallel
// processes, which must not rewrite each other's files) and points the resources there.
inline std::filesystem::path WriteTempPackage(const std::string& name, const std::string& json) {
  auto dir = std::filesystem::temp_directory_path() / ("ff_ui_test_" + std::to_string(getpid())) / "Resources" / "UI";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / (name + ".json")) << json;
  return dir.parent_path().parent_path();
}
