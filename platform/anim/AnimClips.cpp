/*
 * Computes poses from formulas instead of stored keyframes. SampleClip clears the pose, shifts the
 * phase and lets one clip write the parts it moves; untouched parts stay at zero, which means
 * rest. The path clips go through FollowPath, which samples PathAt around the phase to find a
 * heading. Nothing is kept between calls, so equal inputs give equal poses.
 */
#include "platform/anim/AnimClips.h"

#include <cmath>
#include <utility>

namespace eng {
namespace {

constexpr float kTau = 6.2831853f;

BoneOffset& At(Pose& p, Bone b) { return p[static_cast<size_t>(b)]; }

// Zero stands for "not set", while a negative value is kept: Or(-360, 360) is -360 and turns the
// prop backwards.
float Or(float v, float fallback) { return v != 0 ? v : fallback; }

// Where a path clip has its prop at phase t, relative to the rest position.
Vec3 PathAt(ClipKind clip, const ClipShape& s, float t) {
  // With amplitude 2, Orbit is at height 0 for t = 0, 1 for t = 0.25 and 2 for t = 0.5, then sinks
  // again.
  const float a = t * kTau;
  if (clip == ClipKind::Orbit)
    return {s.size.x * std::sin(a), s.amplitude * 0.5f * (1 - std::cos(a)), s.size.y * std::cos(a)};
  // The z sine runs at double rate, so the path crosses the middle at t = 0 and again at t = 0.5.
  return {s.size.x * std::sin(a), 0, s.size.y * std::sin(2 * a)};
}

// Moves the prop along its path, heading where the path goes and pitching with its slope.
void FollowPath(Pose& p, ClipKind clip, const ClipShape& s, float t) {
  constexpr float kStep = 1e-3f;
  const Vec3 at = PathAt(clip, s, t);
  // The direction comes from a point just behind and one just ahead. The paths are periodic, so
  // sampling below 0 or above 1 needs no wrapping.
  const Vec3 d = PathAt(clip, s, t + kStep) - PathAt(clip, s, t - kStep);
  BoneOffset& prop = At(p, Bone::Prop);
  prop.position = at;
  const float flat = std::sqrt(d.x * d.x + d.z * d.z);
  // Without horizontal travel there is no heading to derive, so the rotation stays at rest.
  if (flat < 1e-6f) return;
  prop.euler.y = glm::degrees(std::atan2(d.x, d.z));
  // A positive x angle tips the front down, hence the minus sign for a climb.
  prop.euler.x = -glm::degrees(std::atan2(d.y, flat));
}

// Legs and arms swing in opposite pairs; the body bobs twice per stride.
void Stride(Pose& p, float t, float swing, float bob) {
  const float s = std::sin(t * kTau);
  At(p, Bone::LeftLeg).euler.x = swing * s;
  At(p, Bone::RightLeg).euler.x = -swing * s;
  At(p, Bone::LeftArm).euler.x = -0.8f * swing * s;
  At(p, Bone::RightArm).euler.x = 0.8f * swing * s;
  At(p, Bone::Body).position.y = bob * std::fabs(std::sin(t * kTau));
}

}  // namespace

const char* BoneName(Bone bone) {
  // The order must match the Bone enum, whose value is the index; Count has no name.
  static const char* names[] = {"Body", "Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg", "Prop"};
  return names[static_cast<int>(bone)];
}

bool ClipFromName(const std::string& name, ClipKind& out) {
  static const std::pair<const char*, ClipKind> table[] = {
      {"still", ClipKind::Still},
      {"idle", ClipKind::Idle},
      {"walk", ClipKind::WalkBob},
      {"run", ClipKind::Run},
      {"sit", ClipKind::Sit},
      {"sad", ClipKind::Sad},
      {"peep", ClipKind::Peep},
      {"emote", ClipKind::Emote},
      {"door_open", ClipKind::DoorOpen},
      {"door_close", ClipKind::DoorClose},
      {"cut_ticket", ClipKind::CutTicket},
      {"spin", ClipKind::Spin},
      {"swing", ClipKind::Swing},
      {"orbit", ClipKind::Orbit},
      {"figure8", ClipKind::Figure8},
      {"bob", ClipKind::Bob},
  };
  // Names must match exactly; an unknown one leaves `out` untouched.
  for (auto& [n, k] : table)
    if (name == n) {
      out = k;
      return true;
    }
  return false;
}

void SampleClip(ClipKind clip, float t, Pose& p, const ClipShape& shape) {
  p = Pose{};
  t += shape.phase;
  // An axis outside 0 to 2 becomes y, which keeps the vector indexing in range.
  const int axis = shape.axis < 0 || shape.axis > 2 ? 1 : shape.axis;
  switch (clip) {
    case ClipKind::Still: break;
    case ClipKind::Idle: At(p, Bone::Body).position.y = 0.01f * std::sin(t * kTau); break;
    case ClipKind::WalkBob: Stride(p, t, 25, 0.05f); break;
    case ClipKind::Run:
      Stride(p, t, 50, 0.12f);
      At(p, Bone::Body).euler.x = 12;  // leaning into the run
      break;
    case ClipKind::Sit:
      At(p, Bone::Body).position.y = -0.35f;
      At(p, Bone::LeftLeg).euler.x = -90;
      At(p, Bone::RightLeg).euler.x = -90;
      At(p, Bone::LeftArm).euler.x = -30;
      At(p, Bone::RightArm).euler.x = -30;
      break;
    case ClipKind::Sad:
      At(p, Bone::Head).euler.x = 25 + 3 * std::sin(t * kTau);
      At(p, Bone::Body).euler.x = 10;
      At(p, Bone::Body).position.y = -0.03f;
      break;
    case ClipKind::Peep:
      At(p, Bone::Head).euler.y = 40 * std::sin(t * kTau);
      At(p, Bone::Body).euler.z = 8 * std::sin(t * kTau);
      break;
    case ClipKind::Emote: {
      // Two waves per cycle swing the left arm between 130 and 170 degrees.
      const float wave = std::sin(t * 2 * kTau);
      At(p, Bone::LeftArm).euler.z = 150 + 20 * wave;
      At(p, Bone::RightArm).euler.z = -150 + 20 * wave;
      At(p, Bone::Body).position.y = 0.08f * std::fabs(std::sin(t * kTau));
      break;
    }
    case ClipKind::DoorOpen: At(p, Bone::Prop).euler.y = 90 * t; break;
    case ClipKind::DoorClose: At(p, Bone::Prop).euler.y = 90 * (1 - t); break;
    // Half a sine per cycle: the arm is at 0, reaches -70 degrees at t = 0.5 and is back at 0 for
    // t = 1.
    case ClipKind::CutTicket: At(p, Bone::RightArm).euler.x = -70 * std::sin(t * kTau * 0.5f); break;
    case ClipKind::Spin: {
      const float turns = t - std::floor(t);  // a whole turn wraps to none, so the loop has no seam
      At(p, Bone::Prop).euler[axis] = Or(shape.amplitude, 360) * turns;
      break;
    }
    case ClipKind::Swing: At(p, Bone::Prop).euler[axis] = Or(shape.amplitude, 30) * std::sin(t * kTau); break;
    case ClipKind::Bob: At(p, Bone::Prop).position[axis] = Or(shape.amplitude, 0.2f) * std::sin(t * kTau); break;
    case ClipKind::Orbit:
    case ClipKind::Figure8: FollowPath(p, clip, shape, t); break;
  }
}

}  // namespace eng
