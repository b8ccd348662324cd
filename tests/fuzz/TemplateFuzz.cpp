// Templates from any text: built or refused with a content error, never a crash.
#include "platform/core/Scene.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Boot();
  try {
    if (eng::GameObject* g = eng::Templates::Parse(fuzz::Text(data, size), "fuzz.json")) eng::DestroyImmediate(g);
  } catch (const std::exception&) {
  }
  return 0;
}
