// Passengers on the shipped levels, on the virtual clock: the bot stops at stations and they
// board and sit, the bus swells, a crash throws them out as ragdolls, the finish lets them off
// towards the park entrance, and a finish with nobody aboard fails the level.
#include <unistd.h>
#include "tests/scenarios/GameSceneTest.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/BusAutoDriver.h"
#include "app/bot/LevelPlaythrough.h"
#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/BusStation.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/PathRoute.h"
#include "bus/PathVoyager.h"
#include "bus/PuppetPassenger.h"
#include "bus/RouteInfo.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

namespace {

// GAME_FAIL is subscribed before the scene loads, so a failure raised during loading would count
// too. Each test then calls Start(1) itself, directly or through BoardFirstStation.
struct PassengerLevel : GameSceneTest {
  void SetUp() override {
    OpenSave("passengers", 5);
    MsgType::GAME_FAIL += onFail;
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  }
  // The handler captures this fixture, and gtest builds a new fixture for each test, so it has to
  // be unsubscribed before the object goes away.
  void TearDown() override {
    MsgType::GAME_FAIL -= onFail;
    GameSceneTest::TearDown();
  }

  // Reads the stations from the current level's object, so the tests call it only after Start.
  static std::vector<BusStation*> Stations() {
    std::vector<BusStation*> out;
    BusGameManager::inst->objLv()->GetComponentsInChildren(out, true);
    return out;
  }
  static Bus* bus() { return Bus::inst.get(); }

  int fails = 0;
  // Kept as a member so that SetUp and TearDown add and remove the same handler.
  calleeVoid onFail = calleeVoid([this] { ++fails; });
};

}  // namespace

TEST_F(PassengerLevel, TheBotStopsAtEachStationAndEveryPassengerBoards) {
  Start(1);
  const std::vector<BusStation*> stations = Stations();
  ASSERT_EQ(stations.size(), 2u);
  // The list order has to be the order along the road, because each pass waits for station i and
  // then for the bus to leave it.
  for (size_t i = 0; i < stations.size(); ++i) {
    BusStation* st = stations[i];
    ASSERT_EQ(static_cast<int>(st->passengers().size()), st->cntPassengers);
    // Both conditions are needed: the speed is also zero when the bus stands elsewhere, and a
    // current station alone does not show that it has halted.
    ASSERT_TRUE(DriveUntil(40, [&] { return bus()->curStation() == st && car()->curSpeed() == 0; }))
        << "the bus never stood at station " << i << "; it reached " << car()->distance();
    EXPECT_TRUE(bus()->isDoorOpen());
    ASSERT_TRUE(DriveUntil(10, [&] { return bus()->curStation() != st; })) << "the bus never left station " << i;
    // Read once the bus has left, when boarding here is over; 1 means the whole waiting group got
    // on.
    EXPECT_FLOAT_EQ(st->lastBoardRatio(), 1.f) << "station " << i;
    if (i == 0) {
      ASSERT_TRUE(DriveUntil(5, [&] { return CountPassengers(PassengerState::SIT) == 3; }))
          << "the first three never sat";
      for (auto& p : PassengerMover::allPassengers())
        if (p && p->state() == PassengerState::SIT) {
          EXPECT_EQ(p->transform()->parent(), bus()->transform()) << "a seated passenger rides with the bus";
        }
      // Three of the ten seats of the first bus: 0.5 × 3 / 10 once the tween has run.
      EXPECT_NEAR(bus()->expender()->curRatio(), 0.15f, 1e-3f) << "passengers aboard swell the bus";
    }
  }
  // The two states are added because those who boarded last may not have reached a seat yet.
  EXPECT_EQ(CountPassengers(PassengerState::ABOARD) + CountPassengers(PassengerState::SIT), 6);
  EXPECT_EQ(fails, 0);
}

namespace {

// Drives level 1 with the bot until the first station's three passengers sit.
void BoardFirstStation(PassengerLevel& t) {
  // Returns void because ASSERT_TRUE can only be used in a function without a return value.
  t.Start(1);
  ASSERT_TRUE(t.DriveUntil(40, [] { return PassengerLevel::CountPassengers(PassengerState::SIT) == 3; }))
      << "nobody sat; the bus reached " << PassengerLevel::car()->distance();
}

}  // namespace

TEST_F(PassengerLevel, ACrashThrowsTheSeatedPassengersOutAsRagdolls) {
  BoardFirstStation(*this);
  // Waits until the bus is clear of the station and moving faster than 5, so that the crash
  // happens at speed.
  ASSERT_TRUE(DriveUntil(10, [] { return bus()->curStation() == nullptr && car()->curSpeed() > 5; }));
  // A car parked on the road ahead, and the driver holds on.
  driver.Reset();
  // The spot is measured along the route, 15 further than the car's own distance, so it lies on
  // the road even in a bend.
  const RouteInfo ahead = car()->voyager()->route()->GetRouteInfo(car()->distance() + 15);
  eng::GameObject* blocker =
      eng::Instantiate(eng::Templates::Load("Prefabs/TrafficCar"), ahead.position, car()->transform()->rotation());
  blocker->tag = "EnemyCar";
  // The finger stays down until the end of the test; the loop below gives the bus at most 300
  // frames to hit the car.
  eng::Input::FingerDown(0, {270, 480});
  for (int i = 0; i < 5 * 60 && !car()->isCrashed(); ++i) eng::Engine::Tick();
  ASSERT_TRUE(car()->isCrashed()) << "the bus never met the parked car";
  eng::Engine::TickFrames(3);
  std::vector<eng::Ref<PassengerMover>> thrown;
  for (auto& p : PassengerMover::allPassengers())
    if (p && p->state() == PassengerState::EXPLODE) thrown.push_back(p);
  ASSERT_EQ(thrown.size(), 3u) << "every seated passenger is thrown out";
  std::vector<eng::Vec3> before;
  for (auto& p : thrown) {
    EXPECT_EQ(p->transform()->parent(), nullptr) << "a thrown passenger leaves the bus";
    eng::Ragdoll* r = p->gameObject()->GetComponent<PuppetPassenger>()->ragdoll();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->bodyActive());
    EXPECT_EQ(r->mode(), eng::Ragdoll::Mode::Active);
    EXPECT_EQ(r->state(), eng::Ragdoll::State::Dead);
    // Positions are stored in the order of thrown, so before[i] belongs to thrown[i] in the second
    // loop. The ragdoll's first body is measured, not the passenger's own transform.
    before.push_back(r->rigidbodies().front()->transform()->position());
  }
  eng::Engine::TickFrames(30);
  for (size_t i = 0; i < thrown.size(); ++i) {
    eng::Ragdoll* r = thrown[i]->gameObject()->GetComponent<PuppetPassenger>()->ragdoll();
    EXPECT_GT(glm::length(r->rigidbodies().front()->transform()->position() - before[i]), 1.f)
        << "the crash flings the body";
  }
  eng::Input::FingerUp(0, {270, 480});
}

TEST_F(PassengerLevel, TheFinishOpensTheDoorAndEveryoneWalksOffTowardsTheParkEntrance) {
  Start(1);
  ASSERT_TRUE(DriveUntil(60, [] { return CountPassengers(PassengerState::UNBOARD) > 0; }))
      << "nobody got off; the bus reached " << car()->distance();
  EXPECT_TRUE(bus()->isDoorOpen());
  // The wait ends in the first frame that shows anyone getting off, so all six must have changed
  // state by then.
  EXPECT_EQ(CountPassengers(PassengerState::UNBOARD), 6);
  EXPECT_EQ(fails, 0) << "a finish with passengers aboard is no fail";
  // Taken once, so both measurements below refer to the same point.
  const eng::Vec3 ending = bus()->posGetoff();
  const eng::Vec3 entrance = BusGameManager::inst->_tlEnd->transform()->position();
  EXPECT_LT(glm::length(ending - entrance), 15.f) << "they get off towards the park entrance";
  // Distance of the passenger farthest from the getting-off point. Empty references are skipped,
  // and with nobody left the result is 0.
  auto farthest = [&] {
    float far = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p) far = std::max(far, glm::length(p->transform()->position() - ending));
    return far;
  };
  const float start = farthest();
  eng::Engine::TickFrames(4 * 60);
  // Both limits must hold: from a start of 8 they are 4 and 3, so the fixed one decides; from a
  // start of 5 the half, 2.5, does.
  EXPECT_LT(farthest(), start * 0.5f) << "they walk towards the getting-off point";
  EXPECT_LT(farthest(), 3.f);
}

TEST_F(PassengerLevel, ReachingTheFinishWithNobodyAboardFailsTheLevel) {
  Start(1);
  eng::Input::FingerDown(0, {270, 480});  // straight through every station
  // Stops at whichever comes first, a fail or somebody getting off, and after 3600 frames at the
  // latest.
  for (int i = 0; i < 60 * 60 && CountPassengers(PassengerState::UNBOARD) == 0 && fails == 0; ++i) eng::Engine::Tick();
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(CountPassengers(PassengerState::ABOARD) + CountPassengers(PassengerState::SIT) +
                CountPassengers(PassengerState::UNBOARD),
            0);
  for (BusStation* st : Stations()) EXPECT_FLOAT_EQ(st->lastBoardRatio(), 0.f);
  eng::Input::FingerUp(0, {270, 480});
}
