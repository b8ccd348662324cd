/*
 * Settles which material, colour and mesh filter a renderer draws with, and lists the enabled
 * renderers. An own instance goes before the shared material, and a colour override before either
 * one's colour. Shared materials and the filter are cached and checked on each use, so callers
 * should ask again rather than keep the pointers.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/render/detail/Registry.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(MeshFilter, "MeshFilter");
ENG_REGISTER_COMPONENT_AS(MeshRenderer, "MeshRenderer");

namespace {
std::vector<MeshRenderer*>& Enabled() {
  static std::vector<MeshRenderer*> list;
  return list;
}
}  // namespace

// Covers a renderer destroyed while still listed, which would leave a dangling pointer in All().
MeshRenderer::~MeshRenderer() { detail::Unlist(Enabled(), this, &MeshRenderer::_index); }

// Looked up again only when the named material changed (a loaded field) or the shared set was
// cleared; the check itself compares without building a name.
Material* MeshRenderer::sharedMaterial() {
  const std::string_view name = _material.empty() ? std::string_view("Default") : std::string_view(_material);
  // The generation is compared before the name because ClearShared has destroyed the material
  // _shared points to.
  if (!_shared || _sharedGeneration != Material::sharedGeneration() || _shared->name != name) {
    _shared = Material::Get(std::string(name));
    _sharedGeneration = Material::sharedGeneration();
  }
  return _shared;
}

void MeshRenderer::SetTint(int slot, Color c) {
  if (slot < 1 || slot > kTintSlots) return;
  auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  // Red goes in the lowest byte: (1, 0.5, 0) becomes 0xff0080ff. Alpha is forced to full, so a
  // black tint is not 0, which means no tint.
  _tints[size_t(slot - 1)] = u8(c.r) | (u8(c.g) << 8) | (u8(c.b) << 16) | (0xffu << 24);
}

void MeshRenderer::SetSharedMaterial(Material* material) {
  _instance.reset();
  _shared = material;
  _sharedGeneration = Material::sharedGeneration();
  // Kept equal to the material's name, or the next sharedMaterial() would replace it. Null leads
  // back to "Default".
  _material = material ? material->name : "";
}

Material* MeshRenderer::material() {
  if (!_instance) _instance = sharedMaterial()->Clone(sharedMaterial()->name + " (Instance)");
  return _instance.get();
}

const Material* MeshRenderer::drawMaterial() { return _instance ? _instance.get() : sharedMaterial(); }

Color MeshRenderer::drawColor() { return _overrideColor ? _color : drawMaterial()->color; }

MeshFilter* MeshRenderer::filter() {
  MeshFilter* f = _filter.get();
  // Looks again when the filter is missing or sits on another object; a missing one is searched
  // for at each call.
  if (!f || f->gameObject() != gameObject()) {
    f = gameObject()->GetComponent<MeshFilter>();
    _filter = f;
  }
  return f;
}

void MeshRenderer::OnEnable() { detail::List(Enabled(), this, &MeshRenderer::_index); }
void MeshRenderer::OnDisable() { detail::Unlist(Enabled(), this, &MeshRenderer::_index); }
const std::vector<MeshRenderer*>& MeshRenderer::All() { return Enabled(); }

}  // namespace eng
