// The game installs like a desktop program: `cmake --install` to a prefix, then the installed
// binary, started from anywhere, plays from the content under <prefix>/share/farefair.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

TEST(Install, TheInstalledGameRunsFromAnywhereOnItsInstalledContent) {
  const fs::path prefix = fs::temp_directory_path() / ("ff_install_" + std::to_string(getpid()));
  fs::remove_all(prefix);
  const ProgramRun install =
      RunProgram(std::string("'" FF_CMAKE "' --install '" FF_BINARY_DIR "' --prefix '") + prefix.string() + "'");
  ASSERT_EQ(install.exitCode, 0) << install.output;
  for (const char* file : {"bin/farefair", "share/farefair/Scenes/Boot.json", "share/applications/farefair.desktop",
                           "share/icons/hicolor/256x256/apps/farefair.png"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file << " was not installed";

  // Nothing points it at the source tree: no content option, no FF_CONTENT_DIR, started in /.
  const fs::path share = prefix / "share" / "farefair";
  const ProgramRun game = RunProgram("cd / && env -u FF_CONTENT_DIR '" + (prefix / "bin/farefair").string() +
                                     "' --headless --frames 60 --data-dir '" + (prefix / "data").string() + "'");
  EXPECT_EQ(game.exitCode, 0) << game.output;
  EXPECT_NE(game.output.find("content from " + share.string()), std::string::npos) << game.output;
  EXPECT_NE(game.output.find("farefair: 60 frames"), std::string::npos) << game.output;

  const ProgramRun validate =
      RunProgram("desktop-file-validate '" + (prefix / "share/applications/farefair.desktop").string() + "'");
  EXPECT_EQ(validate.exitCode, 0) << "desktop-file-validate (desktop-file-utils): " << validate.output;
  fs::remove_all(prefix);
}
