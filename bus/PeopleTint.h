#pragma once
// A person's own colours: the look's model marks its clothes and hair as tint slots (1 the top,
// 2 the trousers or skirt, 3 the hair or the hat), and this picks one colour per slot from the
// look's palettes, the same for the same seed. The seed is the order the looks are made in during
// a run (which a replay keeps) unless the owner of a record gives its own. It sets the renderers'
// tints once, so drawing them costs no extra draw and nothing per frame.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PeopleTint : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("tops", &PeopleTint::tops).Add("legs", &PeopleTint::legs).Add("hair", &PeopleTint::hair);
  }

  void Awake() override;
  // Picks the colours for `seed` and puts them on every renderer of the look.
  void Apply(uint32_t seed);
  uint32_t seed() const { return _seed; }

  std::vector<eng::Color> tops, legs, hair;  // empty: the slot keeps the model's colour

 private:
  uint32_t _seed = 0;
};
