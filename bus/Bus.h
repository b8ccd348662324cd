#pragma once
// The player's bus as a body that carries people: its seats, its door, what it does when it
// stands at a station, when it is knocked, when it crashes and when it reaches the finish.
#include <vector>

#include "bus/BusExpendablePart.h"
#include "bus/IVictim.h"
#include "bus/RectSlotArea.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class BusDoor;
class BusStation;
class HitShaker;

class Bus : public eng::Component, public IVictim {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_conductor", &Bus::_conductor)
        .Add("_door", &Bus::_door)
        .Add("_tlGetIn", &Bus::_tlGetIn)
        .Add("_collider", &Bus::_collider)
        .Add("_arrParts", &Bus::_arrParts)
        .Add("_busExpender", &Bus::_busExpender)
        .Add("_anmDoor", &Bus::_anmDoor)
        .Add("posEnding", &Bus::posEnding);
  }

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  eng::Vec3 posDoor() const;
  eng::Vec3 posGetoff() const { return posEnding; }
  eng::Vec3 FetchSitPos(int idx) const;
  // The next free seat index, counted as taken.
  int ApplySit();
  // A revived passenger keeps its old seat index; the seat is held so nobody else boards onto it.
  void TakeSit(int idx);
  void OneAboard();
  void OneUnaboard();
  void OpenTheDoor(bool open);
  void EnterStation(BusStation* station);
  void ExitStation(BusStation* station);
  // The finish: stop, open the door and let everybody off; nobody aboard loses the level.
  void UnloadAll();
  void OnCrashed() override;
  // The crashed bus made whole again, as it was built: collision on, door shut, no station, seats
  // free, no swelling or shake, the money stacks back inside.
  void Recover() override;
  // A non-fatal knock: shake, and one passenger is thrown out.
  void OnHitEnemy();

  BusStation* curStation() const;
  RectSlotArea* conductor() const { return _conductor.get(); }
  BusExpendablePart* expender() const { return _busExpender.get(); }
  bool isDoorOpen() const { return _doorOpen; }
  bool needExplode() const { return _needExplode; }

  static inline eng::Ref<Bus> inst;

  eng::Vec3 posEnding{0};
  // Authored parts of the bus template.
  eng::Ref<RectSlotArea> _conductor;
  eng::Ref<BusDoor> _door;
  eng::Ref<eng::GameObject> _tlGetIn;
  eng::Ref<eng::GameObject> _collider;
  std::vector<eng::Ref<eng::GameObject>> _arrParts;
  eng::Ref<BusExpendablePart> _busExpender;
  eng::Ref<eng::Animator> _anmDoor;

 private:
  void OnPassengerEnter(eng::GameObject* obj);
  void FlingParts();

  eng::Ref<BusStation> _curStation;
  bool _needExplode = false;
  bool _doorOpen = false;
};
