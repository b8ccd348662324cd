#pragma once
// A small park built in code on the virtual clock (60 frames a second): walkable ground, fences,
// walkers. `PlayUntil` runs frames until a condition holds, with a per-frame probe for checks
// that must hold all the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"

struct NavFixture : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60.0f;
  void SetUp() override { eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame)); }
  void TearDown() override { eng::Engine::Shutdown(); }

  // Flat ground whose top is at y = 0, centred on `centre`.
  static eng::GameObject* Ground(float sizeX, float sizeZ, const eng::Vec3& centre = eng::Vec3(0)) {
    eng::GameObject* g = eng::GameObject::Create("Ground");
    g->transform()->SetPosition(centre + eng::Vec3(0, -0.5f, 0));
    g->AddComponent<eng::BoxCollider>()->SetSize({sizeX, 1, sizeZ});
    g->AddComponent<eng::NavSurface>();
    return g;
  }
  // A fence standing on the ground: a box collider of `size` centred at (x, z).
  static eng::GameObject* Fence(const std::string& name, float x, float z, const eng::Vec3& size) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->transform()->SetPosition({x, size.y * 0.5f, z});
    g->AddComponent<eng::BoxCollider>()->SetSize(size);
    g->AddComponent<eng::NavObstacle>();
    return g;
  }
  static eng::NavAgent* Walker(const eng::Vec3& at, float speed = 3.5f) {
    eng::GameObject* g = eng::GameObject::Create("Walker");
    g->transform()->SetPosition(at);
    auto* a = g->AddComponent<eng::NavAgent>();
    a->SetSpeed(speed);
    return a;
  }

  // Ticks until `done` holds; false when `seconds` of game time passed first. `probe` runs after
  // every frame.
  static bool PlayUntil(float seconds, const std::function<bool()>& done,
                        const std::function<void()>& probe = nullptr) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      eng::Engine::Tick();
      if (probe) probe();
      if (done()) return true;
    }
    return false;
  }
  static void Play(float seconds) {
    PlayUntil(seconds, [] { return false; });
  }

  static float Flat(const eng::Vec3& a, const eng::Vec3& b) { return glm::length(eng::Vec2(a.x - b.x, a.z - b.z)); }
  static eng::Vec3 Pos(const eng::NavAgent* a) { return a->transform()->position(); }
};
