/*
 * Runs the window, its input and the frame's presentation through one DisplaySystem, which the
 * static Display calls reach by Current(). At the start of a frame SDL's events are drained into
 * Input or the Engine; Render then draws, shows the result and waits for the next frame's time.
 * The letterbox is shared by both halves: it places the picture in the window and maps pointer
 * positions back to game pixels, so it has to be worked out again when the drawable changes size.
 * Open falls back from a window to an offscreen context to the null renderer.
 */
#include "platform/render/Display.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/detail/DrawList2D.h"
#include "platform/render/detail/DriverPin.h"
#include "platform/render/detail/GlRenderer.h"
#include "platform/render/detail/NullRenderer.h"
#include "platform/render/detail/TextEngine.h"

namespace eng {
namespace {

// The shown area of the game screen inside the window's drawable, in drawable pixels.
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;
};

// The largest centred area of the asked aspect. For 540x960, a 1000x960 drawable gives 540x960 at
// x = 230, and a 540x1200 one gives 540x960 at y = 120. Both sides stay at least 1, so a tiny
// drawable still gives a valid size.
Letterbox Fit(int drawableW, int drawableH, int aspectW, int aspectH) {
  Letterbox b;
  b.width = std::min(drawableW, static_cast<int>(std::lround(double(drawableH) * aspectW / aspectH)));
  b.height = std::min(drawableH, static_cast<int>(std::lround(double(b.width) * aspectH / aspectW)));
  b.width = std::max(b.width, 1);
  b.height = std::max(b.height, 1);
  b.x = (drawableW - b.width) / 2;
  b.y = (drawableH - b.height) / 2;
  return b;
}

// False for a key the game does not use, and then out is left unset.
bool KeyOf(SDL_Scancode sc, Key& out) {
  switch (sc) {
    case SDL_SCANCODE_W: out = Key::W; return true;
    case SDL_SCANCODE_A: out = Key::A; return true;
    case SDL_SCANCODE_S: out = Key::S; return true;
    case SDL_SCANCODE_D: out = Key::D; return true;
    case SDL_SCANCODE_UP: out = Key::Up; return true;
    case SDL_SCANCODE_DOWN: out = Key::Down; return true;
    case SDL_SCANCODE_LEFT: out = Key::Left; return true;
    case SDL_SCANCODE_RIGHT: out = Key::Right; return true;
    case SDL_SCANCODE_ESCAPE: out = Key::Escape; return true;
    // The system back key of a phone shares Escape.
    case SDL_SCANCODE_AC_BACK: out = Key::Escape; return true;
    case SDL_SCANCODE_SPACE: out = Key::Space; return true;
    default: return false;
  }
}

// The reverse of KeyOf, for PushKey. Escape has two scancodes there and gives the keyboard's one
// here.
SDL_Scancode ScancodeOf(Key k) {
  switch (k) {
    case Key::W: return SDL_SCANCODE_W;
    case Key::A: return SDL_SCANCODE_A;
    case Key::S: return SDL_SCANCODE_S;
    case Key::D: return SDL_SCANCODE_D;
    case Key::Up: return SDL_SCANCODE_UP;
    case Key::Down: return SDL_SCANCODE_DOWN;
    case Key::Left: return SDL_SCANCODE_LEFT;
    case Key::Right: return SDL_SCANCODE_RIGHT;
    case Key::Escape: return SDL_SCANCODE_ESCAPE;
    case Key::Space: return SDL_SCANCODE_SPACE;
    default: return SDL_SCANCODE_UNKNOWN;
  }
}

class DisplaySystem final : public System {
 public:
  DisplayKind kind = DisplayKind::Closed;
  DisplayOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool videoStarted = false;
  std::unique_ptr<RenderServer> renderer;  // GL; none without a context
  detail::NullRenderer nullRenderer;       // draws whenever there is nothing to draw with
  bool presented = false;                  // a frame has been shown in the window
  RenderStats stats;
  Letterbox box;
  // Far in the past, so the first paced frame counts as late and starts the schedule from itself.
  double frameDue = -1e9;  // when the next frame is due to start (frame pacing)
  // Touch screens: SDL finger ids to our finger slots (the first finger down is finger 0).
  std::array<SDL_FingerID, 10> fingers{};
  // This flag alone says whether a slot is taken; a released slot keeps its old id in fingers.
  std::array<bool, 10> fingerUsed{};

  // Tries one way of getting a context and leaves nothing open on failure, so that Open can try
  // again with the other driver. The driver hint has to come before video starts, since SDL picks
  // its driver then.
  bool OpenWindow(bool offscreen) {
    // Headless asks for the offscreen driver; a window takes SDL's choice (or $SDL_VIDEODRIVER).
    if (offscreen)
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    else
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Warning("display: no {} video: {}", offscreen ? "offscreen" : "window", SDL_GetError());
      return false;
    }
    videoStarted = true;
    // SDL reads these attributes when it creates the window and context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // A window is drawn into directly; offscreen frames go to the renderer's own buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, offscreen ? 0 : 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable && !offscreen) flags |= SDL_WINDOW_RESIZABLE;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    // Without a window the context stays null, so the one check below covers both failures.
    if (window) context = SDL_GL_CreateContext(window);
    if (context) detail::PinDriverLibraries();
    if (!context) {
      Log::Warning("display: no OpenGL ES 3.0 context ({}): {}", offscreen ? "offscreen" : "window", SDL_GetError());
      CloseWindow();
      return false;
    }
    SDL_GL_SetSwapInterval(0);  // the frame pacing is ours
    auto gl = std::make_unique<detail::GlRenderer>();
    if (!gl->ok()) {
      Log::Warning("display: the renderer did not start");
      CloseWindow();
      return false;
    }
    renderer = std::move(gl);
    kind = offscreen ? DisplayKind::Offscreen : DisplayKind::Window;
    UpdateScreenSize();
    Log::Info("display: {} {}x{} on {} ({})", offscreen ? "offscreen" : "window", Screen::width, Screen::height,
              detail::GlRenderer::DeviceName(), SDL_GetCurrentVideoDriver());
    return true;
  }

  // Takes things down in the reverse order of their making: the renderer goes while its context
  // still exists, then the context, the window and video. The cleared fields make a second call do
  // nothing.
  void CloseWindow() {
    renderer.reset();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);  // other SDL users (audio) keep theirs
    videoStarted = false;
  }

  // Without a window the drawable is taken to be the asked size, so the box fills it and Screen
  // gets exactly that size.
  void UpdateScreenSize() {
    int w = options.width, h = options.height;
    if (window) SDL_GL_GetDrawableSize(window, &w, &h);
    box = Fit(w, h, options.width, options.height);
    Screen::width = box.width;
    Screen::height = box.height;
  }

  // Window coordinates to game-screen pixels with the origin at the bottom-left.
  Vec2 ToScreen(float wx, float wy) const {
    int ww = options.width, wh = options.height, dw = options.width, dh = options.height;
    if (window) {
      SDL_GetWindowSize(window, &ww, &wh);
      SDL_GL_GetDrawableSize(window, &dw, &dh);
    }
    // Window units differ from drawable pixels on high-density screens. With a 540x960 window on a
    // 1080x1920 drawable both scales are 2, so the point (100, 200) becomes (200, 400) from the
    // top and (200, 1520) from the bottom. A point on the bars falls outside the box and is not
    // clamped.
    const float sx = ww > 0 ? float(dw) / float(ww) : 1, sy = wh > 0 ? float(dh) / float(wh) : 1;
    const float px = wx * sx - float(box.x), py = wy * sy - float(box.y);
    return {px, float(box.height) - py};
  }

  // Looks for the id among the fingers already down before it takes the lowest free slot, so a
  // finger keeps its slot until it lifts. Gives -1 for an unknown id when not allocating, or when
  // all ten slots are in use.
  int FingerSlot(SDL_FingerID id, bool allocate) {
    for (size_t i = 0; i < fingers.size(); ++i)
      if (fingerUsed[i] && fingers[i] == id) return static_cast<int>(i);
    if (!allocate) return -1;
    for (size_t i = 0; i < fingers.size(); ++i)
      if (!fingerUsed[i]) {
        fingerUsed[i] = true;
        fingers[i] = id;
        return static_cast<int>(i);
      }
    return -1;
  }

  void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: Engine::SendApplicationQuit(); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          Engine::SendApplicationFocus(true);
        else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          Engine::SendApplicationFocus(false);
        else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          UpdateScreenSize();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL makes out of touches are skipped here and below; the same touch
        // arrives as a finger event and would count twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::FingerDown(0, ToScreen(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::FingerMove(0, ToScreen(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::FingerUp(0, ToScreen(float(e.button.x), float(e.button.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: HandleFinger(e.tfinger, e.type); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        Key k;
        // Auto-repeat is dropped, so a held key is one press. KeyOf runs before k is read, and k
        // is set when it returns true.
        if (!e.key.repeat && KeyOf(e.key.keysym.scancode, k)) Input::KeyEvent(k, e.type == SDL_KEYDOWN);
        break;
      }
      default: break;
    }
  }

  void HandleFinger(const SDL_TouchFingerEvent& f, Uint32 type) {
    int ww = options.width, wh = options.height;
    if (window) SDL_GetWindowSize(window, &ww, &wh);
    // SDL gives touch positions as fractions of the window, so they are scaled to window units
    // before ToScreen.
    const Vec2 p = ToScreen(f.x * float(ww), f.y * float(wh));
    // Only a press may take a slot; a move or release of a finger that never got one is ignored.
    const int slot = FingerSlot(f.fingerId, type == SDL_FINGERDOWN);
    if (slot < 0) return;
    if (type == SDL_FINGERDOWN)
      Input::FingerDown(slot, p);
    else if (type == SDL_FINGERMOTION)
      Input::FingerMove(slot, p);
    else {
      Input::FingerUp(slot, p);
      // Freed after the release has been reported, so that the next finger down can reuse the
      // number.
      fingerUsed[size_t(slot)] = false;
    }
  }

  void BeginFrame() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
  }

  void Render() override {
    // With drawing off the null renderer stands in even if a GL one exists. The address checks
    // below then skip the swap and the flush, but the frame is still paced.
    RenderServer& r = renderer && options.draw ? *renderer : nullRenderer;
    FrameTarget target;
    if (&r == renderer.get() && kind == DisplayKind::Window) {
      // The box's corner goes to the renderer along with the full drawable size, since the picture
      // covers just a part of a letterboxed window.
      target = {true, box.x, box.y, 0, 0};
      SDL_GL_GetDrawableSize(window, &target.windowWidth, &target.windowHeight);
    }
    r.DrawFrame(box.width, box.height, target, stats);
    if (&r == renderer.get()) {
      if (kind == DisplayKind::Window) {
        SDL_GL_SwapWindow(window);
        if (!presented) Log::Info("display: first frame presented {:.0f} ms after launch", Time::SinceLaunch() * 1e3);
        presented = true;
      } else {
        // There is no swap offscreen to send the queued GL work on its way, so it is flushed.
        r.Flush();
      }
    }
    Pace();
  }

  // On the system clock, frames start 1 / target frame rate apart: each one period after the last
  // was due to start, so a late wake-up is made up in the next frame and the rate holds at the
  // target; a frame that ran more than a period late starts the schedule again from itself. A
  // browser page is paced by its animation frames and must never wait.
  void Pace() {
#ifdef __EMSCRIPTEN__
    return;
#endif
    Clock& clock = Engine::clock();
    // A virtual clock does not follow real time, so there is nothing to wait for; a rate of 0 or
    // less means no limit and also keeps the division below from failing.
    if (clock.isVirtual() || !options.paced || Application::targetFrameRate <= 0) return;
    const double period = 1.0 / Application::targetFrameRate, started = Time::realtimeSinceStartup;
    // At 50 frames a second the period is 20 ms. With the last frame due at 100 ms, one that
    // started at 105 makes the next due at 120, winning back the 5 ms; one that started at 125 is
    // over a period late, so the next is due at 145 and no burst of short frames follows.
    frameDue = started - frameDue < period ? frameDue + period : started + period;
    clock.WaitUntil(frameDue);
  }

  void OnShutdown() override { Display::Close(); }

#ifdef __EMSCRIPTEN__
  // A hidden page gets no more frames, so the game pauses (and saves) while the browser tells
  // SDL, not at the next frame.
  static int WatchPageVisibility(void*, SDL_Event* e) {
    static bool hidden = false;
    if (e->type != SDL_WINDOWEVENT) return 0;
    // Other window events keep the last state, so a resize or focus change does not look like the
    // page being shown.
    const bool nowHidden = e->window.event == SDL_WINDOWEVENT_HIDDEN  ? true
                           : e->window.event == SDL_WINDOWEVENT_SHOWN ? false
                                                                      : hidden;
    // Sent on a change only, and not while the engine is stopped; the state is recorded either
    // way, so a later event is compared with what the page really is.
    if (nowHidden != hidden && Engine::running()) Engine::SendApplicationPause(nowHidden);
    hidden = nowHidden;
    return 0;
  }
#endif
};

std::unique_ptr<DisplaySystem>& Current() {
  static std::unique_ptr<DisplaySystem> current;
  return current;
}

}  // namespace

// Closes an open display first, so there is one at a time. The size is raised to at least 1 by 1
// because Fit divides by both sides.
DisplayKind Display::Open(const DisplayOptions& options) {
  Close();
  auto d = std::make_unique<DisplaySystem>();
  d->options = options;
  d->options.width = std::max(options.width, 1);
  d->options.height = std::max(options.height, 1);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front reach the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    Log::Warning("display: SDL did not start: {}", SDL_GetError());
  // Headless without drawing needs no GL: the null renderer, and no video at all.
  const bool nullAsked = options.headless && !options.draw;
  // Headless skips the window attempt, and a failed window falls through to offscreen. A display
  // that is not headless opens its window even with drawing off.
  const bool ok = !nullAsked && ((!options.headless && d->OpenWindow(false)) || d->OpenWindow(true));
  if (!ok) {
    if (nullAsked)
      Log::Info("display: the null renderer, {}x{}: nothing is drawn", d->options.width, d->options.height);
    else
      Log::Warning("display: nothing to draw on; running with the null renderer");
    d->kind = DisplayKind::Null;
    // No window is open here, so this sets Screen to the asked size and game code sees usable
    // dimensions.
    d->UpdateScreenSize();
  }
  Engine::AddSystem(d.get(), kRenderOrder);
#ifdef __EMSCRIPTEN__
  // Removing the watch before adding it keeps a single one when the display is opened again; two
  // would handle the same event twice.
  SDL_DelEventWatch(DisplaySystem::WatchPageVisibility, nullptr);
  SDL_AddEventWatch(DisplaySystem::WatchPageVisibility, nullptr);
#endif
  Current() = std::move(d);
  return Current()->kind;
}

// The engine lets go of the system before it is destroyed, so it holds no pointer to a dead one.
// The last call balances the events and timer start in Open; video was already ended by
// CloseWindow.
void Display::Close() {
  auto& d = Current();
  if (!d) return;
  Engine::RemoveSystem(d.get());
  d->CloseWindow();
  d.reset();
  SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

bool Display::PushKey(Key key, bool down) {
  DisplaySystem* d = Current().get();
  if (!d) return false;  // SDL's event queue runs with or without video
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // A key without a scancode becomes UNKNOWN, which KeyOf turns away when the event is read, so it
  // has no effect. The zeroed event also has repeat at 0, or HandleEvent would drop it.
  e.key.keysym.scancode = ScancodeOf(key);
  e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
  if (d->window) e.key.windowID = SDL_GetWindowID(d->window);
  // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative number on
  // an error.
  return SDL_PushEvent(&e) == 1;
}

DisplayKind Display::kind() { return Current() ? Current()->kind : DisplayKind::Closed; }

// False, with the outputs untouched, when the display is closed or has no GL renderer.
bool Display::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  auto& d = Current();
  return d && d->renderer && d->renderer->ReadPixels(rgba, width, height);
}

bool Display::SaveScreenshot(const std::filesystem::path& file) {
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  if (!ReadPixels(rgba, w, h)) {
    Log::Warning("screenshot: no frame was drawn; {} not written", file.string());
    return false;
  }
  return SavePng(file, rgba, w, h);
}

// Takes the pixels by value, so making them opaque does not change the caller's copy. Alpha is the
// fourth byte of a pixel, hence the start at 3, and a row is w * 4 bytes with no padding.
bool Display::SavePng(const std::filesystem::path& file, std::vector<uint8_t> rgba, int w, int h) {
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // frames are opaque
  if (!stbi_write_png(file.c_str(), w, h, 4, rgba.data(), w * 4)) {
    Log::Error("screenshot: cannot write {}", file.string());
    return false;
  }
  Log::Info("screenshot: {} ({}x{})", file.string(), w, h);
  return true;
}

// While closed this gives a static set of zeros, so the reference is valid. One taken from an open
// display ends with that display.
const RenderStats& Display::stats() {
  static const RenderStats none;
  return Current() ? Current()->stats : none;
}

void Display::Finish() {
  if (Current() && Current()->renderer) Current()->renderer->Finish();
}

}  // namespace eng
