/*
 * Colours a person from one number: the seed is mixed into a hash, and each tint slot takes a
 * palette entry by remainder. Awake draws seeds from a counter shared by all instances, which
 * shutdown resets so that the next run counts from 1 again.
 */
#include "bus/PeopleTint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/RunStatics.h"
#include "platform/render/MeshRenderer.h"

ENG_REGISTER_COMPONENT(PeopleTint);

namespace {
uint32_t looksMade = 0;
const bool kReset = eng::RunStatics::OnShutdown([] { looksMade = 0; });

// Neighbouring seeds give unrelated picks (a 32-bit mix).
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}
}  // namespace

void PeopleTint::Awake() { Apply(++looksMade); }

void PeopleTint::Apply(uint32_t seed) {
  _seed = seed;
  const std::vector<eng::Color>* palettes[eng::kTintSlots] = {&tops, &legs, &hair};
  std::vector<eng::MeshRenderer*> renderers;
  gameObject()->GetComponentsInChildren(renderers, true);
  uint32_t h = Mix(seed);
  for (int slot = 1; slot <= eng::kTintSlots; ++slot, h = Mix(h)) {
    const std::vector<eng::Color>& palette = *palettes[slot - 1];
    // The hash is still mixed on the way round, so an empty palette does not change the picks of
    // later slots.
    if (palette.empty()) continue;
    const eng::Color c = palette[h % palette.size()];
    for (eng::MeshRenderer* r : renderers) r->SetTint(slot, c);
  }
}
