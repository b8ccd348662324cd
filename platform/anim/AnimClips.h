#pragma once
// Procedural clips. A clip poses a character's named parts ("Body", "Head", "LeftArm", "RightArm",
// "LeftLeg", "RightLeg") or one named part of a prop (a door, a spinner) as offsets from their
// rest pose, for a phase t in [0, 1] of its cycle.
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

enum class ClipKind { Still, Idle, WalkBob, Run, Sit, Sad, Peep, Emote, DoorOpen, DoorClose, CutTicket, Spin };

// "walk", "run", "door_open", ...; false for an unknown name.
bool ClipFromName(const std::string& name, ClipKind& out);
// The offsets of `clip` at phase `t`.
void SampleClip(ClipKind clip, float t, Pose& pose);

}  // namespace eng
