#pragma once
// Draws a frame with OpenGL ES 3.0, the 3D lists then the 2D list, straight into the window's
// buffer or into an offscreen framebuffer of the game screen's size. Needs a current GL context
// for its whole life.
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
  // Builds the lists (CPU) and draws them into the target; keeps them and empties the 2D list.
  void DrawFrame(int width, int height, const FrameTarget& target, RenderStats& stats) override;
  // Offscreen, the frame as drawn; after a window's frame, its kept lists drawn again offscreen,
  // since a window's buffer holds nothing certain once it is shown.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) override;
  void Finish() override;
  // Offscreen nothing else hands the frame's work to the driver or waits for it: this does both,
  // so that at most two frames are queued (their work, and the memory it holds, would pile up).
  void Flush() override;
  static const char* DeviceName();  // the GL renderer string

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  bool _ok = false;
};

}  // namespace eng::detail
