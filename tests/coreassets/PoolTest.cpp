/*
 * Exercises a tagged object pool in its two modes of use: SpawnFromPool walks a ring and hands out
 * the oldest copy even if it is still active, while PopFromPool takes a copy out until
 * PutBack2Pool returns it. The fixture builds two small templates and a pooler with three copies
 * of each, filled when its host is enabled. The tests then follow object identity, active state
 * and pool counts through spawning, borrowing, returning and refilling.
 */
#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"

#include <set>
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "tests/coreassets/CoreAssetsFixture.h"

using namespace eng;

namespace {

// Counts activations, so a restart (off and on again) shows.
class PoolProbe : public Component {
 public:
  int enables = 0;
  void OnEnable() override { ++enables; }
};
// Registration lets the template JSON below name this component by its type.
ENG_REGISTER_COMPONENT(PoolProbe);

struct PoolFixture : CoreAssetsFixture {
  GameObject* note = nullptr;
  GameObject* spark = nullptr;
  ObjectPooler* pooler = nullptr;

  void SetUp() override {
    CoreAssetsFixture::SetUp();
    note = Templates::Parse(R"({"name": "Note", "components": [{"type": "PoolProbe"}]})", "Note.json");
    spark = Templates::Parse(R"({"name": "Spark", "components": [{"type": "PoolProbe"}]})", "Spark.json");
    GameObject* host = GameObject::Create("Pooler");
    // Kept inactive while the component is added and its pools are set; otherwise enabling would
    // come first and find no pools to fill.
    host->SetActive(false);
    pooler = host->AddComponent<ObjectPooler>();
    pooler->pools = {{ObjectTag::MONEY, {}, note, 3}, {"unlock", {}, spark, 3}};
    host->SetActive(true);  // enabling fills the pools
  }
};

}  // namespace

TEST_F(PoolFixture, FilledInactiveAtTopLevelWhenEnabled) {
  EXPECT_EQ(ObjectPooler::inst.get(), pooler);
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 3u);
  int copies = 0;
  // The template carries the same name as its copies, so it has to be left out of the count.
  for (GameObject* g : AllObjects())
    if (g->name == "Note" && !g->isTemplate()) {
      ++copies;
      EXPECT_FALSE(g->activeSelf());
      EXPECT_EQ(g->transform()->parent(), nullptr);
    }
  EXPECT_EQ(copies, 3);
}

TEST_F(PoolFixture, RingOfThreeTakesTheFirstAgainAndRestartsIt) {
  GameObject* first = pooler->SpawnFromPool("unlock");
  // Read after the first spawn and compared as a difference, so activations during filling do not
  // matter.
  const int enables = first->GetComponent<PoolProbe>()->enables;
  GameObject* second = pooler->SpawnFromPool("unlock");
  GameObject* third = pooler->SpawnFromPool("unlock");
  EXPECT_NE(first, second);
  EXPECT_NE(second, third);
  EXPECT_TRUE(first->activeSelf());
  // The ring goes first, second, third, then first again, though nobody has given it back.
  GameObject* fourth = pooler->SpawnFromPool("unlock");
  EXPECT_EQ(fourth, first);
  EXPECT_EQ(first->GetComponent<PoolProbe>()->enables, enables + 1);  // restarted while still active
  EXPECT_EQ(pooler->CountInPool("unlock"), 3u);                       // a ring never gives copies out
}

TEST_F(PoolFixture, BorrowGrowsAndReturnsKeepEveryNote) {
  std::vector<GameObject*> out;
  // The pool holds three, so the last two of the five must be new copies.
  for (int i = 0; i < 5; ++i) out.push_back(pooler->PopFromPool(ObjectTag::MONEY, true));
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 0u);
  std::set<GameObject*> distinct(out.begin(), out.end());
  EXPECT_EQ(distinct.size(), 5u);
  for (GameObject* g : out) EXPECT_TRUE(g->activeSelf());
  // The copies get a parent so that the check after their return proves they were detached.
  GameObject* holder = GameObject::Create("Stack");
  for (GameObject* g : out) g->transform()->SetParent(holder->transform());
  for (GameObject* g : out) pooler->PutBack2Pool(ObjectTag::MONEY, g);
  // The pool keeps the two extra copies and stays at 5 instead of shrinking to its configured 3.
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 5u);
  for (GameObject* g : out) {
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(g->transform()->parent(), nullptr);  // detached on return
  }
  // Returning null is ignored and must not put an empty entry in the queue.
  pooler->PutBack2Pool(ObjectTag::MONEY, nullptr);
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 5u);
}

TEST_F(PoolFixture, ReturnedNoteComesBackWithIdentityTransform) {
  GameObject* g = pooler->PopFromPool(ObjectTag::MONEY, true);
  g->transform()->SetLocalPosition({3, 4, 5});
  g->transform()->SetLocalEulerAngles({0, 90, 0});
  g->transform()->SetLocalScale(Vec3(2));
  pooler->PutBack2Pool(ObjectTag::MONEY, g);
  // The queue is first in, first out: borrow the two older copies before the returned one.
  pooler->PopFromPool(ObjectTag::MONEY, true);
  pooler->PopFromPool(ObjectTag::MONEY, true);
  GameObject* again = pooler->PopFromPool(ObjectTag::MONEY, true);
  ASSERT_EQ(again, g);
  EXPECT_EQ(again->transform()->localPosition(), Vec3(0));
  // For a unit quaternion, w = 1 means no rotation; the 90 degree turn set above would leave about
  // 0.707.
  EXPECT_NEAR(again->transform()->localRotation().w, 1, 1e-6);
  EXPECT_EQ(again->transform()->localScale(), Vec3(1));
}

TEST_F(PoolFixture, RebirthKeepsCopiesAndReplacesDestroyedOnes) {
  GameObject* a = pooler->SpawnFromPool("unlock");
  // Spawned copies stay in the ring, so this one is still a member when the pool is rebuilt.
  Ref<GameObject> keep = pooler->SpawnFromPool("unlock");
  DestroyImmediate(a);
  // The new size is 4, not 3 + 4: the two surviving copies stay and two new ones make up the rest.
  pooler->pools.push_back({"unlock", {}, spark, 4});  // a second entry takes the queue over
  pooler->Rebirth();
  EXPECT_EQ(pooler->CountInPool("unlock"), 4u);
  std::set<GameObject*> seen;
  // Four spawns go round the ring exactly once, so they must meet four different objects, the kept
  // one among them.
  for (int i = 0; i < 4; ++i) seen.insert(pooler->SpawnFromPool("unlock"));
  EXPECT_TRUE(seen.count(keep.get()));
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PoolFixture, UnknownTagIsRefusedWithAWarning) {
  // Must exist before the two calls, since it counts the warning each of them logs.
  LogCapture log;
  EXPECT_EQ(pooler->SpawnFromPool("nothing"), nullptr);
  EXPECT_EQ(pooler->PopFromPool("nothing", true), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}
