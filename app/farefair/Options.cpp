#include "app/farefair/Options.h"

#include <charconv>

#include "shell/LangueCode.h"

namespace ff {

// The language codes, comma-separated.
static std::string LangueCodes() {
  std::string all;
  for (const char* c : LangueCode::ALL) all += (all.empty() ? "" : ", ") + std::string(c);
  return all;
}

std::string UsageText() {
  return "usage: farefair [options]\n"
         "  --headless           render offscreen (no window), on the virtual clock\n"
         "  --no-draw            with --headless: draw nothing (unless --screenshot), for fast runs\n"
         "  --frames N           run N frames and exit\n"
         "  --autoplay           a bot plays the whole game through its screens: drives each bus\n"
         "                       level, declines the settle offer, walks the park avatar to the money,\n"
         "                       the gate and the unlockers, and takes the bus stop to the next level\n"
         "  --levels A-B         with --autoplay: play levels A to B (through their real endings), then exit\n"
         "  --park-stay S        with --autoplay: leave the park for the bus after S seconds (default 90)\n"
         "  --level N            play bus level N next (it becomes the stored current level)\n"
         "  --seed S             seed the random service\n"
         "  --screenshot FILE    write the last frame as a PNG\n"
         "  --data-dir DIR       keep saves in DIR instead of the user's data folder\n"
         "  --reset-save         start from an empty save\n"
         "  --lang CODE          play in this language instead of the system's: " + LangueCodes() + "\n"
         "  --scene PATH         start scene under content/ (default Scenes/Boot.json)\n"
         "  --ads none|always|flaky  behaviour of the local advertising service\n"
         "  --content DIR        content folder\n"
         "  --stats              print at exit: frames and fps, main-thread CPU and allocations\n"
         "                       per frame, peak resident memory\n"
         "  --help               this text\n";
}

static bool ToInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
  ParseResult r;
  Options& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (a == "--headless") o.headless = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--reset-save") o.resetSave = true;
    else if (a == "--stats") o.stats = true;
    else if (a == "--no-draw") o.noDraw = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--frames") {
      if (!value(v)) return r;
      if (!ToInt(v, n) || n < 0) return r.error = "--frames needs a whole number, not '" + v + "'", r;
      o.frames = static_cast<int>(n);
    } else if (a == "--level") {
      if (!value(v)) return r;
      if (!ToInt(v, n) || n < 1 || n > 100000) return r.error = "--level needs a level number from 1, not '" + v + "'", r;
      o.level = static_cast<int>(n);
    } else if (a == "--park-stay") {
      if (!value(v)) return r;
      if (!ToInt(v, n) || n < 0 || n > 86400) return r.error = "--park-stay needs seconds from 0, not '" + v + "'", r;
      o.parkStay = static_cast<float>(n);
    } else if (a == "--seed") {
      if (!value(v)) return r;
      if (!ToInt(v, n)) return r.error = "--seed needs a whole number, not '" + v + "'", r;
      o.seed = static_cast<unsigned long long>(n);
    } else if (a == "--ads") {
      if (!value(o.ads)) return r;
      if (o.ads != "none" && o.ads != "always" && o.ads != "flaky")
        return r.error = "--ads is none, always or flaky, not '" + o.ads + "'", r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--lang") {
      if (!value(o.lang)) return r;
      if (!LangueCode::IsKnown(o.lang))
        return r.error = "--lang is one of " + LangueCodes() + ", not '" + o.lang + "'", r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
    } else if (a == "--levels") {
      if (!value(o.levels)) return r;
    } else if (a == "--content") {
      if (!value(o.contentDir)) return r;
    } else {
      r.error = "unknown option '" + a + "'";
      return r;
    }
  }
  return r;
}

}  // namespace ff
