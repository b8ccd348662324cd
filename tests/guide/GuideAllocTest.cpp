// The guide in steady play allocates nothing per frame, pointing at a step or waiting for one.
// This file alone counts allocations for the whole test program.
#include "platform/core/CountingNew.h"
#include "tests/guide/GuideParkFixture.h"

namespace {

struct GuideAlloc : GuideParkFixture {
  // Allocations over `frames` frames, after as many to settle.
  static long AllocationsOver(int frames) {
    eng::Engine::TickFrames(frames);
    const long before = eng::HeapCount::allocations();
    eng::Engine::TickFrames(frames);
    return eng::HeapCount::allocations() - before;
  }
};

}  // namespace

TEST_F(GuideAlloc, PointingAndWaitingAllocateNothingPerFrame) {
  guide->Init();
  EXPECT_EQ(AllocationsOver(120), 0) << "nothing to show";
  hub->AddBatchMoney(60, true);
  ASSERT_TRUE(UntilArrowAt(hub->gameObject()));
  EXPECT_EQ(AllocationsOver(120), 0) << "the arrow and the pointer on the toll hub";
}
