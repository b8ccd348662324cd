/*
 * Feeds word lists to ParseOptions and reads back the ParseResult. A usable line leaves error
 * empty and fills options, a bad one fills error and leaves text empty, and a request for help or
 * the version fills text. Each line that sets or refuses an option also names the content folder,
 * since scenes are looked up there. Tests that build paths at run time pass them as words of their
 * own instead of going through Words.
 */
#include "app/farefair/Options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using ff::ParseOptions;

namespace {

// Splits at white space with no quoting, so a path holding a space would become two words. Runs of
// spaces give no empty words.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

}  // namespace

TEST(Options, ValuesComeAsTheNextWordOrAfterAnEqualsSign) {
  // Both spellings run through the same expectations, so neither can drift from the other.
  for (const char* line : {"--frames 60 --seed 7 --lang de --ads none --level 3 --park-stay 20",
                           "--frames=60 --seed=7 --lang=de --ads=none --level=3 --park-stay=20"}) {
    const ff::ParseResult r = ParseOptions(Words(std::string(line) + " --content " FF_CONTENT_DIR));
    ASSERT_EQ(r.error, "") << line;
    EXPECT_EQ(r.options.frames, 60) << line;
    EXPECT_EQ(r.options.seed, 7ull) << line;
    EXPECT_EQ(r.options.lang, "de") << line;
    EXPECT_EQ(r.options.ads, "none") << line;
    EXPECT_EQ(r.options.level, 3) << line;
    EXPECT_EQ(r.options.parkStay, 20.f) << line;
  }
  // Names nothing but the content folder, so what comes back are the defaults.
  const ff::ParseResult none = ParseOptions({"--content", FF_CONTENT_DIR});
  EXPECT_FALSE(none.options.seed.has_value()) << "no --seed leaves the random service unseeded";
  EXPECT_EQ(none.options.scene, "Scenes/Boot.json");
  EXPECT_EQ(ParseOptions(Words("--frames 5 --frames 9 --content " FF_CONTENT_DIR)).options.frames, 9)
      << "the last value given wins, so a script can append an override";
}

TEST(Options, ABadLineNamesTheOptionAndWhatItWants) {
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"--frames many", "--frames: needs a whole number, not 'many'"},
      {"--frames=-1", "--frames: needs a whole number, not '-1'"},
      {"--level 0", "--level: needs a level number from 1, not '0'"},
      {"--park-stay 1.5", "--park-stay: needs seconds from 0, not '1.5'"},
      {"--lang zh",
       "--lang: is one of en_US, zh_CN, zh_TW, pt, ru, ja, es, ko, id, de, ms, th, vi, ar, it, fr, tr, "
       "uk, pl, nl, not 'zh'"},
      {"--ads sometimes", "--ads: is one of none, always or flaky, not 'sometimes'"},
      {"--fly", "--fly"},
      {"level7", "level7"},
      {"--frames", "--frames"},
      {"--scene Scenes/Nowhere.json", "--scene: no scene 'Scenes/Nowhere.json' under"},
  };
  // The content folder follows every bad line, so the refusal comes from the words in the table.
  // In the bare "--frames" row the next word is therefore "--content", and the row asks just that
  // the message names --frames.
  for (const Case& c : cases) {
    const ff::ParseResult r = ParseOptions(Words(std::string(c.line) + " --content " FF_CONTENT_DIR));
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.line << " → " << r.error;
    EXPECT_TRUE(r.text.empty()) << c.line;
  }
}

TEST(Options, HelpAndVersionAreTextToPrintNotAGame) {
  const ff::ParseResult help = ParseOptions({"--help"});
  EXPECT_EQ(help.error, "");
  for (const char* name : {"--headless", "--frames", "--scene", "--version", "--stats", "--lang"})
    EXPECT_NE(help.text.find(name), std::string::npos) << name << " is missing from the help:\n" << help.text;
  EXPECT_EQ(ParseOptions({"-h"}).text, help.text);
  const ff::ParseResult version = ParseOptions({"--version"});
  // rfind with position 0 can match only at the start, which makes this a starts-with check.
  EXPECT_EQ(version.text.rfind("farefair ", 0), 0u) << version.text;
  EXPECT_EQ(version.error, "");
}

// A scene is found under the content folder, as a file path typed from anywhere (one inside the
// content folder keeps its content-relative name), or as a file outside it.
TEST(Options, SceneIsAPathUnderContentOrAFile) {
  // Links and dots are resolved first, because the expected names below are compared as plain
  // strings.
  const fs::path content = fs::weakly_canonical(FF_CONTENT_DIR);
  // The process id keeps test runs at the same time from sharing, and deleting, one file.
  const fs::path outside = fs::temp_directory_path() / ("ff_scene_" + std::to_string(getpid()) + ".json");
  std::ofstream(outside) << "{}";
  struct Case {
    std::string given, resolved;
  };
  const Case cases[] = {
      {"Scenes/Gaming.json", "Scenes/Gaming.json"},
      {(content / "Scenes/Gaming.json").string(), "Scenes/Gaming.json"},
      {(content / "Scenes/../Scenes/Boot.json").string(), "Scenes/Boot.json"},
      {outside.string(), outside.string()},
  };
  for (const Case& c : cases) {
    const ff::ParseResult r = ParseOptions({"--content", content.string(), "--scene", c.given});
    ASSERT_EQ(r.error, "") << c.given;
    EXPECT_EQ(r.options.scene, c.resolved) << c.given;
  }
  // What a user types from the repository root.
  const fs::path was = fs::current_path();
  // The working directory belongs to the whole process, so it is put back before the expectations.
  // Seen from the parent folder, "content/Scenes/Gaming.json" names a file inside the content
  // folder and comes back as "Scenes/Gaming.json".
  fs::current_path(content.parent_path());
  const ff::ParseResult typed = ParseOptions({"--content", content.string(), "--scene=content/Scenes/Gaming.json"});
  fs::current_path(was);
  EXPECT_EQ(typed.error, "");
  EXPECT_EQ(typed.options.scene, "Scenes/Gaming.json");
  fs::remove(outside);
}
