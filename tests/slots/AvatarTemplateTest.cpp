// The shipped avatar template: it walks with its joystick, collects a hub's money with its
// "Sucker" volume, carries it as a stack and pays it into an unlocker with its investing object.
#include "tests/slots/ParkFixture.h"

#include "core/MsgType.h"
#include "park/ConductorSit.h"
#include "park/MoneyMatrix.h"
#include "park/PlayerConductor.h"
#include "platform/core/Scene.h"

namespace {

// Swaps the hand-built avatar of MakePlayer for an instance of the prefab, but fills the same
// player, stick and cfo fields, so Push, Lift and Play drive it unchanged.
struct AvatarTemplate : ParkFixture {
  void SetUp() override {
    ParkFixture::SetUp();
    eng::GameObject* tpl = eng::PrefabRef{"Prefabs/ParkPlayer"}.Get();
    ASSERT_NE(tpl, nullptr);
    eng::GameObject* obj = eng::Instantiate(tpl, eng::Vec3(0), eng::Quat(1, 0, 0, 0));
    player = obj->GetComponent<ParkPlayer>();
    ASSERT_NE(player, nullptr);
    stick = obj->GetComponentInChildren<eng::Joystick>(true);
    // The investing object starts hidden, so the search has to include inactive children.
    cfo = obj->GetComponentInChildren<ParkCFO>(true);
    // Clears the duty lock; while that is set the joystick stays hidden and a push moves nothing.
    player->WorkingInPark();
  }
  // Walks towards `dir` until `done`, then lets go; false after 5 s.
  bool WalkUntil(eng::Vec2 dir, const std::function<bool()>& done) {
    Push(dir, 1);
    bool ok = false;
    // The condition is asked before each tick, so one that already holds after Push ends the walk
    // without a further tick.
    for (int i = 0; i < 300 && !(ok = done()); ++i) eng::Engine::Tick();
    Lift();
    return ok;
  }
};

}  // namespace

TEST_F(AvatarTemplate, ItsPartsAreWiredForThePark) {
  eng::GameObject* obj = player->gameObject();
  EXPECT_EQ(obj->tag, ZellTags::Player);
  EXPECT_NE(player->_controller.get(), nullptr);
  EXPECT_NE(player->moneyStack(), nullptr);
  ASSERT_NE(player->objCFO(), nullptr);
  EXPECT_FALSE(player->objCFO()->activeSelf()) << "the investing object waits for the avatar to stand";
  EXPECT_NE(player->objCFO()->GetComponent<MoneyGun>(), nullptr);
  eng::Transform* sucker = obj->transform()->Find("Sucker");
  ASSERT_NE(sucker, nullptr);
  EXPECT_EQ(sucker->gameObject()->tag, ZellTags::Sucker);
  auto* seated = obj->GetComponentInChildren<PlayerConductor>(true);
  ASSERT_NE(seated, nullptr);
  EXPECT_EQ(seated->gameObject()->tag, ZellTags::Conductor);
}

TEST_F(AvatarTemplate, CollectsAHubCarriesTheMoneyAndPaysItIntoAnUnlocker) {
  eng::GameObject* hubObj = Box("Hub", {0, 0.5f, 8}, {3, 1, 3}, true);
  auto* hub = hubObj->AddComponent<MoneyMatrix>();
  eng::Engine::Tick();
  hub->AddBatchMoney(50, false);
  // A note stands for 5 money, so 50 makes 10 notes.
  ASSERT_EQ(hub->cntCurMoney(), 10);
  int sucked = 0;
  // Kept in a named variable because the same object must be given to -= later; it refers to a
  // local counter and must not stay subscribed after the test.
  const calleeVoid onSucked([&] { ++sucked; });
  MsgType::MONEY_SUCKED += onSucked;
  ASSERT_TRUE(WalkUntil({0, 1}, [&] { return sucked > 0; })) << "walking over the hub collects it";
  MsgType::MONEY_SUCKED -= onSucked;
  Play(2.5f);  // the notes fly home
  EXPECT_EQ(BusParkModel::inst()->money(), 50);
  EXPECT_EQ(player->moneyStack()->count(), 10) << "one carried note for every 5 money";

  // Made only now, when the avatar has left its starting point at the origin, so it has to walk
  // back onto the unlocker with the money it collected.
  SlotBase* slot = MakeSlot(101, 40, "", {0, 0, 0});
  SlotBase::InitAllSlotState();
  ASSERT_TRUE(WalkUntil({0, -1}, [&] { return player->transform()->position().z < 0.2f; }));
  Play(2);
  EXPECT_TRUE(BusParkModel::inst()->HasRidesUnlocked(101));
  EXPECT_TRUE(slot->objHost()->activeSelf());
  // 50 collected less the cost of 40 leaves 10, which is 2 notes of 5 on the stack.
  EXPECT_EQ(BusParkModel::inst()->money(), 10);
  EXPECT_EQ(player->moneyStack()->count(), 2);
}

TEST_F(AvatarTemplate, TheTemplateChecksClean) {
  // The check covers the whole content, so problems that do not mention this prefab are passed
  // over here.
  for (const std::string& problem : eng::CheckContent())
    EXPECT_EQ(problem.find("ParkPlayer"), std::string::npos) << problem;
}

TEST_F(AvatarTemplate, WalkingIntoTheGateSeatSitsDownEveryTime) {
  eng::GameObject* seat = Box("Sit", {0, 0, 6}, {1.2f, 2, 1.2f}, true);
  // The quarter turn gives the seat a heading that differs from the walking direction, so the
  // check for 90 degrees shows that the avatar takes over the seat's rotation.
  seat->transform()->SetEulerAngles({0, 90, 0});
  auto* sit = seat->AddComponent<ConductorSit>();
  int joins = 0;
  const calleeVoid onJoin([&] { ++joins; });
  MsgType::PLAYER_JOIN_CONDUCTOR += onJoin;
  for (int round = 1; round <= 2; ++round) {
    ASSERT_TRUE(WalkUntil({0, 1}, [&] { return joins == round; })) << "round " << round;
    EXPECT_NE(dynamic_cast<PlayerConductor*>(sit->conductor()), nullptr);
    Play(1);
    EXPECT_LT(glm::length(player->transform()->position() - eng::Vec3(0, 0, 6)), 0.1f) << "it glides into the seat";
    EXPECT_NEAR(player->transform()->eulerAngles().y, 90, 2);
    ASSERT_TRUE(WalkUntil({0, -1}, [&] { return !sit->hasConductor(); })) << "walking away leaves the seat";
    EXPECT_EQ(player->followTarget(), nullptr);
    // Walks on for another half second after the seat is free, so the next round starts well
    // outside its volume and has to enter it again.
    Push({0, -1}, 1);
    Play(0.5f);
    Lift();
  }
  MsgType::PLAYER_JOIN_CONDUCTOR -= onJoin;
  EXPECT_EQ(joins, 2);
}
