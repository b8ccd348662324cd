#pragma once
// The player's vehicle: holding a finger speeds it up along the level's road, lifting it coasts to
// a stop; the road decides position and heading. Owns the reaction to traffic (crash, or a knock
// while invincible) and the recovery 3 s after a crash.
#include <vector>

#include "bus/EngineNote.h"
#include "bus/PathVoyager.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class IVictim;
class TurnWheel;

class ExpressCar : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_tlEmoji", &ExpressCar::_tlEmoji)
        .Add("_voyager", &ExpressCar::_voyager)
        .Add("_desiredSpeed", &ExpressCar::_desiredSpeed)
        .Add("_extraSpeedMulti", &ExpressCar::_extraSpeedMulti)
        .Add("_acceleration", &ExpressCar::_acceleration)
        .Add("_arrObjVictim", &ExpressCar::_arrObjVictim)
        .Add("_wheelTurning", &ExpressCar::_wheelTurning);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter(eng::Collider& other) override;

  void EnterRoad(PathRoute* route);
  void Teleport(float distance);
  void Brake() { _curSpeed = 0; }
  void AutoPilot(float speed);
  void ManualPilot() { _autoMode = false; }
  void UpdateMultiSpeed(float value) { _extraSpeedMulti = value; }

  float curSpeed() const { return _curSpeed; }
  float acceleration() const { return _acceleration; }
  float topSpeed() const { return _desiredSpeed * (_extraSpeedMulti + 1); }
  float distance() const;
  float roadLength() const;
  bool isCrashed() const { return _isCrashed; }
  // Seconds to the rebuild after a crash; negative when none is due.
  float recoverLeft() const { return _recoverLeft; }
  // A bus put in place of a crashed one waits out the same crash window and is then rebuilt
  // behind the crash, so the traffic frozen by the crash moves again.
  void TakeOverRecovery(float seconds);
  // The vehicle as its template builds it, where it stands: speed 0, no buff, not invincible,
  // manual driving, the end not reported, and every victim of the crash recovered. The crash
  // recovery refits the vehicle instead of building another.
  void Refit();
  bool isTerminus() const { return _isTerminus; }
  PathVoyager* voyager() const { return _voyager.get(); }
  // "path_stage" of a crash at this share of the road: tens of percent, halves to even.
  static int PathStage(float distance, float length);

  static inline eng::Ref<ExpressCar> inst;
  // The HUD above shows the share of the road driven (not clamped); it sets this when its
  // library loads.
  static inline void (*onProgress)(float share) = nullptr;

  bool isInvincible = false;

 private:
  void OnPosUpdate();
  void OnTerminusEnd();
  void OnCarCrash();
  void Recover();
  void UpdateCrashPoint(eng::Collider& other, bool atBus);

  eng::Ref<eng::GameObject> _tlEmoji;
  eng::Ref<PathVoyager> _voyager;
  float _desiredSpeed = 20;
  float _extraSpeedMulti = 0;
  float _acceleration = 10;
  float _curSpeed = 0;
  std::vector<eng::Ref<eng::GameObject>> _arrObjVictim;
  std::vector<eng::Ref<eng::Component>> _arrVictims;
  eng::Ref<TurnWheel> _wheelTurning;
  bool _autoMode = false;
  bool _isTerminus = false;
  bool _isCrashed = false;
  EngineNote _engine;
  float _recoverLeft = -1;  // seconds to the rebuild after a crash; negative when none is due
};
