#pragma once
// The sound clips the game keeps loaded: the UI click (loaded at start-up), the one-minute clock,
// the VIP and flying-money sounds, and the effects and tunes of the two modes, all asked for once
// at start-up. A clip not arrived yet is empty, and playing it plays nothing.
#include <memory>

#include "platform/audio/AudioClip.h"

class SoundCache {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  using Clip = std::shared_ptr<eng::AudioClip>;
  static inline Clip click;
  static inline Clip clock;
  static inline Clip vip;
  static inline Clip fly0, fly1, fly2, fly3;
  static inline Clip engine;  // a seamless loop; its pitch follows the bus's speed
  static inline Clip horn, brake, door, board, crash;
  static inline Clip coin, coins, cashRegister;
  static inline Clip windowOpen, windowClose;
  static inline Clip tuneBus, tunePark;

  // Once per run: asks for "Sound/one_min_passed" (kept as `clock` when it arrives) and reads the
  // other clips above.
  static void Init();
  static void Play(const std::shared_ptr<eng::AudioClip>& clip);
  // Plays `clip` unless it started less than `minGap` seconds ago: ten passengers boarding in a
  // moment make a few chimes, not a roar.
  static void Play(const std::shared_ptr<eng::AudioClip>& clip, float minGap);
  // Cross-fades the music to the tune in `slot` (tuneBus or tunePark), now or when it arrives.
  static void PlayTune(const Clip* slot);
  static bool hasInit() { return _hasInit; }
  // Every clip Init asks for has arrived.
  static bool allLoaded();

 private:
  static inline bool _hasInit = false;
  static inline const Clip* _wantedTune = nullptr;
};
