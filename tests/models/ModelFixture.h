#pragma once
// A fresh run of the models: an empty settings store in its own folder, the engine on a virtual
// clock, the calendar clock pinned in a chosen zone, analytics recorded in memory.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "park/BusParkCounter.h"
#include "park/BusParkModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/WallClock.h"
#include "platform/services/Analytics.h"
#include "platform/services/RemoteConfigService.h"
#include "services/AnalysticsUtil.h"
#include "shell/DailyResetModel.h"
#include "shell/GameModel.h"
#include "shell/RemoteConfig.h"
#include "shell/RmtCfg.h"
#include "tests/support/RecordingAnalytics.h"

// Replaces a model singleton with a newly made one, as a new process would have.
struct ModelTestAccess {
  template <class T>
  static void Fresh() {
    *T::inst() = T();
  }
};

class ModelFixture : public ::testing::Test {
 protected:
  static constexpr int64_t START_UTC = 1700000000;  // 2023-11-14 22:13:20 UTC

  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    _dir = std::filesystem::temp_directory_path() /
           ("ff_models_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Paths::SetPersistentDir(_dir);
    ASSERT_TRUE(eng::Prefs::Open(_dir / "prefs.db"));
    eng::WallClock::SetLocalOffset(0);
    eng::WallClock::SetUtcNow(double(START_UTC));
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(FRAME));
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&events));
    AnalysticsUtil::Init();
    eng::RemoteConfigs::ResetService();
    PassSeconds(TIME_CACHE);
    FreshRun();
  }

  void TearDown() override {
    eng::Engine::Shutdown();
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(nullptr);
    eng::WallClock::Reset();
    eng::Prefs::Close();
    std::filesystem::remove_all(_dir);
  }

  // Every model as a newly started process has it (the store keeps what was written).
  static void FreshRun() {
    ModelTestAccess::Fresh<GameModel>();
    ModelTestAccess::Fresh<DailyResetModel>();
    ModelTestAccess::Fresh<BusParkModel>();
    ModelTestAccess::Fresh<RmtCfg>();
    ModelTestAccess::Fresh<RemoteConfig>();
  }

  static constexpr double FRAME = 1.0 / 60;
  // The time utilities keep the UTC second for a second of real time; waiting longer than that
  // makes them read the calendar clock again.
  static constexpr double TIME_CACHE = 1.5;
  // Moves real time on by `seconds`, the last frame included, so the engine's time stamps follow.
  static void PassSeconds(double seconds) {
    static_cast<eng::VirtualClock&>(eng::Engine::clock()).Advance(seconds - FRAME);
    eng::Engine::Tick();
  }

  // Sets or moves the calendar clock and lets the time utilities see it.
  static void SetUtcNow(double utcSeconds) {
    eng::WallClock::SetUtcNow(utcSeconds);
    PassSeconds(TIME_CACHE);
  }
  static void AdvanceUtc(double seconds) {
    eng::WallClock::AdvanceUtc(seconds);
    PassSeconds(TIME_CACHE);
  }

  const nlohmann::ordered_json* LastEvent(const std::string& name) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->first == name) return &it->second;
    return nullptr;
  }

  std::vector<RecordingAnalytics::Event> events;
  std::filesystem::path _dir;
};

// Counts the settings store's writes per key while it lives.
class WriteCounter {
 public:
  WriteCounter() : _id(eng::Prefs::AddWriteObserver([this](const std::string& key) { _keys.push_back(key); })) {}
  ~WriteCounter() { eng::Prefs::RemoveWriteObserver(_id); }
  int Count(const std::string& key) const { return int(std::count(_keys.begin(), _keys.end(), key)); }
  const std::vector<std::string>& keys() const { return _keys; }
  void Clear() { _keys.clear(); }

 private:
  int _id;
  std::vector<std::string> _keys;
};
