// Shared variables of every kind: declared in the file, set from code, read and written by tasks,
// one set per tree; objects are held weakly and may come from the scene.
#include "platform/bt/Conditional.h"
#include "platform/bt/Shared.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/bt/BtFixture.h"

namespace {

enum class Step { NONE, PICK, GATE };

// Success when `step` is `wanted`.
class StepIs : public eng::bt::Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("step", &StepIs::step).Add("wanted", &StepIs::wanted);
  }
  // Bound to a variable of the tree and read through Get() at every update, so a later SetVariable
  // is seen; `wanted` is a plain value fixed by the tree's file.
  eng::bt::Shared<Step> step;
  Step wanted = Step::NONE;
  eng::bt::Status OnUpdate() override {
    return step.Get() == wanted ? eng::bt::Status::Success : eng::bt::Status::Failure;
  }
};

}  // namespace

// The names stand in the order of the enumerators. With them the tree's file can declare a
// variable of type "Step" and write its values as text, such as "PICK".
ENG_BT_REGISTER_ENUM(Step, "NONE", "PICK", "GATE");
ENG_REGISTER_TASK(StepIs);

namespace {

using bttest::BtFixture;
using eng::Vec3;

class Variables : public BtFixture {};

// The order of the sequence matters. The copy into moneySeen comes first, so it happens even in a
// run that fails later. Each test after it rejects its variable's initial value: 1.5 is not 2.5,
// money is 0, time2Pay is true, no object is set and guideId is PICK. The position is written
// last, so it changes only when all five tests have passed.
const char* kEveryKind = R"({
  "variables": {
    "DesireSpeed": {"type": "float", "value": 1.5},
    "money": {"type": "int"},
    "time2Pay": {"type": "bool", "value": true},
    "posInQueue": {"type": "position", "value": [1, 2, 3]},
    "objPlayer": {"type": "object"},
    "guideId": {"type": "Step", "value": "PICK"},
    "moneySeen": {"type": "int", "value": -1}
  },
  "root": {"type": "Sequence", "children": [
    {"type": "SetInt", "variable": {"var": "moneySeen"}, "value": {"var": "money"}},
    {"type": "CompareFloat", "variable": {"var": "DesireSpeed"}, "op": "==", "value": 2.5},
    {"type": "CompareInt", "variable": {"var": "money"}, "op": ">", "value": 0},
    {"type": "CompareBool", "variable": {"var": "time2Pay"}, "op": "==", "value": false},
    {"type": "HasObject", "object": {"var": "objPlayer"}},
    {"type": "StepIs", "step": {"var": "guideId"}, "wanted": "GATE"},
    {"type": "SetPosition", "variable": {"var": "posInQueue"}, "value": [4, 5, 6]}
  ]}
})";

TEST_F(Variables, EveryKindIsSetFromCodeAndReadByTasks) {
  Tree("Kinds", kEveryKind);
  // The restart is on, so that each later tick runs the sequence again with the values set in
  // between.
  eng::BehaviorTree* bt = Run("Kinds", true);
  EXPECT_EQ(bt->GetVariable<float>("DesireSpeed"), 1.5f);
  EXPECT_EQ(bt->GetVariable<Vec3>("posInQueue"), Vec3(1, 2, 3));
  EXPECT_EQ(bt->GetVariable<Step>("guideId"), Step::PICK);
  // This run stops at the first comparison, 1.5 against 2.5, so posInQueue keeps its declared
  // value.
  eng::Engine::Tick();
  EXPECT_EQ(bt->status(), eng::bt::Status::Failure) << "the defaults do not pass";

  eng::GameObject* player = eng::GameObject::Create("Player");
  EXPECT_TRUE(bt->SetVariable("DesireSpeed", 2.5f));
  EXPECT_TRUE(bt->SetVariable("money", 7));
  EXPECT_TRUE(bt->SetVariable("time2Pay", false));
  EXPECT_TRUE(bt->SetVariable("objPlayer", player));
  EXPECT_TRUE(bt->SetVariable("guideId", Step::GATE));
  // None of the tasks waits, so one tick takes the restarted run through the whole sequence to the
  // last write.
  eng::Engine::Tick();
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
  EXPECT_EQ(bt->GetVariable<int>("moneySeen"), 7) << "one task copies a variable into another";
  EXPECT_EQ(bt->GetVariable<Vec3>("posInQueue"), Vec3(4, 5, 6)) << "a task wrote the position";
  EXPECT_EQ(bt->GetVariable<eng::GameObject*>("objPlayer"), player);

  eng::DestroyImmediate(player);
  // The read gives null at once, with no tick needed after the object is gone.
  EXPECT_EQ(bt->GetVariable<eng::GameObject*>("objPlayer"), nullptr) << "objects are held weakly";
  eng::Engine::Tick();
  // The other tests would still pass with the values set above; HasObject alone makes this run
  // fail.
  EXPECT_EQ(bt->status(), eng::bt::Status::Failure);
}

TEST_F(Variables, WritesOfTheWrongKindOrNameChangeNothingAndAreLoggedOnce) {
  Tree("Kinds", kEveryKind);
  eng::BehaviorTree* bt = Run("Kinds");
  eng::LogCapture log;
  // Kinds must match exactly: neither a float nor a bool is converted to int. A refused write
  // returns false and leaves the value at 0.
  EXPECT_FALSE(bt->SetVariable("money", 2.0f));
  EXPECT_FALSE(bt->SetVariable("money", true));
  EXPECT_FALSE(bt->SetVariable("mony", 2));
  EXPECT_FALSE(bt->SetVariable("mony", 3));
  EXPECT_EQ(bt->GetVariable<int>("money"), 0);
  EXPECT_EQ(bt->GetVariable<float>("money"), 0.0f) << "a read of the wrong kind gives the default";
  // Four refused writes and a mismatched read leave two warnings, one for "money" and one for
  // "mony". The repeats are silent even when the wrong kind or the value differs. The lambda lists
  // the captured lines only to explain a failure.
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2) << Joined([&] {
    std::vector<std::string> l;
    for (auto& x : log.lines()) l.push_back(x.second);
    return l;
  }());
  EXPECT_TRUE(log.Contains("Resources/AI/Kinds.json on 'Kinds': variable 'money' is int, not float"));
  const int money = bt->FindVariable("money");
  // The index from FindVariable stands in for the name, and a write through it reaches the same
  // variable.
  EXPECT_TRUE(bt->SetVariable(money, 9));
  EXPECT_EQ(bt->GetVariable<int>("money"), 9);
}

TEST_F(Variables, EachTreeHasItsOwnValues) {
  Tree("Kinds", kEveryKind);
  eng::BehaviorTree* a = Run("Kinds");
  eng::BehaviorTree* b = Run("Kinds");
  // Both trees come from the same file, so a value kept with the file's shared data instead of
  // with each tree would show up in "b".
  a->SetVariable("money", 3);
  EXPECT_EQ(b->GetVariable<int>("money"), 0);
  a->SetVariable("posInQueue", Vec3(9));
  EXPECT_EQ(b->GetVariable<Vec3>("posInQueue"), Vec3(1, 2, 3));
}

TEST_F(Variables, ObjectVariablesComeFromTheSceneAndFollowACopy) {
  Tree("Guide", R"({"variables": {"tlTarget": {"type": "object"}},
                    "root": {"type": "HasObject", "object": {"var": "tlTarget"}}})");
  std::filesystem::create_directories(dir / "Resources/Prefabs");
  // The prefab names the object "Gate", which is a child of the prefab itself, so every copy has a
  // Gate of its own to refer to.
  std::ofstream(dir / "Resources/Prefabs/Guide.json") << R"({"name": "Guide",
    "components": [{"type": "BehaviorTree", "tree": "AI/Guide",
                    "objectVariables": [{"name": "tlTarget", "object": "Gate"}]}],
    "children": [{"name": "Gate"}]})";
  eng::GameObject* copy = eng::Instantiate(eng::Templates::Load("Prefabs/Guide"));
  ASSERT_NE(copy, nullptr);
  auto* bt = copy->GetComponent<eng::BehaviorTree>();
  // The variable must point at the Gate under this copy. A reference left on the template's child
  // would also be non-null, so HasObject alone could not tell the difference.
  EXPECT_EQ(bt->GetVariable<eng::GameObject*>("tlTarget"), copy->transform()->Find("Gate")->gameObject());
  eng::Engine::Tick();
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
}

}  // namespace
