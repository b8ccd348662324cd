// Visitors in the shipped park of the game scene: made at the spawn point with the scene's visitor
// template, they queue at the entrance and pay, walk in, ride the real rides seated on their
// moving seats, and once nothing left is priced below their money they walk into the camp, where
// what they had left goes to the robot.
#include "tests/scenarios/GameSceneTest.h"

#include <map>
#include <set>
#include <string>

#include "core/EmbeddedAssetHub.h"
#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/Conductor.h"
#include "park/ConductorSit.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "park/Rides.h"
#include "park/RidesManager.h"
#include "park/RidesSeator.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "platform/core/World.h"

namespace {

struct ParkVisitors : GameSceneTest {
  void SetUp() override {
    OpenSave("parkvisitors", 5);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    // Nobody to hand the robot's money to: it keeps what the visitors leave at the camp.
    if (ParkPlayer::inst) ParkPlayer::inst->gameObject()->SetActive(false);
    eng::Engine::Tick();
    ASSERT_TRUE(RidesManager::inst) << "the live park carries the rides manager";
    MsgType::TOURIST_JOIN_PARK += onJoin;
    MsgType::TOURIST_LEAVE_PARK += onLeave;
  }
  void TearDown() override {
    MsgType::TOURIST_JOIN_PARK -= onJoin;
    MsgType::TOURIST_LEAVE_PARK -= onLeave;
    GameSceneTest::TearDown();
  }
  static eng::Transform* Wild(const std::string& path) {
    for (eng::GameObject* g : eng::World::Get().objects)
      if (!g->isTemplate() && !g->transform()->parent() && g->name == "ParkWild") return g->transform()->Find(path);
    return nullptr;
  }
  static Tourist* MakeVisitor(const eng::Vec3& at, int money) {
    Tourist::cntMoneyInit = money;
    eng::GameObject* obj = eng::Instantiate(EmbeddedAssetHub::inst->objTourist.Get(), at, eng::Quat(1, 0, 0, 0));
    Tourist* t = obj->GetComponent<Tourist>();
    t->Init(nullptr);
    t->outlook()->InitOutlook();
    return t;
  }

  int joins = 0, leaves = 0;
  calleeVoid onJoin = calleeVoid([this] { ++joins; });
  calleeVoid onLeave = calleeVoid([this] { ++leaves; });
};

TEST_F(ParkVisitors, VisitorsPayRideTheShippedRidesSeatedAndLeaveIntoTheCamp) {
  ASSERT_EQ(AllParkStaffOnDuty(), 7) << "the entrance and six rides each have a conductor's seat";
  const eng::Vec3 spawn = Wild("Spawn")->position();
  std::vector<Tourist*> group;
  std::map<Tourist*, int> lastMoney;
  for (int i = 0; i < 8; ++i) group.push_back(MakeVisitor(spawn + eng::Vec3(0.8f * (i % 4), 0, -0.8f * (i / 4)), 40));
  std::set<Tourist*> seated;
  std::set<const Rides*> ridden;
  const bool done = PlayUntil(400, [&] {
    for (auto& ref : Tourist::lstAllTourists()) {
      Tourist* t = ref.get();
      lastMoney[t] = t->money();
      const Rides* r = t->ridesDesired();
      if (!r || !t->isEnjoyRides() || !r->seator()) continue;
      for (int s = 0; s < r->seator()->cntSits(); ++s)
        if (r->seator()->occupant(s) == t &&
            glm::distance(t->transform()->position(), r->seator()->_arrSits[static_cast<size_t>(s)]->position()) <
                1e-3f) {
          seated.insert(t);
          ridden.insert(r);
        }
    }
    return Tourist::lstAllTourists().empty();
  });
  ASSERT_TRUE(done) << "joined " << joins << ", left " << leaves << ", still here " << Tourist::lstAllTourists().size();
  EXPECT_EQ(joins, 8);
  EXPECT_EQ(leaves, 8);
  EXPECT_EQ(seated.size(), group.size()) << "every visitor sat on a moving seat";
  EXPECT_GE(ridden.size(), 2u);
  int leftover = 0;
  for (Tourist* t : group) leftover += lastMoney[t];
  EXPECT_EQ(BusParkModel::inst()->moneyInRobot(), leftover) << "their leftover money went to the robot at the camp";
  const TicketGate* entranceGate = RidesManager::inst->gate()->gates()[0].get();
  EXPECT_EQ(entranceGate->moneyHub()->totalMoneyValue(), 8 * RidesManager::inst->gate()->ticketPrice());
}

}  // namespace
