#pragma once
#include <memory>
#include <string>

namespace eng {

// Where the engine reads the time. The game uses the system clock; tests, bots and benchmarks use
// the virtual clock, which moves exactly one frame per tick so a run replays to the same result.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual void BeginFrame() {}
  virtual double Now() const = 0;  // seconds since the clock was made
  // Waits until `t` (frame pacing); the virtual clock never waits.
  virtual void WaitUntil(double t) {}
  virtual bool isVirtual() const { return false; }
};

class SystemClock final : public Clock {
 public:
  SystemClock();
  double Now() const override;
  void WaitUntil(double t) override;

 private:
  double _origin;
};

class VirtualClock final : public Clock {
 public:
  // frameDelta 0 follows the application's target frame rate.
  explicit VirtualClock(double frameDelta = 0) : _frameDelta(frameDelta) {}
  void BeginFrame() override;
  double Now() const override { return _now; }
  bool isVirtual() const override { return true; }
  void SetFrameDelta(double d) { _frameDelta = d; }
  // Moves time on between frames, as a slow frame or a stall would.
  void Advance(double seconds) { _now += seconds; }

 private:
  double _frameDelta;
  double _now = 0;
};

// Frame timing, read by everyone; written by the engine at the start of each frame.
struct Time {
  static inline float deltaTime = 0;  // scaled
  static inline float unscaledDeltaTime = 0;
  static inline float timeScale = 1;
  static inline float time = 0;  // scaled time since start-up
  static inline float unscaledTime = 0;
  static inline double realtimeSinceStartup = 0;
  static inline float fixedDeltaTime = 0.02f;
  static inline float maximumDeltaTime = 1.0f / 3.0f;
  static inline int frameCount = 0;
  static inline float smoothedFps = 60;  // measured frame rate, for the governor (FrameRate)
  static inline bool inFixedStep = false;
  // The real time, read now (not at the frame start).
  static double RealtimeNow();
  // Wall seconds since the process was started (on Linux, as the kernel counts it, to 10 ms;
  // elsewhere since the first call). Start-up measures itself with it.
  static double SinceLaunch();
};

// Window-level settings the game sets at start-up.
struct Application {
  static inline int targetFrameRate = 60;
  static inline bool multiTouchEnabled = false;
  static inline int sleepTimeout = 0;
  static inline bool portrait = true;
  static inline bool isFocused = true;
  static inline bool isPaused = false;
  static inline bool quitRequested = false;
  static inline std::string systemLanguage = "en";
  static inline int internetReachability = 2;  // 0 none, 1 mobile data, 2 local network
};

struct Screen {
  static inline int width = 540;
  static inline int height = 960;
  static inline float dpi = 160;
};

}  // namespace eng
