// The park manager's save points: money and slot records every 5 s, everything at the app's
// life-cycle events, nothing when it resumes.
#include "park/BusParkManager.h"
#include "tests/models/ModelFixture.h"

namespace {

// Puts the park manager on a live engine, so ticking frames runs its timer and the application
// events reach it.
class ParkSavePointsTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    manager = eng::GameObject::Create("Park")->AddComponent<BusParkManager>();
  }
  BusParkManager* manager = nullptr;
};

// A frame is a sixtieth of a second, so 240 frames are 4 s and 120 more make 6 s, which passes the
// 5 s mark once and stops well before 10 s.
TEST_F(ParkSavePointsTest, TickerWritesMoneyEveryFiveSecondsOnly) {
  WriteCounter writes;
  BusParkModel::inst()->HFT(25);
  eng::Engine::TickFrames(60 * 4);
  EXPECT_EQ(writes.Count("coin_cnt"), 0) << "nothing before the first 5 s";
  eng::Engine::TickFrames(60 * 2);
  EXPECT_EQ(writes.Count("coin_cnt"), 1);
  EXPECT_EQ(writes.Count("counter_offline"), 0) << "the ticker leaves the visit counter alone";
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt"), 25);
}

TEST_F(ParkSavePointsTest, LifeCycleEventsSaveEverythingAndResumingSavesNothing) {
  struct Case {
    const char* name;
    void (*send)();
    bool saves;
  };
  const Case cases[] = {
      {"pause", [] { eng::Engine::SendApplicationPause(true); }, true},
      {"resume", [] { eng::Engine::SendApplicationPause(false); }, false},
      {"focus lost", [] { eng::Engine::SendApplicationFocus(false); }, true},
      {"focus back", [] { eng::Engine::SendApplicationFocus(true); }, false},
      {"quit", [] { eng::Engine::SendApplicationQuit(); }, true},
  };
  for (const Case& c : cases) {
    // Gives every case unsaved money, since a clean model writes nothing. What a resume leaves
    // unsaved goes out with the next case, still as one write.
    BusParkModel::inst()->HFT(5);
    // Made anew in each pass, so the count starts at zero for every event.
    WriteCounter writes;
    c.send();
    EXPECT_EQ(writes.Count("coin_cnt"), c.saves ? 1 : 0) << c.name;
  }
}

}  // namespace
