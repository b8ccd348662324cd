/*
 * Folds the scene objects, the bus, the park and the next random value into one 64-bit number
 * through a shared Digest. The order of the calls and fields is part of the result, so changing it
 * makes the hashes in existing recordings differ.
 */
#include "app/farefair/StateHash.h"

#include <cstring>

#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/PassengerMover.h"
#include "park/BusParkModel.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"

namespace ff {
namespace {

// FNV-1a over the bytes of plain values; floats by their bits, so any difference counts.
struct Digest {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  void Add(const T& v) {
    // Raw bytes are hashed, so a type passed here must have no padding, whose contents are not
    // defined.
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ull;
  }
};

void AddObjects(Digest& d) {
  for (const eng::GameObject* g : eng::AllObjects()) {
    const eng::Transform* t = g->transform();
    d.Add(g->activeSelf());
    d.Add(t->localPosition());
    d.Add(t->localRotation());
    d.Add(t->localScale());
    if (const auto* p = g->GetComponent<PassengerMover>()) d.Add(static_cast<int>(p->state()));
  }
}

void AddBus(Digest& d) {
  d.Add(BusGameManager::gameLv);
  d.Add(BusGameManager::isStart);
  const Bus* bus = Bus::inst.get();
  // Presence goes in first, so having no bus differs from a bus with both flags false.
  d.Add(bus != nullptr);
  if (bus) {
    d.Add(bus->isDoorOpen());
    d.Add(bus->needExplode());
  }
}

void AddPark(Digest& d) {
  const BusParkModel* park = BusParkModel::inst();
  d.Add(park->money());
  d.Add(park->moneyInRobot());
  d.Add(park->moneyInFlight());
  for (const auto& t : Tourist::lstAllTourists()) {
    if (!t) continue;
    d.Add(t->money());
    d.Add(t->markToured());
    d.Add(t->hasEnterPark());
    d.Add(t->hasLeavedPark());
  }
}

}  // namespace

uint64_t StateHash() {
  Digest d;
  AddObjects(d);
  AddBus(d);
  AddPark(d);
  // Drawing from a copy leaves the game's own sequence where it was.
  std::mt19937_64 next = eng::Random::engine();  // where the random source stands, untouched
  d.Add(next());
  return d.h;
}

}  // namespace ff
