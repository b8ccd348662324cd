/*
 * Gives each test a newly started engine and a folder whose name joins the process id and a run
 * counter, so neither repeated tests nor parallel processes share a store.
 */
#pragma once
// An engine on a virtual clock with an empty settings store in a folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "shell/BootTrace.h"
#include "shell/CodePipeline.h"

struct ShellFixture : ::testing::Test {
  eng::VirtualClock* clock = nullptr;
  std::filesystem::path dir;

  void SetUp() override {
    static int run = 0;
    dir =
        std::filesystem::temp_directory_path() / ("ff_shell_" + std::to_string(getpid()) + "_" + std::to_string(++run));
    std::filesystem::create_directories(dir);
    eng::Paths::SetPersistentDir(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    auto c = std::make_unique<eng::VirtualClock>();
    // Taken before the move, which leaves c empty; the engine owns the clock from then on, so
    // tests must not delete it.
    clock = c.get();
    eng::Engine::Init(std::move(c));
    CodePipeline::Clear();
    BootTrace::Reset();
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    CodePipeline::Clear();
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
};
