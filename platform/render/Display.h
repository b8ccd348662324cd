#pragma once
// The window and the renderer. Display::Open makes a window with an OpenGL ES 3.0 context (or an
// offscreen one through SDL's offscreen driver when headless or when no display can be opened;
// a null renderer that draws nothing when even that fails) and plugs the renderer into the engine
// as a System at kRenderOrder. From then on every Engine::Tick reads the window's events into
// eng::Input (the mouse is finger 0; Escape is the back key), draws the frame and, on the system
// clock, waits out the rest of the frame for Application::targetFrameRate.
//
// The game screen keeps the aspect of the opened size: a resized window shows it letterboxed,
// and Screen::width/height are the pixels of the shown area.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Input.h"

namespace eng {

inline constexpr int kRenderOrder = 1000;

struct DisplayOptions {
  bool headless = false;  // render offscreen, no window
  bool draw = true;       // false: frames run but nothing is drawn; headless, no GL is started (Null)
  int width = 540, height = 960;
  bool resizable = true;
  bool paced = true;  // false: no wait for Application::targetFrameRate (measuring what the machine draws)
  std::string title = "Fare & Fair";
};

enum class DisplayKind { Closed, Window, Offscreen, Null };

struct RenderStats {
  int drawCalls = 0;  // per frame: 3D batches + line/particle pass + 2D batches
  int meshBatches = 0;
  int meshInstances = 0;
  long triangles = 0;  // of the lit meshes, every instance counted
  int unlitQuads = 0;  // line segments and particles
  int quads2D = 0;
  int glyphs = 0;
  double buildSeconds = 0;  // CPU time building the 3D draw lists
  int meshesOnGpu = 0;      // meshes whose vertices the renderer holds, drawn this frame or not
};

class Display {
 public:
  static DisplayKind Open(const DisplayOptions& options = {});
  // Also done by Engine::Shutdown.
  static void Close();
  static DisplayKind kind();
  static bool isOpen() { return kind() != DisplayKind::Closed; }

  // The last drawn frame, RGBA8 rows top to bottom; false with the null renderer or before a frame.
  static bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);
  // The last drawn frame as a PNG.
  static bool SaveScreenshot(const std::filesystem::path& file);
  // RGBA8 pixels, rows top to bottom (as ReadPixels gives them), written as an opaque PNG.
  static bool SavePng(const std::filesystem::path& file, std::vector<uint8_t> rgba, int width, int height);
  static const RenderStats& stats();
  // Waits for the GPU to finish the frame (benchmarks).
  static void Finish();
  // Puts a key press or release into the window system's event queue, as the keyboard would;
  // the next frame reads it with the other events. False without an open display.
  static bool PushKey(Key key, bool down);
};

}  // namespace eng
