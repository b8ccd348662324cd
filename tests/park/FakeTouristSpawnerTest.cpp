// The fake visitors' spawner: waves while the park is shown, at most `_maxAlive` at a time, and
// those of one wave leave one after another.
#include "core/EmbeddedAssetHub.h"
#include "park/FakeTouristSpawner.h"
#include "platform/core/Time.h"
#include "tests/park/ParkTest.h"

struct FakeSpawning : ParkTest {
  void SetUp() override {
    ParkTest::SetUp();
    eng::GameObject* hubObj = eng::GameObject::Create("EmbeddedAssetHub");
    hubObj->SetActive(false);
    hubObj->AddComponent<EmbeddedAssetHub>()->objFakeTourist = {"Prefabs/FakeTourist"};
    hubObj->SetActive(true);
    eng::GameObject* g = eng::GameObject::Create("FakeVisitors");
    g->SetActive(false);
    g->transform()->SetPosition(spawn());
    spawner = g->AddComponent<FakeTouristSpawner>();
    spawner->_itvWave = 20;
    spawner->_rangeCntPerWave = {3, 3};
    spawner->_maxAlive = 4;
  }
  FakeTouristSpawner* spawner = nullptr;
};

TEST_F(FakeSpawning, WavesComeWhileShownStayBelowTheCapAndLeaveOneAfterAnother) {
  Play(5);
  EXPECT_EQ(spawner->cntAlive(), 0) << "hidden with the park, it sends nobody";
  spawner->gameObject()->SetActive(true);
  ASSERT_TRUE(PlayUntil(3.5f, [&] { return spawner->cntAlive() == 3; }));
  std::vector<float> leave;
  for (eng::Transform* c : spawner->transform()->children())
    if (c->gameObject()->activeSelf()) leave.push_back(c->gameObject()->GetComponent<FakeTourist>()->time2Leave());
  for (size_t i = 1; i < leave.size(); ++i) {
    EXPECT_GE(leave[i] - leave[i - 1], 3.0f);
    EXPECT_LE(leave[i] - leave[i - 1], 5.0f);
  }
  EXPECT_EQ(spawner->SpawnWave(3), 1) << "four at most";
  EXPECT_EQ(spawner->cntAlive(), 4);
  // They peep, leave and walk into the camp; the next wave into an empty entrance starts afresh.
  spawner->_itvWave = 1000;
  ASSERT_TRUE(PlayUntil(90, [&] { return spawner->cntAlive() == 0; })) << spawner->cntAlive() << " still about";
  EXPECT_EQ(spawner->SpawnWave(2), 2);
  const float first = spawner->transform()->GetChild(0)->gameObject()->GetComponent<FakeTourist>()->time2Leave();
  EXPECT_LE(first - eng::Time::time, 5.0f) << "the delays of long-gone fake visitors do not carry over";
}
