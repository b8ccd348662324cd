#pragma once
// What the UI draws in one frame, in painter's order: rounded rectangles, images (with fill),
// text runs and clip changes, in screen pixels (origin top-left). The renderer's 2D layer turns
// the list into batched quads; tests and benchmarks read it directly.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

enum class UIFillMethod { None, Horizontal, Vertical, Radial360 };

struct UIDrawCommand {
  enum class Kind { Shape, Image, Text, PushClip, PopClip };
  Kind kind = Kind::Shape;
  Vec2 corners[4]{};   // top-left, top-right, bottom-right, bottom-left (pixels)
  Color color;         // alpha already multiplied by the object's own and its parents' alpha
  float radius = 0;    // corner radius in pixels (shapes)
  float lineSize = 0;  // outline width in pixels (shapes); 0 = none
  Color lineColor;
  bool ellipse = false;
  std::string texture;  // image resource path; empty = plain colour
  UIFillMethod fillMethod = UIFillMethod::None;
  int fillOrigin = 0;
  float fillAmount = 1;
  std::string text;    // one line of text (Text)
  float fontSize = 0;  // pixels
  bool bold = false;
  Color strokeColor;
  float stroke = 0;
};

class UIDrawList {
 public:
  void Clear() { _commands.clear(); }
  UIDrawCommand& Add(UIDrawCommand::Kind kind) {
    _commands.emplace_back();
    _commands.back().kind = kind;
    return _commands.back();
  }
  const std::vector<UIDrawCommand>& commands() const { return _commands; }
  size_t size() const { return _commands.size(); }

 private:
  std::vector<UIDrawCommand> _commands;
};

}  // namespace eng
