#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ff {

// Command line of the game. Every option takes its value as `--opt value` or `--opt=value`.
struct Options {
  bool headless = false;
  bool autoplay = false;
  int frames = -1;  // -1: until the window closes
  std::optional<unsigned long long> seed;
  std::string screenshot;
  std::string dataDir;
  bool resetSave = false;
  std::string lang;
  std::string scene = "Scenes/Boot.json";  // under the content folder, or an absolute file path
  std::string levels;                      // "1-21": the bot plays these levels
  int level = 0;                           // > 0: the bus level to play next (stored as the current level)
  float parkStay = 90;                     // with --autoplay: seconds of game time in the park before the bus stop
  std::string ads = "always";
  std::string contentDir;
  bool noDraw = false;      // with --headless: nothing is drawn unless a screenshot is asked for
  bool noPhysics = false;   // with --headless: the null physics server (nothing collides, no trigger fires)
  bool stats = false;       // print frame, CPU, allocation and memory figures at exit
  bool uncapped = false;    // no frame pacing: frames follow one another as fast as they are drawn
  std::string mixWav;       // with --headless: the sound mix of the run as a WAV file
  std::string record;       // write the session (start, frame times, input, hashes) to this file
  std::string replay;       // play a recorded session back on the virtual clock
  int hashEvery = 0;        // > 0: print the state hash every N frames
  bool printSaves = false;  // print the stored level and money whenever a write of them is kept
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the line was understood
  std::string text;   // --help or --version: print this and exit without playing
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string UsageText();
std::string VersionText();

}  // namespace ff
