// Cost of the physics step in a busy level and of a crash that throws twenty ragdolls.
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

using namespace eng;

namespace {

GameObject* Box(const Vec3& pos, const Vec3& size, bool trigger) {
  GameObject* g = GameObject::Create("Box");
  g->transform()->SetPosition(pos);
  auto* c = g->AddComponent<BoxCollider>();
  c->SetSize(size);
  c->SetTrigger(trigger);
  return g;
}

class Counter : public Component {
 public:
  int hits = 0;
  void OnTriggerEnter(Collider&) override { ++hits; }
  void OnTriggerExit(Collider&) override { ++hits; }
};

// 200 dynamic bodies tumbling over a floor through 50 triggers; one frame = one physics step.
void BM_PhysicsStep200Bodies50Triggers(benchmark::State& state) {
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  Box({0, -0.5f, 0}, {200, 1, 200}, false);
  for (int i = 0; i < 50; ++i)
    Box({float(i % 10) * 4 - 18, 1, float(i / 10) * 4 - 8}, {3, 2, 3}, true)->AddComponent<Counter>();
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("Ball");
    g->transform()->SetPosition({float(i % 20) * 2 - 19, 1 + float(i / 20) * 1.5f, float(i % 7) * 2 - 7});
    g->AddComponent<SphereCollider>()->SetRadius(0.4f);
    bodies.push_back(g->AddComponent<Rigidbody>());
  }
  Engine::TickFrames(50);  // warm up the contact buffers
  int frame = 0;
  for (auto _ : state) {
    // Keep them moving so nothing falls asleep.
    if (++frame % 25 == 0)
      for (Rigidbody* rb : bodies) rb->AddForce({0, 4, (frame / 25 % 2) ? 3.0f : -3.0f}, ForceMode::VelocityChange);
    Engine::Tick();
  }
  state.counters["objects"] = Physics::objectCount();
  Engine::Shutdown();
}
BENCHMARK(BM_PhysicsStep200Bodies50Triggers)->Unit(benchmark::kMicrosecond);

// Twenty characters are killed, their bodies switched on and blown away from one point, then
// the frame that applies it runs.
void BM_RagdollKillAndExplode20(benchmark::State& state) {
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  Box({0, -0.5f, 0}, {200, 1, 200}, false);
  std::vector<GameObject*> people;
  for (auto _ : state) {
    state.PauseTiming();
    for (GameObject* g : people) DestroyImmediate(g);
    people.clear();
    std::vector<Ragdoll*> ragdolls;
    for (int i = 0; i < 20; ++i) {
      GameObject* g = GameObject::Create("Passenger");
      g->transform()->SetPosition({float(i % 5) * 1.5f, 0, float(i / 5) * 1.5f});
      auto* r = g->AddComponent<Ragdoll>();
      r->SetBodyActive(false);
      ragdolls.push_back(r);
      people.push_back(g);
    }
    Engine::Tick();
    state.ResumeTiming();
    for (Ragdoll* r : ragdolls) {
      r->Kill();
      r->SetBodyActive(true);
      r->SetMode(Ragdoll::Mode::Active);
      r->SetDeadMuscleWeight(0.125f);
      for (Rigidbody* rb : r->rigidbodies()) {
        rb->SetVelocity(Vec3(0));
        rb->AddExplosionForce(60, {3, 0.5f, -2}, 20, 0.5f, ForceMode::Impulse);
      }
    }
    Engine::Tick();
  }
  Engine::Shutdown();
}
BENCHMARK(BM_RagdollKillAndExplode20)->Unit(benchmark::kMicrosecond);

// The crash's aftermath: twenty limp ragdolls tumbling, per physics step.
void BM_Step20LimpRagdolls(benchmark::State& state) {
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  Box({0, -0.5f, 0}, {200, 1, 200}, false);
  for (int i = 0; i < 20; ++i) {
    GameObject* g = GameObject::Create("Passenger");
    g->transform()->SetPosition({float(i % 5) * 1.5f, 0, float(i / 5) * 1.5f});
    auto* r = g->AddComponent<Ragdoll>();
    r->Kill();
    r->SetMode(Ragdoll::Mode::Active);
    for (Rigidbody* rb : r->rigidbodies()) rb->AddExplosionForce(60, {3, 0.5f, -2}, 20, 0.5f, ForceMode::Impulse);
  }
  Engine::Tick();
  for (auto _ : state) Engine::Tick();
  Engine::Shutdown();
}
BENCHMARK(BM_Step20LimpRagdolls)->Unit(benchmark::kMicrosecond)->Iterations(150);

}  // namespace
