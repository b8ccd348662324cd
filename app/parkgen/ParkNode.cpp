/*
 * Builds a tree of park objects in memory and turns it into content JSON. The setters return the
 * node itself so that calls chain, while Add returns the new child, so whatever is chained after
 * it configures the child and not the parent. Components are stored as finished JSON in call
 * order; transforms stay as plain numbers until ToJson writes them out, leaving out most defaults.
 */
#include "app/parkgen/ParkNode.h"

#include <cmath>
#include <cstring>

namespace parkgen {

namespace {
double Round(double v) {
  const double r = std::round(v * 1000) / 1000;
  return r == 0 ? 0 : r;  // no "-0.0"
}
}  // namespace

Json Vec(V3 v) { return Json::array({Round(v.x), Round(v.y), Round(v.z)}); }

ParkNode& ParkNode::At(V3 position) {
  _position = position;
  return *this;
}

ParkNode& ParkNode::Turn(V3 euler) {
  _euler = euler;
  _turned = true;
  return *this;
}

ParkNode& ParkNode::Scale(V3 scale) {
  _scale = scale;
  _scaled = true;
  return *this;
}

ParkNode& ParkNode::Tag(std::string tag) {
  _tag = std::move(tag);
  return *this;
}

ParkNode& ParkNode::Mesh(const char* primitive, const char* material) {
  _components.push_back({{"type", "MeshFilter"}, {"_mesh", primitive}});
  _components.push_back({{"type", "MeshRenderer"}, {"_material", material}});
  return *this;
}

ParkNode& ParkNode::Solid(V3 size, V3 center) {
  _components.push_back({{"type", "BoxCollider"}, {"center", Vec(center)}, {"size", Vec(size)}});
  return *this;
}

ParkNode& ParkNode::Trigger(V3 size, V3 center) {
  _components.push_back({{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Vec(center)}, {"size", Vec(size)}});
  return *this;
}

ParkNode& ParkNode::Walkable() {
  _components.push_back({{"type", "NavSurface"}});
  return *this;
}

ParkNode& ParkNode::Obstacle() {
  _components.push_back({{"type", "NavObstacle"}});
  return *this;
}

ParkNode& ParkNode::Obstacle(V3 size, V3 center) {
  _components.push_back({{"type", "NavObstacle"}, {"_center", Vec(center)}, {"_size", Vec(size)}});
  return *this;
}

ParkNode& ParkNode::Component(Json component) {
  _components.push_back(std::move(component));
  return *this;
}

ParkNode& ParkNode::Model(const std::string& path) { return Component({{"type", "Model"}, {"_path", path}}); }

// The child is moved in, so changes made afterwards must go through the returned reference, not
// the variable that was passed.
ParkNode& ParkNode::Add(ParkNode child) {
  _children.push_back(std::move(child));
  return _children.back();
}

// The search goes on below a matching child too, and a parent comes before its descendants. With
// "Seat", a child Horse0 holding Seat0 yields "Horse0/Seat0"; this node's own name is never part
// of the path.
std::vector<std::string> ParkNode::PathsOf(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const ParkNode& c : _children) {
    if (c._name.rfind(prefix, 0) == 0) out.push_back(c._name);
    for (const std::string& below : c.PathsOf(prefix)) out.push_back(c._name + "/" + below);
  }
  return out;
}

// Zero positions and turns are left out, but a scale is written whenever Scale was called, even as
// 1, 1, 1. Children are written recursively in the order they were added.
Json ParkNode::ToJson() const {
  Json j;
  j["name"] = _name;
  if (!_tag.empty()) j["tag"] = _tag;
  if (_position.x != 0 || _position.y != 0 || _position.z != 0) j["position"] = Vec(_position);
  if (_turned && (_euler.x != 0 || _euler.y != 0 || _euler.z != 0)) j["rotation"] = Vec(_euler);
  if (_scaled) j["scale"] = Vec(_scale);
  if (!_components.empty()) j["components"] = _components;
  if (!_children.empty()) {
    Json kids = Json::array();
    for (const ParkNode& c : _children) kids.push_back(c.ToJson());
    j["children"] = std::move(kids);
  }
  return j;
}

ParkNode Piece(std::string name, const char* primitive, const char* material, V3 position, V3 size, V3 euler) {
  ParkNode n(std::move(name));
  V3 scale = size;
  // These two primitives are two units tall at scale 1, so half the height is the right scale: a
  // size.y of 3 becomes 1.5.
  if (std::strcmp(primitive, "cylinder") == 0 || std::strcmp(primitive, "capsule") == 0) scale.y = size.y / 2;
  n.At(position).Scale(scale).Mesh(primitive, material);
  if (euler.x != 0 || euler.y != 0 || euler.z != 0) n.Turn(euler);
  return n;
}

}  // namespace parkgen
