/*
 * Turns controller JSON into an AnimatorController in which state and parameter names are already
 * resolved to indices. Load looks in its cache, then reads the resource and hands the text to
 * Parse. Parse fills the parameters before the layers, because ParseLayer looks parameter names up
 * in the partly built controller; within a layer the states come before the default state and the
 * transitions for the same reason. Bad input throws std::runtime_error up to Load, which logs it
 * and returns null.
 */
#include "platform/anim/AnimatorController.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace eng {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

ParamType ParamTypeOf(const std::string& s) {
  if (s == "float") return ParamType::Float;
  if (s == "int") return ParamType::Int;
  if (s == "bool") return ParamType::Bool;
  if (s == "trigger") return ParamType::Trigger;
  Fail("unknown parameter type '" + s + "'");
}

// Modes are matched by exact lower-case spelling; an unknown word fails the whole controller
// rather than falling back to a default.
ConditionMode ModeOf(const std::string& s) {
  static const std::map<std::string, ConditionMode> modes = {
      {"if", ConditionMode::If},     {"ifnot", ConditionMode::IfNot},   {"greater", ConditionMode::Greater},
      {"less", ConditionMode::Less}, {"equals", ConditionMode::Equals}, {"notequal", ConditionMode::NotEqual}};
  auto it = modes.find(s);
  if (it == modes.end()) Fail("unknown condition mode '" + s + "'");
  return it->second;
}

ClipShape ParseShape(const json& s, const std::string& state) {
  ClipShape shape;
  const std::string axis = s.value("axis", "y");
  // The size test comes first, so the range test looks at a string of exactly one character.
  if (axis.size() != 1 || axis[0] < 'x' || axis[0] > 'z') Fail("state '" + state + "' needs an axis of x, y or z");
  // The three letters are consecutive, so x gives 0, y gives 1 and z gives 2.
  shape.axis = axis[0] - 'x';
  shape.amplitude = s.value("amplitude", 0.0f);
  shape.phase = s.value("phase", 0.0f);
  if (s.contains("size")) {
    const json& size = s["size"];
    if (!size.is_array() || size.size() != 2) Fail("state '" + state + "' needs a size of [x, z]");
    shape.size = {size[0].get<float>(), size[1].get<float>()};
  }
  return shape;
}

// The parameters of `c` must be complete before this runs, as speed parameters and conditions are
// stored as indices into them.
AnimatorController::Layer ParseLayer(const json& j, const AnimatorController& c) {
  AnimatorController::Layer layer;
  layer.name = j.value("name", "Base");
  for (const json& s : j.at("states")) {
    AnimatorController::State st;
    st.name = s.at("name").get<std::string>();
    if (!ClipFromName(s.value("clip", "still"), st.clip)) Fail("state '" + st.name + "' has an unknown clip");
    st.length = s.value("length", 1.0f);
    if (st.length <= 0) Fail("state '" + st.name + "' needs a length above 0");
    st.loop = s.value("loop", true);
    st.speed = s.value("speed", 1.0f);
    // Both keys may be given: "prop": "Door" with "props": ["Cup0"] yields Door, then Cup0.
    // Duplicates are kept.
    if (s.contains("prop")) st.props.push_back(s["prop"].get<std::string>());
    for (const json& n : s.value("props", json::array())) st.props.push_back(n.get<std::string>());
    st.shape = ParseShape(s, st.name);
    if (s.contains("speedParameter")) {
      st.speedParameter = c.FindParameter(s["speedParameter"].get<std::string>());
      if (st.speedParameter < 0) Fail("state '" + st.name + "' names an unknown speed parameter");
    }
    layer.states.push_back(std::move(st));
  }
  if (layer.states.empty()) Fail("layer '" + layer.name + "' has no state");
  // Without a "default" the first state is taken, and front() is evaluated even when the key is
  // present, so the empty check above has to stay ahead of it.
  layer.defaultState = layer.FindState(j.value("default", layer.states.front().name));
  if (layer.defaultState < 0) Fail("layer '" + layer.name + "' has an unknown default state");
  for (const json& t : j.value("transitions", json::array())) {
    AnimatorController::Transition tr;
    const std::string from = t.value("from", "Any");
    // Here -1 means both "from any state" and "not found", so the check below also looks at the
    // word itself. A missing "from" counts as "Any", and a state with that name cannot be singled
    // out as a source.
    tr.from = from == "Any" ? -1 : layer.FindState(from);
    tr.to = layer.FindState(t.at("to").get<std::string>());
    if ((from != "Any" && tr.from < 0) || tr.to < 0) Fail("a transition names an unknown state");
    tr.duration = t.value("duration", 0.0f);
    tr.exitTime = t.value("exitTime", -1.0f);
    for (const json& k : t.value("conditions", json::array())) {
      AnimatorController::Condition cond;
      cond.parameter = c.FindParameter(k.at("param").get<std::string>());
      if (cond.parameter < 0) Fail("a condition names an unknown parameter");
      cond.mode = ModeOf(k.value("mode", "if"));
      cond.value = k.value("value", 0.0f);
      tr.conditions.push_back(cond);
    }
    layer.transitions.push_back(std::move(tr));
  }
  return layer;
}

}  // namespace

// Linear search; when two states share a name, the first one wins.
int AnimatorController::Layer::FindState(const std::string& state) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(const std::string& text, const std::string& name) {
  json j;
  try {
    j = json::parse(text);
  } catch (const json::exception& e) {
    // JSON library exceptions do not derive from std::runtime_error, so they are rethrown as the
    // type that callers of Parse are promised.
    Fail(std::string("not JSON: ") + e.what());
  }
  auto c = std::make_shared<AnimatorController>();
  c->path = name;
  try {
    for (const json& p : j.value("parameters", json::array())) {
      // The default is held as a float whatever the parameter's type, and is 0 when left out.
      Parameter param{p.at("name").get<std::string>(), ParamTypeOf(p.value("type", "float")), p.value("default", 0.0f)};
      c->parameters.push_back(std::move(param));
    }
    if (j.contains("layers")) {
      for (const json& l : j["layers"]) c->layers.push_back(ParseLayer(l, *c));
    } else {
      c->layers.push_back(ParseLayer(j, *c));
    }
  } catch (const json::exception& e) {
    // Catches missing keys and values of the wrong type. Errors raised by Fail are not JSON
    // exceptions and pass through with their own message.
    Fail(e.what());
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
  // Only controllers that parsed are stored, so a missing or broken file is tried and logged again
  // on the next call. Entries are not removed here, which keeps each loaded controller alive after
  // its users let go.
  static std::map<std::string, std::shared_ptr<const AnimatorController>> cache;
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);
  if (!text) {
    Log::Error("animator controller {} not found", resourcePath);
    return nullptr;
  }
  try {
    auto c = Parse(*text, resourcePath);
    cache[resourcePath] = c;
    return c;
  } catch (const std::exception& e) {
    Log::Error("animator controller {}: {}", resourcePath, e.what());
    return nullptr;
  }
}

}  // namespace eng
