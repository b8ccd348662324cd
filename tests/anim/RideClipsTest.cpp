// The clips that move rides: turns about any axis (and back, to keep a cabin upright inside a
// turning wheel), pendulum swings, and paths a car follows facing where it goes.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"

using namespace eng;

namespace {

// Samples a clip straight into a fresh pose and returns the offset of the Prop bone, so the clip
// formulas are tested without an engine or any scene objects.
BoneOffset PropAt(ClipKind clip, float t, const ClipShape& shape) {
  Pose p;
  SampleClip(clip, t, p, shape);
  return p[static_cast<size_t>(Bone::Prop)];
}

// Axis 0, 1 and 2 stand for x, y and z. An amplitude of 0 asks a turning clip for its own default,
// 360 degrees for a spin and 30 for a swing.
ClipShape Shape(int axis, float amplitude, Vec2 size = Vec2(0), float phase = 0) {
  ClipShape s;
  s.axis = axis;
  s.amplitude = amplitude;
  s.size = size;
  s.phase = phase;
  return s;
}

}  // namespace

TEST(RideClips, TurnsAndSwingsAboutTheirAxis) {
  EXPECT_NEAR(PropAt(ClipKind::Spin, 0.25f, Shape(0, 0)).euler.x, 90, 1e-3);  // a whole turn a cycle by default
  // The amplitude is the turn of one whole cycle, in degrees with its sign: a quarter of -360 is
  // -90.
  EXPECT_NEAR(PropAt(ClipKind::Spin, 0.25f, Shape(2, -360)).euler.z, -90, 1e-3);
  EXPECT_NEAR(PropAt(ClipKind::Spin, 0.5f, Shape(1, 720)).euler.y, 360, 1e-3);
  // Phase is added to the cycle time, (0.1 + 0.15) × 360 = 90.
  EXPECT_NEAR(PropAt(ClipKind::Spin, 0.1f, Shape(1, 0, Vec2(0), 0.15f)).euler.y, 90, 1e-3);  // phase shifts it
  EXPECT_EQ(PropAt(ClipKind::Spin, 0.25f, Shape(0, 0)).euler.y, 0);
  // A swing follows a sine: full amplitude at a quarter of the cycle, the opposite at three
  // quarters.
  EXPECT_NEAR(PropAt(ClipKind::Swing, 0.25f, Shape(0, 7)).euler.x, 7, 1e-3);
  EXPECT_NEAR(PropAt(ClipKind::Swing, 0.75f, Shape(0, 7)).euler.x, -7, 1e-3);
  EXPECT_NEAR(PropAt(ClipKind::Swing, 0.25f, Shape(1, 0)).euler.y, 30, 1e-3);
  EXPECT_NEAR(PropAt(ClipKind::Bob, 0.25f, Shape(1, 0.3f)).position.y, 0.3f, 1e-4);  // a carousel horse's lift
  // Half a cycle of phase moves the sample from the top of the lift to the bottom.
  EXPECT_NEAR(PropAt(ClipKind::Bob, 0.25f, Shape(1, 0.3f, Vec2(0), 0.5f)).position.y, -0.3f, 1e-4);
}

TEST(RideClips, PathsLoopWithoutASeamAndFaceWhereTheyGo) {
  // Size holds the radii along x and z, and the amplitude is the height of the hill, reached
  // halfway round the lap.
  const ClipShape hill = Shape(1, 2.5f, {4, 3});
  const BoneOffset start = PropAt(ClipKind::Orbit, 0, hill), top = PropAt(ClipKind::Orbit, 0.5f, hill);
  EXPECT_NEAR(start.position.z, 3, 1e-4);
  EXPECT_NEAR(start.position.y, 0, 1e-4);
  EXPECT_NEAR(start.euler.y, 90, 0.1);  // heading +x at the start of the lap
  EXPECT_NEAR(top.position.y, 2.5f, 1e-4);
  EXPECT_NEAR(top.position.z, -3, 1e-4);
  // On the far side the car travels towards -x, so its yaw is the opposite of the one at the
  // start.
  EXPECT_NEAR(top.euler.y, -90, 0.1);
  // A negative turn about x raises the nose.
  EXPECT_LT(PropAt(ClipKind::Orbit, 0.25f, hill).euler.x, -5);  // nose up on the climb
  EXPECT_GT(PropAt(ClipKind::Orbit, 0.75f, hill).euler.x, 5);   // and down on the drop
  const BoneOffset end = PropAt(ClipKind::Orbit, 1, hill);
  EXPECT_NEAR(glm::length(end.position - start.position), 0, 1e-4);

  // With no amplitude the track stays flat, so its height is compared with exactly 0 below. The x
  // size is the reach of each loop, met at a quarter of the cycle.
  const ClipShape eight = Shape(1, 0, {3, 2});
  EXPECT_NEAR(glm::length(PropAt(ClipKind::Figure8, 0.5f, eight).position), 0, 1e-4);  // crosses the middle
  EXPECT_NEAR(PropAt(ClipKind::Figure8, 0.25f, eight).position.x, 3, 1e-4);
  EXPECT_EQ(PropAt(ClipKind::Figure8, 0.3f, eight).position.y, 0);
  // These two samples lie either side of the loop's far end at 0.25, where the heading changes
  // fastest along x.
  const float yawIn = PropAt(ClipKind::Figure8, 0.2f, eight).euler.y,
              yawOut = PropAt(ClipKind::Figure8, 0.3f, eight).euler.y;
  EXPECT_GT(std::abs(yawIn - yawOut), 20);  // it turns round the loop's end
}

TEST(RideClips, ACabinTurnedBackInsideATurningWheelStaysUprightAndRidesAlong) {
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  GameObject* ride = GameObject::Create("Ride");
  Transform* wheel = GameObject::Create("Wheel", ride->transform())->transform();
  // The hub is 6 up and the cabins hang 4 above and below it, so their world positions show both
  // the turn and the offset.
  wheel->SetLocalPosition({0, 6, 0});
  Transform* cabins[2];
  for (int i = 0; i < 2; ++i) {
    cabins[i] = GameObject::Create("Cabin" + std::to_string(i), wheel)->transform();
    cabins[i]->SetLocalPosition({0, i ? -4.0f : 4.0f, 0});
  }
  auto* anm = ride->AddComponent<Animator>();
  // One layer turns the wheel by 360 degrees a cycle and the other turns both cabins by -360. Both
  // clips must keep the same length and axis, or the two turns would stop cancelling and the
  // cabins would tilt.
  anm->SetController(std::shared_ptr<const AnimatorController>(AnimatorController::Parse(R"({"layers": [
      {"name": "Wheel", "states": [{"name": "Turn", "clip": "spin", "length": 4, "axis": "x", "prop": "Wheel"}]},
      {"name": "Upright", "states": [{"name": "Back", "clip": "spin", "length": 4, "axis": "x", "amplitude": -360,
                                       "props": ["Cabin0", "Cabin1"]}]}]})",
                                                                                         "wheel")));
  // 50 ticks are 1 s of the 4 s turn. The wheel is at 90 degrees, which carries the top cabin's
  // offset from (0, 4, 0) to (0, 0, 4), level with the hub.
  Engine::TickFrames(50);  // a quarter turn
  EXPECT_NEAR(EulerAngles(wheel->localRotation()).x, 90, 0.5);
  for (Transform* c : cabins) EXPECT_NEAR(glm::dot(c->up(), Vec3(0, 1, 0)), 1, 1e-3) << c->gameObject()->name;
  EXPECT_NEAR(cabins[0]->position().z, 4, 0.05);  // the top cabin went round to the side
  EXPECT_NEAR(cabins[0]->position().y, 6, 0.05);
  anm->speed = 0;  // a stopped ride keeps its pose
  const Vec3 still = cabins[1]->position();
  Engine::TickFrames(10);
  EXPECT_NEAR(glm::length(cabins[1]->position() - still), 0, 1e-5);
  Engine::Shutdown();
}

TEST(RideClips, ShapesThatDoNotParseAreRefused) {
  EXPECT_THROW(AnimatorController::Parse(R"({"states": [{"name": "A", "clip": "spin", "axis": "w"}]})", "bad"),
               std::runtime_error);
  // A size needs two numbers; a single one is refused, not filled in.
  EXPECT_THROW(AnimatorController::Parse(R"({"states": [{"name": "A", "clip": "orbit", "size": [1]}]})", "bad"),
               std::runtime_error);
  auto ok = AnimatorController::Parse(R"({"states": [{"name": "A", "clip": "figure8", "size": [2, 1], "phase": 0.5,
                                          "props": ["Car0", "Car1"]}]})",
                                      "good");
  // States written without a layers list are placed in a first layer of their own.
  const auto& st = ok->layers[0].states[0];
  EXPECT_EQ(st.props.size(), 2u);
  EXPECT_EQ(st.shape.size, Vec2(2, 1));
  EXPECT_EQ(st.shape.phase, 0.5f);
}
