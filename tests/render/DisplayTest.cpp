// The display's frame: pacing on the system clock, the letterbox of a resized window, the null
// renderer when no GL context can be made or none is wanted, and screenshots.
#include <SDL.h>
#include <stb_image.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/render/Draw2D.h"
#include "platform/render/detail/DrawList2D.h"
#include "tests/render/RenderFixture.h"

using namespace eng;
using namespace rendertest;

TEST(DisplayPacing, FramesLastTheTargetFrameTimeAndTheFigureFollows) {
  const int saved = Application::targetFrameRate;
  Application::targetFrameRate = 50;
  Engine::Init(std::make_unique<SystemClock>());
  ASSERT_EQ(Display::Open({.headless = true}), DisplayKind::Offscreen);
  Application::targetFrameRate = 25;
  const auto start = std::chrono::steady_clock::now();
  Engine::TickFrames(30);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(elapsed, 29.0 / 25.0) << "30 frames at 25 per second take at least 1.16 s";
  // The figure keeps the fastest frames, and a late wake-up is made up by a short frame after it,
  // so on a loaded machine it reads a little above the paced rate.
  EXPECT_LT(Time::smoothedFps, 30.0f) << "the measured figure moved from 50 towards 25";
  EXPECT_GT(Time::smoothedFps, 0.0f);
  Engine::Shutdown();
  Application::targetFrameRate = saved;
}

TEST(DisplayFallback, WithoutAnyGlContextTheNullRendererRunsAndWarns) {
  Engine::Init();
  LogCapture log;
  ::setenv("SDL_VIDEO_EGL_DRIVER", "/nonexistent/libEGL.so", 1);  // the offscreen driver cannot start
  const DisplayKind kind = Display::Open({.headless = true});
  ::unsetenv("SDL_VIDEO_EGL_DRIVER");
  ASSERT_EQ(kind, DisplayKind::Null);
  EXPECT_TRUE(log.Contains("running with the null renderer"));
  EXPECT_EQ(Screen::width, 540);
  EXPECT_EQ(Screen::height, 960);
  for (int i = 0; i < 3; ++i) {
    Draw2D::DrawText("nobody sees this", {0, 0}, 20, {1, 1, 1, 1});
    Engine::Tick();
  }
  EXPECT_EQ(detail::List2D().quadCount(), 0u) << "the null renderer empties the 2D list every frame";
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  EXPECT_FALSE(Display::ReadPixels(px, w, h));
  EXPECT_FALSE(Display::SaveScreenshot(std::filesystem::temp_directory_path() /
                                       ("ff_null_" + std::to_string(::getpid()) + ".png")));
  Engine::Shutdown();
}

// A headless run that draws nothing asks for no GL at all (no video driver is started), and the
// frame, the screen size and pushed keys work as on a drawn one.
TEST(DisplayNull, HeadlessWithoutDrawingStartsNoGlAndStillTakesKeys) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60.0));
  LogCapture log;
  ASSERT_EQ(Display::Open({.headless = true, .draw = false, .width = 300, .height = 500}), DisplayKind::Null);
  EXPECT_FALSE(log.Contains("nothing to draw on")) << "asked for, not a fallback";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "no video driver, so no GL context";
  EXPECT_EQ(Screen::width, 300);
  EXPECT_EQ(Screen::height, 500);
  Draw2D::DrawText("nobody sees this", {0, 0}, 20, {1, 1, 1, 1});
  ASSERT_TRUE(Display::PushKey(Key::Escape, true));
  Engine::Tick();
  EXPECT_TRUE(Input::GetKeyDown(Key::Escape)) << "the pushed key arrives with the frame's events";
  EXPECT_EQ(detail::List2D().quadCount(), 0u);
  std::vector<uint8_t> px;
  int w = 0, h = 0;
  EXPECT_FALSE(Display::ReadPixels(px, w, h));
  Engine::Shutdown();
}

using DisplayWindow = RenderFixture;

TEST_F(DisplayWindow, AResizedWindowLetterboxesTheGameScreenAndItsTouches) {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  ASSERT_NE(window, nullptr);
  struct Case {
    int width, height;
    int screenW, screenH;
    int offsetX, offsetY;
  };
  for (const Case& c :
       {Case{800, 960, 540, 960, 130, 0}, Case{540, 1200, 540, 960, 0, 120}, Case{270, 960, 270, 480, 0, 240}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SDL_SetWindowSize(window, c.width, c.height);
    Engine::Tick();
    EXPECT_EQ(Screen::width, c.screenW);
    EXPECT_EQ(Screen::height, c.screenH);
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = c.offsetX + 10;
    e.button.y = c.offsetY + 20;  // 20 rows below the top of the game screen
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    Engine::Tick();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, c.screenH - 20));
    Engine::Tick();
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(Display::ReadPixels(px, w, h));
    EXPECT_EQ(w, c.screenW);
    EXPECT_EQ(h, c.screenH);
  }
}

TEST_F(DisplayWindow, ScreenshotIsThePngOfTheLastFrame) {
  const Image green = Draw2D::LoadImage("Textures/check_green");
  Draw2D::DrawImage(green, {0, 0, 270, 960});
  Engine::Tick();
  const auto file = std::filesystem::temp_directory_path() / ("ff_render_shot_" + std::to_string(::getpid()) + ".png");
  ASSERT_TRUE(Display::SaveScreenshot(file));
  int w = 0, h = 0, n = 0;
  stbi_uc* px = stbi_load(file.c_str(), &w, &h, &n, 4);
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
  const auto at = [&](int x, int y) {
    return Rgb{px[(y * w + x) * 4], px[(y * w + x) * 4 + 1], px[(y * w + x) * 4 + 2]};
  };
  EXPECT_COLOR_NEAR(at(100, 10), (Rgb{40, 200, 80}), 2) << "top row stays on top";
  EXPECT_COLOR_NEAR(at(400, 950), (Rgb{0, 0, 0}), 0);
  stbi_image_free(px);
  std::filesystem::remove(file);
}
