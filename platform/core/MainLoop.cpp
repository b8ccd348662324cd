#include "platform/core/MainLoop.h"

#include <memory>
#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace eng::MainLoop {

#ifdef __EMSCRIPTEN__
namespace {
struct Loop {
  std::function<bool()> frame;
  std::function<void()> finish;
};

void Step(void* arg) {
  auto* loop = static_cast<Loop*>(arg);
  if (loop->frame()) return;
  emscripten_cancel_main_loop();
  auto finish = std::move(loop->finish);
  delete loop;
  if (finish) finish();
}
}  // namespace

void Run(std::function<bool()> frame, std::function<void()> finish) {
  // Frame rate 0: the browser's animation frames pace the loop; the runtime stays alive after main.
  emscripten_set_main_loop_arg(Step, new Loop{std::move(frame), std::move(finish)}, 0, 0);
}

bool ReturnsAtOnce() { return true; }
#else
void Run(std::function<bool()> frame, std::function<void()> finish) {
  while (frame()) {
  }
  if (finish) finish();
}

bool ReturnsAtOnce() { return false; }
#endif

}  // namespace eng::MainLoop
