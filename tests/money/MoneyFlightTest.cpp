// Notes flying to a collector: the split of the money over the notes, the burst and homing, the
// booking note by note, and what a note does when its flight is cut short.
#include <vector>

#include "core/VibrateUtil.h"
#include "tests/money/MoneyFixture.h"

namespace {

struct MoneyFlight : MoneyFixture {
  void SetUp() override {
    // Must come first: it starts the engine and loads the model, and the pool and the collector
    // are made as objects of that engine.
    MoneyFixture::SetUp();
    pooler = MoneyPool(10);
    collector = Collector({0, 0, 6});
    // The handler holds a pointer to this fixture. MoneyFixture clears the event in TearDown,
    // before the fixture itself goes away.
    MsgType::MONEY_CHANGE += [this](int delta) { booked.push_back(delta); };
  }
  // `n` notes lying around the origin.
  std::vector<MoneyItem*> Notes(int n) {
    std::vector<MoneyItem*> out;
    for (int i = 0; i < n; ++i) {
      eng::GameObject* g = pooler->PopFromPool(ObjectTag::MONEY);
      // One unit apart along x, with the collector at z = 6, so the flights start from different
      // places.
      g->transform()->SetPosition({float(i), 0, 0});
      out.push_back(g->GetComponent<MoneyItem>());
    }
    return out;
  }

  ObjectPooler* pooler = nullptr;
  Walker* collector = nullptr;
  // One entry for each change of the balance, in the order the notes arrive.
  std::vector<int> booked;
};

}  // namespace

// 7 / 3 is 2 with 1 left over, so the shares are 3, 2 and 2 and their sum is exactly the money put
// in.
TEST_F(MoneyFlight, SevenOverThreeNotesGivesTheRemainderToTheFirstAndBooksEachOnArrival) {
  std::vector<MoneyItem*> notes = Notes(3);
  MoneyItem::BatchBeSucked(notes, 7, collector->transform());
  EXPECT_EQ(notes[0]->moneyValue(), 3);
  EXPECT_EQ(notes[1]->moneyValue(), 2);
  EXPECT_EQ(notes[2]->moneyValue(), 2);
  EXPECT_EQ(Model().money(), 0) << "nothing is booked before a note arrives";

  // A burst of at most 1 s, then 0.5 s of homing.
  ASSERT_TRUE(PlayUntil(2, [&] { return Flying() == 0; })) << "the notes never reached the collector";
  EXPECT_EQ(Model().money(), 7);
  // Bursts differ in length, so the order of arrival is not fixed; sorting compares the shares
  // without depending on it.
  std::vector<int> sorted = booked;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{2, 2, 3})) << "each note books its own share";
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 10u) << "every note went back to the pool";
  EXPECT_EQ(Model().moneyInFlight(), 0);
}

// Money is booked by arriving notes. With no note to carry the 50, the balance stays at 0 and no
// change is reported.
TEST_F(MoneyFlight, AnEmptyBatchDoesNothing) {
  MoneyItem::BatchBeSucked({}, 50, collector->transform());
  Play(2);
  EXPECT_EQ(Model().money(), 0);
  EXPECT_TRUE(booked.empty());
}

TEST_F(MoneyFlight, ANoteBurstsAwayFromTheCollectorThenHomesOntoItShrinking) {
  MoneyItem* note = Notes(1)[0];
  const eng::Vec3 start = note->transform()->position();
  note->BeSucked(collector->transform(), 5);
  Play(0.3f);  // inside the shortest burst (0.33 s)
  const eng::Vec3 mid = note->transform()->position();
  EXPECT_GT(mid.y, start.y) << "the burst lifts the note";
  EXPECT_LT(mid.z, start.z) << "the burst pushes the note away from the collector (at +z)";
  EXPECT_FLOAT_EQ(note->transform()->localScale().x, 1) << "no shrinking while bursting";

  // The scale stays at 1 through the burst, so the first frame below 1 marks the start of homing,
  // whatever length the burst had.
  ASSERT_TRUE(PlayUntil(1, [&] { return note->transform()->localScale().x < 1; })) << "homing never started";
  const float distAtHomingStart = glm::distance(note->transform()->position(), collector->transform()->position());
  // Half of the 0.5 s of homing: the note must be nearer by now but need not have arrived.
  Play(0.25f);
  EXPECT_LT(glm::distance(note->transform()->position(), collector->transform()->position()), distAtHomingStart);
  ASSERT_TRUE(PlayUntil(0.5f, [&] { return !note->isFlying2Sucker(); }));
  EXPECT_EQ(Model().money(), 5);
  EXPECT_FALSE(note->gameObject()->activeSelf()) << "an arrived note is back in the pool";
}

TEST_F(MoneyFlight, EveryArrivalAsksForOneVibration) {
  VibrateUtil::mute = false;
  VibrateUtil::SmoothingPlay();  // no smoother in this scene: start the count from 0
  MoneyItem::BatchBeSucked(Notes(4), 20, collector->transform());
  ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; }));
  // The count follows the notes, not the money: four arrivals give 4, though 20 was booked.
  EXPECT_EQ(VibrateUtil::cntCallCurrentFrame(), 4);
  // The count is static and outlives the test, so it is cleared again for whatever runs next.
  VibrateUtil::SmoothingPlay();
}

TEST_F(MoneyFlight, ANoteDestroyedOnTheWayBooksItsMoneyAtOnceAndAGoneCollectorStillGetsIt) {
  std::vector<MoneyItem*> notes = Notes(2);
  MoneyItem::BatchBeSucked(notes, 30, collector->transform());
  // Still inside the shortest burst, so both notes are in the air with 15 each.
  Play(0.2f);
  eng::DestroyImmediate(notes[0]->gameObject());
  EXPECT_EQ(Model().money(), 15) << "a note destroyed in flight (a scene change) books its share at once";
  // The second note is still carrying its 15 at this point, so this figure is not a sum over the
  // notes in the air.
  EXPECT_EQ(Model().moneyInFlight(), 0);
  EXPECT_TRUE(Model().isDirty()) << "and it is written with the next auto-save";

  eng::DestroyImmediate(collector->gameObject());
  // The remaining note has lost its target but must still end its flight and book its 15, which
  // makes 30.
  ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; })) << "a note whose collector went keeps flying forever";
  EXPECT_EQ(Model().money(), 30);
}
