#pragma once
// Delayed and repeating callbacks on scaled game time: a frame with a zero delta (game paused)
// advances nothing. Advanced once per frame by the frame driver (Core).
#include <cstdint>
#include <vector>

#include "core/TimerStruct.h"

class TimeManager {
 public:
  // First firing `interval` seconds from now, then every `interval`, `repeatCount` times
  // (0 or below: without end). Returns the new identifier.
  static uint32_t Add(float interval, calleeVoid callBack, int32_t repeatCount, const void* target = nullptr);
  static uint32_t Add(float delaySecond, calleeVoid callBack, bool isLoop, const void* target = nullptr);
  // Fires at the first Update with a non-zero delta.
  static uint32_t CallLater(calleeVoid callBack, const void* target = nullptr);

  // Every timer whose callback equals `callBack` (same function on the same target); all of them
  // when `removeAll`, else only the last one in table order. Returns how many matched.
  static int Remove(const calleeVoid& callBack, bool removeAll);
  static void Remove(uint32_t timerId);
  // Every timer owned by `target`; an empty target removes nothing.
  static void Remove(const void* target);
  static void ClearInvoke();

  static void Update(float deltaTime);
  static float GetPlayingTime() { return _playingTime; }
  static size_t Count() { return _dicTimer.size(); }
  static const TimerStruct* Find(uint32_t timerId);

 private:
  // Ordered by identifier, which is the order timers were added: the table order of a frame.
  static inline std::vector<TimerStruct> _dicTimer;
  static inline uint32_t _timeId = 0;
  static inline float _playingTime = 0;
  // Per-frame lists, kept to reuse their storage.
  static inline std::vector<calleeVoid> _toRun;
  static inline std::vector<uint32_t> _finished;
  static inline bool _updating = false;
};
