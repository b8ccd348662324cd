// The shipped park in the game scene, on the virtual clock: the first level's passengers pay at
// the toll gate and the hub is topped up to the level's guarantee; at start only the entrance's
// unlocker is offered; the avatar walks onto it and pays the gate, its gauge counting down, and
// the slots that need only the gate come up; then it walks into the bus stop, whose bar fills,
// and one second there takes it back to the bus.
#include "park/BusParkModel.h"
#include "park/BusToller.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "park/SlotBase.h"
#include "park/ZellWorldUIProbe.h"
#include "platform/core/Log.h"
#include "platform/ui/Joystick.h"
#include "shell/GamingCenter.h"
#include "tests/scenarios/GameSceneTest.h"
#include "ui/UIBusScheduleCom.h"
#include "ui/UIUnlockerCom.h"

namespace {

struct ParkScene : GameSceneTest {
  void SetUp() override {
    OpenSave("slots_park", 9);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    GamingCenter::inst->EnterGame();  // a new player: the bus first
    eng::Engine::Tick();
    player = ParkPlayer::inst.get();
    ASSERT_NE(player, nullptr);
    stick = player->_stick.get();
  }
  void EnterPark() {
    GamingCenter::inst->JoinIdle(0);
    Play(1);
  }
  static SlotBase* Slot(int num) {
    for (auto& s : SlotBase::allSlots())
      if (s && s->info().numSlot == num) return s.get();
    return nullptr;
  }
  static eng::Vec3 At(const std::string& name) { return eng::FindByName(name)->transform()->position(); }
  // Walks straight towards `to` (on the ground) until within `near`; false after 10 s.
  bool WalkTo(const eng::Vec3& to, float near) {
    const eng::Vec2 centre{270, 300};
    eng::Input::FingerDown(0, centre);
    eng::Engine::Tick();
    bool arrived = false;
    for (int i = 0; i < 600 && !arrived; ++i) {
      eng::Vec3 d = to - player->transform()->position();
      d.y = 0;
      arrived = glm::length(d) < near;
      const eng::Vec2 dir = glm::normalize(eng::Vec2(d.x, d.z));
      eng::Input::FingerMove(0, centre + dir * stick->radiusPixels());
      eng::Engine::Tick();
    }
    eng::Input::FingerUp(0, centre);
    eng::Engine::Tick();
    return arrived;
  }
  template <class T>
  static T* Widget(eng::GameObject* obj) {
    auto* probe = obj->GetComponentInChildren<ZellWorldUIProbe>(true);
    return probe ? probe->ui<T>() : nullptr;
  }
  ParkPlayer* player = nullptr;
  eng::Joystick* stick = nullptr;
};

}  // namespace

TEST_F(ParkScene, TheFirstLevelsPassengersPayTheTollAndTheHubIsToppedUpToTwentyOfThem) {
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::DUTY)) << "no walking in bus mode";
  BusToller* toller = eng::FindObjectOfType<BusToller>();
  ASSERT_NE(toller, nullptr);
  MoneyMatrix* hub = toller->_moneyHub.get();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(BusToller::minPassengerCnt, 20);
  Start(1);
  int paidBeforeSettle = 0;
  ASSERT_TRUE(DriveUntil(120, [&] {
    if (BusGameManager::gameLv == 1) paidBeforeSettle = hub->cntCurMoney();
    return BusGameManager::gameLv == 2;
  })) << "the level settles once its passengers are through the gate";
  EXPECT_GT(paidBeforeSettle, 0) << "the passengers' notes fly in one by one";
  EXPECT_LT(paidBeforeSettle, 20);
  EXPECT_EQ(hub->totalMoneyValue(), 100);
  EXPECT_EQ(hub->cntCurMoney(), 20);
}

TEST_F(ParkScene, TheAvatarPaysTheGateThenTakesTheBusStopBackToTheBus) {
  EnterPark();
  SlotBase* gate = Slot(101);
  ASSERT_NE(gate, nullptr);
  ASSERT_EQ(SlotBase::allSlots().size(), 15u) << "the gate, six rides, seven conductors and the robot";
  for (auto& s : SlotBase::allSlots()) {
    const bool offered = s->info().numSlot == 101;
    EXPECT_EQ(s->objUnlocker()->activeSelf(), offered) << s->info().numSlot;
    EXPECT_FALSE(s->objHost()->activeSelf()) << s->info().numSlot;
  }
  EXPECT_TRUE(player->_objJoystick->activeSelf()) << "working in the park";

  BusParkModel::inst()->AddMoney(130);
  auto* gauge = Widget<UIUnlockerCom>(gate->objUnlocker());
  ASSERT_NE(gauge, nullptr) << "the gate's gauge stands over its spot";
  EXPECT_EQ(gauge->lblRemain->text(), std::to_string(gate->info().cost));
  ASSERT_TRUE(WalkTo(gate->objUnlocker()->transform()->position(), 0.3f));
  ASSERT_TRUE(PlayUntil(4, [] { return BusParkModel::inst()->HasRidesUnlocked(101); }))
      << "standing on the spot pays the gate";
  EXPECT_EQ(BusParkModel::inst()->money(), 130 - gate->info().cost);
  EXPECT_TRUE(gate->objHost()->activeSelf());
  for (int num : {201, 102}) {
    EXPECT_TRUE(Slot(num)->objUnlocker()->activeSelf()) << num << " needs only the gate";
  }
  EXPECT_FALSE(Slot(301)->objUnlocker()->activeSelf());

  eng::GameObject* stop = eng::FindByName("BusStop");
  auto* bar = Widget<UIBusScheduleCom>(stop);
  ASSERT_NE(bar, nullptr);
  eng::LogCapture log;
  ASSERT_TRUE(WalkTo(stop->transform()->position(), 0.4f));
  Play(0.4f);
  EXPECT_NEAR(bar->imgProgress->height() / bar->_fullHeight, 0.5f, 0.1f) << "the bar fills over the second";
  ASSERT_TRUE(PlayUntil(1, [] { return !GamingCenter::isIdleMode(); }));
  EXPECT_TRUE(log.Contains("@GamingCenter JoinBus(1)"));
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::DUTY));
}
