// Walking takes no heap memory: a crowd update in steady play allocates nothing, neither in our
// code (counted through the global operator new) nor inside Detour (counted through its hooks).
#include <gtest/gtest.h>

#include "platform/core/CountingNew.h"
#include "platform/nav/NavWorld.h"
#include "tests/nav/NavPark.h"

using namespace eng;

namespace {

TEST(CrowdAlloc, AHundredWalkersInTheParkAllocateNothingPerFrame) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60.0));
  navpark::Build();
  const auto walkers = navpark::Walkers(100);
  NavWorld& world = NavWorld::Get();
  for (int i = 0; i < 300; ++i) {
    world.Step(1.0f / 60.0f);
    navpark::Retarget(walkers);
  }
  const long before = eng::HeapCount::allocations();
  const long libraryBefore = Navigation::libraryAllocations();
  int arrivals = 0;
  for (int i = 0; i < 600; ++i) {
    world.Step(1.0f / 60.0f);
    for (NavAgent* a : walkers) arrivals += a->reachedDestination();
    navpark::Retarget(walkers);
  }
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0);
  EXPECT_EQ(Navigation::libraryAllocations() - libraryBefore, 0);
  EXPECT_GT(arrivals, 0) << "the walkers reached places and were sent on, so new paths were asked for";
  Engine::Shutdown();
}

}  // namespace
