#pragma once
// The engine on a virtual clock of 50 frames a second, with the persistent folder and the settings
// store in a fresh temporary folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"

struct CoreAssetsFixture : ::testing::Test {
  std::filesystem::path dir;

  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("ff_coreassets_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Paths::SetPersistentDir(dir / "persistent");
    eng::Prefs::Open(dir / "prefs.db");
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(0.02));
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
  // Ticks, letting a little real time pass between frames, until `done` (about five seconds at most).
  template <class F>
  static bool TickUntil(F done, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
      eng::Engine::Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
  static void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    eng::WriteFileAtomic(file, bytes.data(), bytes.size());
  }
};
