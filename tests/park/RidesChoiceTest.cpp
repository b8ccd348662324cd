// Where visitors go: the entrance for those outside, rides for those inside in either mode, and
// when a visitor has nothing left to do.
#include <set>

#include "tests/park/ParkTest.h"

namespace {
// A visitor without legs or tree: just the state the rides manager reads.
Tourist* Bare(int money, int mark = 0) {
  eng::GameObject* g = eng::GameObject::Create("Visitor");
  g->tag = "Tourist";
  Tourist* t = g->AddComponent<Tourist>();
  auto data = std::make_shared<TouristData>();
  data->money = money;
  // One bit for each ride: bit 0 the entrance, bit 1 the carousel, bit 2 the stall. So 0 is a
  // visitor still outside and 0b001 one inside with no ride done.
  data->markToured = mark;
  t->Init(data);
  return t;
}
}  // namespace

using RidesChoice = ParkTest;

TEST_F(RidesChoice, OutsideOnlyTheEntranceAndOnlyWhenAffordableShownAndFree) {
  Tourist* poor = Bare(4);
  EXPECT_EQ(manager()->Apply(poor), nullptr) << "below the entrance price it keeps waiting outside";
  // Exactly the price, 5, is enough to be sent to the entrance.
  Tourist* t = Bare(5);
  EXPECT_EQ(manager()->Apply(t), entrance());
  t->TourRides(entrance());
  EXPECT_EQ(t->queue(), gateOf("Entrance")->queue());
  EXPECT_EQ(manager()->Apply(Bare(50)), nullptr) << "the queue is locked for 1-3 s after a newcomer";
  // Past the longest lock of 3 s. The first visitor is still queued, so people in the queue do not
  // keep it closed as long as a place is free.
  Play(3.1f);
  EXPECT_EQ(manager()->Apply(Bare(50)), entrance());
  entrance()->gameObject()->SetActive(false);
  EXPECT_EQ(manager()->Apply(Bare(50)), nullptr);
}

TEST_F(RidesChoice, FixedOrderTriesTheLastRideFirstAndEachOnce) {
  manager()->SetEndlessMode(false);
  // Only the entrance is done, so both rides are open and the order alone decides for the stall.
  Tourist* t = Bare(100, 0b001);
  EXPECT_EQ(manager()->Apply(t), stall());
  Tourist* done = Bare(100, 0b101);
  EXPECT_EQ(manager()->Apply(done), carousel());
  EXPECT_EQ(manager()->Apply(Bare(100, 0b111)), nullptr);
  EXPECT_EQ(manager()->Apply(Bare(11, 0b001)), carousel()) << "the stall costs 12";
}

TEST_F(RidesChoice, EndlessModeShufflesAndMayRepeatRidesAlreadyDone) {
  manager()->SetEndlessMode(true);
  std::set<Rides*> seen;
  // All three bits are set, so getting a ride at all shows that this mode ignores them. Forty
  // draws make it very unlikely to miss one of two rides, and a null or the entrance would show up
  // as an extra element of the set.
  for (int i = 0; i < 40; ++i) seen.insert(manager()->Apply(Bare(100, 0b111)));
  EXPECT_EQ(seen, (std::set<Rides*>{carousel(), stall()}));
  EXPECT_EQ(manager()->Apply(Bare(11, 0b111)), carousel());
  // 9 is below both prices, 10 and 12, so there is nothing to repeat.
  EXPECT_EQ(manager()->Apply(Bare(9, 0b001)), nullptr);
}

TEST_F(RidesChoice, ARideWithABusyQueueOrHiddenIsNotChosen) {
  manager()->SetEndlessMode(false);
  Bare(100, 1)->TourRides(stall());  // locks the stall's queue for 1-3 s
  EXPECT_EQ(manager()->Apply(Bare(100, 1)), carousel());
  // No time has been played, so the stall's lock still holds and hiding the carousel takes away
  // the last choice.
  carousel()->gameObject()->SetActive(false);
  EXPECT_EQ(manager()->Apply(Bare(100, 1)), nullptr);
}

// Strictly below: a visitor whose money equals the price of the only ride left is done.
TEST_F(RidesChoice, NothingLeftMeansNoShownRideNotDonePricedBelowTheMoney) {
  struct Case {
    int mark;
    int money;
    bool done;
    const char* why;
  };
  // 0b011 leaves only the stall at 12 and 0b101 only the carousel at 10; the rows for each put the
  // money on both sides of that price.
  const Case cases[] = {
      {0b001, 100, false, "both rides left"},  {0b011, 13, false, "the stall (12) is below 13"},
      {0b011, 12, true, "12 is not below 12"}, {0b101, 10, true, "the carousel costs 10"},
      {0b101, 11, false, "10 is below 11"},    {0b111, 1000, true, "all done"},
  };
  for (const Case& c : cases) EXPECT_EQ(manager()->HasTourAllAvaiableRides(c.mark, c.money), c.done) << c.why;
  // The two questions differ when money equals price: Apply accepts 12 for a ride at 12, while the
  // check for being done wants a price below the money.
  Tourist* t = Bare(12, 0b011);
  EXPECT_EQ(manager()->Apply(t), stall()) << "it may still choose the ride it can just pay";
  EXPECT_TRUE(t->hasTourAll());
  EXPECT_TRUE(Bare(0, Tourist::TOUR_ALL_MARK)->hasTourAll()) << "all six bits need no rides manager";
}

TEST_F(RidesChoice, AShownRideInsideAHiddenParentStillKeepsVisitorsFromBeingDone) {
  eng::GameObject* holder = eng::GameObject::Create("Slot", park->transform());
  stall()->transform()->SetParent(holder->transform());
  // The stall's own active flag stays on; only its parent is off. The check for being done goes by
  // the ride's own flag, whereas Apply needs it visible in the scene, so such a visitor is given
  // no ride and is not done either.
  holder->SetActive(false);
  EXPECT_FALSE(manager()->HasTourAllAvaiableRides(0b011, 100));
  EXPECT_EQ(manager()->Apply(Bare(100, 0b011)), nullptr) << "not choosable though";
}

TEST_F(RidesChoice, WaitingSpotsOutsideInsideAndAtTheGatheringPoint) {
  const eng::Vec3 gateCentre = Find("Centres/GateWaiting")->position();
  const eng::Vec3 parkCentre = Find("Centres/ParkCenter")->position();
  // The spot varies within a circle, so it is sampled several times; the small addend allows for
  // rounding at the rim.
  for (int i = 0; i < 20; ++i) {
    const eng::Vec3 out = manager()->ApplyWaitingPos(Bare(5));
    EXPECT_EQ(out.y, 0);
    EXPECT_LE(glm::distance(out, gateCentre), RidesManager::RADIUS_GATE_WAITING + 1e-4f);
    const eng::Vec3 in = manager()->ApplyWaitingPos(Bare(100, 1));
    EXPECT_LE(glm::distance(in, parkCentre), RidesManager::RADIUS_PARK_WAITING + 1e-4f);
  }
  // Money 3 is below both ride prices, so this visitor inside the park is done and gets the one
  // fixed gathering point instead of a spot in a circle.
  EXPECT_EQ(manager()->ApplyWaitingPos(Bare(3, 1)), Find("Centres/Gathering")->position());
  EXPECT_EQ(manager()->posExitInGate(), Find("Centres/ExitInGate")->position());
  EXPECT_EQ(manager()->tfPlayerBrith(), Find("Centres/PlayerBirth"));
}
