#include "platform/physics/PhysicsServer.h"

#include "platform/core/Log.h"
#include "platform/physics/detail/BulletWorld.h"
#include "platform/physics/detail/NullPhysics.h"

namespace eng {

namespace {

PhysicsServer* g_attached = nullptr;
PhysicsBackend g_backend = PhysicsBackend::Bullet;

// Each server is made the first time a run asks for it; a run on the null server makes no Bullet.
PhysicsServer& Server(PhysicsBackend backend) {
  if (backend == PhysicsBackend::None) {
    static detail::NullPhysics none;
    return none;
  }
  static detail::BulletWorld bullet;
  return bullet;
}

}  // namespace

PhysicsServer::PhysicsServer() { ResetSettings(); }

PhysicsServer& PhysicsServer::Get() {
  if (!g_attached) {
    g_attached = &Server(g_backend);
    g_attached->Attach();
    Engine::AddSystem(g_attached, 1000);  // late in each phase: joining mid-phase then runs nobody twice
  }
  return *g_attached;
}

PhysicsServer* PhysicsServer::IfAttached() { return g_attached; }

void PhysicsServer::Use(PhysicsBackend backend) {
  if (g_attached && backend != g_backend) {
    Log::Warning("physics: a server is attached already, so the choice of another is ignored");
    return;
  }
  g_backend = backend;
}

PhysicsBackend PhysicsServer::backend() { return g_backend; }

void PhysicsServer::OnShutdown() {
  Detach();
  ResetSettings();
  if (g_attached == this) g_attached = nullptr;
  g_backend = PhysicsBackend::Bullet;
}

void PhysicsServer::ResetSettings() {
  _gravity = Vec3(0, -9.81f, 0);
  for (auto& m : _layerMasks) m = 0xffffffffu;
  ++_layerRevision;
}

void PhysicsServer::SetLayerCollision(int a, int b, bool collide) {
  a &= 31;
  b &= 31;
  if (collide) {
    _layerMasks[a] |= 1u << b;
    _layerMasks[b] |= 1u << a;
  } else {
    _layerMasks[a] &= ~(1u << b);
    _layerMasks[b] &= ~(1u << a);
  }
  ++_layerRevision;
}

}  // namespace eng
