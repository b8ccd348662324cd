// Walking and standing the avatar allocate nothing per frame once it has started.
#include "platform/core/CountingNew.h"
#include "tests/slots/ParkFixture.h"

TEST_F(ParkFixture, WalkingAndStandingAllocateNothingPerFrame) {
  MakePlayer({0, 0, 0});
  Push({1, 1}, 1);
  Play(0.5f);
  long before = eng::HeapCount::allocations();
  Play(3);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "walking";
  Lift();
  Play(0.5f);  // the investing object shows
  ASSERT_TRUE(player->objCFO()->activeSelf());
  before = eng::HeapCount::allocations();
  Play(3);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "standing";
}
