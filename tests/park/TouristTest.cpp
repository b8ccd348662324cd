// A visitor's record and state: entering and leaving the park, what destruction does, the robot's
// share at the camp, the park's thinning and the join-bus question, and the visitor's look.
#include "bus/BusGameManager.h"
#include "core/PrefsDef.h"
#include "park/GuideManager.h"
#include "park/TouristCamp.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/physics/CapsuleCollider.h"
#include "shell/GamingCenter.h"
#include "tests/park/ParkTest.h"

namespace {
Tourist* Bare(int money, int mark = 0, const eng::Vec3& pos = eng::Vec3(0, 0, -30)) {
  eng::GameObject* g = eng::GameObject::Create("Visitor");
  g->tag = "Tourist";
  g->transform()->SetPosition(pos);
  g->AddComponent<eng::CapsuleCollider>()->SetTrigger(true);
  Tourist* t = g->AddComponent<Tourist>();
  // The record comes from the model and not from make_shared, so it is in the model's list, where
  // HasRecord looks and from which leaving removes it.
  auto data = BusParkModel::inst()->ApplyTouristData();
  data->money = money;
  data->markToured = mark;
  t->Init(data);
  return t;
}
bool HasRecord(const Tourist* t) {
  for (auto& d : BusParkModel::inst()->lstCurCachedTouristData())
    if (d == t->dataTour()) return true;
  return false;
}
}  // namespace

struct TouristState : ParkTest {
  void SetUp() override {
    ParkTest::SetUp();
    MsgType::TOURIST_JOIN_PARK += onJoin;
    MsgType::TOURIST_LEAVE_PARK += onLeave;
    // A visitor being destroyed sends this message, so its count serves as the number destroyed.
    MsgType::APPLY_CHECKING_JOIN_BUS += onDestroyed;
  }
  void TearDown() override {
    // The messages outlive the fixture and the callees hold `this`, so they must be taken off
    // before the fixture goes. Doing it before the park is torn down also keeps visitors destroyed
    // there out of the counts.
    MsgType::TOURIST_JOIN_PARK -= onJoin;
    MsgType::TOURIST_LEAVE_PARK -= onLeave;
    MsgType::APPLY_CHECKING_JOIN_BUS -= onDestroyed;
    ParkTest::TearDown();
  }
  // Through the gate and onto the ride (or in through the entrance) at once.
  static void Visit(Tourist* t, Rides* r) {
    // The steps build on each other: the ride is chosen, paid for, boarded and then closed by
    // Toured. Afterwards the ride's bit is set and the visitor wants no ride.
    t->TourRides(r);
    t->CutTicket(r->ticketPrice());
    t->EnjoyIn();
    t->Toured();
  }
  int joins = 0, leaves = 0, destroyed = 0;
  // Kept as members so that TearDown can pass -= the same callee that += was given.
  calleeVoid onJoin = calleeVoid([this] { ++joins; });
  calleeVoid onLeave = calleeVoid([this] { ++leaves; });
  calleeVoid onDestroyed = calleeVoid([this] { ++destroyed; });
};

TEST_F(TouristState, ANewVisitorGetsARecordWithTheStartingMoney) {
  // A static shared by all visitors; Init falls back on it when it gets no record.
  Tourist::cntMoneyInit = 45;
  eng::GameObject* g = eng::GameObject::Create("Visitor");
  Tourist* t = g->AddComponent<Tourist>();
  t->Init(nullptr);
  EXPECT_EQ(t->money(), 45);
  EXPECT_TRUE(HasRecord(t));
  EXPECT_FALSE(t->hasEnterPark());
  ASSERT_EQ(Tourist::lstAllTourists().size(), 1u);
  EXPECT_EQ(Tourist::lstAllTourists()[0].get(), t);
}

TEST_F(TouristState, PassingTheEntranceEntersOnceThenRidesUntilNothingIsBelowItsMoneyThenLeaves) {
  manager()->SetEndlessMode(false);
  // 27 - 5 leaves 22 after the entrance, more than either ride costs, so entering must not already
  // count as being done.
  Tourist* t = Bare(27);
  Visit(t, entrance());
  EXPECT_TRUE(t->hasEnterPark());
  EXPECT_EQ(joins, 1);
  EXPECT_EQ(t->markToured(), 0b001);
  EXPECT_EQ(t->ridesDesired(), nullptr);
  Visit(t, stall());  // 22 - 12 = 10, the carousel costs exactly 10: done
  EXPECT_EQ(t->money(), 10);
  EXPECT_TRUE(t->hasLeavedPark());
  EXPECT_EQ(leaves, 1);
  EXPECT_FALSE(HasRecord(t)) << "a visitor that left is not brought back at the next start";
  EXPECT_TRUE(t->hasTourAll());
  // The visitor has left the park but its object still exists, so destroying it passes through the
  // clean-up that could count the leave a second time.
  eng::Destroy(t->gameObject());
  eng::Engine::Tick();
  EXPECT_EQ(leaves, 1) << "leaving happens once";
  EXPECT_EQ(joins, 1);
}

TEST_F(TouristState, AStoredVisitorInsideIsNotCountedAgain) {
  auto data = std::make_shared<TouristData>();
  data->money = 40;
  // The entrance bit is set before Init, as in a record read from a save, so the visitor starts
  // out inside.
  data->markToured = 0b001;
  eng::GameObject* g = eng::GameObject::Create("Visitor");
  Tourist* t = g->AddComponent<Tourist>();
  t->Init(data);
  EXPECT_TRUE(t->hasEnterPark());
  EXPECT_TRUE(t->hasJoinPark());
  // A full visit to a ride must not count as joining either.
  Visit(t, carousel());
  EXPECT_EQ(joins, 0);
}

TEST_F(TouristState, DestroyingAQueuedVisitorFreesItsPlaceAndKeepsTheRecordOfOneNotYetInside) {
  Tourist* outside = Bare(30);
  outside->TourRides(entrance());
  FiniteQueuer* queue = gateOf("Entrance")->queue();
  ASSERT_EQ(queue->cntHolders(), 1);
  // This one differs by its entrance bit: it is inside the park, so its destruction counts as
  // leaving and takes its record along.
  Tourist* inside = Bare(30, 0b001);
  eng::Destroy(outside->gameObject());
  eng::Destroy(inside->gameObject());
  eng::Engine::Tick();
  EXPECT_EQ(queue->cntHolders(), 0);
  EXPECT_EQ(destroyed, 2);
  EXPECT_EQ(leaves, 1) << "only the one inside leaves the park";
  EXPECT_EQ(BusParkModel::inst()->lstCurCachedTouristData().size(), 1u) << "the one outside comes again next start";
  EXPECT_TRUE(Tourist::lstAllTourists().empty());
}

TEST_F(TouristState, TheCampGivesTheLeftoverMoneyToTheRobotAndRemovesVisitorsAndFakes) {
  Tourist* t = Bare(17, 0b001);
  // Without money it adds nothing to the robot's share, yet it has to be removed like the others.
  Tourist* broke = Bare(0, 0b001);
  eng::GameObject* fake = eng::Instantiate(eng::Templates::Load("Prefabs/FakeTourist"), spawn(), eng::Quat(1, 0, 0, 0));
  const eng::Vec3 camp = Find("Camp")->position() + eng::Vec3(0, 0.5f, 0);
  // They are put straight into the camp instead of walking there; the short play that follows
  // gives the camp time to notice them.
  for (eng::GameObject* g : {t->gameObject(), broke->gameObject(), fake}) g->transform()->SetPosition(camp);
  Play(0.1f);
  EXPECT_EQ(BusParkModel::inst()->moneyInRobot(), 17);
  EXPECT_TRUE(Tourist::lstAllTourists().empty());
  EXPECT_EQ(eng::FindByName("FakeTourist"), nullptr);
}

TEST_F(TouristState, LeavingTheParkWithMoreThanFiftyKeepsTheFiftyRichest) {
  // The money runs from 100 to 159, so the fifty richest are those with 110 to 159, which gives
  // the floor checked below.
  for (int i = 0; i < 60; ++i) Bare(100 + i);
  Tourist::DestoryRedundant();
  eng::Engine::Tick();
  ASSERT_EQ(CntTourists(), Tourist::MAX_TOURIST_KEEP);
  for (auto& t : Tourist::lstAllTourists()) EXPECT_GE(t->money(), 110);
  // With exactly fifty left there is no surplus, so a second call must remove nobody.
  Tourist::DestoryRedundant();
  eng::Engine::Tick();
  EXPECT_EQ(CntTourists(), Tourist::MAX_TOURIST_KEEP);
}

TEST_F(TouristState, AnEmptiedParkPointsToTheBusOnTheFirstTwoLevelsAndOnlyInThePark) {
  eng::GameObject* g = eng::GameObject::Create("Guide");
  // Inactive until the tree has its path and its start flag, so tree and guide wake fully set up.
  g->SetActive(false);
  auto* tree = g->AddComponent<eng::BehaviorTree>();
  tree->tree.path = "AI/Guide";
  // The tree only holds the variable here. It does not run, so none of its nodes can change the
  // value before it is read.
  tree->startWhenEnabled = false;
  GuideManager* guide = g->AddComponent<GuideManager>();
  g->SetActive(true);
  // From level 3 on the join-bus question opens instead; the window is not registered here.
  struct Case {
    int lv;
    bool idle;
    bool sure;
    int alive;
    bool guided;
  };
  // Rows two and three differ only in `sure`, which lets the guide appear although one visitor is
  // still alive. In the last two rows the park is empty, and the level or the bus mode alone stops
  // it.
  const Case cases[] = {
      {1, true, false, 0, true},  {2, true, true, 1, true},   {2, true, false, 1, false},
      {3, true, false, 0, false}, {1, false, true, 0, false},
  };
  for (const Case& c : cases) {
    BusGameManager::gameLv = c.lv;
    eng::Prefs::SetInt(PrefsDef::GAME_TYPE, static_cast<int>(c.idle ? GameType::IDLE : GameType::BUS));
    eng::GameObject* center = eng::GameObject::Create("GamingCenter");
    center->AddComponent<GamingCenter>();  // reads the stored mode
    // Cleared for each row, so that a true from the row before cannot pass for this row's answer.
    guide->ApplyGuide2Bus(false);
    for (int i = 0; i < c.alive; ++i) Bare(10);
    Tourist::Checking2JoinBus(c.sure);
    EXPECT_EQ(tree->GetVariable<bool>(GuideManager::VAR_NEED_2_BUS), c.guided) << "level " << c.lv;
    // Destroy takes effect in the Tick below, so the list does not shrink while it is being
    // walked.
    for (auto& t : Tourist::lstAllTourists()) eng::Destroy(t->gameObject());
    eng::Destroy(center);
    eng::Engine::Tick();
  }
  BusGameManager::gameLv = 1;
}

TEST_F(TouristState, ARandomLookOrThePassengersOwnIsWornAtScaleOneAndAHalfWithTheTouristAnimations) {
  Tourist* t = MakeTourist(spawn(), 10);
  TouristActor* look = t->outlook();
  ASSERT_NE(look->objPuppetChar(), nullptr);
  EXPECT_EQ(look->objPuppetChar()->transform()->localScale(), eng::Vec3(1.5f));
  ASSERT_NE(look->anmChar(), nullptr);
  EXPECT_TRUE(look->anmChar()->HasParameter("isSit"));
  eng::GameObject* passengerLook = eng::Instantiate(eng::Templates::Load("Prefabs/Passenger_Granny"));
  // A scale unlike 1.5, so the check below shows that InsertOutlook sets the scale instead of
  // keeping the one it finds.
  passengerLook->transform()->SetLocalScale(eng::Vec3(3));
  // A handle can still be asked about after its object is gone; a plain pointer to the old look
  // would dangle by then.
  const auto before = look->objPuppetChar()->handle();
  look->InsertOutlook(passengerLook);
  eng::Engine::Tick();
  EXPECT_EQ(look->objPuppetChar(), passengerLook);
  EXPECT_EQ(passengerLook->transform()->parent(), t->transform());
  EXPECT_EQ(passengerLook->transform()->localScale(), eng::Vec3(1.5f));
  EXPECT_EQ(passengerLook->transform()->localPosition(), eng::Vec3(0));
  EXPECT_FALSE(eng::Object::Resolve(before)) << "the old look is gone";
  const auto worn = passengerLook->handle();
  // Releasing destroys the look that was handed in as well: once inserted, it belongs to the
  // visitor.
  look->ReleaseOutlook();
  eng::Engine::Tick();
  EXPECT_EQ(look->objPuppetChar(), nullptr);
  EXPECT_FALSE(eng::Object::Resolve(worn));
}
