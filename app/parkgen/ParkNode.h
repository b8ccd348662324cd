#pragma once
// One object of a park template under construction: name, transform, components and children,
// written out as the content JSON the engine reads. Children live in a list, so a reference to an
// added child stays good while more are added.
#include <list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace parkgen {

using Json = nlohmann::ordered_json;

struct V3 {
  double x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator*(double k, V3 a) { return {k * a.x, k * a.y, k * a.z}; }

class ParkNode {
 public:
  explicit ParkNode(std::string name) : _name(std::move(name)) {}

  ParkNode& At(V3 position);
  ParkNode& Turn(V3 euler);
  ParkNode& Yaw(double degrees) { return Turn({0, degrees, 0}); }
  ParkNode& Scale(V3 scale);
  ParkNode& Tag(std::string tag);
  // A primitive ("box", "cylinder", ...) drawn with a shared material.
  ParkNode& Mesh(const char* primitive, const char* material);
  // A solid box collider (walls, bases) or a trigger volume, in the object's own space.
  ParkNode& Solid(V3 size, V3 center = {});
  ParkNode& Trigger(V3 size, V3 center = {});
  // Ground the visitors walk on (its colliders), and a footprint they walk around.
  ParkNode& Walkable();
  ParkNode& Obstacle();
  ParkNode& Obstacle(V3 size, V3 center);
  ParkNode& Component(Json component);
  // Drawn by a model ("Models/Park/Bench").
  ParkNode& Model(const std::string& path);

  // Adds a child and returns it.
  ParkNode& Add(ParkNode child);
  ParkNode& Add(std::string name) { return Add(ParkNode(std::move(name))); }

  const std::string& name() const { return _name; }
  // Paths below this object ("Rotor/Horse0/Seat0") of every descendant whose name starts with
  // `prefix`, depth first.
  std::vector<std::string> PathsOf(const std::string& prefix) const;
  Json ToJson() const;

 private:
  std::string _name;
  std::string _tag;
  V3 _position, _euler, _scale{1, 1, 1};
  bool _turned = false, _scaled = false;
  Json _components = Json::array();
  std::list<ParkNode> _children;
};

// A visible piece: a primitive stretched to `size` (world extents; a cylinder is `size.y` tall).
ParkNode Piece(std::string name, const char* primitive, const char* material, V3 position, V3 size, V3 euler = {});
// Numbers rounded to a thousandth, so the files stay short and stable.
Json Vec(V3 v);

}  // namespace parkgen
