#pragma once
// Procedural clips. A clip poses a character's named parts ("Body", "Head", "LeftArm", "RightArm",
// "LeftLeg", "RightLeg") or named parts of a prop (a door, a spinner, a ride's wheel or cars) as
// offsets from their rest pose, for a phase t in [0, 1] of its cycle.
#include <array>
#include <string>

#include "platform/core/Math.h"

namespace eng {

enum class Bone { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Prop, Count };
inline constexpr int kBoneCount = static_cast<int>(Bone::Count);
// The child names the bones are found under; Prop is named by the state.
const char* BoneName(Bone bone);

struct BoneOffset {
  Vec3 position{0};
  Vec3 euler{0};
};
using Pose = std::array<BoneOffset, kBoneCount>;

enum class ClipKind {
  Still,
  Idle,
  WalkBob,
  Run,
  Sit,
  Sad,
  Peep,
  Emote,
  DoorOpen,
  DoorClose,
  CutTicket,
  Spin,     // a turn of `amplitude` degrees (default 360) about `axis` per cycle; negative turns back
  Swing,    // a pendulum of ±`amplitude` degrees (default 30) about `axis`
  Bob,      // up and down (along `axis`) by ±`amplitude` units (default 0.2)
  Orbit,    // round an ellipse of half-axes `size` (x, z), facing along it, rising `amplitude` once a lap
  Figure8,  // along a figure of eight `size` (x, z) across, facing along it
};

// How a prop clip is shaped; characters' clips ignore it.
struct ClipShape {
  int axis = 1;         // 0 x, 1 y, 2 z
  float amplitude = 0;  // degrees for turns and swings, units of rise for paths; 0: the clip's own
  Vec2 size{0};         // half-axes of a path in the prop's parent plane (x, z)
  float phase = 0;      // added to the cycle, so props on one path keep apart
};

// "walk", "run", "door_open", ...; false for an unknown name.
bool ClipFromName(const std::string& name, ClipKind& out);
// The offsets of `clip` at phase `t`.
void SampleClip(ClipKind clip, float t, Pose& pose, const ClipShape& shape = {});

}  // namespace eng
