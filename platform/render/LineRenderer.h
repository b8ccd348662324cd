/*
 * Keeps a line's points, widths and colours as plain values: the setters only store them, and code
 * that draws the line reads them back through the getters. Reflect binds the private fields
 * themselves to their content names, so reflected values do not pass through the setters. No
 * geometry is built here.
 */
#pragma once
// A polyline drawn as a flat ribbon turned towards the camera, unlit. Points are in world space
// (or the object's space when "_useWorldSpace" is false).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class LineRenderer : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_positions", &LineRenderer::_positions)
        .Add("_startWidth", &LineRenderer::_startWidth)
        .Add("_endWidth", &LineRenderer::_endWidth)
        .Add("_startColor", &LineRenderer::_startColor)
        .Add("_endColor", &LineRenderer::_endColor)
        .Add("_useWorldSpace", &LineRenderer::_useWorldSpace);
  }
  ~LineRenderer() override;

  int positionCount() const { return static_cast<int>(_positions.size()); }
  void SetPositionCount(int count);
  void SetPosition(int index, const Vec3& position);
  Vec3 GetPosition(int index) const;
  // Replaces the whole line, its count included, so SetPositionCount is not needed first; an empty
  // vector leaves a line without points.
  void SetPositions(const std::vector<Vec3>& positions) { _positions = positions; }
  void SetWidth(float start, float end) {
    _startWidth = start;
    _endWidth = end;
  }
  void SetColors(Color start, Color end) {
    _startColor = start;
    _endColor = end;
  }
  float startWidth() const { return _startWidth; }
  float endWidth() const { return _endWidth; }
  Color startColor() const { return _startColor; }
  Color endColor() const { return _endColor; }
  bool useWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool on) { _useWorldSpace = on; }
  // The point in world space.
  Vec3 WorldPoint(int index) const;

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<LineRenderer*>& All();

 private:
  std::vector<Vec3> _positions;
  // Equal ends by default, so an untouched line has the same width all along.
  float _startWidth = 0.1f, _endWidth = 0.1f;
  Color _startColor{1, 1, 1, 1}, _endColor{1, 1, 1, 1};
  bool _useWorldSpace = true;
  // Starts at -1, which can be no position in a vector.
  int _index = -1;
};

}  // namespace eng
