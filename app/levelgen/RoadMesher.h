#pragma once
// The road of a level as one model: a smooth asphalt ribbon along the bus's path (curves
// resampled every metre, so no corner shows), solid edge lines and a dashed centre line, kerbs
// and pavements on both sides, side roads at the crossings joined into the same surface with
// zebra crossings, a start inside the depot and an end through the toll gate. Each part is its
// own node with its own material ("Road", "RoadKerb", "RoadPavement", "RoadMarking"), so the level's
// theme colours them.
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Model.h"

namespace levelgen {

struct RoadPlan {
  struct Crossing {
    eng::Vec3 centre, across;  // across: unit direction of the side road
  };
  std::vector<eng::Vec3> points;  // the bus's path, start to finish
  std::vector<Crossing> crossings;
  float width = 10;
  float startExtra = 18;  // asphalt before the first point (into the depot)
  float endExtra = 16;    // and past the last (through the toll gate)
};

eng::ModelDraft MeshRoad(const RoadPlan& plan);

// Lateral layout from the centre line, metres.
struct RoadLayout {
  static constexpr float kKerb = 0.3f, kKerbHeight = 0.2f, kPavement = 2.6f, kPavementHeight = 0.14f;
};

}  // namespace levelgen
