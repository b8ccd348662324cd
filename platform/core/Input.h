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
  // Called by the engine at the start of every frame: ended touches go, new phases apply.
  static void BeginFrame();

 private:
  static constexpr int kMaxTouches = 10;
  static inline std::array<RawTouch, kMaxTouches> _raw{};
  static inline std::array<Touch, kMaxTouches> _touches{};
  static inline int _count = 0;
  static inline std::array<bool, static_cast<size_t>(Key::Count)> _keys{}, _keysDown{}, _keysPressedRaw{};
};

}  // namespace eng
