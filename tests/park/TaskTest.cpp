// The visitors' tree tasks one by one, each in a tree of its own over a visitor standing in the
// fixture park, and the fake visitor's and the robot's own clocks.
#include <fstream>

#include "park/StreetArtist.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/SphereCollider.h"
#include "tests/park/ParkTest.h"

namespace fs = std::filesystem;

// The shipped content seen through a folder of links, with trees of the tests' own beside the
// shipped ones.
struct Tasks : ParkTest {
  void SetUp() override {
    ParkTest::SetUp();
    const fs::path real = FF_CONTENT_DIR;
    content = _dir / "content";
    // Resources and Resources/AI are real folders, because Tree writes into AI. Were either of
    // them a link like the rest, the tests' trees would land in the shipped content.
    fs::create_directories(content / "Resources/AI");
    for (auto& e : fs::directory_iterator(real))
      if (e.path().filename() != "Resources") fs::create_symlink(e.path(), content / e.path().filename());
    for (auto& e : fs::directory_iterator(real / "Resources"))
      if (e.path().filename() != "AI") fs::create_symlink(e.path(), content / "Resources" / e.path().filename());
    for (auto& e : fs::directory_iterator(real / "Resources/AI"))
      fs::create_symlink(e.path(), content / "Resources/AI" / e.path().filename());
    // Switched only after the links are made, so that whatever is loaded from here on finds both
    // the shipped files and the tests' trees.
    eng::Paths::SetContentDir(content);
  }
  // A tree file whose root is `node`, with the tourist tasks' variables declared.
  void Tree(const std::string& name, const std::string& node) {
    // `name` must not be that of a shipped tree: its path here is a link, and writing would go
    // through to the real file. The stream is a temporary that closes at the end of the statement,
    // so the file is complete before With uses it.
    std::ofstream(content / "Resources/AI" / (name + ".json")) << R"({"variables": {
      "DesireSpeed": {"type": "float", "value": 3}, "posInWaiting": {"type": "position"},
      "posInQueue": {"type": "position"}, "facingInQueue": {"type": "position"},
      "pos2Join": {"type": "position"}, "posExit": {"type": "position"}, "target": {"type": "position"}},
      "root": )" << node << "}";
  }
  // A visitor from the template with `tree` in place of its own, standing at `pos`.
  Tourist* With(const std::string& tree, const eng::Vec3& pos, int money = 100, int mark = 1) {
    // Made inside a hidden holder, so the tree is swapped before the visitor wakes.
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    holder->SetActive(false);
    eng::GameObject* obj =
        eng::Instantiate(eng::Templates::Load("Prefabs/Tourist"), pos, eng::Quat(1, 0, 0, 0), holder->transform());
    auto* bt = obj->GetComponent<eng::BehaviorTree>();
    bt->tree.path = "AI/" + tree;
    // A finished tree stays finished, so a test can still read Success or Failure some ticks
    // later. To run the task a second time the tests call EnableBehavior.
    bt->restartWhenComplete = false;
    // Out of the hidden holder the visitor becomes active and wakes with the swapped tree. This
    // has to come before the holder is destroyed, or the visitor would go with it.
    obj->transform()->SetParent(nullptr);
    eng::Destroy(holder);
    Tourist* t = obj->GetComponent<Tourist>();
    auto data = std::make_shared<TouristData>();
    data->money = money;
    data->markToured = mark;
    t->Init(data);
    return t;
  }
  fs::path content;
};

TEST_F(Tasks, RidesPickerKeepsAChosenRideAndQueuesOnlyOnce) {
  Tree("Pick", R"({"type": "RidesPicker"})");
  Tourist* t = With("Pick", {0, 0, 15});
  // The ride is set before the first tick, so the picker finds it already chosen when the tree
  // runs.
  t->TourRides(carousel());
  eng::Engine::TickFrames(2);
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Success);
  EXPECT_EQ(t->ridesDesired(), carousel());
  EXPECT_EQ(gateOf("Carousel")->queue()->cntHolders(), 1);
  EXPECT_EQ(gateOf("Stall")->queue()->cntHolders(), 0) << "the rides manager was not asked again";
}

TEST_F(Tasks, QueuePoserGivesTheGroundedPlaceAndItsFacingAndFailsOnceChecked) {
  Tree("Queue",
       R"({"type": "QueuePoser", "posInQueue": {"var": "posInQueue"}, "facingInQueue": {"var": "facingInQueue"}})");
  Tourist* t = With("Queue", {0, 0, 15});
  t->TourRides(carousel());
  eng::Engine::TickFrames(2);
  const eng::Transform* place = gateOf("Carousel")->queue()->FetchPos(t->gameObject());
  ASSERT_NE(place, nullptr);
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Success);
  // The task answers with a point on the ground, so the height of the place is dropped before
  // comparing.
  eng::Vec3 grounded = place->position();
  grounded.y = 0;
  EXPECT_EQ(t->btAI()->GetVariable<eng::Vec3>("posInQueue"), grounded);
  EXPECT_LT(glm::distance(t->btAI()->GetVariable<eng::Vec3>("facingInQueue"), place->forward()), 1e-5f);
  // With the ticket cut the visitor no longer waits in line, so the same task has no place to give
  // and must fail.
  t->CutTicket(carousel()->ticketPrice());
  // The tree has ended and does not restart by itself; enabling it runs the task again on the
  // changed visitor.
  t->btAI()->EnableBehavior();
  eng::Engine::TickFrames(2);
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Failure);
}

TEST_F(Tasks, HasCheckInGivesTheRidesEntryOrAStepAheadWithoutARide) {
  Tree("Check", R"({"type": "HasCheckIn", "pos2Join": {"var": "pos2Join"}})");
  Tourist* t = With("Check", {0, 0, 15});
  eng::Engine::TickFrames(2);
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Failure) << "not checked";
  t->TourRides(stall());
  t->CutTicket(stall()->ticketPrice());
  t->btAI()->EnableBehavior();
  eng::Engine::TickFrames(2);
  EXPECT_EQ(t->btAI()->GetVariable<eng::Vec3>("pos2Join"), stall()->tfEnter->position());
  t->Toured();  // forgets the ride, stays checked
  t->btAI()->EnableBehavior();
  eng::Engine::TickFrames(2);
  // Without a ride the fallback is the point one unit in front of the visitor. The position is
  // read after the ticks while the task worked during them, hence the wider tolerance.
  const eng::Vec3 ahead = t->transform()->position() + t->transform()->forward();
  EXPECT_LT(glm::distance(t->btAI()->GetVariable<eng::Vec3>("pos2Join"), ahead), 0.05f);
}

TEST_F(Tasks, IgnoreRidesPassesTheEntranceAndLeavesARideAlone) {
  Tree("Ignore", R"({"type": "IgnoreRides"})");
  // Mark 0 and a place before the gate make this one an outsider. No ticket is cut for it, so it
  // can only have got into the park through the task.
  Tourist* outside = With("Ignore", {0, 0, -12}, 30, 0);
  outside->TourRides(entrance());
  Tourist* atRide = With("Ignore", {0, 0, 15});
  atRide->TourRides(stall());
  eng::Engine::TickFrames(2);
  EXPECT_TRUE(outside->hasEnterPark());
  EXPECT_EQ(outside->btAI()->status(), eng::bt::Status::Success);
  EXPECT_EQ(atRide->btAI()->status(), eng::bt::Status::Failure);
  EXPECT_EQ(atRide->ridesDesired(), stall());
  // Still only the entrance bit: the failed task has neither counted the stall as done nor dropped
  // the visitor's wish for it.
  EXPECT_EQ(atRide->markToured(), 1);
}

TEST_F(Tasks, EnjoyRidesEndsTheTickAfterAKickOutWithTheExitAndTheRideDone) {
  Tree("Enjoy", R"({"type": "EnjoyRides", "posExit": {"var": "posExit"}})");
  Tourist* t = With("Enjoy", carousel()->tfEnter->position());
  t->TourRides(carousel());
  t->CutTicket(carousel()->ticketPrice());
  eng::Engine::TickFrames(3);
  ASSERT_TRUE(t->isEnjoyRides());
  EXPECT_FALSE(t->moverAI()->enabled()) << "the seat carries it, its legs rest";
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Running);
  // The ride time is far from over, so only the kick-out can end the task. A single tick later the
  // exit is written, the ride is marked and forgotten, and the legs are on again.
  t->KickOut();
  eng::Engine::Tick();
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Success);
  // The exit belongs to the ride, but the visitor has forgotten the ride by now, so the task has
  // to take the point before it lets the ride go.
  EXPECT_EQ(t->btAI()->GetVariable<eng::Vec3>("posExit"), carousel()->tfExit->position());
  EXPECT_TRUE(t->HasToured(carousel()->idx));
  EXPECT_EQ(t->ridesDesired(), nullptr);
  EXPECT_TRUE(t->moverAI()->enabled());
}

TEST_F(Tasks, SmartPosSeekAsksForAStillTargetOnceAndAgainAfterAReset) {
  // The endless Repeater starts the task anew whenever it ends, so a request that is not repeated
  // shows that the task remembers its last target across runs.
  Tree(
      "Seek",
      R"({"type": "Repeater", "forever": true, "child": {"type": "SmartPosSeek", "targetPosition": {"var": "target"}}})");
  Tourist* t = With("Seek", {0, 0, 15});
  t->btAI()->SetVariable("target", eng::Vec3(0, 0, 25));
  eng::Engine::TickFrames(2);
  eng::NavAgent* agent = t->moverAI();
  ASSERT_TRUE(agent->hasDestination());
  agent->ResetPath();  // the request is gone; the task must not make it again for the same point
  eng::Engine::TickFrames(5);
  EXPECT_FALSE(agent->hasDestination());
  t->btAI()->SetVariable("target", eng::Vec3(0, 0, 26));
  eng::Engine::Tick();
  EXPECT_TRUE(agent->hasDestination()) << "a target that moved is followed";
  // The agent may settle on a walkable point near the one asked for, so the match is loose; 0.3
  // still tells z 26 from the earlier 25.
  EXPECT_LT(glm::distance(agent->destination(), eng::Vec3(0, 0, 26)), 0.3f);
  ASSERT_TRUE(PlayUntil(10, [&] { return agent->reachedDestination(); }));
  agent->Warp({0, 0, 22});  // arrived, then moved off: the task starts afresh and asks again
  eng::Engine::TickFrames(3);
  // The variable still holds z 26, so this request comes from the agent having been moved four
  // units off its goal and not from a new target.
  EXPECT_TRUE(agent->hasDestination());
  EXPECT_LT(glm::distance(agent->destination(), eng::Vec3(0, 0, 26)), 0.3f);
}

TEST_F(Tasks, StreetArtWanderPicksItsFirstSpotAtOnceAndNeverEnds) {
  Tree("Wander", R"({"type": "StreetArtWander", "_rdmTime2Move": [1, 2]})");
  Tourist* t = With("Wander", {0, 0, 15});
  // Two ticks are far less than the shortest wait of 1 s, so a destination by now means the first
  // spot was not waited for.
  eng::Engine::TickFrames(2);
  EXPECT_TRUE(t->moverAI()->hasDestination());
  const eng::Vec3 first = t->moverAI()->destination();
  // The destination may lie a little off the point drawn, so half a unit is allowed beyond the
  // radius.
  EXPECT_LE(glm::distance(first, manager()->posParkCenter()), RidesManager::RADIUS_PARK_WAITING + 0.5f);
  // With waits of 1 to 2 s, 6 s leave room for several new spots.
  Play(6);
  EXPECT_EQ(t->btAI()->status(), eng::bt::Status::Running);
  EXPECT_NE(t->moverAI()->destination(), first) << "a new spot every one or two seconds";
}

TEST_F(Tasks, FakeVisitorsMadeTogetherLeaveThreeToFiveSecondsApart) {
  std::vector<FakeTourist*> fakes;
  for (int i = 0; i < 3; ++i)
    fakes.push_back(eng::Instantiate(eng::Templates::Load("Prefabs/FakeTourist"), spawn(), eng::Quat(1, 0, 0, 0))
                        ->GetComponent<FakeTourist>());
  // The three are made without a tick between them, so the gaps cannot come from their moments of
  // creation: each leave time is set 3 to 5 s after that of the fake made before it.
  for (int i = 1; i < 3; ++i) {
    const float gap = fakes[static_cast<size_t>(i)]->time2Leave() - fakes[static_cast<size_t>(i - 1)]->time2Leave();
    EXPECT_GE(gap, 3.0f);
    EXPECT_LE(gap, 5.0f);
  }
  EXPECT_FALSE(fakes[0]->ShouldLeave());
  ASSERT_TRUE(PlayUntil(6, [&] { return fakes[0]->ShouldLeave(); }));
  // The second is due at least 3 s after the first, so at the tick where the first becomes due it
  // cannot be due yet.
  EXPECT_FALSE(fakes[1]->ShouldLeave());
}

TEST_F(Tasks, TheRobotComesToPayAtOnceAndKeepsAwayAMinuteAfterHandingOver) {
  // Paid in before the robot exists, so the sum is there when it wakes and its tree can be told of
  // it at once.
  BusParkModel::inst()->AddMoney2Robot(35);
  eng::GameObject* player = eng::GameObject::Create("Player");
  player->tag = "Player";
  // Six units from where the robot starts, so it has to walk before it can hand anything over.
  player->transform()->SetPosition(manager()->posParkCenter() + eng::Vec3(6, 0, 0));
  eng::GameObject* robotObj =
      eng::Instantiate(eng::Templates::Load("Prefabs/StreetArtist"), manager()->posParkCenter(), eng::Quat(1, 0, 0, 0));
  eng::Engine::TickFrames(2);
  eng::BehaviorTree* tree = robotObj->GetComponent<eng::BehaviorTree>();
  EXPECT_TRUE(tree->GetVariable<bool>(StreetArtist::VAR_TIME_2_PAY));
  EXPECT_EQ(tree->GetVariable<int>(StreetArtist::VAR_MONEY), 35);
  EXPECT_EQ(tree->GetVariable<eng::GameObject*>(StreetArtist::VAR_OBJ_PLAYER), player);
  eng::GameObject* sucker = eng::GameObject::Create("Sucker", player->transform());
  sucker->tag = "Sucker";
  // A trigger of radius 1 that moves with the player as its child; this is what the robot has to
  // reach.
  auto* sphere = sucker->AddComponent<eng::SphereCollider>();
  sphere->SetTrigger(true);
  sphere->SetRadius(1);
  ASSERT_TRUE(PlayUntil(10, [&] { return BusParkModel::inst()->moneyInRobot() == 0; }))
      << "the robot walks over and hands over";
  EXPECT_EQ(tree->GetVariable<int>(StreetArtist::VAR_MONEY), 0);
  EXPECT_FALSE(tree->GetVariable<bool>(StreetArtist::VAR_TIME_2_PAY));
  player->transform()->SetPosition({30, 0, -30});  // out of the robot's way: each touch starts the minute again
  // 59 s and then 1.2 s more bracket the minute, which runs from the robot's last touch.
  Play(59);
  EXPECT_FALSE(tree->GetVariable<bool>(StreetArtist::VAR_TIME_2_PAY));
  Play(1.2f);
  // The robot's money is 0 by now, so the minute alone turns this on, whether or not there is
  // something to pay.
  EXPECT_TRUE(tree->GetVariable<bool>(StreetArtist::VAR_TIME_2_PAY));
}
