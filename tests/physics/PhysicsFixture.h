#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

// Records the trigger and collision events its object receives, as "enter:<other tag>".
class EventProbe : public eng::Component {
 public:
  std::vector<std::string> triggers, collisions;
  void OnTriggerEnter(eng::Collider& other) override { triggers.push_back("enter:" + other.tag()); }
  void OnTriggerExit(eng::Collider& other) override { triggers.push_back("exit:" + other.tag()); }
  void OnCollisionEnter(const eng::Collision& c) override { collisions.push_back("enter:" + c.gameObject->tag); }
  void OnCollisionExit(const eng::Collision& c) override { collisions.push_back("exit:" + c.gameObject->tag); }
};

// Frames of exactly one physics step each, so "the first step" is "the next frame".
struct PhysicsFixture : ::testing::Test {
  void SetUp() override { eng::Engine::Init(std::make_unique<eng::VirtualClock>(0.02)); }
  void TearDown() override { eng::Engine::Shutdown(); }

  // Runs frames until `done` holds or `frames` pass; true when it held.
  static bool TickUntil(int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames; ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  static eng::GameObject* Box(const std::string& name, const eng::Vec3& pos, const eng::Vec3& size,
                              bool trigger = false) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->transform()->SetPosition(pos);
    auto* c = g->AddComponent<eng::BoxCollider>();
    c->SetSize(size);
    c->SetTrigger(trigger);
    return g;
  }
  static eng::Rigidbody* Dynamic(eng::GameObject* g, float mass = 1) {
    auto* rb = g->AddComponent<eng::Rigidbody>();
    rb->SetMass(mass);
    return rb;
  }
  static eng::Rigidbody* Kinematic(eng::GameObject* g) {
    auto* rb = g->AddComponent<eng::Rigidbody>();
    rb->SetKinematic(true);
    return rb;
  }
  static eng::GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
};
