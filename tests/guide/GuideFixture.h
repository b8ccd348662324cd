#pragma once
// A guide test on the virtual clock: an empty save in its own folder and an analytics recorder,
// so stored marks and reported steps can be read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "park/GuideManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "services/AnalysticsUtil.h"
#include "tests/support/RecordingAnalytics.h"

struct GuideFixture : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    const auto dir = std::filesystem::temp_directory_path() / ("ff_guide_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&sent));
    AnalysticsUtil::Init();
  }
  void TearDown() override {
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(nullptr);
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }

  static GuideManager* MakeGuide() { return eng::GameObject::Create("GuideManager")->AddComponent<GuideManager>(); }
  static std::string StoredMarks() { return eng::Prefs::GetString("guide_mark", "<absent>"); }

  // The "guide_id" of every event named `name`, in the order sent.
  std::vector<int> Reported(const std::string& name) const {
    std::vector<int> ids;
    for (const auto& [n, params] : sent)
      if (n == name) ids.push_back(params["guide_id"].get<int>());
    return ids;
  }

  std::vector<RecordingAnalytics::Event> sent;
};
