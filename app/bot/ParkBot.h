#pragma once
// The park half of the bot: it walks the avatar with the on-screen joystick (a finger dragged as a
// player drags it) along the navigation mesh to money hubs, to the robot, to the gate's seat while
// no conductor works there, to the cheapest unlocker it can pay into, and to the bus stop when the
// park has emptied or its stay is over. It answers the park's windows through their buttons.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

class UITapper;
namespace eng {
class GameObject;
}

class ParkBot {
 public:
  explicit ParkBot(float staySeconds) : _staySeconds(staySeconds) {}
  ~ParkBot();
  ParkBot(const ParkBot&) = delete;
  ParkBot& operator=(const ParkBot&) = delete;
  // One frame in the park.
  void Step(UITapper& tap);
  // The game went back to the bus: the stay's report line (empty when no stay was under way).
  std::string LeftPark();

  // Totals over every stay; the money collected counts the stay under way too.
  int collected() const { return _collected + (_inStay ? _stayCollected : 0); }
  int invested() const { return _invested; }
  int unlocked() const { return _unlocked; }
  int stays() const { return _stays; }

  enum class Goal { NONE, HUB, ROBOT, GATE_SEAT, UNLOCKER, GUIDE, BUS_STOP };
  Goal goal() const { return _goal; }

 private:
  void BeginStay();
  std::string EndStay();
  bool AnswerWindows(UITapper& tap);
  void Choose();
  bool ChooseHub();
  bool ChooseRobot();
  bool ChooseGateSeat();
  bool ChooseUnlocker(bool inFull);
  bool ChooseGuide();
  bool ChooseBusStop();
  bool ChooseWork();
  void SetGoal(Goal goal, eng::GameObject* target, const eng::Vec3& pos);
  void WatchProgress();
  eng::Vec3 AroundStaffSpots(eng::Vec3 dir) const;
  bool Banned(const eng::GameObject* target) const;
  void Walk();
  void Steer(const eng::Vec3& dir);
  static eng::Vec2 FreeGround();
  void Replan();
  void LiftFinger();
  void PressBack();
  void OnMoneyChange(int delta);

  float _staySeconds;
  bool _inStay = false;
  float _stayTime = 0;
  float _sinceChoice = 0;
  float _atGoalTime = 0;
  Goal _goal = Goal::NONE;
  eng::Ref<eng::GameObject> _target;
  eng::Vec3 _goalPos{0};
  std::vector<eng::Vec3> _path;
  size_t _corner = 0;
  bool _detoured = false;  // the last step went round a staff spot
  eng::Vec3 _lastProgressPos{0};
  float _stuckFor = 0;
  eng::Vec3 _lastDir{0, 0, 1};  // where the last step of a walk went
  eng::Vec3 _sidestepDir{0};
  float _sidestepLeft = 0;
  int _sidesteps = 0;
  struct Ban {
    eng::Ref<eng::GameObject> target;
    float until;
  };
  std::vector<Ban> _banned;
  std::string _windowUuid;  // the window being answered
  float _windowTime = 0;
  bool _fingerDown = false;
  eng::Vec2 _base{0};

  int _collected = 0, _invested = 0, _unlocked = 0, _stays = 0;
  int _stayCollected = 0, _stayInvested = 0, _stayUnlockedFrom = 0;
  int _moneyAtStart = 0;
};
