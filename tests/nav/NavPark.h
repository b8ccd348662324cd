#pragma once
// A park-sized yard for benchmarks and the allocation check: 120 × 120 of ground with 60
// obstacles — six fenced rides (four fences each, a gap in the front one), twelve money-hub
// bases and twenty-four pieces of turned scenery — laid out from a fixed seed.
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"

namespace navpark {

inline constexpr float kHalf = 60;

inline eng::GameObject* Block(const eng::Vec3& centre, const eng::Vec3& size, float yaw) {
  eng::GameObject* g = eng::GameObject::Create("Obstacle");
  g->transform()->SetPosition(centre + eng::Vec3(0, size.y * 0.5f, 0));
  g->transform()->SetEulerAngles({0, yaw, 0});
  g->AddComponent<eng::BoxCollider>()->SetSize(size);
  g->AddComponent<eng::NavObstacle>();
  return g;
}

// Builds the yard; returns the number of obstacles.
inline int Build(uint64_t seed = 11) {
  eng::Random::Seed(seed);
  eng::GameObject* ground = eng::GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<eng::BoxCollider>()->SetSize({2 * kHalf, 1, 2 * kHalf});
  ground->AddComponent<eng::NavSurface>();
  int n = 0;
  for (int r = 0; r < 6; ++r) {  // rides: 14 × 10 pens in two rows, the gate facing the middle
    const float x = -40 + (r % 3) * 40.0f, z = r < 3 ? -30.0f : 30.0f, front = r < 3 ? 5.0f : -5.0f;
    Block({x - 7, 0, z}, {0.3f, 1.2f, 10}, 0);
    Block({x + 7, 0, z}, {0.3f, 1.2f, 10}, 0);
    Block({x, 0, z - front}, {14, 1.2f, 0.3f}, 0);
    Block({x - 4.5f, 0, z + front}, {5, 1.2f, 0.3f}, 0);  // the front fence, a 4-wide gate at its right
    n += 4;
  }
  for (int i = 0; i < 12; ++i, ++n) Block({-44 + i * 8.0f, 0, (i % 2) ? 12.0f : -12.0f}, {1.5f, 0.4f, 1.5f}, 0);
  for (int i = 0; i < 24; ++i, ++n) {
    const eng::Vec3 at(eng::Random::Range(-55.0f, 55.0f), 0, eng::Random::Range(-8.0f, 8.0f) + (i % 2 ? 48 : -48));
    Block(at, {eng::Random::Range(0.5f, 3.0f), 1, eng::Random::Range(0.5f, 2.0f)}, eng::Random::Range(0.0f, 180.0f));
  }
  return n;
}

// A random point of the mesh.
inline eng::Vec3 RandomPoint() {
  for (;;) {
    const eng::Vec3 p(eng::Random::Range(-kHalf, kHalf), 0, eng::Random::Range(-kHalf, kHalf));
    eng::Vec3 hit;
    if (eng::Navigation::SamplePosition(p, 1, hit)) return hit;
  }
}

// `count` walkers at random points, each heading for another.
inline std::vector<eng::NavAgent*> Walkers(int count) {
  std::vector<eng::NavAgent*> out;
  for (int i = 0; i < count; ++i) {
    eng::GameObject* g = eng::GameObject::Create("Walker");
    g->transform()->SetPosition(RandomPoint());
    auto* a = g->AddComponent<eng::NavAgent>();
    a->SetSpeed(eng::Random::Range(2.5f, 4.0f));
    a->SetDestination(RandomPoint());
    out.push_back(a);
  }
  return out;
}

// Walkers that arrived head for a new point (a park where people keep walking).
inline void Retarget(const std::vector<eng::NavAgent*>& walkers) {
  for (eng::NavAgent* a : walkers)
    if (a->reachedDestination()) a->SetDestination(RandomPoint());
}

}  // namespace navpark
