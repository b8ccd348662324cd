#pragma once
// What draws the display's frames. The GL ES renderer draws them into an offscreen framebuffer;
// the null renderer draws nothing and needs no GL at all, for runs that take no picture (headless
// bots and soak runs, logic scenarios). Either empties the frame's 2D list and text cache, so
// nothing grows when nothing is drawn.
#include <cstdint>
#include <vector>

namespace eng {

struct RenderStats;

class RenderServer {
 public:
  virtual ~RenderServer() = default;
  // Builds the frame's lists and draws them (the null renderer only empties them).
  virtual void DrawFrame(int width, int height, RenderStats& stats) = 0;
  // Copies the frame into the bound draw framebuffer's rectangle (letterboxing).
  virtual void Present(int x, int y, int width, int height, int windowWidth, int windowHeight) = 0;
  // The last frame, RGBA8 rows top to bottom; false when none was drawn.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
  // Waits for the frame to be finished (benchmarks).
  virtual void Finish() = 0;
  // Hands the frame's queued work to the driver.
  virtual void Flush() = 0;
};

}  // namespace eng
