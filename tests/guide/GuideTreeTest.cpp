// The shipped guide tree on a small park: a fresh player is led step by step, the steps finish
// from the game's own events, and each step's begin and end are reported in order.
#include "tests/guide/GuideParkFixture.h"

namespace {

struct GuideTree : GuideParkFixture {};

constexpr int PICK_MONEY = 1, UNLOCK_GATE = 2, UNLOCK_R1 = 3, VIEW_R1 = 9, SIT_GATE = 15;

}  // namespace

TEST_F(GuideTree, AFreshPlayerIsLedThroughTheFirstStepsInOrder) {
  eng::Engine::Tick();
  EXPECT_FALSE(arrow->activeSelf()) << "the tree waits for the game to start it";
  guide->Init();
  eng::Engine::TickFrames(10);
  EXPECT_FALSE(arrow->activeInHierarchy()) << "nothing to show: no toll, no money";

  // The first bus's toll lands in the hub: pick it up.
  hub->AddBatchMoney(60, true);
  ASSERT_TRUE(UntilArrowAt(hub->gameObject()));
  EXPECT_TRUE(pointerObj->activeSelf()) << "the avatar's pointer aims at the hub too";
  StandAt(hub->gameObject());
  ASSERT_TRUE(PlayUntil(4, [] { return BusParkModel::inst()->money() == 60; }));
  EXPECT_EQ(Marks(), "1100000000000000");

  // Enough for the entrance: unlock it.
  ASSERT_TRUE(UntilArrowAt(gate->objUnlocker()));
  StandAt(gate->objUnlocker());
  ASSERT_TRUE(PlayUntil(4, [] { return BusParkModel::inst()->HasRidesUnlocked(101); }));
  EXPECT_EQ(Marks(), "1110000000000000");

  // Sit at the gate; the seat raises the sitting down.
  ASSERT_TRUE(UntilArrowAt(seat));
  if (MsgType::PLAYER_JOIN_CONDUCTOR) MsgType::PLAYER_JOIN_CONDUCTOR();
  EXPECT_EQ(Marks(), "1110000000000001");
  eng::Engine::TickFrames(40);
  EXPECT_FALSE(arrow->activeInHierarchy()) << "10 money buys no ride: nothing to show";

  // Money for the first ride (not the second): unlock it, then the camera shows it.
  BusParkModel::inst()->AddMoney(100);
  ASSERT_TRUE(UntilArrowAt(ride1->objUnlocker()));
  StandAt(ride1->objUnlocker());
  ASSERT_TRUE(PlayUntil(4, [] { return BusParkModel::inst()->HasRidesUnlocked(201); }));
  ASSERT_TRUE(PlayUntil(1, [&] { return player->isLocked(BreakJoyStickType::GUIDE); })) << "the camera trip starts";
  EXPECT_TRUE(ArrowAt(ride1->objHost()));
  EXPECT_EQ(cam->player.get(), probe->gameObject());
  ASSERT_TRUE(PlayUntil(5, [&] { return !player->isLocked(BreakJoyStickType::GUIDE); }));
  EXPECT_EQ(cam->player.get(), player->gameObject());
  eng::Engine::Tick();
  EXPECT_EQ(Marks(), "1111000001000001");

  EXPECT_EQ(Reported("guide_begin"), (std::vector<int>{PICK_MONEY, UNLOCK_GATE, SIT_GATE, UNLOCK_R1, VIEW_R1}));
  EXPECT_EQ(Reported("guide_end"), (std::vector<int>{PICK_MONEY, UNLOCK_GATE, SIT_GATE, UNLOCK_R1, VIEW_R1}));

  // An empty park sends the player to the bus, until the bus stop is reached.
  eng::Engine::TickFrames(40);
  EXPECT_FALSE(arrow->activeInHierarchy());
  guide->ApplyGuide2Bus(true);
  ASSERT_TRUE(UntilArrowAt(busStop));
  guide->ApplyGuide2Bus(false);
  EXPECT_TRUE(PlayUntil(1, [&] { return !arrow->activeInHierarchy(); }));
  EXPECT_EQ(Reported("guide_begin").size(), 5u) << "the bus is no step of its own";
}

TEST_F(GuideTree, OutsideThePlayModeOfTheParkNothingShows) {
  eng::Prefs::SetInt("game_type", 1);
  eng::GameObject::Create("GamingCenter")->AddComponent<GamingCenter>();  // a bus level
  guide->Init();
  hub->AddBatchMoney(60, true);
  eng::Engine::TickFrames(60);
  EXPECT_FALSE(arrow->activeInHierarchy());
  EXPECT_TRUE(Reported("guide_begin").empty());
}
