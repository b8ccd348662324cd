// Images from any bytes: decoded or refused with a warning, never a crash.
#include "platform/render/Draw2D.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Boot();
  const auto file = fuzz::WriteScratch("image.png", data, size);
  if (const eng::Image img = eng::Draw2D::LoadImageFile(file)) eng::Draw2D::UnloadImage(img);
  return 0;
}
