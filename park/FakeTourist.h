#pragma once
// A decorative visitor: it peeps into the park from outside for a few seconds and walks away into
// the camp. Fake visitors made together leave one after another, 3–5 s apart.
#include <string>

#include "park/FakeAIEmoType.h"
#include "park/TouristBase.h"

class FakeTourist : public TouristBase {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static inline const std::string NAME_PEEP = "pos2Peep";
  static inline const std::string NAME_OBJ_ANM = "objAnm";
  static inline const std::string NAME_WAITTING = "pos4Waitting";
  static inline const std::string NAME_LEAVE = "pos2Leave";
  static inline const std::string NAME_FACING = "facingInPeep";
  static constexpr float PEEP_SPREAD = 5;

  // Accumulates over the fake visitors made; cleared when the player leaves the park.
  static inline float delay2Leave = 0;

  template <class F>
  static void Reflect(F& f) {
    TouristBase::Reflect(f);
  }

  void Awake() override;
  void Start() override;

  // A pooled fake visitor sent again: a new turn to leave and a new walk to the fence.
  void Resend();
  // Back into its spawner's pool at the way out: it stops walking and is hidden.
  void Retire();

  bool ShouldLeave() const;
  void PlayEmo(FakeAIEmoType type);
  float time2Leave() const { return _time2Leave; }

 private:
  void TakeTurn2Leave();
  void SetRoute();

  float _time2Leave = 0;
  bool _routed = false;
};
