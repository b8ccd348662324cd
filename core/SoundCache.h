#pragma once
// The few sound clips the game keeps loaded: the UI click (loaded at start-up), the one-minute
// clock, and the VIP and flying-money sounds.
#include <memory>

#include "platform/audio/AudioClip.h"

class SoundCache {
 public:
  static inline std::shared_ptr<eng::AudioClip> click;
  static inline std::shared_ptr<eng::AudioClip> clock;
  static inline std::shared_ptr<eng::AudioClip> vip;
  static inline std::shared_ptr<eng::AudioClip> fly0, fly1, fly2, fly3;

  // Once per run: asks for "Sound/one_min_passed" and keeps it as `clock` when it arrives.
  static void Init();
  static void Play(const std::shared_ptr<eng::AudioClip>& clip);
  static bool hasInit() { return _hasInit; }

 private:
  static inline bool _hasInit = false;
};
