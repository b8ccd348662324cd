/*
 * Checks tweens by frame count: each test starts some, runs a known number of frames and compares
 * values, callback counts and whether the handles are still active. Tween calls return handles
 * whose settings chain, and Engine::TickFrames moves the running tweens along. A handle stays
 * usable after its tween has ended, which the tests rely on when they ask for IsActive. Lambdas
 * capture locals by reference, so those locals must outlive the frames in which the tween runs.
 * The easing test is plain arithmetic and needs no engine.
 */
#include <gtest/gtest.h>

#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace eng;

namespace {

// 50 frames a second on the virtual clock: every step is exactly 0.02 s.
struct TweenFixture : ::testing::Test {
  void SetUp() override { Engine::Init(std::make_unique<VirtualClock>(0.02)); }
  void TearDown() override { Engine::Shutdown(); }
  static void Frames(int n) { Engine::TickFrames(n); }
};

}  // namespace

TEST(Ease, KnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // The values follow from the formulas: InQuart at 0.5 is 0.5⁴ = 0.0625, and InOutQuad at 0.25 is
  // 2 × 0.25² = 0.125. An Out ease mirrors its In ease, so OutBack at 0.5 is 1 + 0.0876975.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
  // The ends are compared exactly, because a tween has to start on its start value and land on its
  // target without a rounding error.
  for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InOutQuart, Ease::OutBack, Ease::InOutBack}) {
    EXPECT_EQ(Evaluate(e, 0), 0);
    EXPECT_EQ(Evaluate(e, 1), 1);
  }
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0);  // back eases overshoot
}

TEST_F(TweenFixture, MoveReachesTargetAndCompletesOnce) {
  GameObject* g = GameObject::Create("mover");
  int completed = 0, steps = 0;
  Tween t =
      Tween::Move(g->transform(), {10, 0, 0}, 1.0f)->SetEase(Ease::Linear)->OnUpdate([&] { ++steps; })->OnComplete([&] {
        ++completed;
      });
  // Creating a tween does not move the target; the first step comes with the next frame.
  EXPECT_EQ(g->transform()->position().x, 0);
  Frames(25);
  EXPECT_NEAR(g->transform()->position().x, 5, 1e-3);
  Frames(25);
  EXPECT_NEAR(g->transform()->position().x, 10, 1e-4);
  EXPECT_EQ(completed, 1);
  // One update per frame, the finishing frame included: 1 s / 0.02 s = 50.
  EXPECT_EQ(steps, 50);
  EXPECT_FALSE(t.IsActive());
  Frames(5);
  EXPECT_EQ(completed, 1);
  t->SetEase(Ease::InQuad)->Kill(true);  // a handle to an ended tween is harmless
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenFixture, DelayScaledAndUnscaledTime) {
  float scaled = 0, unscaled = 0;
  // The delay runs on scaled time too. At half speed 50 frames give 0.5 s, just the delay, and the
  // next 50 give 0.5 s of movement, so the value reaches 0.5.
  Tween::Float(0, 1, 1, [&](float v) { scaled = v; })->SetEase(Ease::Linear)->SetDelay(0.5f);
  // SetUpdate(true) puts the tween on unscaled time, so it finishes in one real second whatever
  // timeScale says.
  Tween::Float(0, 1, 1, [&](float v) { unscaled = v; })->SetEase(Ease::Linear)->SetUpdate(true);
  Time::timeScale = 0.5f;
  Frames(50);            // one real second: half a second of game time
  EXPECT_EQ(scaled, 0);  // still in its delay
  EXPECT_NEAR(unscaled, 1, 1e-5);
  Frames(50);
  EXPECT_NEAR(scaled, 0.5f, 1e-3);
}

TEST_F(TweenFixture, LoopTypes) {
  float restart = 0, yoyo = 0;
  int incremental = 0, yoyoSteps = 0, endlessSteps = 0;
  Tween::Float(0, 1, 1, [&](float v) { restart = v; })->SetEase(Ease::Linear)->SetLoops(2, LoopType::Restart);
  Tween::Float(0, 1, 1, [&](float v) { yoyo = v; })
      ->SetEase(Ease::Linear)
      ->SetLoops(3, LoopType::Yoyo)
      ->OnStepComplete([&] { ++yoyoSteps; });
  // An incremental loop starts from where the last one ended, 0 to 10, 10 to 20, 20 to 30, so 1.5
  // loops give 15.
  Tween::Int(0, 10, 1, [&](int v) { incremental = v; })->SetEase(Ease::Linear)->SetLoops(3, LoopType::Incremental);
  Tween endless = Tween::DelayedCall(0, [] {});
  // A loop count of -1 runs without end. Each loop takes 0.5 s, so 3 s give 6 steps and the tween
  // has to be killed by hand.
  endless = Tween::Float(0, 1, 0.5f, [](float) {})->SetLoops(-1)->OnStepComplete([&] { ++endlessSteps; });
  Frames(75);  // 1.5 s
  EXPECT_NEAR(restart, 0.5f, 1e-3);
  EXPECT_NEAR(yoyo, 0.5f, 1e-3);  // on its way back
  EXPECT_EQ(incremental, 15);
  Frames(15);  // 1.8 s
  // The second yoyo loop runs backwards: 0.8 of the way through it, the value is 1 - 0.8 = 0.2.
  EXPECT_NEAR(yoyo, 0.2f, 1e-3);
  Frames(60);  // 3 s: the third yoyo loop ends at the far end
  EXPECT_NEAR(yoyo, 1, 1e-4);
  EXPECT_EQ(yoyoSteps, 3);
  EXPECT_EQ(incremental, 30);
  EXPECT_NEAR(restart, 1, 1e-4);
  EXPECT_EQ(endlessSteps, 6);
  EXPECT_TRUE(endless.IsActive());
  endless.Kill();
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenFixture, SequenceRunsChildrenInOrderWithCallbacks) {
  GameObject* g = GameObject::Create("seq");
  std::vector<std::string> log;
  Tween seq = Tween::Sequence();
  // The time line: move and scale share 0 to 0.5 s, the "half" callback sits at 0.5, the interval
  // lasts until 0.7 and the second move until 1.0. InsertCallback places "early" at an absolute
  // 0.1 s, so it fires first though it is added late, and it adds nothing to the duration.
  seq->Append(Tween::LocalMove(g->transform(), {1, 0, 0}, 0.5f)->SetEase(Ease::Linear))
      ->Join(Tween::Scale(g->transform(), 2.0f, 0.5f)->SetEase(Ease::Linear))
      ->AppendCallback([&] { log.push_back("half"); })
      ->AppendInterval(0.2f)
      ->Append(Tween::LocalMove(g->transform(), {1, 3, 0}, 0.3f)->SetEase(Ease::Linear)->OnComplete([&] {
        log.push_back("up");
      }))
      ->InsertCallback(0.1f, [&] { log.push_back("early"); })
      ->OnComplete([&] { log.push_back("done"); });
  EXPECT_NEAR(seq.Duration(), 1.0f, 1e-5);
  EXPECT_EQ(Tween::RunningCount(), 1);  // the children run on the sequence's time line
  Frames(25);
  EXPECT_NEAR(g->transform()->localPosition().x, 1, 1e-4);
  EXPECT_NEAR(g->transform()->localScale().x, 2, 1e-4);
  EXPECT_EQ(log, (std::vector<std::string>{"early", "half"}));
  Frames(10);  // inside the interval: the second move has not started
  EXPECT_NEAR(g->transform()->localPosition().y, 0, 1e-5);
  Frames(15);
  EXPECT_NEAR(g->transform()->localPosition().y, 3, 1e-4);
  // A child's own completion is reported before that of the sequence, even though both fall at 1
  // s.
  EXPECT_EQ(log, (std::vector<std::string>{"early", "half", "up", "done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, SequenceRestartLoopRewindsChildren) {
  float v = -1;
  int calls = 0;
  Tween seq = Tween::Sequence()
                  ->Append(Tween::Float(0, 1, 0.5f, [&](float x) { v = x; })->SetEase(Ease::Linear))
                  ->AppendCallback([&] { ++calls; })
                  ->SetLoops(2);
  // A restart puts the child back to its beginning, so 0.2 s into the second 0.5 s loop the value
  // is 0.4. The appended callback fires again in each loop.
  Frames(35);  // 0.7 s: second loop, 0.2 s in
  EXPECT_NEAR(v, 0.4f, 1e-3);
  EXPECT_EQ(calls, 1);
  Frames(20);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, DestroyedTargetKillsTweenWithoutCompleting) {
  GameObject* g = GameObject::Create("victim");
  bool completed = false, killed = false;
  Tween t =
      Tween::Move(g->transform(), {5, 5, 5}, 1)->OnComplete([&] { completed = true; })->OnKill([&] { killed = true; });
  float watched = 0;
  GameObject* owner = GameObject::Create("owner");
  // A value tween has no object of its own to follow; SetTarget ties it to the owner so that it
  // dies with it.
  Tween value = Tween::Float(0, 1, 1, [&](float x) { watched = x; })->SetTarget(owner);
  Frames(10);
  Destroy(g);
  DestroyImmediate(owner);
  // Taken after the owner is gone: the setter must not be called again in the frames that follow.
  const float before = watched;
  Frames(2);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(value.IsActive());
  EXPECT_EQ(watched, before);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(killed);
  // Longer than the tween's whole second, so a completion that was merely late would show up here.
  Frames(60);
  EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, PausePlayKillByTargetAndComplete) {
  GameObject* g = GameObject::Create("p");
  Tween move = Tween::LocalMove(g->transform(), {0, 0, 4}, 1)->SetEase(Ease::Linear);
  Frames(25);
  move.Pause();
  // Paused frames do not count: 25 frames before and 5 after the pause make 0.6 s, and 0.6 × 4 =
  // 2.4.
  Frames(25);
  EXPECT_NEAR(g->transform()->localPosition().z, 2, 1e-3);
  EXPECT_FALSE(move.IsPlaying());
  move.Play();
  Frames(5);
  EXPECT_NEAR(g->transform()->localPosition().z, 2.4f, 1e-3);

  int done = 0;
  Tween::Rotate(g->transform(), {0, 90, 0}, 1)->OnComplete([&] { ++done; });
  // With true, Kill first takes each tween to its end and runs its OnComplete. It returns how many
  // tweens it ended on this target, so the second call below finds 0.
  EXPECT_EQ(Tween::Kill(g->transform(), true), 2);  // both jump to their ends
  EXPECT_NEAR(g->transform()->localPosition().z, 4, 1e-5);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 90, 1e-3);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Tween::Kill(g->transform()), 0);
}

TEST_F(TweenFixture, RotateTakesTheShortWayUnlessAskedToSpin) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  a->transform()->SetEulerAngles({0, 350, 0});
  Tween::Rotate(a->transform(), {0, 10, 0}, 1)->SetEase(Ease::Linear);
  float spun = 0;
  // FastBeyond360 keeps the full 720 degrees; the default mode would reduce the turn to the
  // shortest one, which here is none at all.
  Tween::LocalRotate(b->transform(), {0, 720, 0}, 1, RotateMode::FastBeyond360)->SetEase(Ease::Linear)->OnUpdate([&] {
    spun += 1;
  });
  Frames(25);
  EXPECT_NEAR(a->transform()->eulerAngles().y, 0, 1e-2);  // 350 → 360, not back through 180
  EXPECT_NEAR(b->transform()->eulerAngles().y, 0, 1e-2);  // half of two turns is a full turn
  Frames(13);
  // 38 frames are 0.76 of the turn, 547.2 degrees; less one full turn that reads as 187.2.
  EXPECT_NEAR(b->transform()->eulerAngles().y, 2 * 360 * 0.76f - 360, 0.1f);
}

TEST_F(TweenFixture, JumpArcsAndLands) {
  GameObject* g = GameObject::Create("j");
  float highest = 0;
  // The numbers after the target are the height, the count of hops and the duration. Two hops in 1
  // s last 0.5 s each, so the first peaks at 0.25 s; frame 13 is at 0.26 s, hence the loose
  // tolerance.
  Tween::Jump(g->transform(), {4, 0, 0}, 2, 2, 1)->OnUpdate([&] {
    highest = std::max(highest, g->transform()->position().y);
  });
  Frames(13);  // a quarter of the way: the top of the first hop
  EXPECT_NEAR(g->transform()->position().y, 2, 0.05f);
  Frames(37);
  EXPECT_NEAR(g->transform()->position().x, 4, 1e-4);
  EXPECT_NEAR(g->transform()->position().y, 0, 1e-4);
  EXPECT_NEAR(highest, 2, 0.05f);
}

TEST_F(TweenFixture, CallbacksMayStartAndKillTweens) {
  int chain = 0;
  Tween second;
  // Starts a tween while the running ones are being stepped, so the scheduler has to cope with
  // additions in the middle of a frame.
  Tween::DelayedCall(0.1f, [&] {
    ++chain;
    second = Tween::DelayedCall(0.1f, [&] { ++chain; });
  });
  // Declared before it is assigned because the setter captures it by reference and kills the tween
  // from inside its own step.
  Tween self;
  self = Tween::Float(0, 1, 1, [&](float v) {
    if (v > 0.5f) self.Kill();
  });
  Frames(5);
  EXPECT_EQ(chain, 1);
  // Six frames cover the second 0.1 s delay with one to spare.
  Frames(6);
  EXPECT_EQ(chain, 2);
  Frames(40);
  EXPECT_FALSE(self.IsActive());
}

TEST_F(TweenFixture, ShutdownDropsEveryTween) {
  bool killed = false;
  Tween t = Tween::Float(0, 1, 5, [](float) {})->OnKill([&] { killed = true; });
  Engine::Shutdown();
  // Shutdown counts as a kill, so OnKill still runs and the handle turns inactive.
  EXPECT_TRUE(killed);
  EXPECT_FALSE(t.IsActive());
  // Started again for a second reason as well: TearDown shuts the engine down after the test.
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  float v = 0;
  Tween::Float(0, 1, 0.1f, [&](float x) { v = x; });
  Frames(7);
  EXPECT_EQ(v, 1);  // the scheduler plugs into the new engine
}
