#pragma once
// Pooled world effects: each kind is a template under "Prefabs/Fx/" holding particle systems. A
// kind's copies are made on its first play (at most POOL of them) and reused from then on, the one
// that finished first (or the oldest) taking the next play, so playing never allocates and the
// pools never grow. The copies belong to the scene they were made in and are made again after it.
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"

enum class FxKind { Crash, BrakeDust, TollCoins, Count };

class FxPlayer {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static constexpr int POOL = 4;
  static constexpr int MAX_SYSTEMS = 6;  // particle systems in one effect

  // Makes every copy not made yet, so the first crash of a scene does not build its effect.
  static void Prepare();
  // Plays `kind` at `pos`, its up axis turned to `up`.
  static void Play(FxKind kind, const eng::Vec3& pos, const eng::Vec3& up = {0, 1, 0});
  // Copies made of `kind` so far, and how many of them are still showing particles.
  static int pooled(FxKind kind);
  static int playing(FxKind kind);
  // Living particles of every copy of `kind`.
  static int particles(FxKind kind);

 private:
  struct Copy {
    eng::Ref<eng::GameObject> go;
    std::array<eng::Ref<eng::ParticleSystem>, MAX_SYSTEMS> systems;
    int count = 0;
    int played = 0;  // the play number that last used it; the oldest goes first
    bool Alive() const;
  };
  static std::array<Copy, POOL>& Pool(FxKind kind);
  static bool Make(FxKind kind, Copy& c);
  static inline int _plays = 0;
};
