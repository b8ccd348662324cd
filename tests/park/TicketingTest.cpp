// Checking tickets: a visitor standing in the checker of the gate it queued for pays once the
// conductor's pause is over; one visitor per pause; whole notes of the price land in the hub.
#include "platform/physics/CapsuleCollider.h"
#include "tests/park/ParkTest.h"

namespace {
// A visitor without legs or tree, with the template's trigger, standing at `pos`.
Tourist* Bare(const eng::Vec3& pos, int money) {
  eng::GameObject* g = eng::GameObject::Create("Visitor");
  g->tag = "Tourist";
  g->transform()->SetPosition(pos);
  auto* capsule = g->AddComponent<eng::CapsuleCollider>();
  capsule->SetTrigger(true);
  Tourist* t = g->AddComponent<Tourist>();
  auto data = std::make_shared<TouristData>();
  // The mark is left alone: checking does not ask whether the visitor has been through the
  // entrance, so a test can queue it for the stall directly.
  data->money = money;
  t->Init(data);
  return t;
}
}  // namespace

struct Ticketing : ParkTest {
  eng::Vec3 checkerOf(const std::string& rides) const { return gateOf(rides)->checker()->transform()->position(); }
  // Queued for `rides` and standing in its checker.
  Tourist* AtChecker(const std::string& rides, Rides* r, int money) {
    // It stands in the volume before it wants the gate, and both are done before the next tick.
    Tourist* t = Bare(checkerOf(rides), money);
    t->TourRides(r);
    return t;
  }
};

TEST_F(Ticketing, TheCheckerIsClosedUntilAConductorSitsAndThenPausesFirst) {
  Tourist* t = AtChecker("Entrance", entrance(), 30);
  // 2 s are longer than a pause of about one second, so only the missing conductor can hold the
  // visitor up.
  Play(2);
  EXPECT_FALSE(t->hasTicketChecked) << "no conductor on duty";
  OnDuty("Entrance");
  TicketChecker* checker = gateOf("Entrance")->checker();
  EXPECT_FALSE(checker->closed());
  EXPECT_TRUE(checker->isCooling()) << "the first pause starts when the conductor sits";
  // 0.9 s and then up to 0.3 s more bracket a pause of about one second.
  Play(0.9f);
  EXPECT_FALSE(t->hasTicketChecked);
  ASSERT_TRUE(PlayUntil(0.3f, [&] { return t->hasTicketChecked; }));
  EXPECT_EQ(t->money(), 25);
  // Checking undoes the queueing on both sides: the visitor forgets its queue and gate, and the
  // queue frees the place.
  EXPECT_EQ(t->queue(), nullptr);
  EXPECT_FALSE(t->isDesiredGate(gateOf("Entrance")));
  EXPECT_EQ(gateOf("Entrance")->queue()->cntHolders(), 0);
}

TEST_F(Ticketing, OneVisitorPassesPerPause) {
  Tourist* a = AtChecker("Entrance", entrance(), 30);
  // No conductor sits yet, so the first visitor is still unchecked when the second one joins.
  Play(3.1f);  // past the queue's lock
  Tourist* b = AtChecker("Entrance", entrance(), 30);
  // Makes sure that the second visitor really wants this gate; otherwise it would be ignored and
  // the count below would prove nothing.
  ASSERT_TRUE(b->isDesiredGate(gateOf("Entrance")));
  OnDuty("Entrance");
  int first = 0;
  // `first` keeps the count from the tick in which somebody first passes, where PlayUntil stops. A
  // 2 would mean that one pause let both through.
  ASSERT_TRUE(PlayUntil(1.5f, [&] { return (first = int(a->hasTicketChecked) + int(b->hasTicketChecked)) > 0; }));
  EXPECT_EQ(first, 1);
  Play(0.9f);
  EXPECT_EQ(int(a->hasTicketChecked) + int(b->hasTicketChecked), 1) << "still inside the pause";
  ASSERT_TRUE(PlayUntil(0.3f, [&] { return a->hasTicketChecked && b->hasTicketChecked; }));
}

TEST_F(Ticketing, AVisitorAtAGateItDidNotQueueForIsIgnored) {
  OnDuty("Entrance");
  Tourist* t = Bare(checkerOf("Entrance"), 30);
  // It wants the carousel while standing in the entrance's checker.
  t->TourRides(carousel());
  // Long enough for the conductor's first pause to run out, so a pause seen afterwards could only
  // have been started by this visitor.
  Play(2.5f);
  EXPECT_FALSE(t->hasTicketChecked);
  EXPECT_EQ(t->money(), 30);
  EXPECT_FALSE(gateOf("Entrance")->checker()->isCooling()) << "an ignored visitor starts no pause";
}

// It entered the volume before it wanted this gate: no new entry is coming, yet it is checked.
TEST_F(Ticketing, AVisitorAlreadyInTheCheckerWhenItPicksThisGateIsChecked) {
  OnDuty("Entrance");
  Tourist* t = Bare(checkerOf("Entrance"), 30);
  t->TourRides(carousel());
  Play(2.5f);
  ASSERT_FALSE(t->hasTicketChecked);
  // Only the wish changes; the visitor does not move, so the checker has to look again at those
  // already inside its volume.
  t->TourRides(entrance());
  // The checker is not pausing at this point, so half a second, less than one pause, has to be
  // enough.
  ASSERT_TRUE(PlayUntil(0.5f, [&] { return t->hasTicketChecked; }));
  EXPECT_EQ(t->money(), 25);
  EXPECT_TRUE(gateOf("Entrance")->checker()->isCooling());
}

TEST_F(Ticketing, WholeNotesOfThePriceLandInTheHubTheRemainderIsNot) {
  AllOnDuty();
  Tourist* atEntrance = AtChecker("Entrance", entrance(), 30);
  Tourist* atStall = AtChecker("Stall", stall(), 30);
  // Each gate has its own checker and pause, so both visitors can pass within the same 2 s.
  ASSERT_TRUE(PlayUntil(2, [&] { return atEntrance->hasTicketChecked && atStall->hasTicketChecked; }));
  EXPECT_EQ(atStall->money(), 18) << "12 taken";
  // A note is worth 5: a price of 12 gives 12 / 5 = 2 notes, or 10. The visitor still pays the
  // full 12, and the remaining 2 reach no hub.
  EXPECT_EQ(hubOf("Stall")->cntCurMoney(), 2);
  EXPECT_EQ(hubOf("Stall")->totalMoneyValue(), 10);
  EXPECT_EQ(BusParkModel::inst()->GetMoneyInHub(hubOf("Stall")->numHub()), 10);
  EXPECT_EQ(hubOf("Entrance")->cntCurMoney(), 1);
  EXPECT_EQ(BusParkModel::inst()->GetMoneyInHub(hubOf("Entrance")->numHub()), 5);
  // The money is counted as soon as the ticket is checked; the notes get a second to arrive before
  // those shown are counted.
  Play(1);
  EXPECT_EQ(hubOf("Stall")->cntShown(), 2) << "the notes lie in the grid";
}

TEST_F(Ticketing, AConductorLeavingOrHiddenClosesTheChecker) {
  OnDuty("Entrance");
  auto* seat = Get<ConductorSit>("Entrance/EntranceGate/Seat");
  EXPECT_TRUE(seat->hasConductor());
  EXPECT_EQ(Find("Entrance/EntranceGate/Staff")->position(), seat->transform()->position()) << "the staff member sits";
  // The staff member is hidden in its seat and never walks out of it, so the seat has to notice by
  // itself; it gets one tick to do so.
  Find("Entrance/EntranceGate/Staff")->gameObject()->SetActive(false);
  eng::Engine::Tick();
  EXPECT_FALSE(seat->hasConductor());
  EXPECT_TRUE(gateOf("Entrance")->checker()->closed());
  // Queueing is still possible at a closed gate. The 2 s are again longer than a pause, so the
  // wait is due to the empty seat.
  Tourist* t = AtChecker("Entrance", entrance(), 30);
  Play(2);
  EXPECT_FALSE(t->hasTicketChecked);
}
