/*
 * Plays pooled particle effects from a fixed array of slots per kind. Play picks a slot, has Make
 * build it from its template if needed, then moves it and starts its particle systems; Prepare
 * builds the slots ahead of time. The counter _plays stamps each play, which is how the oldest
 * copy is found. Prepare and Play do nothing while the engine is not running.
 */
#include "core/FxPlayer.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&FxPlayer::ResetStatics);
}  // namespace

void FxPlayer::ResetStatics() { _plays = 0; }

namespace {

// Indexed by the FxKind value, so the order must follow the enum: BrakeDust is 1 and takes the
// second path.
const char* const kPaths[] = {"Prefabs/Fx/Crash", "Prefabs/Fx/BrakeDust", "Prefabs/Fx/TollCoins"};

}  // namespace

std::array<FxPlayer::Copy, FxPlayer::POOL>& FxPlayer::Pool(FxKind kind) {
  static std::array<std::array<Copy, POOL>, static_cast<size_t>(FxKind::Count)> pools;
  return pools[static_cast<size_t>(kind)];
}

bool FxPlayer::Copy::Alive() const {
  for (int i = 0; i < count; ++i)
    if (systems[static_cast<size_t>(i)] && systems[static_cast<size_t>(i)]->isAlive()) return true;
  return false;
}

bool FxPlayer::Make(FxKind kind, Copy& c) {
  const eng::GameObject* tpl = eng::Templates::Load(kPaths[static_cast<size_t>(kind)]);
  if (!tpl) return false;
  eng::GameObject* go = eng::Instantiate(tpl);
  if (!go) return false;
  std::vector<eng::ParticleSystem*> found;
  go->GetComponentsInChildren(found, true);
  // Clears what the slot held for an earlier object, so count starts from zero and no old system
  // stays listed.
  c = {};
  c.go = go;
  for (eng::ParticleSystem* ps : found) {
    // Systems beyond MAX_SYSTEMS are not recorded, so Play does not start them and Alive does not
    // look at them.
    if (c.count == MAX_SYSTEMS) break;
    ps->Stop(true);
    c.systems[static_cast<size_t>(c.count++)] = ps;
  }
  return true;
}

void FxPlayer::Prepare() {
  if (!eng::Engine::running()) return;
  // When a copy cannot be made, the rest of that kind is skipped and the loop goes on with the
  // next kind.
  for (size_t k = 0; k < static_cast<size_t>(FxKind::Count); ++k)
    for (Copy& c : Pool(static_cast<FxKind>(k)))
      if (!c.go && !Make(static_cast<FxKind>(k), c)) break;
}

void FxPlayer::Play(FxKind kind, const eng::Vec3& pos, const eng::Vec3& up) {
  if (!eng::Engine::running()) return;
  // A finished copy first, then a slot not made yet, then the copy played longest ago.
  Copy *idle = nullptr, *empty = nullptr, *oldest = nullptr;
  for (Copy& c : Pool(kind)) {
    if (!c.go) {
      if (!empty) empty = &c;
    } else if (!c.Alive()) {
      if (!idle) idle = &c;
    } else if (!oldest || c.played < oldest->played) {
      oldest = &c;
    }
  }
  // With three copies alive, played as 5, 6 and 7, and one slot unmade, the fourth is made; with
  // all four alive, the copy stamped 5 is restarted. If making one fails, this play is dropped.
  Copy* pick = idle ? idle : empty ? empty : oldest;
  if (!pick || (!pick->go && !Make(kind, *pick))) return;
  eng::Transform* t = pick->go->transform();
  t->SetPosition(pos);
  const float len = glm::length(up);
  // An up vector of almost no length has no direction and would divide by nearly zero, so it gives
  // no rotation.
  t->SetRotation(len > 1e-4f ? eng::Quat(eng::Vec3(0, 1, 0), up / len) : eng::Quat(1, 0, 0, 0));
  pick->played = ++_plays;
  for (int i = 0; i < pick->count; ++i)
    if (eng::ParticleSystem* ps = pick->systems[static_cast<size_t>(i)].get()) ps->Play();
}

int FxPlayer::pooled(FxKind kind) {
  int n = 0;
  for (const Copy& c : Pool(kind)) n += c.go ? 1 : 0;
  return n;
}

int FxPlayer::playing(FxKind kind) {
  int n = 0;
  for (const Copy& c : Pool(kind)) n += c.go && c.Alive() ? 1 : 0;
  return n;
}

int FxPlayer::particles(FxKind kind) {
  int n = 0;
  for (const Copy& c : Pool(kind))
    for (int i = 0; i < c.count; ++i)
      if (const eng::ParticleSystem* ps = c.systems[static_cast<size_t>(i)].get()) n += ps->particleCount();
  return n;
}
