#pragma once
// Engine-internal: cuts a navigation mesh out of the scene's input with Recast — rasterise the
// walkable triangles, cut the obstacles' footprints, keep the walker's radius from every edge,
// then regions, contours and polygons for Detour. One tile covers the whole park.
#include <memory>

#include "platform/nav/NavInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/Navigation.h"

namespace eng {

// Null (and a warning naming the step) when the input gives no walkable ground.
std::unique_ptr<NavMesh> BuildNavMesh(const NavInput& input, const NavBuildSettings& settings);

}  // namespace eng
