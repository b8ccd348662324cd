// Carried stacks: as many notes as the money (at most _maxCnt), the sway of the tower, the stack
// operations, and the robot handing its money over.
#include <string>
#include <vector>

#include "park/PlayerMoneyStacker.h"
#include "park/RobotMoneyStacker.h"
#include "tests/money/MoneyFixture.h"

namespace {

// Builds a carrier object with a "Base" child one unit up, which the stacker finds by name as its
// align target. _maxCnt is left out of the JSON for a plain VirtualStacker, whose caller adds the
// items itself; for the other types it caps the notes shown.
std::string StackJson(const std::string& type, int maxCnt, int design) {
  return R"({"name": "Carrier", "children": [{"name": "Base", "position": [0, 1, 0]}], "components": [
    {"type": ")" +
         type + R"(", "_tlAlignTarget": "Base", )" +
         (type == "VirtualStacker" ? std::string() : "\"_maxCnt\": " + std::to_string(maxCnt) + ", ") +
         R"("_designCnt2Lerp": )" + std::to_string(design) + R"(,
     "_curveAlign": {"mode": "linear", "keys": [{"time": 0, "value": 0.02}, {"time": 1, "value": 0.3}]}}]})";
}

// Creates a stacker from StackJson and runs one frame so that it has started before a test reads
// it. The note pool must be filled first, and money booked before this call is already on show
// when it returns.
struct MoneyStack : MoneyFixture {
  template <class T>
  T* Stack(const std::string& type, int maxCnt = 40, int design = 20) {
    T* s = Authored(StackJson(type, maxCnt, design))->template GetComponent<T>();
    eng::Engine::Tick();
    return s;
  }
};

}  // namespace

// A note stands for 5 money: 1000 would be 200 notes, but the cap leaves 40. With 12 left the
// stack keeps 3 of them, so 47 of the 50 notes are in the pool. Each count is read without a frame
// in between, because the stack follows the balance at once.
TEST_F(MoneyStack, FortyNotesShowAThousandAndThreeShowTwelve) {
  ObjectPooler* pooler = MoneyPool(50);
  Model().HFT(1000);
  auto* stack = Stack<PlayerMoneyStacker>("PlayerMoneyStacker");
  EXPECT_EQ(stack->count(), 40);
  Model().HFT(-988);
  EXPECT_EQ(stack->count(), 3) << "12 money is 3 notes, rounded up";
  EXPECT_EQ(pooler->CountInPool(ObjectTag::MONEY), 47u) << "the notes taken off went back to the pool";
  Model().HFT(-12);
  EXPECT_EQ(stack->count(), 0);
  EXPECT_EQ(stack->FetchTopMoney(), stack->transform()) << "an empty stack's top is the stacker itself";
}

// The design count is 20 but 40 notes are allowed, so 40 velocity slots are needed. Taking 500
// away still leaves 100 notes' worth, so the stack stays at its cap and the slots must not grow
// again.
TEST_F(MoneyStack, AStackAllowedMoreThanItsDesignGrowsItsVelocitiesOnceAtStart) {
  MoneyPool(50);
  Model().HFT(1000);
  auto* stack = Stack<PlayerMoneyStacker>("PlayerMoneyStacker", 40, 20);
  EXPECT_EQ(stack->velocitySlots(), 40u);
  Play(1);
  Model().HFT(-500);
  Model().HFT(500);
  Play(1);
  EXPECT_EQ(stack->velocitySlots(), 40u);
  EXPECT_EQ(stack->count(), 40);
}

// The parameter is the note's index over the design count, held at 1: index 4 gives 4/20, index 20
// gives 1, and index 39 stays at 1 instead of running past the curve's end.
TEST_F(MoneyStack, AShortStackReadsItsCurveOnlyUpToItsHeightOverTheDesign) {
  MoneyPool(50);
  auto* stack = Stack<PlayerMoneyStacker>("PlayerMoneyStacker", 40, 20);
  struct Case {
    int money;
    int top;
    float param;
  };
  for (const Case& c :
       {Case{5, 0, 0.0f}, Case{10, 1, 1 / 20.0f}, Case{25, 4, 4 / 20.0f}, Case{105, 20, 1.0f}, Case{200, 39, 1.0f}}) {
    // HFT takes a change, not a total, so the difference is passed: going from 10 to 25 books 15.
    Model().HFT(c.money - Model().money());
    ASSERT_EQ(stack->count(), c.top + 1);
    EXPECT_FLOAT_EQ(stack->CurveParam(c.top), c.param) << c.top + 1 << " notes";
  }
}

TEST_F(MoneyStack, TheTowerLeansWhileItsCarrierWalksAndStandsStraightAfter) {
  MoneyPool(50);
  Model().HFT(100);
  auto* stack = Stack<PlayerMoneyStacker>("PlayerMoneyStacker");
  ASSERT_EQ(stack->count(), 20);
  Play(1);
  eng::Transform* carrier = stack->transform();
  // Moves the carrier at 4 units a second towards +x, with a frame after each step so that the
  // notes can trail. A larger x is therefore further ahead.
  for (int i = 0; i < 30; ++i) {
    carrier->Translate({4 * kFrame, 0, 0});
    eng::Engine::Tick();
  }
  const float bottom = stack->ItemAt(0)->transform()->position().x;
  const float middle = stack->ItemAt(10)->transform()->position().x;
  const float top = stack->ItemAt(19)->transform()->position().x;
  EXPECT_GT(bottom, middle);
  EXPECT_GT(middle, top) << "higher notes trail further behind";
  Play(3);
  // Read again after the walk, since the align target is a child of the carrier and moved with it.
  // Note 0 rests on it, and each further note lies one note height up.
  const eng::Vec3 base = stack->alignTarget()->position();
  for (int i = 0; i < stack->count(); ++i) {
    const eng::Vec3 p = stack->ItemAt(i)->transform()->position();
    EXPECT_NEAR(p.x, base.x, 1e-3f) << "note " << i;
    EXPECT_NEAR(p.y, base.y + i * MoneyItem::MONEY_HEIGHT, 1e-3f) << "note " << i;
  }
}

// A plain VirtualStacker is filled by hand here, so the order of the notes is known: index 0 is
// the bottom.
TEST_F(MoneyStack, BreakTakesTheItemAndEverythingAboveRemoveAndPopTakeOne) {
  ObjectPooler* pooler = MoneyPool(10);
  auto* stack = Stack<VirtualStacker>("VirtualStacker");
  std::vector<MoneyItem*> notes;
  for (int i = 0; i < 5; ++i) {
    notes.push_back(pooler->PopFromPool(ObjectTag::MONEY)->GetComponent<MoneyItem>());
    stack->Add(notes.back());
  }
  stack->Add(notes[2]);
  EXPECT_EQ(stack->count(), 5) << "an item already in the stack is not added again";
  const eng::Vec3 base = stack->alignTarget()->position();
  // No frame has run since the notes were added, so Add itself must have set the position.
  EXPECT_NEAR(stack->lstVirtualPos()[3].y, base.y + 3 * MoneyItem::MONEY_HEIGHT, 1e-5f);

  std::vector<IStackItem*> victims;
  EXPECT_TRUE(stack->Break(notes[3], victims));
  EXPECT_EQ(victims, (std::vector<IStackItem*>{notes[3], notes[4]}));
  EXPECT_EQ(stack->count(), 3);
  // The list still holds the two notes of the last call; a failed Break must empty it, so that no
  // caller handles them twice.
  EXPECT_FALSE(stack->Break(notes[4], victims)) << "not in the stack any more";
  EXPECT_TRUE(victims.empty());

  stack->Remove(notes[0]);
  EXPECT_EQ(stack->ItemAt(0), notes[1]);
  EXPECT_NEAR(stack->lstVirtualPos()[1].y, base.y + MoneyItem::MONEY_HEIGHT, 1e-5f) << "the rest close up";
  EXPECT_EQ(stack->Pop(), notes[2]);
  EXPECT_EQ(stack->Pop(), notes[1]);
  EXPECT_EQ(stack->Pop(), nullptr);
}

// 137 money is 28 notes rounded up, of which 20 are shown. Those 20 must carry the whole 137
// between them, not just 5 each, or the balance at the end would be 100.
TEST_F(MoneyStack, TheRobotHandsAllItsMoneyOverShownOrNot) {
  MoneyPool(50);
  auto* robot = Stack<RobotMoneyStacker>("RobotMoneyStacker", 20, 20);
  Walker* player = Collector({5, 0, 0});
  robot->Suck2Player(player->transform());
  EXPECT_EQ(Flying(), 0) << "an empty robot hands nothing over";

  std::vector<int> robotChanges;
  MsgType::ROBOT_MONEY_CHANGE += [&](int d) { robotChanges.push_back(d); };
  Model().AddMoney2Robot(137);
  EXPECT_EQ(robot->count(), 20) << "28 notes' worth, 20 shown";
  robot->Suck2Player(player->transform());
  EXPECT_EQ(robot->count(), 0);
  EXPECT_EQ(Flying(), 20);
  EXPECT_EQ(Model().moneyInRobot(), 0);
  // The default of -1 tells a stored 0 from a key that was not written. The robot's store is
  // cleared while the notes are still in the air.
  EXPECT_EQ(eng::Prefs::GetInt("money_robot", -1), 0);
  // The hand-over is told as one change for the whole sum, not one for each note.
  EXPECT_EQ(robotChanges, (std::vector<int>{137, -137}));
  ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; }));
  EXPECT_EQ(Model().money(), 137);
}
