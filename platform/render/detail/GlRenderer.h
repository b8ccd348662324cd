#pragma once
// Draws a frame with OpenGL ES 3.0 into an offscreen framebuffer of the game screen's size:
// the 3D lists, then the 2D list. Needs a current GL context for its whole life.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Display.h"
#include "platform/render/RenderServer.h"
#include "platform/render/detail/SceneLists.h"

namespace eng::detail {

class GlRenderer final : public RenderServer {
 public:
  GlRenderer();
  ~GlRenderer() override;
  bool ok() const { return _ok; }
  // Builds the lists (CPU) and draws them into the frame buffer; empties the 2D list.
  void DrawFrame(int width, int height, RenderStats& stats) override;
  void Present(int x, int y, int width, int height, int windowWidth, int windowHeight) override;
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void Finish() override;
  // Offscreen nothing else hands the queued work to the driver, and it piles up.
  void Flush() override;
  static const char* DeviceName();  // the GL renderer string

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  bool _ok = false;
};

}  // namespace eng::detail
