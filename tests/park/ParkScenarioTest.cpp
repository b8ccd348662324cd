// Visitors walking the fixture park on the navigation mesh with the shipped tree: they queue at the
// entrance, pass the checker one per pause, pay, walk in, choose, queue, ride seated on the moving
// seats, and leave into the camp once nothing left is priced below their money.
#include <map>
#include <set>

#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "tests/park/ParkTest.h"

namespace {
// What one visitor went through, sampled every frame.
struct Trace {
  std::vector<Rides*> rides;                  // each ride chosen, in order
  float seatedFor = 0;                        // seconds spent on a seat of the carousel
  // The start time is -1 while no ride is being timed.
  float carouselFrom = -1, carouselRide = 0;  // the longest carousel ride
  bool seatMoved = false;                     // its position followed a seat that moved
  // -1 marks a visitor that has not left yet, since 0 is a possible amount of money.
  int moneyAtLeave = -1;
  int markAtLeave = 0;
};
}  // namespace

struct ParkScenario : ParkTest {
  void SetUp() override {
    ParkTest::SetUp();
    MsgType::TOURIST_JOIN_PARK += onJoin;
    MsgType::TOURIST_LEAVE_PARK += onLeave;
    gateOf("Entrance")->checker()->OnTicketChecked += onEntranceChecked;
  }
  void TearDown() override {
    // The handlers capture this fixture and the events are static, so a handler left behind would
    // be called after the fixture is gone.
    MsgType::TOURIST_JOIN_PARK -= onJoin;
    MsgType::TOURIST_LEAVE_PARK -= onLeave;
    ParkTest::TearDown();
  }

  // One frame, noting what every visitor does.
  void Step() {
    eng::Engine::Tick();
    RidesSeator* seator = carousel()->seator();
    for (auto& ref : Tourist::lstAllTourists()) {
      Tourist* t = ref.get();
      // A trace outlives its visitor: the tests look it up after the visitor has left the list,
      // using the pointer only as a key.
      Trace& tr = traces[t];
      // A ride is noted when the wish appears or changes, not on every frame it lasts. Carousel,
      // none, carousel gives two entries, which is how the same ride taken twice in a row is seen.
      if (t->ridesDesired() && (tr.rides.empty() || tr.rides.back() != t->ridesDesired() || lastHadNone[t]))
        tr.rides.push_back(t->ridesDesired());
      lastHadNone[t] = !t->ridesDesired();
      // Read once, on the first frame after leaving, because the visitor is gone by the time the
      // test compares the amounts.
      if (t->hasLeavedPark() && tr.moneyAtLeave < 0) {
        tr.moneyAtLeave = t->money();
        tr.markAtLeave = t->markToured();
      }
      for (int i = 0; i < seator->cntSits(); ++i) {
        if (seator->occupant(i) != t) continue;
        const eng::Transform* sit = seator->_arrSits[static_cast<size_t>(i)].get();
        // Holding a seat is not enough: time counts only while the visitor's position matches the
        // seat's.
        if (glm::distance(t->transform()->position(), sit->position()) < 1e-3f) {
          tr.seatedFor += DT;
          if (tr.carouselFrom < 0) tr.carouselFrom = eng::Time::time;
          tr.carouselRide = std::max(tr.carouselRide, eng::Time::time - tr.carouselFrom);
          // A stored zero means that no earlier frame was noted, so the first sample is not taken
          // for a movement.
          if (glm::distance(sit->position(), lastSeatPos[i]) > 1e-3f && lastSeatPos[i] != eng::Vec3(0))
            tr.seatMoved = true;
        }
      }
      if (!t->isEnjoyRides()) tr.carouselFrom = -1;
    }
    // Saved after the visitors are sampled, since the loop above compares each seat with its place
    // one frame earlier.
    for (int i = 0; i < seator->cntSits(); ++i) lastSeatPos[i] = seator->_arrSits[static_cast<size_t>(i)]->position();
  }
  // Goes through Step instead of the fixture's PlayUntil, so that no frame passes without being
  // noted.
  bool RunUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / DT); ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }

  std::map<Tourist*, Trace> traces;
  std::map<Tourist*, bool> lastHadNone;
  // Step indexes this by seat number, so the carousel may have at most eight seats.
  eng::Vec3 lastSeatPos[8] = {};
  int joins = 0, leaves = 0;
  std::vector<float> entranceChecks;
  calleeVoid onJoin = calleeVoid([this] { ++joins; });
  calleeVoid onLeave = calleeVoid([this] { ++leaves; });
  calleeGameObject2Void onEntranceChecked =
      calleeGameObject2Void([this](eng::GameObject*) { entranceChecks.push_back(eng::Time::time); });
};

TEST_F(ParkScenario, VisitorsQueuePayWalkInRideSeatedAndLeaveWithWhatTheyCannotSpendInFixedOrder) {
  manager()->SetEndlessMode(false);
  AllOnDuty();
  // 40: entrance 5, stall 12, carousel 10, 13 left. 27: entrance 5, stall 12, 10 left = the
  // carousel's price, so done. 4: cannot pay the entrance and keeps waiting outside.
  Tourist* rich = MakeTourist(spawn(), 40);
  Tourist* exact = MakeTourist(spawn() + eng::Vec3(1.5f, 0, 0), 27);
  Tourist* poor = MakeTourist(spawn() + eng::Vec3(-1.5f, 0, 0), 4);
  // Leaving alone is not enough: both must also be off the list before the robot's money is read.
  // The one still alive is the visitor who cannot pay.
  ASSERT_TRUE(RunUntil(240, [&] { return leaves == 2 && CntTourists() == 1; }))
      << "joined " << joins << ", left " << leaves << ", alive " << CntTourists();
  RecordProperty("game_seconds", std::to_string(eng::Time::time));
  EXPECT_EQ(joins, 2);
  EXPECT_EQ(traces[rich].rides, (std::vector<Rides*>{entrance(), stall(), carousel()})) << "the last ride first";
  EXPECT_EQ(traces[exact].rides, (std::vector<Rides*>{entrance(), stall()}));
  EXPECT_EQ(traces[rich].moneyAtLeave, 13);
  EXPECT_EQ(traces[exact].moneyAtLeave, 10) << "money equal to the only price left is not spent";
  // 13 from the first visitor and 10 from the second.
  EXPECT_EQ(BusParkModel::inst()->moneyInRobot(), 23) << "what they had left went to the robot at the camp";
  EXPECT_TRUE(traces[rich].seatMoved) << "the carousel's seat carried it round";
  EXPECT_NEAR(traces[rich].carouselRide, carousel()->dur4Enjoy, 0.1f);
  // Two tickets at 5; the carousel below sold one at 10.
  EXPECT_EQ(hubOf("Entrance")->totalMoneyValue(), 10);
  EXPECT_EQ(hubOf("Stall")->totalMoneyValue(), 20) << "12 a ticket, 10 of it as notes";
  EXPECT_EQ(hubOf("Carousel")->totalMoneyValue(), 10);
  EXPECT_FALSE(poor->hasEnterPark());
  EXPECT_LT(glm::distance(poor->transform()->position(), Find("Centres/GateWaiting")->position()),
            RidesManager::RADIUS_GATE_WAITING + 1)
      << "it waits in front of the entrance";
  // The visitor with 4 never gets checked, so two times are expected, and both must exist before
  // they are compared.
  ASSERT_EQ(entranceChecks.size(), 2u);
  EXPECT_GE(entranceChecks[1] - entranceChecks[0], gateOf("Entrance")->checker()->_secCooldown - 1e-3f);
}

TEST_F(ParkScenario, InEndlessModeVisitorsChooseAtRandomRepeatRidesAndStillLeave) {
  manager()->SetEndlessMode(true);
  AllOnDuty();
  std::vector<Tourist*> group;
  // Places them 1.2 apart in a row from -3 to 3 around the spawn point.
  for (int i = 0; i < 6; ++i) group.push_back(MakeTourist(spawn() + eng::Vec3(1.2f * i - 3, 0, 0), 60));
  ASSERT_TRUE(RunUntil(400, [&] { return CntTourists() == 0; })) << "left " << leaves << " of 6";
  EXPECT_EQ(joins, 6);
  int robot = 0;
  bool repeated = false;
  for (Tourist* t : group) {
    const Trace& tr = traces[t];
    ASSERT_FALSE(tr.rides.empty());
    EXPECT_EQ(tr.rides.front(), entrance());
    int spent = 0;
    std::set<Rides*> once;
    for (Rides* r : tr.rides) {
      // Each recorded choice is taken as one ticket paid. Entrance 5, stall 12 three times and
      // carousel 10 make 51, which leaves 9, below both remaining prices.
      spent += r->ticketPrice();
      repeated |= !once.insert(r).second;
    }
    EXPECT_EQ(tr.moneyAtLeave, 60 - spent);
    EXPECT_TRUE(manager()->HasTourAllAvaiableRides(tr.markAtLeave, tr.moneyAtLeave))
        << "it left with nothing left to do";
    robot += tr.moneyAtLeave;
  }
  // One round of everything costs 27 and leaves 33, more than either ride's price, so with 60 a
  // visitor has to repeat before it is done.
  EXPECT_TRUE(repeated) << "a ride already done may be chosen again";
  EXPECT_EQ(BusParkModel::inst()->moneyInRobot(), robot);
}
