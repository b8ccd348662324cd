// farefair: the game. A window by default; --headless runs on the virtual clock.
#include <cstdio>

#include "app/farefair/Game.h"
#include "app/farefair/Options.h"
#include "platform/core/CountingNew.h"  // the game counts its own allocations (--stats)

int main(int argc, char** argv) {
  const ff::ParseResult parsed = ff::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "farefair: %s\nfarefair --help lists the options.\n", parsed.error.c_str());
    return 2;
  }
  if (!parsed.text.empty()) {
    std::printf("%s", parsed.text.c_str());
    return 0;
  }
  return ff::RunGame(parsed.options);
}
