// Slots on the virtual clock: the prerequisite chain, paying into a money unlocker at its rate
// and within its time cap, walking off and coming back, and the staff unlocker.
#include "tests/slots/ParkFixture.h"

#include "core/MsgType.h"
#include "platform/core/Log.h"
#include "ui/WindowManager.h"

namespace {

// Measures payments in engine frames instead of real time, so the durations the tests compare do
// not depend on the machine's speed.
struct Slots : ParkFixture {
  // Ticks until the investing object has started paying; false after `seconds`.
  bool UntilPaying(float seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      eng::Engine::Tick();
      if (cfo->isPaying()) return true;
    }
    return false;
  }
  // Seconds of payment until `done` holds (or the payment ends).
  float PayTime(const std::function<bool()>& done) {
    int frames = 0;
    // The limit of 600 frames, 10 s of virtual time, keeps a payment that never ends from hanging
    // the test; the duration checks then fail instead.
    while (cfo->isPaying() && !done() && frames < 600) {
      eng::Engine::Tick();
      ++frames;
    }
    return frames * DT;
  }
  static int Money() { return BusParkModel::inst()->money(); }
  static bool Unlocked(int slot) { return BusParkModel::inst()->HasRidesUnlocked(slot); }
};

}  // namespace

TEST_F(Slots, UnlockingTheGateOffersExactlyTheSlotsThatNeedOnlyTheGate) {
  SlotBase* gate = MakeSlot(101, 50, "", {0, 0, 0});
  SlotBase* a = MakeSlot(201, 100, "101", {10, 0, 0});
  // The spaces around the number are deliberate: the list must still be read as slot 101, or this
  // slot would not be offered with the other one.
  SlotBase* b = MakeSlot(301, 100, " 101 ", {20, 0, 0});
  SlotBase* both = MakeSlot(401, 100, "201,301", {30, 0, 0});
  SlotBase::InitAllSlotState();
  EXPECT_TRUE(gate->objUnlocker()->activeSelf());
  EXPECT_FALSE(gate->objHost()->activeSelf());
  for (SlotBase* s : {a, b, both}) {
    EXPECT_FALSE(s->objUnlocker()->activeSelf()) << s->info().numSlot;
    EXPECT_FALSE(s->objHost()->activeSelf()) << s->info().numSlot;
  }
  EXPECT_EQ(both->info().arrPreSlot, (std::vector<int32_t>{201, 301}));

  // Pays the whole cost straight into the probe, with no avatar and no money in the model, so only
  // the unlocking chain is tested here.
  gate->objUnlocker()->GetComponent<SlotUnlockerProbe>()->BeInvested(50);
  EXPECT_TRUE(Unlocked(101));
  EXPECT_TRUE(gate->objHost()->activeSelf());
  EXPECT_FALSE(gate->objUnlocker()->activeSelf());
  EXPECT_TRUE(a->objUnlocker()->activeSelf());
  EXPECT_TRUE(b->objUnlocker()->activeSelf());
  EXPECT_FALSE(both->objUnlocker()->activeSelf()) << "it needs 201 and 301 as well";

  BusParkModel::inst()->AddMoney(1000);
  EXPECT_FALSE(SlotBase::CanFullPayRides(401)) << "a hidden unlocker cannot be paid, whatever the money";
  EXPECT_TRUE(SlotBase::CanFullPayRides(201));
  // No slot has this number, and the answer must be a plain false.
  EXPECT_FALSE(SlotBase::CanFullPayRides(999));
}

TEST_F(Slots, AStoredUnlockShowsTheContentAtStartAndAStoredPartPaymentKeepsItsGap) {
  auto model = BusParkModel::inst();
  // The model is filled before the slots exist, as a loaded save would be, and InitAllSlotState
  // then has to derive the visible state from it. Slot 201 is offered because 101 is stored as
  // unlocked, and its gap is 100 - 30 = 70.
  model->UnlockRidesSlot(model->FetchRidesInst(101));
  model->FetchRidesInst(201)->payed = 30;
  SlotBase* gate = MakeSlot(101, 50, "", {0, 0, 0});
  SlotBase* ride = MakeSlot(201, 100, "101", {10, 0, 0});
  SlotBase::InitAllSlotState();
  EXPECT_TRUE(gate->objHost()->activeSelf());
  EXPECT_FALSE(gate->objUnlocker()->activeSelf());
  EXPECT_TRUE(ride->objUnlocker()->activeSelf());
  EXPECT_EQ(ride->objUnlocker()->GetComponent<SlotUnlockerProbe>()->gap(), 70);
}

// One payment and its expected outcome. The amount paid is the smaller of money and cost, and the
// slot unlocks only when that covers the cost.
struct PayCase {
  int money;
  int cost;
  float seconds;  // how long the payment takes
  int payed;
  bool unlocks;
};

class Payment : public Slots, public ::testing::WithParamInterface<PayCase> {};

TEST_P(Payment, PaysAtTheRateWithinTheTimeCap) {
  const PayCase c = GetParam();
  BusParkModel::inst()->AddMoney(c.money);
  SlotBase* slot = MakeSlot(101, c.cost, "", {0, 0, 0});
  SlotBase::InitAllSlotState();
  MakePlayer({0, 0, 0});
  auto* probe = slot->objUnlocker()->GetComponent<SlotUnlockerProbe>();
  float took = 0;
  // With no money the payment is over as soon as it begins, so UntilPaying would never see it
  // running and the case needs its own branch.
  if (c.money > 0) {
    ASSERT_TRUE(UntilPaying(1)) << "standing on the unlocker starts paying";
    EXPECT_EQ(cfo->objInvest2(), slot->objUnlocker());
    took = PayTime([] { return false; });
  } else {
    Play(1);  // the payment of nothing ends as it starts
    EXPECT_TRUE(player->objCFO()->activeSelf());
    EXPECT_FALSE(cfo->isPaying());
  }
  // The time is the amount over 100 per second, at most 2 s: 150 takes 1.5 s, while 300 would need
  // 3 s and is squeezed into 2.
  EXPECT_NEAR(took, c.seconds, 0.05f);
  EXPECT_EQ(probe->inst()->payed, c.payed);
  EXPECT_EQ(Money(), c.money - c.payed);
  EXPECT_EQ(Unlocked(101), c.unlocks);
  EXPECT_EQ(slot->objHost()->activeSelf(), c.unlocks);
  if (!c.unlocks) {
    EXPECT_EQ(probe->gap(), c.cost - c.payed);
  }
  // The default of -1 tells a key that was never written from a stored 0, which the case without
  // money expects.
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt", -1), c.money - c.payed) << "the money is stored when the payment ends";
}

INSTANTIATE_TEST_SUITE_P(Cases, Payment,
                         ::testing::Values(PayCase{1000, 300, 2.0f, 300, true},  // 3 s at 100/s, capped at 2 s
                                           PayCase{150, 300, 1.5f, 150, false},  // all the money, at the rate
                                           PayCase{0, 300, 0.0f, 0, false}));    // nothing to pay with

TEST_F(Slots, WalkingOffKeepsThePaidPartAndComingBackPaysOnlyTheRest) {
  BusParkModel::inst()->AddMoney(1000);
  SlotBase* slot = MakeSlot(101, 300, "", {0, 0, 0});
  SlotBase::InitAllSlotState();
  MakePlayer({0, 0, 0});
  // Under the usual cap of 2 s the 300 would be paid faster than 100 per second; with 5 s the
  // plain rate holds, so one second pays about 100.
  cfo->_maxPayDuration = 5;  // a 3 s payment
  auto* probe = slot->objUnlocker()->GetComponent<SlotUnlockerProbe>();
  ASSERT_TRUE(UntilPaying(1));
  Play(1);
  Push({0, -1}, 1);  // walk off
  // The first step hides the investing object, so payment has stopped although the avatar is still
  // over the unlocker.
  EXPECT_FALSE(cfo->isPaying());
  const int paid = probe->inst()->payed;
  EXPECT_NEAR(paid, 100, 5);
  EXPECT_EQ(Money(), 1000 - paid);
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt", -1), 1000 - paid);
  // Half a second at speed 6 is 3 units, clear of the unlocker, which reaches 1 from its centre,
  // plus the investing trigger's radius of 0.8.
  Play(0.5f);
  Lift();
  Play(1);
  EXPECT_EQ(probe->inst()->payed, paid) << "nothing is paid away from the unlocker";

  Push({0, 1}, 1);  // back onto it
  // Slightly shorter than the way out, so the avatar stops about 0.3 units before the centre, well
  // inside the unlocker.
  Play(0.45f);
  Lift();
  ASSERT_TRUE(UntilPaying(1));
  const float took = PayTime([] { return false; });
  EXPECT_NEAR(took, (300 - paid) / 100.0f, 0.05f) << "only the rest is paid";
  EXPECT_TRUE(Unlocked(101));
  // Both visits together cost exactly the price: 1000 - 300.
  EXPECT_EQ(Money(), 700);
}

TEST_F(Slots, SteppingOnTheStaffUnlockerTwiceListensForTheUnlockOnce) {
  CheckInSlot* staff = MakeSlot<CheckInSlot>(901, 200, "", {0, 0, 6}, true);
  SlotBase::InitAllSlotState();
  ASSERT_TRUE(staff->objUnlocker()->activeSelf());
  MakePlayer({0, 0, 2});
  // Counted before the first step, so only listeners added by stepping on the unlocker make a
  // difference.
  const size_t listeners = MsgType::RIDES_UNLOCKED.count();
  eng::LogCapture log;
  for (int step = 0; step < 2; ++step) {
    Push({0, 1}, 1);
    // 0.6 s at speed 6 is about 3.6 units, from z 2 to nearly 5.7, inside the unlocker that spans
    // 5 to 7; the way back ends near the start.
    Play(0.6f);  // onto it
    Lift();
    Push({0, -1}, 1);
    Play(0.6f);  // and off again
    Lift();
  }
  EXPECT_EQ(MsgType::RIDES_UNLOCKED.count(), listeners + 1);
  int opens = 0;
  // The comparison counts as 1 for each log line that names the window and 0 otherwise.
  for (const auto& line : log.lines()) opens += line.second.find("STAFF_UNLOCK") != std::string::npos;
  EXPECT_EQ(opens, 2) << "each step asks for the window";
  // Another slot's unlock is not this one's.
  BusParkModel::inst()->UnlockRidesSlot(BusParkModel::inst()->FetchRidesInst(555));
  EXPECT_FALSE(staff->objHost()->activeSelf());
}
