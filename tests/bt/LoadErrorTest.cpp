// A broken tree is refused when it is read, with the file and the place inside it; the content
// check reads every tree under the content folder.
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"
#include "tests/bt/BtFixture.h"

namespace {

using bttest::BtFixture;

struct Broken {
  const char* what;
  const char* json;
  const char* place;  // where inside the file
  const char* message;
};

// A place is the path of JSON keys down to the node, with list positions from 0, then the task
// type and, for a bad value, a dot and the field: "root Wait.seconds". With an unknown type there
// is no task to name, so the place ends at the node, as in "root.children[1]". Errors in the
// variables block use their own path, such as "variables.x.value".
const Broken kBroken[] = {
    {"unknown task", R"({"root": {"type": "Sequence", "children": [{"type": "Wait"}, {"type": "Wiat"}]}})",
     "root.children[1]", "unknown task type 'Wiat'"},
    {"unknown field", R"({"root": {"type": "Repeater", "forever": true, "child": {"type": "Wait", "secnods": 2}}})",
     "root.child Wait", "unknown field 'secnods'"},
    {"undeclared variable",
     R"({"variables": {"posInQueue": {"type": "position"}},
         "root": {"type": "Seek", "targetPosition": {"var": "posInQeue"}}})",
     "root Seek.targetPosition", "variable 'posInQeue' is not declared"},
    {"variable of the wrong kind",
     R"({"variables": {"DesireSpeed": {"type": "int"}},
         "root": {"type": "Seek", "speed": {"var": "DesireSpeed"}}})",
     "root Seek.speed", "variable 'DesireSpeed' is int, the field takes float"},
    {"constant of the wrong kind", R"({"root": {"type": "Wait", "seconds": "two"}})", "root Wait.seconds",
     "expected a number"},
    {"a field that only takes a variable", R"({"root": {"type": "SetFloat", "variable": 2, "value": 3}})",
     "root SetFloat.variable", "expected {\"var\": name}"},
    {"unknown variable type", R"({"variables": {"x": {"type": "vector"}}, "root": {"type": "Idle"}})", "variables.x",
     "unknown variable type 'vector'"},
    {"variable value of the wrong kind",
     R"({"variables": {"x": {"type": "bool", "value": "yes"}}, "root": {"type": "Idle"}})", "variables.x.value",
     "expected true or false"},
    {"unknown enum name", R"({"root": {"type": "Parallel", "policy": "some", "children": [{"type": "Idle"}]}})",
     "root Parallel.policy", "'some' is not a ParallelPolicy"},
    {"a leaf with children", R"({"root": {"type": "Wait", "children": [{"type": "Idle"}]}})", "root Wait",
     "Wait takes no children"},
    {"a composite without children", R"({"root": {"type": "Selector"}})", "root Selector",
     "Selector needs a list of \"children\""},
    {"a decorator without its child", R"({"root": {"type": "Inverter"}})", "root Inverter",
     "Inverter needs a \"child\""},
    {"a repeater that never runs", R"({"root": {"type": "Repeater", "count": 0, "child": {"type": "Idle"}}})",
     "root Repeater", "\"count\" >= 1"},
    {"no root", R"({"variables": {}})", "(root)", "a tree needs a \"root\""},
};

class LoadErrors : public BtFixture {};

TEST_F(LoadErrors, NameTheFileAndThePlace) {
  for (const Broken& b : kBroken) {
    SCOPED_TRACE(b.what);
    try {
      // Parse works on the text it is given. No such file is written here; the path serves as the
      // name in the message.
      eng::bt::TreeAsset::Parse(b.json, "Resources/AI/Broken.json");
      // Reached when Parse returned without throwing. It marks the test failed but lets the
      // remaining rows run.
      ADD_FAILURE() << "accepted";
    } catch (const eng::ContentError& e) {
      const std::string m = e.what();
      // A match at position 0 means the message begins with the file name.
      EXPECT_EQ(m.rfind("Resources/AI/Broken.json: ", 0), 0u) << m;
      // The colons on both sides make the place match whole, so "root Wait" cannot pass for "root
      // Wait.seconds".
      EXPECT_NE(m.find(std::string(": ") + b.place + ": "), std::string::npos) << m;
      EXPECT_NE(m.find(b.message), std::string::npos) << m;
    }
  }
}

TEST_F(LoadErrors, ABrokenTreeOnAnObjectIsLoggedAndLeavesItIdle) {
  Tree("Bad", R"({"root": {"type": "Sequence", "children": [{"type": "Nope"}]}})");
  // The capture has to exist before Run, because the tree is read when the component wakes inside
  // it.
  eng::LogCapture log;
  eng::BehaviorTree* bt = Run("Bad");
  // Ticking shows that a component without a tree gets through its frames instead of throwing.
  eng::Engine::TickFrames(2);
  EXPECT_FALSE(bt->hasTree());
  EXPECT_FALSE(bt->isRunning());
  EXPECT_TRUE(log.Contains("Resources/AI/Bad.json: root.children[0]: unknown task type 'Nope'"));
  // With no tree there are no variables, and the call answers false.
  EXPECT_FALSE(bt->SetVariable("x", 1.0f));
}

TEST_F(LoadErrors, TheContentCheckReadsEveryTreeAndTheTreesComponentsName) {
  // The good tree must add nothing to the list; the two problems come from the bad tree and from
  // the prefab.
  Tree("Good", R"({"root": {"type": "Idle"}})");
  // The bad tree lies one folder deeper, so finding it proves that the check goes down into
  // subfolders.
  std::filesystem::create_directories(dir / "Resources/AI/Park");
  std::ofstream(dir / "Resources/AI/Park/Bad.json") << R"({"root": {"type": "Wait", "seconds": true}})";
  // This prefab is sound JSON but names a tree that was never written, a mistake that reading the
  // trees alone would not show.
  std::filesystem::create_directories(dir / "Resources/Prefabs");
  std::ofstream(dir / "Resources/Prefabs/Walker.json")
      << R"({"name": "Walker", "components": [{"type": "BehaviorTree", "tree": "AI/Gone"}]})";
  const auto problems = eng::CheckContent();
  // Stops the test on any other count, since the lines below index both entries. They also fix the
  // order: the prefab's problem comes before the tree's.
  ASSERT_EQ(problems.size(), 2u) << Joined(problems);
  EXPECT_NE(problems[0].find("Resources/Prefabs/Walker.json: Walker BehaviorTree.tree: tree 'AI/Gone' does not exist"),
            std::string::npos)
      << problems[0];
  // The nested tree is named by its path from the content folder, with the same place format as
  // Parse gives.
  EXPECT_NE(problems[1].find("Resources/AI/Park/Bad.json: root Wait.seconds: expected a number"), std::string::npos)
      << problems[1];
}

}  // namespace
