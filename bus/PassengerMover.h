#pragma once
// One passenger of a bus level, and the steps over all of them. A passenger waits on its
// station, runs for the bus door when the bus arrives, takes a seat, rides, and gets off at the
// finish; a crash throws it out (a revive brings it back to its seat), a knock throws it out for
// good, and one that misses the bus walks back and goes. The bus runs the shared per-frame step,
// so passengers move only while a bus exists.
#include <vector>

#include "bus/PassengerState.h"
#include "bus/RigidChaser.h"
#include "core/ZellTagger.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class PuppetPassenger;

class PassengerMover : public ZellTagger {
 public:
  PassengerMover();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The per-frame step of every passenger, run by the bus.
  static void GlobalUpdate();
  // Everybody aboard gets off; true when nobody was aboard.
  static bool Unaboard();
  // The first `cnt2Unaboard` aboard get off, those seated nearest the middle of the bus first;
  // −1 means all of them.
  static void Unaboard(int cnt2Unaboard);
  static bool HasPassengerUnaboard();
  // The bus crashed: everybody aboard is thrown out and waits for a revive.
  static void OnExplode();
  // The bus was knocked: one random passenger aboard is thrown out for good.
  static void ShakeOutOnce();
  static void Revive();
  static void CleanRelive();
  static bool HasRevive() { return !_lstWait4Relive.empty(); }
  static void CleanAll();

  // The passenger touched the bus door.
  void OnGetDoor();
  // The bus left the passenger's station; true when the passenger did not make it.
  bool MissingBus();
  // Used up at the park's toll gate.
  void Free2Die();
  // The bus arrived at the passenger's station.
  void CatchBus();

  PassengerState state() const { return _state; }
  int idxSit() const { return _idxSit; }
  const eng::Vec3& posOrignal() const { return _posOrignal; }
  float velocity() const;
  RigidChaser* mover() const { return _mover.get(); }

  static const std::vector<eng::Ref<PassengerMover>>& allPassengers() { return _lstAllPassengers; }
  static const std::vector<eng::Ref<PassengerMover>>& wait4Relive() { return _lstWait4Relive; }

 private:
  static bool IsAboard(const PassengerMover* p);
  void StepOne();
  void UpdateTarget();
  void UpdateSpeed();
  bool FacingRule(eng::Vec3& dir);
  void GetOff();
  void ThrowOut();
  void Relive();
  PuppetPassenger* puppet() const;

  static inline std::vector<eng::Ref<PassengerMover>> _lstAllPassengers;
  static inline std::vector<eng::Ref<PassengerMover>> _lstWait4Relive;
  // Scratch lists kept to reuse their storage.
  static inline std::vector<eng::Ref<PassengerMover>> _lstScratch;

  eng::Ref<RigidChaser> _mover;
  PassengerState _state = PassengerState::FREE;
  int _idxSit = 0;
  eng::Vec3 _posOrignal{0};
};
