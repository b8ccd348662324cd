// The animation curve and the vector smooth-damp.
#include <gtest/gtest.h>

#include "platform/anim/AnimationCurve.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

using eng::AnimationCurve;
using eng::Keyframe;

TEST(AnimationCurve, LinearSmoothAndTangentCurvesEvaluateBetweenAndBeyondTheirKeys) {
  // Outside its keys a curve holds the nearest key's value, so -1 reads 1 and 9 reads 3; between
  // keys, 0.25 gives 1 + 2 × 0.25 = 1.5.
  const AnimationCurve linear({{0, 1}, {1, 3}, {3, 3}}, AnimationCurve::Mode::Linear);
  // The default mode eases with flat ends, 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
  const AnimationCurve smooth({{0, 0}, {1, 1}});
  // The fourth number of a key is the slope leaving it. Leaving at 2 and arriving flat, the
  // Hermite curve at 0.5 gives 0.125 × 2 + 0.5 × 1 = 0.75.
  const AnimationCurve tangents({{0, 0, 0, 2}, {1, 1, 0, 0}});
  struct Case {
    const AnimationCurve* curve;
    float t;
    float value;
  };
  for (const Case& c :
       {Case{&linear, -1, 1}, Case{&linear, 0.25f, 1.5f}, Case{&linear, 2, 3}, Case{&linear, 9, 3},
        Case{&smooth, 0.5f, 0.5f}, Case{&smooth, 0.25f, 0.15625f}, Case{&smooth, 1, 1}, Case{&tangents, 0.5f, 0.75f}})
    EXPECT_NEAR(c.curve->Evaluate(c.t), c.value, 1e-5f) << "t " << c.t;
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0) << "an empty curve is 0";
  EXPECT_EQ(AnimationCurve::Constant(4).Evaluate(-3), 4);
  EXPECT_NEAR(AnimationCurve({{1, 5}, {0, 1}}, AnimationCurve::Mode::Linear).Evaluate(0.5f), 3, 1e-5f)
      << "keys sort by time";
}

namespace {
struct Holder {
  eng::AnimationCurve curve;
  template <class F>
  static void Reflect(F& f) {
    f.Add("curve", &Holder::curve);
  }
};
}  // namespace

TEST(AnimationCurve, IsAuthoredAsAReflectedField) {
  eng::Fields<Holder> fields;
  Holder::Reflect(fields);
  eng::LoadContext ctx("curve.json", nullptr);
  Holder h;
  // Reflect registered a single field, so entry 0 is the curve's loader.
  fields._list[0].load(
      h, eng::Json::parse(R"({"mode": "linear", "keys": [{"time": 0, "value": 2}, {"time": 2, "value": 4}]})"), ctx);
  EXPECT_NEAR(h.curve.Evaluate(1), 3, 1e-5f);
  EXPECT_THROW(fields._list[0].load(h, eng::Json::parse(R"({"mode": "bouncy", "keys": []})"), ctx), eng::ContentError);
  // A misspelt key is an error instead of being ignored, so an authoring slip cannot pass as an
  // empty curve.
  EXPECT_THROW(fields._list[0].load(h, eng::Json::parse(R"({"keyz": []})"), ctx), eng::ContentError);
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndCarriesItsVelocity) {
  eng::Vec3 pos(0), vel(0);
  const eng::Vec3 target(10, 0, 0);
  float lastDist = 10;
  bool passed = false;
  for (int i = 0; i < 120; ++i) {
    // vel is both read and updated by the call, so the same variable has to be passed on each
    // frame.
    pos = eng::SmoothDamp(pos, target, vel, 0.3f, 1.0f / 60);
    const float dist = target.x - pos.x;
    passed |= dist < -1e-4f;
    EXPECT_LE(dist, lastDist + 1e-5f) << "frame " << i;
    lastDist = dist;
  }
  EXPECT_FALSE(passed) << "critically damped: never beyond the target";
  EXPECT_NEAR(pos.x, 10, 0.01f) << "about 0.3 s to get close, 2 s to arrive";
  // The assignment yields vel itself, so the call starts from rest and can still write the new
  // velocity back.
  EXPECT_GT(glm::length(eng::SmoothDamp(eng::Vec3(0), target, vel = eng::Vec3(0), 1, 0.1f)), 0);
  EXPECT_EQ(eng::SmoothDamp(eng::Vec3(1), target, vel, 1, 0), eng::Vec3(1)) << "no time, no move";

  // A slower smoothing time lags further behind after the same time.
  eng::Vec3 fast(0), slow(0), vFast(0), vSlow(0);
  for (int i = 0; i < 20; ++i) {
    fast = eng::SmoothDamp(fast, target, vFast, 0.1f, 1.0f / 60);
    slow = eng::SmoothDamp(slow, target, vSlow, 0.5f, 1.0f / 60);
  }
  EXPECT_GT(fast.x, slow.x);
}
