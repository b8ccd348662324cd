// Scenes from any text, naming the shipped templates: loaded or refused, never a crash; the
// objects it made run one frame.
#include "platform/core/Scene.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Boot();
  const auto file = fuzz::WriteScratch("scene.json", data, size);
  if (eng::LoadScene(file.string())) eng::Engine::Tick();
  return 0;
}
