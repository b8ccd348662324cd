/*
 * Runs the engine's content check over the shipped content and fails for each problem whose text
 * contains "Guide"; others are ignored.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

TEST(GuideContent, GuideTemplatesAndTreeCheckClean) {
  eng::Engine::Init();
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  for (const std::string& problem : eng::CheckContent()) EXPECT_EQ(problem.find("Guide"), std::string::npos) << problem;
  eng::Engine::Shutdown();
}
