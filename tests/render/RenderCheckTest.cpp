// The check scene through the real game binary: headless, and in a window under Xvfb.
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "tests/render/RenderFixture.h"

using namespace eng;
using namespace rendertest;
namespace fs = std::filesystem;

namespace {

const fs::path kBinary = fs::path(FF_BINARY_DIR) / "bin" / "farefair";

// The process id keeps test programs running at the same time apart. Tests within one process
// share the directory, and calling this again is harmless because existing directories are
// accepted.
fs::path TempDir() {
  fs::path dir = fs::temp_directory_path() / ("ff_render_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir;
}

// A file that can't be opened gives an empty string.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs a shell command line; returns its exit status and fills `output` with what it printed.
int Run(const std::string& command, const fs::path& log, std::string& output) {
  // std::system returns only a status, so both output streams go to the log file and are read back
  // from there.
  const int status = std::system((command + " > '" + log.string() + "' 2>&1").c_str());
  output = ReadAll(log);
  // -1 stands for a command that did not exit by itself, such as one ended by a signal, and so
  // never equals a successful 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// On failure the picture comes back with empty rgba, which callers have to check. The 4 makes
// stb_image deliver RGBA whatever the file holds, so n is not used.
Picture LoadPng(const fs::path& file) {
  Picture p;
  int n = 0;
  stbi_uc* px = stbi_load(file.c_str(), &p.width, &p.height, &n, 4);
  if (!px) return p;
  p.rgba.assign(px, px + size_t(p.width) * size_t(p.height) * 4);
  stbi_image_free(px);
  return p;
}

// Diffuse light plus ambient. The sun's forward is the direction its light travels, so it is
// negated to point at the sun; a face turned away gets 0 from it and keeps only the ambient part.
Color Lit(Color albedo, Vec3 normal) {
  const Light* sun = Light::main();
  const float ndl = std::max(0.0f, glm::dot(normal, -glm::normalize(sun->transform()->forward()))) * sun->intensity();
  const Color a = RenderSettings::ambientLight;
  return {albedo.r * (a.r + ndl), albedo.g * (a.g + ndl), albedo.b * (a.b + ndl), 1};
}

// Linear fog: f is 1 up to the start distance and 0 from the end distance on. Halfway between the
// two it is 0.5, and the result is the mean of the surface and fog colours.
Color Fogged(Color c, float distance) {
  const float f = std::clamp(
      (RenderSettings::fogEndDistance - distance) / (RenderSettings::fogEndDistance - RenderSettings::fogStartDistance),
      0.0f, 1.0f);
  const Color fc = RenderSettings::fogColor;
  return {fc.r + (c.r - fc.r) * f, fc.g + (c.g - fc.g) * f, fc.b + (c.b - fc.b) * f, 1};
}

// What the check scene must show, worked out from the scene itself (camera, light, fog, materials).
struct Expectation {
  std::string what;
  Vec3 screen;  // bottom-left origin
  Rgb color;
  int tolerance;
};

// Loads the scene in this process with no display and works out points and colours from it. The
// results are plain values, so they outlive the engine, which is shut down on both ways out.
std::vector<Expectation> CheckSceneExpectations() {
  Paths::SetContentDir(FF_CONTENT_DIR);
  Engine::Init();
  EXPECT_TRUE(LoadScene("Scenes/RenderCheck.json"));
  Engine::Tick();
  std::vector<Expectation> out;
  const Camera* cam = Camera::main();
  if (!cam || !Light::main()) {
    ADD_FAILURE() << "the check scene has no camera or light";
    // The ASSERT macros need a function that returns void, so the failure is recorded and an empty
    // list returned.
    Engine::Shutdown();
    return out;
  }
  const Vec3 eye = cam->transform()->position();
  auto face = [&](const char* name, const char* material, Vec3 point, bool fogged, int tol) {
    // The probed faces all look towards negative z, so one normal serves the three boxes.
    Color c = Lit(Material::Get(material)->color, Vec3(0, 0, -1));
    // Fog goes by the straight distance from the eye to the point, not by depth along the view.
    if (fogged) c = Fogged(c, glm::distance(point, eye));
    out.push_back({name, cam->WorldToScreenPoint(point), FromColor(c), tol});
  };
  face("the red box's front face under the light", "CheckRed", {0, 1, -0.75f}, false, 3);
  face("the far box, lost in the fog", "CheckFar", {10, 3, 71}, true, 3);
  face("the middle box, half in the fog", "CheckMid", {-6, 1.5f, 25.5f}, true, 6);
  // The line is expected in its pure colour, with neither light nor fog applied.
  out.push_back({"the yellow line", cam->WorldToScreenPoint({-2, 0.05f, -2.75f}), {255, 255, 0}, 3});
  Engine::Shutdown();
  return out;
}

const Rgb kPanel{32, 32, 32}, kGreen{40, 200, 80}, kBlue{48, 96, 208};

// 2D checks: the filled images and the rounded rectangle (top-left origin).
struct Spot {
  std::string what;
  int x, y;
  Rgb color;
};
// Where a fill must be empty the panel behind it has to show, so those spots expect the panel's
// colour and not black.
const std::vector<Spot> kSpots = {
    {"horizontal fill at 50 %: the left half shows", 50, 927, kGreen},
    {"horizontal fill at 50 %: the right half is empty", 110, 927, kPanel},
    {"radial fill at 50 % from the top, clockwise: the right half shows", 237, 927, kGreen},
    {"radial fill at 50 % from the top, clockwise: the left half is empty", 212, 927, kPanel},
    {"rounded rectangle: the middle", 380, 927, kBlue},
    {"rounded rectangle: the cut corner", 321, 903, kPanel},
};

// Text rows of the check scene: light glyph pixels on the dark panel, for every script.
const std::vector<std::string> kScripts = {"English", "Chinese", "Japanese", "Korean", "Thai", "Arabic", "Cyrillic"};

int GlyphPixels(const Picture& p, int row) {
  // Rows are 38 pixels apart and 36 are scanned: row 0 covers y 638..673 and row 6 covers
  // 866..901, so no row counts pixels of its neighbour.
  const int y0 = 638 + row * 38;
  int lit = 0;
  for (int y = y0; y < y0 + 36; ++y)
    for (int x = 20; x < 320; ++x) {
      const Rgb c = p.At(x, y);
      // All three channels must be bright, which leaves out the panel and saturated colours such
      // as the green fill.
      if (c.r > 150 && c.g > 150 && c.b > 150) ++lit;
    }
  return lit;
}

void CheckPicture(const Picture& p, const std::vector<Expectation>& expected) {
  // The spots and text rows are fixed pixel positions, so a picture of another size ends the check
  // before any of them is read.
  ASSERT_EQ(p.width, 540);
  ASSERT_EQ(p.height, 960);
  for (const auto& e : expected) {
    SCOPED_TRACE(e.what);
    EXPECT_COLOR_NEAR(p.AtScreen(e.screen), e.color, e.tolerance);
  }
  for (const auto& s : kSpots) {
    SCOPED_TRACE(s.what);
    EXPECT_COLOR_NEAR(p.At(s.x, s.y), s.color, 4);
  }
  for (size_t i = 0; i < kScripts.size(); ++i)
    EXPECT_GT(GlyphPixels(p, static_cast<int>(i)), 150) << kScripts[i] << " text drew (almost) nothing";
}

// `launcher` goes before the binary on the command line (an environment change, a virtual display).
fs::path RunGame(const std::string& name, const std::string& launcher, const std::string& flags, std::string& output,
                 int& status) {
  const fs::path dir = TempDir();
  const fs::path shot = dir / (name + ".png");
  // Both tests make a "headless" picture in the same directory. Without this, a run that writes
  // nothing could pass on the file of an earlier one.
  fs::remove(shot);
  // The launcher and the flags stay unquoted so that the shell splits them into words, while the
  // paths are quoted to stay whole. The path of the picture is returned even if the run failed, so
  // callers check status.
  status = Run(launcher + " '" + kBinary.string() + "' " + flags +
                   " --scene Scenes/RenderCheck.json --frames 30 --data-dir '" + (dir / "data").string() +
                   "' --content '" + std::string(FF_CONTENT_DIR) + "' --screenshot '" + shot.string() + "'",
               dir / (name + ".log"), output);
  return shot;
}

}  // namespace

TEST(RenderCheckScene, HeadlessGameWritesTheFrameAsAPortraitPng) {
  ASSERT_TRUE(fs::exists(kBinary)) << kBinary << " is missing: build the farefair target";
  const auto expected = CheckSceneExpectations();
  std::string output;
  int status = 0;
  // "env" without any settings just runs the binary, filling the launcher's place.
  const fs::path shot = RunGame("headless", "env", "--headless", output, status);
  ASSERT_EQ(status, 0) << output;
  EXPECT_NE(output.find("display: offscreen 540x960"), std::string::npos) << output;
  const Picture p = LoadPng(shot);
  ASSERT_FALSE(p.rgba.empty()) << "no PNG at " << shot << "\n" << output;
  CheckPicture(p, expected);
}

TEST(RenderCheckScene, WindowUnderXvfbLooksLikeTheHeadlessFrame) {
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) {
    // CI installs it: there the window test must run, not be skipped.
    if (std::getenv("CI")) FAIL() << "xvfb-run is not installed, and CI is set";
    GTEST_SKIP() << "xvfb-run is not installed";
  }
  ASSERT_TRUE(fs::exists(kBinary)) << kBinary << " is missing: build the farefair target";
  std::string headlessOut, windowOut;
  int status = 0;
  // Made afresh instead of relying on the other test, which may be filtered out or run later.
  const Picture headless = LoadPng(RunGame("headless", "env", "--headless", headlessOut, status));
  ASSERT_EQ(status, 0) << headlessOut;
  // The window build: no --headless, the X11 video driver of a virtual display.
  const fs::path shot =
      RunGame("window", "env -u SDL_VIDEODRIVER xvfb-run -a -s '-screen 0 720x1280x24'", "", windowOut, status);
  ASSERT_EQ(status, 0) << windowOut;
  // The exit status doesn't tell which kind of display was opened, so the printed line is checked
  // as well.
  ASSERT_NE(windowOut.find("display: window 540x960"), std::string::npos) << "the game did not open a window:\n"
                                                                          << windowOut;
  const Picture window = LoadPng(shot);
  // The loop below indexes both pictures with the window's size, so equal dimensions are a
  // precondition and not just a check.
  ASSERT_EQ(window.width, headless.width);
  ASSERT_EQ(window.height, headless.height);
  CheckPicture(window, CheckSceneExpectations());
  // Particles move with real time in the window; everything else is the same picture.
  long diff = 0;
  // Sums over the 540 × 960 × 4 = 2073600 channel values. 2000 pixels off by 255 in three channels
  // give a mean of about 0.74 and still pass, while a shift of the whole picture by one level or
  // more fails.
  for (size_t i = 0; i < window.rgba.size(); ++i) diff += std::abs(int(window.rgba[i]) - int(headless.rgba[i]));
  EXPECT_LT(double(diff) / double(window.rgba.size()), 1.0) << "mean difference per channel";
}
