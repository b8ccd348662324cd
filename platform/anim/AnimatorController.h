#pragma once
// An animation controller: parameters, and per layer a state machine of procedural clips, read from
// a JSON file under the resource folder ("Animators/Passenger"):
//
//   {"parameters": [{"name": "speed", "type": "float"}, {"name": "playEmo", "type": "trigger"}],
//    "layers": [{"name": "Base", "default": "Idle",
//      "states": [{"name": "Walk", "clip": "walk", "length": 0.8, "loop": true,
//                  "speed": 1, "speedParameter": "speed", "prop": "Door"}],
//      "transitions": [{"from": "Any", "to": "Walk", "duration": 0.1, "exitTime": 0.9,
//                       "conditions": [{"param": "speed", "mode": "greater", "value": 0.1}]}]}]}
//
// A file with "states" and "transitions" at the top has one layer. Condition modes: "if",
// "ifnot" (bools and triggers), "greater", "less", "equals", "notequal" (numbers).
// A prop state may move several children alike ("props": ["Cup0", "Cup1"]) and shape its clip:
// "axis" ("x", "y", "z"), "amplitude", "size" ([x, z] of a path), "phase" (part of a cycle).
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimClips.h"

namespace eng {

enum class ParamType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorController {
  struct Parameter {
    std::string name;
    ParamType type = ParamType::Float;
    float defaultValue = 0;
  };
  struct State {
    std::string name;
    ClipKind clip = ClipKind::Still;
    float length = 1;  // seconds per cycle at speed 1
    bool loop = true;
    float speed = 1;
    int speedParameter = -1;         // index of a float parameter that multiplies the speed
    std::vector<std::string> props;  // the children a prop clip moves (door, spinner, cabins)
    ClipShape shape;
  };
  struct Condition {
    int parameter = 0;
    ConditionMode mode = ConditionMode::If;
    float value = 0;
  };
  struct Transition {
    int from = -1;  // -1: from any state
    int to = 0;
    float duration = 0;
    float exitTime = -1;  // -1: no exit time
    std::vector<Condition> conditions;
  };
  struct Layer {
    std::string name;
    int defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int FindState(const std::string& state) const;
  };

  std::string path;
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  int FindParameter(const std::string& name) const;

  // The controller at a resource path, read once and kept; null (and an error in the log) when
  // the file is missing or broken.
  static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath);
  // Throws std::runtime_error with the reason.
  static std::shared_ptr<AnimatorController> Parse(const std::string& json, const std::string& name);
};

}  // namespace eng
