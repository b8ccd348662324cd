/*
 * Pins down how guide progress is stored and reported. Progress is a text of sixteen marks under
 * "guide_mark", one character per GUIDE_ID in numeric order, which the manager loads when it is
 * created and writes back when a step finishes. Steps finish through game events or a direct
 * FinishGuide. Reporting also depends on which step HasFinished was last asked about, so the order
 * of calls in these tests matters.
 */
#include <any>
#include <memory>

#include "bus/BusGameManager.h"
#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/RidesInst.h"
#include "tests/guide/GuideFixture.h"

namespace {

struct GuideMarks : GuideFixture {};

// The event carries a shared_ptr<RidesInst> inside std::any, so a listener has to cast to exactly
// that type. The check skips the call when nobody listens, as can be the case once the manager is
// destroyed.
void RaiseUnlocked(int slot) {
  auto inst = std::make_shared<RidesInst>();
  inst->numSlot = slot;
  if (MsgType::RIDES_UNLOCKED) MsgType::RIDES_UNLOCKED(std::any(inst));
}

}  // namespace

TEST_F(GuideMarks, StoredTextOfAnyShapeBecomesSixteenZerosAndOnes) {
  struct Case {
    const char* stored;  // null: the key is absent
    const char* marks;
  };
  const Case cases[] = {
      {nullptr, "1000000000000000"},  // a fresh install: only NONE finished
      {"11x1", "1101000000000000"},   // the odd third and the padding are unfinished
      {"", "0000000000000000"},
      {"11111111111111111111", "1111111111111111"},    // longer text is cut
      {"1 1\n01A11111111111110", "1010010111111111"},  // anything but '1' is '0'
      {"2222222222222222", "0000000000000000"},
  };
  for (const Case& c : cases) {
    // An absent key and an empty text give different marks, so the key must really be gone before
    // each case.
    eng::Prefs::DeleteAll();
    if (c.stored) eng::Prefs::SetString("guide_mark", c.stored);
    GuideManager* guide = MakeGuide();
    EXPECT_EQ(guide->guideMarks(), c.marks) << (c.stored ? c.stored : "<absent>");
    eng::DestroyImmediate(guide->gameObject());
  }
}

TEST_F(GuideMarks, FourCharactersWithAnOddThirdFinishStepsZeroOneAndThree) {
  eng::Prefs::SetString("guide_mark", "11?1");
  GuideManager* guide = MakeGuide();
  for (int i = 0; i < static_cast<int>(GUIDE_ID::MAX); ++i) {
    // The position in the text is the step's number: in "11?1" the '?' at 2 reads as unfinished.
    const bool finished = i == 0 || i == 1 || i == 3;
    EXPECT_EQ(guide->HasFinished(static_cast<GUIDE_ID>(i)), finished) << GuideIdName(static_cast<GUIDE_ID>(i));
  }
  EXPECT_FALSE(guide->HasAllGuideFinished());
  EXPECT_EQ(StoredMarks(), "11?1") << "reading alone writes nothing";
}

TEST_F(GuideMarks, GameEventsFinishTheirStepsAndStoreTheMarks) {
  GuideManager* guide = MakeGuide();
  if (MsgType::MONEY_SUCKED) MsgType::MONEY_SUCKED();
  // A fresh install starts with mark 0 set, and the money event adds mark 1.
  EXPECT_EQ(StoredMarks(), "1100000000000000");
  RaiseUnlocked(301);
  EXPECT_EQ(StoredMarks(), "1100100000000000") << "slot 301 is the second ride";
  RaiseUnlocked(101);
  if (MsgType::PLAYER_JOIN_CONDUCTOR) MsgType::PLAYER_JOIN_CONDUCTOR();
  // Slot 101 sets mark 2 and joining the conductor sets mark 15, the last one.
  EXPECT_EQ(StoredMarks(), "1110100000000001");
  RaiseUnlocked(801);  // a staff slot has no step
  EXPECT_EQ(StoredMarks(), "1110100000000001");
  EXPECT_TRUE(guide->HasFinished(GUIDE_ID::UNLOCK_R2));

  // Gone with the manager: a later event finishes nothing.
  eng::DestroyImmediate(guide->gameObject());
  RaiseUnlocked(201);
  EXPECT_EQ(StoredMarks(), "1110100000000001");
}

TEST_F(GuideMarks, CleanedStepIsStoredWithTheNextFinishedOne) {
  GuideManager* guide = MakeGuide();
  guide->FinishGuide(GUIDE_ID::VIEW_R1);
  EXPECT_EQ(StoredMarks(), "1000000001000000");
  // Cleaning changes only the marks in memory; the stored text stays as it was until a step
  // finishes and the whole text is written.
  guide->CleanGuide(GUIDE_ID::VIEW_R1);
  guide->CleanGuide(GUIDE_ID::NONE);
  EXPECT_EQ(StoredMarks(), "1000000001000000");
  guide->FinishGuide(GUIDE_ID::VIEW_R2);
  // Marks 0 and 9 were cleaned and 10 is new, so one write stores all three changes.
  EXPECT_EQ(StoredMarks(), "0000000000100000");

  for (int i = 0; i < static_cast<int>(GUIDE_ID::MAX); ++i) guide->FinishGuide(static_cast<GUIDE_ID>(i));
  EXPECT_TRUE(guide->HasAllGuideFinished());
  guide->FinishGuide(GUIDE_ID::MAX);  // not a step: nothing
  EXPECT_EQ(StoredMarks(), "1111111111111111");
}

// HasFinished does more than answer: it remembers the step asked about, and ShowGuideArrowAt
// reports guide_begin for that step, once per manager.
TEST_F(GuideMarks, StepBeginsOncePerRunAndEndsOnlyWhenItWasAskedLast) {
  GuideManager* guide = MakeGuide();
  guide->ShowGuideArrowAt({1, 0, 1});  // nothing asked yet: NONE is never reported
  EXPECT_TRUE(Reported("guide_begin").empty());

  guide->HasFinished(GUIDE_ID::PICK_MONEY);
  guide->ShowGuideArrowAt({1, 0, 1});
  guide->ShowGuideArrowAt({2, 0, 2});
  EXPECT_EQ(Reported("guide_begin"), std::vector<int>{1});

  guide->HasFinished(GUIDE_ID::UNLOCK_GATE);
  guide->ShowGuideArrowAt({3, 0, 3});
  // Going back to a step that has already begun makes it the last asked again but sends no second
  // begin.
  guide->HasFinished(GUIDE_ID::PICK_MONEY);
  guide->ShowGuideArrowAt({1, 0, 1});
  EXPECT_EQ(Reported("guide_begin"), (std::vector<int>{1, 2}));

  // PICK_MONEY was asked last: finishing the gate ends nothing, picking money ends its step.
  RaiseUnlocked(101);
  EXPECT_TRUE(Reported("guide_end").empty());
  if (MsgType::MONEY_SUCKED) MsgType::MONEY_SUCKED();
  EXPECT_EQ(Reported("guide_end"), std::vector<int>{1});
  // Finishing an already finished step reports nothing, unless forced.
  guide->FinishGuide(GUIDE_ID::PICK_MONEY);
  EXPECT_EQ(Reported("guide_end").size(), 1u);
  // The second argument forces the report for a step that is already finished.
  guide->FinishGuide(GUIDE_ID::PICK_MONEY, true);
  EXPECT_EQ(Reported("guide_end").size(), 2u);

  for (const auto& [name, params] : sent) EXPECT_EQ(params["game_stage"], BusGameManager::gameLv - 1) << name;

  // Another run reports the same step's begin again.
  eng::DestroyImmediate(guide->gameObject());
  GuideManager* next = MakeGuide();
  next->HasFinished(GUIDE_ID::PICK_MONEY);
  next->ShowGuideArrowAt({1, 0, 1});
  // The list of steps begun dies with the manager, while the recorder keeps the events of both,
  // hence the trailing 1.
  EXPECT_EQ(Reported("guide_begin"), (std::vector<int>{1, 2, 1}));
}
