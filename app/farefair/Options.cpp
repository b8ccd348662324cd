/*
 * Turns the command line into an Options value, a text to print (help or version) or an error.
 * MakeApp binds the options to their fields by reference; ParseOptions parses into those fields,
 * then settles what the library cannot: whether a seed was given and where the scene lives.
 * UsageText builds the same app on throwaway fields, so its text matches what --help gives.
 */
#include "app/farefair/Options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/core/Resources.h"
#include "shell/LangueCode.h"

#ifndef FF_VERSION
// Has to be a string literal, because VersionText joins it to its neighbour at compile time.
#define FF_VERSION "unknown"
#endif

namespace ff {
namespace fs = std::filesystem;
namespace {

// The language codes, comma-separated.
std::string LangueCodes() {
  std::string all;
  for (const char* c : LangueCode::ALL) all += (all.empty() ? "" : ", ") + std::string(c);
  return all;
}

// The whole text must be the number: "12x", "1.5", "+5" and an empty text are refused, and so is a
// value too big for long long. Use out only when the result is true.
bool ToInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// A whole number from lo to hi; the message says what the option wants. It runs on the text
// before the value is converted, so a word is refused with this message, not the library's.
CLI::Validator WholeNumber(long long lo, long long hi, const std::string& what) {
  // An empty string tells the library the value is fine. The lambda copies lo, hi and what, since
  // it is called after WholeNumber has returned.
  return CLI::Validator(
      [=](std::string& v) {
        long long n = 0;
        return ToInt(v, n) && n >= lo && n <= hi ? std::string() : "needs " + what + ", not '" + v + "'";
      },
      "");
}

CLI::Validator OneOf(const std::vector<std::string>& values, const std::string& list) {
  return CLI::Validator(
      [=](std::string& v) {
        return std::find(values.begin(), values.end(), v) != values.end() ? std::string()
                                                                          : "is one of " + list + ", not '" + v + "'";
      },
      "");
}

// Every option and the field it fills. A value may follow as the next word or after '='.
void AddOptions(CLI::App& app, Options& o, long long& seed) {
  app.add_flag("--headless", o.headless, "render offscreen (no window), on the virtual clock");
  app.add_flag("--no-draw", o.noDraw,
               "with --headless: draw nothing and start no GL (unless --screenshot), for fast runs");
  app.add_flag("--no-physics", o.noPhysics,
               "with --headless: simulate no physics (nothing collides, no trigger fires), for runs\n"
               "whose logic needs none");
  app.add_option("--frames", o.frames, "run N frames and exit")
      ->type_name("N")
      ->check(WholeNumber(0, INT32_MAX, "a whole number"));
  app.add_flag("--autoplay", o.autoplay,
               "a bot plays the whole game through its screens: drives each bus\n"
               "level, declines the settle offer, walks the park avatar to the money,\n"
               "the gate and the unlockers, and takes the bus stop to the next level");
  // The range is not checked here: ApplySaveOptions parses it, and only with --autoplay, so a
  // malformed one stops the run at start-up.
  app.add_option("--levels", o.levels, "with --autoplay: play levels A to B (through their real endings), then exit")
      ->type_name("A-B");
  app.add_option("--park-stay", o.parkStay, "with --autoplay: leave the park for the bus after S seconds (default 90)")
      ->type_name("S")
      ->check(WholeNumber(0, 86400, "seconds from 0"));
  app.add_option("--level", o.level, "play bus level N next (it becomes the stored current level)")
      ->type_name("N")
      ->check(WholeNumber(1, 100000, "a level number from 1"));
  // Goes to a separate variable, because the field in Options is set only when the option was
  // really given.
  app.add_option("--seed", seed, "seed the random service")
      ->type_name("S")
      ->check(WholeNumber(INT64_MIN, INT64_MAX, "a whole number"));
  app.add_option("--screenshot", o.screenshot, "write the last frame as a PNG")->type_name("FILE");
  app.add_option("--mix-wav", o.mixWav, "with --headless: write what the run sounded like as a WAV file")
      ->type_name("FILE");
  app.add_option("--data-dir", o.dataDir, "keep saves in DIR instead of the user's data folder")->type_name("DIR");
  app.add_flag("--reset-save", o.resetSave, "start from an empty save");
  std::vector<std::string> codes(std::begin(LangueCode::ALL), std::end(LangueCode::ALL));
  app.add_option("--lang", o.lang, "play in this language instead of the system's:\n" + LangueCodes())
      ->type_name("CODE")
      ->check(OneOf(codes, LangueCodes()));
  app.add_option("--scene", o.scene,
                 "start scene: a path under the content folder (default Scenes/Boot.json)\nor a scene file")
      ->type_name("PATH");
  app.add_option("--ads", o.ads, "behaviour of the local advertising service (default always)")
      ->type_name("none|always|flaky")
      ->check(OneOf({"none", "always", "flaky"}, "none, always or flaky"));
  app.add_option("--content", o.contentDir, "content folder (default: the installed or the source tree's)")
      ->type_name("DIR");
  app.add_flag("--stats", o.stats,
               "print at exit: frames and fps, wall time per frame, main-thread CPU,\n"
               "process CPU and allocations per frame, peak resident memory");
  app.add_flag("--uncapped", o.uncapped,
               "no frame pacing: each frame starts as soon as the last one is shown\n"
               "(to measure how fast the machine draws the game)");
  app.add_option("--record", o.record,
                 "write the session to FILE: seed, content version, the store at the start,\n"
                 "every frame's time, every input event and the state hash")
      ->type_name("FILE");
  // Has to come after --record is added, since excludes looks the other option up by name at once.
  app.add_option("--replay", o.replay,
                 "play a recorded session back on the virtual clock from its store;\n"
                 "exit code 1 when its state hashes differ from the recording's")
      ->type_name("FILE")
      ->excludes("--record");
  app.add_option("--hash-every", o.hashEvery,
                 "print the state hash (objects, bus, passengers, visitors, money) every N frames")
      ->type_name("N")
      ->check(WholeNumber(1, 1000000, "a frame count from 1"));
  app.add_flag("--print-saves", o.printSaves, "print the stored level and money each time a write of them is kept");
}

// The app keeps references to o and seed, so both must outlive the parse.
void MakeApp(CLI::App& app, Options& o, long long& seed) {
  app.name("farefair");
  app.description("Fare & Fair: drive the bus, then run the park. A window by default.");
  app.set_help_flag("-h,--help", "this text");
  app.set_version_flag("--version", VersionText(), "the version of this build");
  // Set before AddOptions, because each option copies the defaults when it is added. With this,
  // --level 3 --level 5 plays level 5 instead of being refused.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // the last one given wins
  app.get_formatter()->column_width(30);
  AddOptions(app, o, seed);
}

// A scene given as a file the user can see (typed from the repository root, say) is read from
// there; one under the content folder keeps its content-relative name.
bool ResolveScene(std::string& scene, const fs::path& contentDir, std::string& error) {
  std::error_code ec;
  // The content folder wins over the working directory when both hold the same relative path. The
  // error_code overloads report a failed lookup as false instead of throwing.
  if (fs::path(scene).is_relative() && fs::is_regular_file(contentDir / scene, ec)) return true;
  if (!fs::is_regular_file(scene, ec)) {
    error = "--scene: no scene '" + scene + "' under " + contentDir.string() + ", nor such a file";
    return false;
  }
  // Both paths are made absolute, with links and dots resolved, so that they can be compared part
  // by part.
  const fs::path file = fs::weakly_canonical(fs::absolute(scene), ec);
  const fs::path relative = file.lexically_relative(fs::weakly_canonical(fs::absolute(contentDir), ec));
  // With the content folder /g/content, /g/content/Scenes/A.json becomes Scenes/A.json, while
  // /g/b.json gives ../b.json, whose first part shows that it lies outside, so the full path is
  // kept. An empty result means there is no relative path between the two.
  const bool inside = !relative.empty() && *relative.begin() != "..";
  scene = inside ? relative.generic_string() : file.string();
  return true;
}

}  // namespace

std::string VersionText() { return "farefair " FF_VERSION; }

std::string UsageText() {
  CLI::App app;
  Options o;
  long long seed = 0;
  MakeApp(app, o, seed);
  return app.help();
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  CLI::App app;
  long long seed = 0;
  MakeApp(app, r.options, seed);
  // The help and version exceptions derive from ParseError, so they have to be caught before it.
  // Each of the three returns before the scene is looked up.
  try {
    app.parse(std::vector<std::string>(args.rbegin(), args.rend()));  // the library reads from the back
  } catch (const CLI::CallForHelp&) {
    r.text = app.help();
    return r;
  } catch (const CLI::CallForVersion& e) {
    r.text = std::string(e.what()) + "\n";
    return r;
  } catch (const CLI::ParseError& e) {
    r.error = e.what();
    return r;
  }
  Options& o = r.options;
  // Counting the option tells --seed 0 from no seed at all. A negative seed wraps round: -1
  // becomes 18446744073709551615.
  if (app.count("--seed") > 0) o.seed = static_cast<unsigned long long>(seed);
  // A folder given with --content is used directly, because RunGame makes it the content folder
  // only later.
  const fs::path content = o.contentDir.empty() ? eng::Paths::ContentDir() : fs::path(o.contentDir);
  // The outcome travels in r.error, which stays empty when the scene is found; on failure o.scene
  // stays as typed.
  ResolveScene(o.scene, content, r.error);
  return r;
}

}  // namespace ff
