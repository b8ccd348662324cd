// Draws the desktop icon: the red bus in front of the park's ferris wheel, rendered offscreen by
// the game's own renderer from Icon.json into a square PNG.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Display.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: icongen OUT.png [SIZE]\n");
    return 2;
  }
  const int size = argc == 3 ? std::atoi(argv[2]) : 256;
  if (size < 16 || size > 1024) {
    std::fprintf(stderr, "icongen: the size is from 16 to 1024 pixels, not '%s'\n", argv[2]);
    return 2;
  }
  eng::Engine::Init(std::make_unique<eng::VirtualClock>());
  eng::DisplayOptions display;
  display.headless = true;
  display.width = display.height = size;
  display.resizable = false;
  bool ok = eng::Display::Open(display) == eng::DisplayKind::Offscreen && eng::LoadScene(FF_ICON_SCENE);
  if (ok) {
    eng::Engine::TickFrames(2);
    ok = eng::Display::SaveScreenshot(argv[1]);
  }
  eng::Engine::Shutdown();
  if (!ok) std::fprintf(stderr, "icongen: no icon drawn (no offscreen renderer, or the scene did not load)\n");
  return ok ? 0 : 1;
}
