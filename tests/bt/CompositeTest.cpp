// What each composite answers tick by tick, and which children it enters, leaves and aborts.
#include "platform/bt/TaskRegistry.h"
#include "tests/bt/BtFixture.h"

// Makes "Probe" a task type that tree JSON can name, as the text from P does.
ENG_REGISTER_TASK_AS(bttest::Probe, "Probe");

namespace {

using bttest::BtFixture;
using bttest::Notes;

// The length of answers also sets how many frames a case runs, so the two cannot disagree.
struct Case {
  const char* what;
  const char* root;     // the root node
  const char* answers;  // the root's answer after each frame: R, S, F
  const char* steps;    // the probes' steps over those frames, updates left out
};

// P("a", "RS") gives {"type": "Probe", "name": "a", "script": "RS"}. The name is what each note
// begins with.
std::string P(const char* name, const char* script) {
  return std::string(R"({"type": "Probe", "name": ")") + name + R"(", "script": ")" + script + "\"}";
}

// In "sequence resumes its running child", frame 1 finishes a and leaves b running, answer R;
// frame 2 goes on with b, not a, then runs c, answer S. A child still running when its parent ends
// gets its end step too: when a fails in frame 2 of "parallel (all) fails", b:end follows although
// b's script says R. A repeater resets its child between runs but not after the last one.
const Case kCases[] = {
    {"sequence runs its children in one tick", R"({"type": "Sequence", "children": [A_S, B_S]})", "S",
     "a:start a:end b:start b:end"},
    {"sequence resumes its running child", R"({"type": "Sequence", "children": [A_S, B_RS, C_S]})", "RS",
     "a:start a:end b:start b:end c:start c:end"},
    {"sequence stops at the first failure", R"({"type": "Sequence", "children": [A_S, B_F, C_S]})", "F",
     "a:start a:end b:start b:end"},
    {"selector stops at the first success", R"({"type": "Selector", "children": [A_F, B_S, C_S]})", "S",
     "a:start a:end b:start b:end"},
    {"selector fails when all fail", R"({"type": "Selector", "children": [A_F, B_F]})", "F",
     "a:start a:end b:start b:end"},
    {"parallel (all) succeeds when all have", R"({"type": "Parallel", "children": [A_RS, B_RRS]})", "RRS",
     "a:start b:start a:end b:end"},
    {"parallel (all) fails at one failure and aborts the rest", R"({"type": "Parallel", "children": [A_RF, B_R]})",
     "RF", "a:start b:start a:end b:end"},
    {"parallel (any) succeeds at one success", R"({"type": "Parallel", "policy": "any", "children": [A_RRS, B_F]})",
     "RRS", "a:start b:start b:end a:end"},
    {"parallel (any) fails when all fail", R"({"type": "Parallel", "policy": "any", "children": [A_RF, B_F]})", "RF",
     "a:start b:start b:end a:end"},
    {"parallel (first) ends with the first to end",
     R"({"type": "Parallel", "policy": "first", "children": [A_R, B_RF]})", "RF", "a:start b:start b:end a:end"},
    {"repeater runs its child count times, one run a tick", R"({"type": "Repeater", "count": 3, "child": A_S})", "RRS",
     "a:start a:end a:reset a:start a:end a:reset a:start a:end"},
    {"repeater until failure succeeds at the first failure",
     R"({"type": "Repeater", "forever": true, "until": "failure", "child": A_RF})", "RS", "a:start a:end"},
    {"repeater until success fails when its count runs out",
     R"({"type": "Repeater", "count": 2, "until": "success", "child": A_F})", "RF",
     "a:start a:end a:reset a:start a:end"},
    {"forever repeater keeps running", R"({"type": "Repeater", "forever": true, "child": A_S})", "RRR",
     "a:start a:end a:reset a:start a:end a:reset a:start a:end"},
    {"inverter turns failure into success", R"({"type": "Inverter", "child": A_F})", "S", "a:start a:end"},
    {"inverter lets running through", R"({"type": "Inverter", "child": A_RS})", "RF", "a:start a:end"},
    {"succeeder waits for its child and succeeds", R"({"type": "Succeeder", "child": A_RF})", "RS", "a:start a:end"},
    {"failer on its own fails", R"({"type": "Failer"})", "F", ""},
    {"selector of sequences falls through to the next branch",
     R"({"type": "Selector", "children": [{"type": "Sequence", "children": [A_S, B_F]}, C_RS]})", "RS",
     "a:start a:end b:start b:end c:start c:end"},
};

// "A_RS" in a case stands for a probe named a with script RS.
std::string Expand(std::string text) {
  // Each pass replaces the first underscore, and the text from P has none, so the loop comes to an
  // end. An underscore without a capital before it stops the expansion there.
  for (size_t at; (at = text.find('_')) != std::string::npos && at > 0 && isupper(text[at - 1]);) {
    size_t end = at + 1;
    while (end < text.size() && isupper(text[end])) ++end;
    const std::string name(1, static_cast<char>(tolower(text[at - 1])));
    const std::string script = text.substr(at + 1, end - at - 1);
    // The span starts at the capital before the underscore. In "A_RS" at is 1 and end is 4, so 4
    // characters from 0 are replaced.
    text.replace(at - 1, end - at + 1, P(name.c_str(), script.c_str()));
  }
  return text;
}

class Composites : public BtFixture {};

TEST_F(Composites, AnswerAndStepAsTheTableSays) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // c refers into kCases, so the subtraction gives the row number. A name of its own for each
    // row keeps the asset cache from handing out the tree of an earlier row.
    const std::string name = "case" + std::to_string(&c - kCases);
    Tree(name, R"({"root": )" + Expand(c.root) + "}");
    eng::BehaviorTree* bt = Run(name);
    // A tree that failed to load ends the whole test here, before its status is read.
    ASSERT_TRUE(bt->hasTree());
    // The probes woke inside Run and noted it; clearing here makes the steps begin with the first
    // frame.
    Notes().clear();
    std::string answers;
    for (size_t i = 0; c.answers[i]; ++i) {
      eng::Engine::Tick();
      // Uses the status as an index, so it depends on Running, Success and Failure being 0, 1 and
      // 2 in that order.
      answers += "RSF"[static_cast<int>(bt->status())];
    }
    EXPECT_EQ(answers, c.answers);
    std::vector<std::string> steps;
    for (auto& n : Notes())
      if (n.find(":update") == std::string::npos && n.find(":complete") == std::string::npos) steps.push_back(n);
    EXPECT_EQ(Joined(steps), c.steps);
    // The object must go before the next row ticks: the forever repeater would otherwise go on
    // writing its steps into the notes of later rows.
    eng::DestroyImmediate(bt->gameObject());
  }
}

TEST_F(Composites, ACompletedTreeWithoutRestartStopsAndCompletesItsTasks) {
  Tree("once", R"({"root": {"type": "Sequence", "children": [)" + P("a", "S") + "]}}");
  eng::BehaviorTree* bt = Run("once", false);
  // The tree is done in the first frame. The two extra ticks would add a second start and update
  // to the notes if it ran again.
  eng::Engine::TickFrames(3);
  EXPECT_FALSE(bt->isRunning());
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
  EXPECT_EQ(Joined(Notes()), "a:awake a:start a:update a:end a:complete");
}

}  // namespace
