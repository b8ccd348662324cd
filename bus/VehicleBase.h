#pragma once
// Traffic: scripted movers placed in a level. Each waits until the player's bus has driven its
// start distance; all of them stop while the bus lies crashed. A knocked vehicle stops being
// traffic: it loses its tag, turns into a free physics body and goes 3 s later.
#include <vector>

#include "core/ZellTagger.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class VehicleBase : public ZellTagger {
 public:
  template <class F>
  static void Reflect(F& f) {
    ZellTagger::Reflect(f);
    f.Add("desireVelocity", &VehicleBase::desireVelocity)
        .Add("tlBegin", &VehicleBase::tlBegin)
        .Add("tlEnd", &VehicleBase::tlEnd)
        .Add("distance2Move", &VehicleBase::distance2Move)
        .Add("_forceCrashed", &VehicleBase::_forceCrashed);
  }

  void Awake() override;
  void Start() override { InitVehicle(); }
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  virtual void InitVehicle() {}
  virtual void Moving() {}

  // Starts every vehicle whose start distance the bus has reached; started ones stay started.
  static void MoveChecking(float curDistance);
  static const std::vector<eng::Ref<VehicleBase>>& allVehicles() { return _lstAllVehicle; }

  void Stop() { desireVelocity = 0; }
  float curVelocity() const { return _curVelocity; }
  bool isMoving() const { return _isMoving; }
  bool isCrashed() const { return _isCrashed; }
  // Knocks the vehicle out.
  void OnCrashed();

  static inline bool freeze = false;

  float desireVelocity = 0;
  eng::Vec3 tlBegin{0};
  eng::Vec3 tlEnd{0};
  float distance2Move = 0;

 protected:
  // Direction in world space of a vector in the parent's local space.
  eng::Vec3 ParentDirection(const eng::Vec3& local) const;
  void FaceLane();

  float _curVelocity = 0;
  bool _isMoving = false;
  bool _isCrashed = false;
  bool _needExplosion = false;
  float _forceCrashed = 10;

 private:
  static inline std::vector<eng::Ref<VehicleBase>> _lstAllVehicle;
};
