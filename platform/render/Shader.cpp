/*
 * Keeps the values in one vector indexed by id, beside a map from name to id. Entries are not
 * removed, so an id stays valid.
 */
#include "platform/render/Shader.h"

#include <unordered_map>
#include <vector>

namespace eng {
namespace {
struct Globals {
  std::unordered_map<std::string, int> ids;
  std::vector<Vec4> values;
};
Globals& G() {
  static Globals g;
  return g;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
  Globals& g = G();
  // A known name keeps its id; a new one gets the current size, the index of the slot appended
  // next.
  auto [it, added] = g.ids.emplace(name, static_cast<int>(g.values.size()));
  if (added) g.values.emplace_back(0);
  return it->second;
}

void Shader::SetGlobalFloat(int id, float value) { SetGlobalVector(id, Vec4(value, 0, 0, 0)); }

void Shader::SetGlobalVector(int id, const Vec4& value) {
  Globals& g = G();
  // An unknown id is ignored here and reads as zero below.
  if (id >= 0 && static_cast<size_t>(id) < g.values.size()) g.values[static_cast<size_t>(id)] = value;
}

float Shader::GetGlobalFloat(int id) { return GetGlobalVector(id).x; }

Vec4 Shader::GetGlobalVector(int id) {
  Globals& g = G();
  return id >= 0 && static_cast<size_t>(id) < g.values.size() ? g.values[static_cast<size_t>(id)] : Vec4(0);
}

void Shader::ResetGlobals() {
  for (Vec4& v : G().values) v = Vec4(0);
}

}  // namespace eng
