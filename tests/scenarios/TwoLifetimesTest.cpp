// Two engine lifetimes in one process: the second plays the same level from the same save to the
// same states as the first, because the engine's shutdown put back every static the first run
// changed.
#include <set>
#include <vector>

#include "app/farefair/StateHash.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

struct TwoLifetimes : GameSceneTest {
  // Level 2 from an empty save with the bot at the wheel, a state hash every second.
  std::vector<uint64_t> PlayLevelTwo() {
    std::vector<uint64_t> hashes;
    OpenSave("lifetimes", 11);
    if (!eng::LoadScene("Scenes/Gaming.json")) return hashes;
    Start(2);
    for (int second = 0; second < 25; ++second) {
      Drive(1);
      hashes.push_back(ff::StateHash());
    }
    TearDown();  // the engine shuts down
    return hashes;
  }
};

TEST_F(TwoLifetimes, TheSecondPlaysTheSameLevelToTheSameStateHashes) {
  const std::vector<uint64_t> first = PlayLevelTwo();
  const std::vector<uint64_t> second = PlayLevelTwo();
  ASSERT_EQ(first.size(), 25u);
  EXPECT_GT(std::set<uint64_t>(first.begin(), first.end()).size(), 20u) << "the state moves";
  EXPECT_EQ(first, second);
}

}  // namespace
