// Seats: the nearest free one, carried along by the ride's animation until the ride time has
// passed; when all are taken the newest visitor displaces seat 0; rides without seats still run.
#include <memory>

#include "platform/core/Time.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsUtil.h"
#include "tests/park/ParkTest.h"
#include "tests/support/RecordingAnalytics.h"

namespace {
Tourist* Bare(const eng::Vec3& pos, int money) {
  eng::GameObject* g = eng::GameObject::Create("Visitor");
  g->tag = "Tourist";
  g->transform()->SetPosition(pos);
  Tourist* t = g->AddComponent<Tourist>();
  auto data = std::make_shared<TouristData>();
  data->money = money;
  // Bit 0 is the entrance, so the visitor counts as already inside.
  data->markToured = 1;
  t->Init(data);
  return t;
}
}  // namespace

struct Seating : ParkTest {
  void SetUp() override {
    ParkTest::SetUp();
    // The recorder gets the address of the fixture's own list, which Count reads afterwards.
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&events));
    AnalysticsUtil::Init();
  }
  void TearDown() override {
    ParkTest::TearDown();
    AnalysticsUtil::ResetStatics();
  }
  // Queued, checked and seated on `rides` at once.
  static Tourist* Ride(Rides* rides, const eng::Vec3& from) {
    Tourist* t = Bare(from, 100);
    // The order matters: TourRides sets the ride, CutTicket pays for it and marks the visitor as
    // checked, and EnjoyIn then boards that ride. No tick passes, so neither the queue's lock nor
    // a conductor's pause plays a part.
    t->TourRides(rides);
    t->CutTicket(rides->ticketPrice());
    t->EnjoyIn();
    return t;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (auto& e : events) n += e.first == name;
    return n;
  }
  std::vector<RecordingAnalytics::Event> events;
};

TEST_F(Seating, TheNearestFreeSeatCarriesTheVisitorRoundForTheRideTime) {
  RidesSeator* seator = carousel()->seator();
  eng::Transform* sit2 = Find("Carousel/Ride/Spinner/Sit2");
  const float t0 = eng::Time::time;
  // It starts one unit beside Sit2, which makes seat 2 the nearest.
  Tourist* t = Ride(carousel(), sit2->position() + eng::Vec3(-1, 0, 0));
  EXPECT_EQ(seator->occupant(2), t);
  EXPECT_TRUE(t->isEnjoyRides());
  // One tick puts the visitor on its seat, so `start` is a point on the moving ride and not the
  // spot it boarded from.
  eng::Engine::Tick();
  const eng::Vec3 start = t->transform()->position();
  Play(1);
  EXPECT_LT(glm::distance(t->transform()->position(), sit2->position()), 1e-4f) << "it sits on its seat";
  EXPECT_GT(glm::distance(t->transform()->position(), start), 1.0f) << "and the seat has moved with the spin";
  // One second has been played already, so 6 s more cover the carousel's 6 s ride.
  ASSERT_TRUE(PlayUntil(6, [&] { return !t->isEnjoyRides(); }));
  EXPECT_NEAR(eng::Time::time - t0, carousel()->dur4Enjoy, 2 * DT);
  // The visitor's flag and the seator's record need not change in the same tick, so the seat is
  // looked at one tick later.
  eng::Engine::Tick();
  EXPECT_EQ(seator->occupant(2), nullptr) << "the seat is free again";
}

TEST_F(Seating, AFullRideDisplacesTheOccupantOfSeatZero) {
  RidesSeator* seator = carousel()->seator();
  std::vector<Tourist*> riders;
  // Each rider boards from the position of one seat, so rider i takes seat i and the ride is full.
  for (int i = 0; i < 4; ++i)
    riders.push_back(Ride(carousel(), Find("Carousel/Ride/Spinner/Sit" + std::to_string(i))->position()));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(seator->occupant(i), riders[static_cast<size_t>(i)]);
  // It boards from the entry, not from beside seat 0: with no seat free, distance no longer
  // decides.
  Tourist* late = Ride(carousel(), Find("Carousel/Enter")->position());
  EXPECT_EQ(seator->occupant(0), late);
  EXPECT_FALSE(riders[0]->isEnjoyRides()) << "kicked out";
  EXPECT_TRUE(riders[1]->isEnjoyRides());
  // Displacing a rider is a normal outcome, so none of the failure events may be sent.
  EXPECT_EQ(Count("APPLY_SIT_1") + Count("APPLY_SIT_2") + Count("APPLY_SIT_3"), 0);
}

TEST_F(Seating, WithoutSeatsOrSeatorTheVisitorRidesWhereItStandsAndItIsReported) {
  Tourist* atStall = Ride(stall(), Find("Stall/Enter")->position());
  EXPECT_TRUE(atStall->isEnjoyRides()) << "the stall has no seator: 3 s where it stands";
  EXPECT_EQ(Count("APPLY_SIT_3"), 1);
  carousel()->seator()->_arrSits.clear();
  // Called by hand so that the seator sets itself up again, now with an empty list of seats.
  carousel()->seator()->Awake();
  Tourist* noSeat = Ride(carousel(), Find("Carousel/Enter")->position());
  EXPECT_TRUE(noSeat->isEnjoyRides());
  EXPECT_EQ(Count("APPLY_SIT_1"), 1);
  // A missing visitor has an event of its own, apart from a ride without seats (1) and a ride
  // without a seator (3).
  carousel()->seator()->ApplySit(nullptr);
  EXPECT_EQ(Count("APPLY_SIT_2"), 1);
  // No time has passed since both boarded, so 3.1 s end the stall's 3 s and leave the carousel's
  // ride about half done.
  ASSERT_TRUE(PlayUntil(3.1f, [&] { return !atStall->isEnjoyRides(); }));
  EXPECT_TRUE(noSeat->isEnjoyRides()) << "6 s on the carousel";
}
