#pragma once
// Touches (the mouse is the first finger), the back key (Escape) and held keys. The window feeds
// it from SDL events; tests and bots feed it directly. Phases: a touch is Began on the frame it
// goes down, Moved/Stationary while held, Ended on the frame it lifts.
#include <array>
#include <cstdint>

#include "platform/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};  // pixels, origin bottom-left
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

enum class Key : uint8_t { W, A, S, D, Up, Down, Left, Right, Escape, Space, Count };

// One raw input event as the game received it (from the window, a bot or a test), with the frame
// whose input it became. Focus and pause changes of the application come through the same way.
struct InputEvent {
  enum Kind : uint8_t { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Focus, Pause };
  int frame = 0;
  Kind kind = FingerDown;
  int id = 0;  // finger, key, or 1/0 for focus and pause
  Vec2 position{0};
};

// Hears every raw input event; a session recorder is one.
class InputListener {
 public:
  virtual ~InputListener() = default;
  virtual void OnInput(const InputEvent& event) = 0;
};

struct RawTouch {
  bool down = false, pressed = false, released = false, moved = false;
  Vec2 pos{0}, last{0};
};

class Input {
 public:
  static int touchCount();
  static const Touch& GetTouch(int i);
  static bool GetKey(Key k) { return _keys[static_cast<size_t>(k)]; }
  static bool GetKeyDown(Key k) { return _keysDown[static_cast<size_t>(k)]; }
  static bool backPressed() { return GetKeyDown(Key::Escape); }
  static bool anyTouchDown() { return touchCount() > 0; }

  // Raw events, applied at the next frame start.
  static void FingerDown(int fingerId, Vec2 position);
  static void FingerMove(int fingerId, Vec2 position);
  static void FingerUp(int fingerId, Vec2 position);
  static void KeyEvent(Key k, bool down);
  static void Clear();
  // The frame an event given now becomes input of: this frame until its input was taken, then the next.
  static int eventFrame();
  // One listener at a time (null for none).
  static void SetListener(InputListener* listener) { _listener = listener; }
  // While held, raw events from the window, bots and tests are dropped: a replay feeds its own
  // through Apply.
  static void HoldLive(bool held) { _liveHeld = held; }
  // Applies a recorded event now, as the raw call it stands for.
  static void Apply(const InputEvent& event);
  // Every raw event passes here first: the listener hears it; false when it is to be dropped.
  static bool Hear(InputEvent::Kind kind, int id, Vec2 position = Vec2(0));
  // Forgets the frame of the last input taken (the engine starts again from frame 0).
  static void ResetFrames() { _takenFrame = 0; }
  // Called by the engine at the start of every frame: ended touches go, new phases apply.
  static void BeginFrame();

 private:
  static constexpr int kMaxTouches = 10;
  static inline bool _applying = false;
  static inline InputListener* _listener = nullptr;
  static inline bool _liveHeld = false;
  static inline int _takenFrame = 0;
  static inline std::array<RawTouch, kMaxTouches> _raw{};
  static inline std::array<Touch, kMaxTouches> _touches{};
  static inline int _count = 0;
  static inline std::array<bool, static_cast<size_t>(Key::Count)> _keys{}, _keysDown{}, _keysPressedRaw{};
};

}  // namespace eng
