/*
 * A frame here draws nothing but still zeroes the stats, resets the 2D frame and lets TextEngine
 * retire old strings.
 */
#include "platform/render/detail/NullRenderer.h"

#include "platform/render/Display.h"
#include "platform/render/detail/DrawList2D.h"
#include "platform/render/detail/TextEngine.h"

namespace eng::detail {

void NullRenderer::DrawFrame(int, int, const FrameTarget&, RenderStats& stats) {
  stats = RenderStats{};
  ResetFrame2D();
  TextEngine::Get().EndFrame();
}

}  // namespace eng::detail
