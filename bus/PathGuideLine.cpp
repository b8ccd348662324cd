/*
 * Copies the points into the line renderer, setting the count first so that each index exists;
 * without a renderer it does nothing.
 */
#include "bus/PathGuideLine.h"

#include "platform/core/Reflect.h"

void PathGuideLine::UpdateGuideLine(const std::vector<eng::Vec3>& points) {
  eng::LineRenderer* line = _renderLine.get();
  if (!line) return;
  line->SetPositionCount(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
}

ENG_REGISTER_COMPONENT(PathGuideLine);
