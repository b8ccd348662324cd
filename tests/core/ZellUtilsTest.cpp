/*
 * Pins down small helpers for vectors, lists, maps, strings and transforms. The first groups work
 * on plain values, while the transform tests build little object trees in an engine that their
 * fixture starts and shuts down. Positions and angles that pass through a rotation are compared
 * within a tolerance, and directly stored values more strictly. The shuffle tests seed the shared
 * random generator first, so their outcome is the same on every run.
 */
#include <gtest/gtest.h>

#include <map>
#include <unordered_map>

#include "core/ZellDictionaryExtend.h"
#include "core/ZellListExtend.h"
#include "core/ZellStringExtend.h"
#include "core/ZellTransformExt.h"
#include "core/ZellVector3.h"
#include "core/ZellVector3Ext.h"
#include "platform/core/Engine.h"

using eng::Vec2;
using eng::Vec3;

namespace {

// A failure is reported at a line inside this helper, so the text in what is needed to tell which
// check it was.
void ExpectNear(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-3) << what;
  EXPECT_NEAR(a.y, b.y, 1e-3) << what;
  EXPECT_NEAR(a.z, b.z, 1e-3) << what;
}

TEST(ZellVector, GroundPlaneShortcuts) {
  EXPECT_EQ(ZellVector3Ext::Flat({1, 2, 3}), Vec3(1, 0, 3));
  EXPECT_EQ(ZellVector3Ext::OnlyX({1, 2, 3}), Vec3(1, 0, 0));
  EXPECT_EQ(ZellVector3Ext::XY2XZ(Vec2(4, 5)), Vec3(4, 0, 5));
  // Negative zero compares equal to zero and gives 1, while 1e-9 gives 0, so no tolerance may be
  // applied.
  EXPECT_EQ(ZellVector3Ext::Mask01(Vec3(0, -0.0f, 1e-9f)), Vec3(1, 1, 0)) << "exactly zero only";
}

TEST(ZellVector, InverseLerpProjectsWithoutClamping) {
  struct Case {
    Vec3 a, b, v;
    float expect;
  };
  // The expected value is dot(v - a, b - a) divided by the squared length of b - a. In the first
  // row that is 50 / 100 = 0.5, and the offset of 3 in y drops out; in the last it is 1 * 4 / 16 =
  // 0.25. With a equal to b the length is zero, and 0 is expected instead of a division by zero.
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {5, 3, 0}, 0.5f},  {{0, 0, 0}, {10, 0, 0}, {-5, 0, 0}, -0.5f},
      {{0, 0, 0}, {10, 0, 0}, {25, 0, 0}, 2.5f}, {{1, 1, 1}, {1, 1, 1}, {7, 7, 7}, 0.0f},  // a equals b
      {{0, 0, 2}, {0, 0, 6}, {9, 9, 3}, 0.25f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ZellVector3::InverseLerp(c.a, c.b, c.v), c.expect);
}

TEST(ZellVector, CompareToYZXOrdersByYThenZThenX) {
  // The smaller y wins although z and x are both larger.
  EXPECT_LT(ZellVector3::CompareToYZX({9, 0, 9}, {0, 1, 0}), 0);
  // With y equal, z decides (2 against 1) although x points the other way.
  EXPECT_GT(ZellVector3::CompareToYZX({0, 1, 2}, {9, 1, 1}), 0);
  EXPECT_LT(ZellVector3::CompareToYZX({1, 1, 1}, {2, 1, 1}), 0);
  EXPECT_EQ(ZellVector3::CompareToYZX({1, 2, 3}, {1, 2, 3}), 0);
}

TEST(ZellList, AddAndRemoveSole) {
  std::vector<int> l{3, 5, 3};
  EXPECT_FALSE(ZellListExtend::AddSole(l, 5));
  EXPECT_TRUE(ZellListExtend::AddSole(l, 7));
  // The result is the index of the removed element, or -1 when the value is absent. Only the first
  // match goes, so the second 3 is still in the list.
  EXPECT_EQ(ZellListExtend::RemoveSole(l, 3), 0) << "the first of two";
  EXPECT_EQ(l, (std::vector<int>{5, 3, 7}));
  EXPECT_EQ(ZellListExtend::RemoveSole(l, 9), -1);
  ZellListExtend::AddMultiTime(l, 1, 3);
  EXPECT_EQ(l, (std::vector<int>{5, 3, 7, 1, 1, 1}));
}

TEST(ZellList, SafeAddAtPadsOrReplaces) {
  struct Case {
    std::vector<std::string> start;
    int at;
    std::vector<std::string> expect;
  };
  // An index inside the list replaces, an index equal to the size appends, and a larger one fills
  // the gap: {"a"} at 3 gets empty strings at 1 and 2 before "v" lands at 3.
  const Case cases[] = {
      {{}, 2, {"", "", "v"}},         {{"a"}, 0, {"v"}},  {{"a", "b"}, 2, {"a", "b", "v"}},
      {{"a"}, 3, {"a", "", "", "v"}}, {{"a"}, -1, {"a"}},  // no place for a negative index
  };
  for (const Case& c : cases) {
    auto l = c.start;
    ZellListExtend::SafeAddAt(l, c.at, std::string("v"));
    EXPECT_EQ(l, c.expect) << c.at;
  }
}

TEST(ZellList, ShiftSwapAndShuffle) {
  std::vector<int> l{1, 2, 3};
  EXPECT_EQ(ZellListExtend::Shift(l), 1);
  EXPECT_EQ(l, (std::vector<int>{2, 3}));
  ZellListExtend::Swap(l, 0, 1);
  EXPECT_EQ(l, (std::vector<int>{3, 2}));
  volatile int outside = 5;             // not a constant, or g++ 12 warns about the branch the guard skips
  ZellListExtend::Swap(l, 0, outside);  // outside: nothing
  // A negative index must be refused too; converted to an unsigned type it would become a huge
  // offset.
  ZellListExtend::Swap(l, -1, 0);
  EXPECT_EQ(l, (std::vector<int>{3, 2}));
  std::vector<int> empty;
  // Shifting an empty list has to return a default value, here 0, without touching any element.
  EXPECT_FALSE(ZellListExtend::Shift(empty));

  std::vector<int> deck(20);
  for (int i = 0; i < 20; ++i) deck[static_cast<size_t>(i)] = i;
  // The same seed is set before both shuffles, since the first one advances the generator.
  eng::Random::Seed(7);
  auto a = deck;
  ZellListExtend::Shuffle(a);
  eng::Random::Seed(7);
  auto b = deck;
  ZellListExtend::Shuffle(b);
  EXPECT_EQ(a, b) << "a seeded run shuffles the same way";
  // The fixed seed makes this repeatable; with a random one the unchanged order could, very
  // rarely, come up.
  EXPECT_NE(a, deck);
  std::sort(a.begin(), a.end());
  EXPECT_EQ(a, deck) << "a permutation";
  std::vector<int> one{4};
  // Lists of one and zero elements have nothing to swap and must pass through unharmed.
  ZellListExtend::Shuffle(one);
  ZellListExtend::Shuffle(empty);
  EXPECT_EQ(one, std::vector<int>{4});
}

TEST(ZellList, ShuffleIsUniformOverPermutations) {
  // Each of the 6 orders of 3 elements appears about 1/6 of the time.
  eng::Random::Seed(1);
  // Keyed by the complete order, so each permutation gets its own count.
  std::map<std::vector<int>, int> seen;
  for (int i = 0; i < 6000; ++i) {
    std::vector<int> l{0, 1, 2};
    ZellListExtend::Shuffle(l);
    ++seen[l];
  }
  EXPECT_EQ(seen.size(), 6u);
  // For 6000 draws at 1/6 the standard deviation is about 29, so a margin of 150 is roughly five
  // of them.
  for (auto& [order, n] : seen) EXPECT_NEAR(n, 1000, 150);
}

TEST(ZellTable, OverAddSetsOrAdds) {
  std::map<std::string, int> m{{"a", 1}};
  // Replaces the value of an existing key, which a plain insert() would leave at 1.
  ZellDictionaryExtend::OverAdd(m, "a", 2);
  ZellDictionaryExtend::OverAdd(m, "b", 3);
  EXPECT_EQ(m, (std::map<std::string, int>{{"a", 2}, {"b", 3}}));
  std::unordered_map<int, std::string> u;
  ZellDictionaryExtend::OverAdd(u, 1, "x");
  EXPECT_EQ(u.at(1), "x");
}

TEST(ZellString, ToUpper1st) {
  // Only a leading ASCII letter changes, and the rest keeps its case. In UTF-8 the accented
  // letters take two bytes, and changing the first byte alone would damage the character.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"a", "A"}, {"abc", "Abc"}, {"aBC", "ABC"}, {"1st", "1st"}, {"ü", "ü"}, {"éa", "éa"},
  };
  for (auto& [in, out] : cases) EXPECT_EQ(ZellStringExtend::ToUpper1st(in), out) << in;
}

struct TransformFixture : ::testing::Test {
  void SetUp() override { eng::Engine::Init(); }
  void TearDown() override { eng::Engine::Shutdown(); }
  eng::Transform* Make(const char* name, eng::Transform* parent = nullptr) {
    return eng::GameObject::Create(name, parent)->transform();
  }
};

TEST_F(TransformFixture, ComponentSettersUnderARotatedScaledParent) {
  eng::Transform* parent = Make("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale(Vec3(2));
  eng::Transform* t = Make("t", parent);
  t->SetLocalPosition({1, 1, 1});
  // Read back and not computed, because the parent's scale and rotation both enter into it. With
  // the parent turned by 90 degrees, world x runs along the local z axis, so a setter that wrote
  // local x would move the object the wrong way.
  const Vec3 before = t->position();
  ZellTransformExt::SetX(t, 3);
  ExpectNear(t->position(), {3, before.y, before.z}, "SetX keeps y and z in the world");
  ZellTransformExt::SetZ(t, -4);
  ZellTransformExt::AddY(t, 0.5f);
  ExpectNear(t->position(), {3, before.y + 0.5f, -4}, "SetZ, AddY");
  ZellTransformExt::SetLocalY(t, 7);
  ZellTransformExt::SetLocalZ(t, 8);
  EXPECT_FLOAT_EQ(t->localPosition().y, 7);
  EXPECT_FLOAT_EQ(t->localPosition().z, 8);
  ZellTransformExt::SetLocalScaleY(t, 5);
  EXPECT_EQ(t->localScale(), Vec3(1, 5, 1));
}

TEST_F(TransformFixture, SetLocalRotYKeepsTheOtherAngles) {
  eng::Transform* t = Make("t");
  t->SetLocalEulerAngles({-20, 10, 30});
  ZellTransformExt::SetLocalRotY(t, 135);
  // An angle of -20 reads back as 360 - 20 = 340; y and z are compared as they were set.
  ExpectNear(t->localEulerAngles(), {340, 135, 30}, "x read back in [0, 360)");
}

TEST_F(TransformFixture, SyncCopiesWorldOrLocalPlacement) {
  eng::Transform* p = Make("p");
  p->SetPosition({0, 5, 0});
  p->SetEulerAngles({0, 45, 0});
  eng::Transform* target = Make("target", p);
  target->SetLocalPosition({1, 0, 0});
  target->SetLocalEulerAngles({0, 45, 0});
  target->SetLocalScale({3, 3, 3});
  eng::Transform* s = Make("s");

  ZellTransformExt::SyncGlobalPosAndFacing(s, target);
  ExpectNear(s->position(), target->position(), "world position");
  // The parent's 45 degrees and the target's own 45 add up to 90 in the world. Since s has no
  // parent, it must take the sum.
  ExpectNear(s->eulerAngles(), {0, 90, 0}, "world facing");
  EXPECT_EQ(s->localScale(), Vec3(1)) << "scale untouched";
  ZellTransformExt::SyncGlobal(s, target);
  // The target's parent is unscaled, so the target's local and world scale are both 3.
  EXPECT_EQ(s->localScale(), Vec3(3));
  // Clears what the global copy left behind, so the checks below can only pass through SyncLocal.
  ZellTransformExt::ResetLocal(s);
  ZellTransformExt::SyncLocal(s, target);
  ExpectNear(s->localPosition(), {1, 0, 0}, "local position");
  ExpectNear(s->localEulerAngles(), {0, 45, 0}, "local rotation");
  ZellTransformExt::ResetLocal(s);
  EXPECT_EQ(s->localPosition(), Vec3(0));
  EXPECT_EQ(s->localScale(), Vec3(1));
  ExpectNear(s->localEulerAngles(), {0, 0, 0}, "no rotation");
}

TEST_F(TransformFixture, Walk2FindIsDepthFirstParentFirst) {
  eng::Transform* root = Make("Door");
  eng::Transform* a = Make("A", root);
  eng::Transform* deep = Make("Seat", a);
  eng::Transform* b = Make("Seat", root);
  // A second "Door" below the root shows that the root is tested before its descendants. The two
  // "Seat" objects lie at different depths: a search level by level would return b, not deep.
  Make("Door", b);
  EXPECT_EQ(ZellTransformExt::Walk2Find(root, "Door"), root) << "the root itself first";
  EXPECT_EQ(ZellTransformExt::Walk2Find(root, "Seat"), deep) << "depth before the next sibling";
  EXPECT_EQ(ZellTransformExt::Walk2Find(root, "None"), nullptr);
  // True when the second transform is an ancestor of the first, at any distance. An object is not
  // its own elder, and siblings are not related.
  EXPECT_TRUE(ZellTransformExt::IsElder(deep, root));
  EXPECT_TRUE(ZellTransformExt::IsElder(deep, a));
  EXPECT_FALSE(ZellTransformExt::IsElder(deep, deep));
  EXPECT_FALSE(ZellTransformExt::IsElder(root, deep));
  EXPECT_FALSE(ZellTransformExt::IsElder(b, a));
}

TEST_F(TransformFixture, DestroyChildsNowOrAtTheEndOfTheFrame) {
  eng::Transform* root = Make("root");
  for (const char* n : {"a", "b", "c"}) Make(n, root);
  // The reference turns false once its object is destroyed, which lets the test see the moment of
  // destruction.
  eng::Ref<eng::GameObject> first = root->GetChild(0)->gameObject();
  ZellTransformExt::DestroyChilds(root);
  EXPECT_TRUE(first) << "still there until the frame ends";
  eng::Engine::Tick();
  EXPECT_FALSE(first);
  EXPECT_EQ(root->childCount(), 0);
  for (const char* n : {"a", "b", "c"}) Make(n, root);
  // No Tick follows, so the children must be gone when the call returns.
  ZellTransformExt::DestroyChildsImmediate(root);
  EXPECT_EQ(root->childCount(), 0);
}

}  // namespace
