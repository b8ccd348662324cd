/*
 * Owns the shared materials in one map keyed by name and hands out raw pointers to them. Get adds
 * a missing entry while Find only looks. ClearShared destroys them all and moves the generation
 * on, so a holder has to compare generations before it touches a kept pointer.
 */
#include "platform/render/Material.h"

#include <map>

namespace eng {
namespace {
uint32_t g_nextId = 1;
// Starts at 1, so a holder whose own generation is still 0 looks its material up first.
uint32_t g_sharedGeneration = 1;
std::map<std::string, std::unique_ptr<Material>>& Shared() {
  static std::map<std::string, std::unique_ptr<Material>> shared;
  return shared;
}
}  // namespace

Material::Material(std::string n) : name(std::move(n)), _id(g_nextId++) {}

Material* Material::Get(const std::string& name) {
  auto& shared = Shared();
  auto it = shared.find(name);
  if (it == shared.end()) it = shared.emplace(name, std::make_unique<Material>(name)).first;
  return it->second.get();
}

Material* Material::Find(const std::string& name) {
  auto it = Shared().find(name);
  return it == Shared().end() ? nullptr : it->second.get();
}

void Material::ClearShared() {
  Shared().clear();
  ++g_sharedGeneration;
}

uint32_t Material::sharedGeneration() { return g_sharedGeneration; }

void Material::SetTexture(const std::string& resourcePath) {
  _texturePath = resourcePath;
  texture = resourcePath.empty() ? Image{} : Draw2D::LoadImage(resourcePath);
}

std::unique_ptr<Material> Material::Clone(const std::string& newName) const {
  // The copy gets a fresh id from the constructor; a field added to Material must be copied here
  // as well.
  auto m = std::make_unique<Material>(newName);
  m->color = color;
  m->texture = texture;
  m->swell = swell;
  m->backdrop = backdrop;
  m->_texturePath = _texturePath;
  return m;
}

}  // namespace eng
