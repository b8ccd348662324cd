#pragma once
// What draws the display's frames. The GL ES renderer draws them straight into a window's own
// buffer, or into an offscreen framebuffer when there is no window; the null renderer draws
// nothing and needs no GL at all, for runs that take no picture (headless bots and soak runs,
// logic scenarios). Either empties the frame's 2D list and text cache, so nothing grows when
// nothing is drawn.
#include <cstdint>
#include <vector>

namespace eng {

struct RenderStats;

// Where a frame goes: offscreen, or the window's buffer, the game screen's rectangle at (x, y)
// from the top left of a window of that size (letterboxed when it does not fill it).
struct FrameTarget {
  bool window = false;
  int x = 0, y = 0, windowWidth = 0, windowHeight = 0;
};

class RenderServer {
 public:
  virtual ~RenderServer() = default;
  // Builds the frame's lists and draws a width x height frame of them into the target (the null
  // renderer only empties them).
  virtual void DrawFrame(int width, int height, const FrameTarget& target, RenderStats& stats) = 0;
  // The last frame, RGBA8 rows top to bottom; false when none was drawn.
  virtual bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) = 0;
  // Waits for the frame to be finished (benchmarks).
  virtual void Finish() = 0;
  // Hands the frame's queued work to the driver; offscreen, it also waits while too many frames
  // are queued.
  virtual void Flush() = 0;
};

}  // namespace eng
