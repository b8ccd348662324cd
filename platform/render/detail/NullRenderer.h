#pragma once
// The render server that draws nothing: no GL context, no pictures.
#include "platform/render/RenderServer.h"

namespace eng::detail {

class NullRenderer final : public RenderServer {
 public:
  void DrawFrame(int width, int height, const FrameTarget& target, RenderStats& stats) override;
  bool ReadPixels(std::vector<uint8_t>&, int&, int&) override { return false; }
  void Finish() override {}
  void Flush() override {}
};

}  // namespace eng::detail
