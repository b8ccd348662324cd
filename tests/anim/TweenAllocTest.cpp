// Tweens made and finished over and over take their memory from the tween pool: once the first
// round has grown it, the same tweens again allocate nothing.
#include <gtest/gtest.h>

#include "platform/anim/Tween.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

using namespace eng;

namespace {

struct TweenAlloc : ::testing::Test {
  void SetUp() override { Engine::Init(std::make_unique<VirtualClock>(0.02)); }
  void TearDown() override { Engine::Shutdown(); }
};

TEST_F(TweenAlloc, TweensMadeAndFinishedAgainAllocateNothing) {
  GameObject* g = GameObject::Create("note");
  Transform* t = g->transform();
  int completed = 0;
  float seen = 0;
  // The tweens of a round as the game makes them: a note's jump with its recycling callback, an
  // effect's pop and rise, a value and a delayed call.
  auto round = [&] {
    t->SetLocalPosition(Vec3(0));
    Tween::LocalJump(t, {1, 0, 2}, 0.5f, 1, 0.2f).OnComplete([&completed] { ++completed; });
    Tween::Scale(t, Vec3(2), 0.2f)->SetEase(Ease::OutBack);
    Tween::Scale(t, Vec3(0), 0.2f)->SetEase(Ease::InBack)->SetDelay(0.1f);
    Tween::LocalMove(t, {0, 1, 0}, 0.1f);
    Tween::Move(t, {3, 0, 0}, 0.1f);
    Tween::Rotate(t, {0, 90, 0}, 0.1f);
    Tween::Float(0, 1, 0.1f, [&seen](float v) { seen = v; });
    Tween::DelayedCall(0.1f, [&completed] { ++completed; });
    Engine::TickFrames(20);  // 0.4 s: every tween has ended
    ASSERT_EQ(Tween::RunningCount(), 0);
  };
  round();
  round();  // the engine's own buffers settle too
  const long before = HeapCount::allocations();
  for (int i = 0; i < 10; ++i) round();
  EXPECT_EQ(HeapCount::allocations() - before, 0);
  EXPECT_EQ(completed, 24);
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(t->localScale(), Vec3(0));
}

}  // namespace
