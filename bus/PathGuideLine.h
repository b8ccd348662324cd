#pragma once
// Draws a line through given points with the line renderer on its object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/LineRenderer.h"

class PathGuideLine : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_renderLine", &PathGuideLine::_renderLine);
  }

  void UpdateGuideLine(const std::vector<eng::Vec3>& points);

  eng::Ref<eng::LineRenderer> _renderLine;
};
