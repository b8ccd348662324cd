// Money hubs: the grid, notes landing in it, a full grid, money restored from the store, and
// collection when a collider tagged "Sucker" walks into the hub's trigger.
#include <string>

#include "park/MoneyMatrix.h"
#include "tests/money/MoneyFixture.h"

namespace {

std::string HubJson(int x, int y, int z, int numHub = 0) {
  // The same numbers as "_itemSize" in the text below; change both together, or the trigger no
  // longer covers the grid. The trigger reaches 0.2 beyond the grid on each side in x and z: a hub
  // of 3 by 2 by 4 gets a box 2.2 wide and 1.6 deep, centred at x 0.9 and z 0.6.
  const float sx = 0.6f, sy = 0.26f, sz = 0.3f;
  return R"({"name": "Hub", "components": [
    {"type": "MoneyMatrix", "_itemSize": [0.6, 0.26, 0.3], "_sizeMatirx": [)" +
         std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + R"(], "_numHub": )" +
         std::to_string(numHub) + R"(},
    {"type": "BoxCollider", "isTrigger": true, "center": [)" +
         std::to_string(sx * x / 2) + ", 0.5, " + std::to_string(sz * z / 2) + R"(], "size": [)" +
         std::to_string(sx * x + 0.4f) + ", " + std::to_string(sy * y + 1) + ", " + std::to_string(sz * z + 0.4f) +
         "]}]}";
}

struct MoneyHub : MoneyFixture {
  MoneyMatrix* Hub(int x, int y, int z, int storedMoney = 0) {
    // Stored money is written through one model, saved, and read by a new one, so the hub gets it
    // the way it would after a restart. Zero skips this and leaves the hub empty.
    if (storedMoney) {
      Model().SetMoneyInHub(0, storedMoney);
      Model().SaveRides();
      FreshModel();
    }
    MoneyMatrix* hub = Authored(HubJson(x, y, z))->GetComponent<MoneyMatrix>();
    eng::Engine::Tick();  // Start restores the stored money
    return hub;
  }
  // The collector walks through the hub along x.
  void WalkThrough() {
    // At 4 units a second the 7 units to the target take 1.75 s. The path runs through the trigger
    // box, which begins at x = -0.2.
    Walker* w = Collector({-3, 0.5f, 0.5f});
    w->target = {4, 0.5f, 0.5f};
    MsgType::MONEY_SUCKED += [this] { ++sucked; };
    walker = w;
  }
  int PickEvents() const {
    int n = 0;
    // The comparison adds 1 for each matching event and 0 for the others.
    for (auto& [name, params] : events) n += name == "pick_money";
    return n;
  }
  Walker* walker = nullptr;
  int sucked = 0;
};

}  // namespace

TEST_F(MoneyHub, TheGridFillsRowByRowThenLayerByLayerAndNotesStandOnTheFloor) {
  MoneyPool(4);
  MoneyMatrix* hub = Hub(3, 2, 4);
  struct Case {
    int i;
    glm::ivec3 idx;
  };
  // In this grid of 24, z runs fastest, then x, then the layer. Slot 23 is 12 + 2 * 4 + 3: layer
  // 1, x 2, z 3.
  for (const Case& c : {Case{0, {0, 0, 0}}, Case{3, {0, 0, 3}}, Case{4, {1, 0, 0}}, Case{11, {2, 0, 3}},
                        Case{12, {0, 1, 0}}, Case{23, {2, 1, 3}}})
    EXPECT_EQ(hub->IdxInMatrix(c.i), c.idx) << "slot " << c.i;
  // 17 - 12 leaves 5, which is x 1 and z 1. The height is one layer of 0.26 plus half a note,
  // 0.13, because a position is the middle of a note.
  const eng::Vec3 p = hub->PosInMatrix(17);  // layer 1, x 1, z 1
  EXPECT_NEAR(p.x, 0.6f, 1e-5f);
  EXPECT_NEAR(p.y, 0.26f + 0.13f, 1e-5f);
  EXPECT_NEAR(p.z, 0.3f, 1e-5f);
  for (int k = 0; k < 20; ++k)
    EXPECT_GE(hub->PosInMatrix(40).y, 0.26f + 0.13f - 1e-5f) << "a note beyond the grid aims at the top";
}

TEST_F(MoneyHub, AFullGridOfTwentyFourKeepsCountingAndRecyclesTheTwentyFifthNoteAfterItsJump) {
  ObjectPooler* pooler = MoneyPool(30);
  MoneyMatrix* hub = Hub(3, 2, 4);
  for (int i = 0; i < 24; ++i) hub->AddMoney({0, 3, -5});
  Play(0.6f);  // the jumps take 0.5 s
  EXPECT_EQ(hub->cntShown(), 24);
  // The note is looked up by its place, in the hub's local space, so the test does not depend on
  // the order of the children. Index 5 is the sixth slot.
  eng::Transform* sixth = nullptr;
  for (eng::Transform* t : hub->transform()->children())
    if (glm::distance(t->localPosition(), hub->PosInMatrix(5)) < 1e-4f) sixth = t;
  EXPECT_NE(sixth, nullptr) << "the 6th note lies in its slot";

  // The grid has 3 * 2 * 4 = 24 slots. This note finds none free, but its 5 still count: 125 in
  // the hub and in the model, while the number shown stays at 24.
  hub->AddMoney({0, 3, -5});
  EXPECT_EQ(hub->cntCurMoney(), 25);
  EXPECT_EQ(hub->totalMoneyValue(), 125);
  EXPECT_EQ(Model().GetMoneyInHub(0), 125);
  EXPECT_EQ(hub->cntShown(), 24) << "the picture stops growing";
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 5u) << "the 25th note is out, jumping";
  Play(0.6f);
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 6u) << "and back in the pool once it landed";
  EXPECT_EQ(hub->cntCurMoney(), 25);
}

// 3 is less than one note of 5, so the hub holds money but no note. Without a note there is
// nothing to pick up: no event is raised and the 3 stay stored.
TEST_F(MoneyHub, ThreeRestoredMoneyShowNoNoteAndCannotBeCollected) {
  MoneyPool(4);
  MoneyMatrix* hub = Hub(3, 2, 4, 3);
  EXPECT_EQ(hub->totalMoneyValue(), 3);
  EXPECT_EQ(hub->cntCurMoney(), 0);
  EXPECT_EQ(hub->cntShown(), 0);
  WalkThrough();
  Play(2.5f);
  // Rules out that nothing was collected merely because the collector never got there.
  EXPECT_GT(walker->transform()->position().x, 3) << "the collector walked right through";
  EXPECT_EQ(Model().money(), 0);
  EXPECT_EQ(Model().GetMoneyInHub(0), 3) << "the money stays in the hub";
  EXPECT_EQ(sucked, 0);
  EXPECT_EQ(PickEvents(), 0);
}

TEST_F(MoneyHub, RestoredMoneyShowsWithoutFlightsAndTheWalkCollectsAllOfItNoteByNote) {
  MoneyPool(12);
  MoneyMatrix* hub = Hub(3, 2, 4, 53);
  // 53 / 5 gives ten whole notes; the remaining 3 have no note of their own but are part of what
  // is collected.
  EXPECT_EQ(hub->cntShown(), 10);
  EXPECT_EQ(hub->cntCurMoney(), 10);
  std::vector<int> booked;
  MsgType::MONEY_CHANGE += [&](int d) { booked.push_back(d); };
  WalkThrough();
  ASSERT_TRUE(PlayUntil(2, [&] { return sucked > 0; })) << "the physics engine never reported the collector";
  // The hub is emptied at the moment of the pick-up, while the balance grows later, as the notes
  // arrive. In between, the money is only in flight.
  EXPECT_EQ(Model().GetMoneyInHub(0), 0);
  EXPECT_EQ(hub->cntCurMoney(), 0);
  ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; }));
  EXPECT_EQ(Model().money(), 53);
  EXPECT_EQ(booked.size(), 10u) << "the balance grows note by note";
  EXPECT_EQ(sucked, 1);
}

TEST_F(MoneyHub, OfAHundredAndFiftyNotesAHundredFlyFiftyVanishAndAllTheMoneyIsBooked) {
  ObjectPooler* pooler = MoneyPool(160);
  // 5 * 6 * 5 = 150 slots and 750 / 5 = 150 notes, so the grid is exactly full and 10 of the 160
  // pooled notes are left.
  MoneyMatrix* hub = Hub(5, 6, 5, 750);
  ASSERT_EQ(hub->cntShown(), 150);
  ASSERT_EQ(pooler->CountInPool(ObjectTag::MONEY), 10u);
  WalkThrough();
  ASSERT_TRUE(PlayUntil(2, [&] { return sucked > 0; }));
  EXPECT_EQ(Flying(), MoneyMatrix::MAX_CNT_SUCKED_SHOW);
  // The 10 left over plus the 50 that do not fly. The hundred flying notes carry the whole 750
  // between them, so no money vanishes with the fifty.
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 60u) << "the notes past the 100th go back at once";
  EXPECT_EQ(hub->cntShown(), 0);
  EXPECT_EQ(Model().moneyInFlight(), 750);
  ASSERT_EQ(PickEvents(), 1);
  for (auto& [name, params] : events)
    if (name == "pick_money") {
      // The hub is authored with "_numHub" 0; the report counts hubs from 1.
      EXPECT_EQ(params["hub_id"], 1);
      EXPECT_EQ(params["money"], 750);
    }
  ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; }));
  // The full sum has arrived, nothing remains in flight and all 160 notes are back, so neither
  // money nor notes were lost on the way.
  EXPECT_EQ(Model().money(), 750);
  EXPECT_EQ(Model().moneyInFlight(), 0);
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 160u);
}
