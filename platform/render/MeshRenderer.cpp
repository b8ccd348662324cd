#include "platform/render/MeshRenderer.h"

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

MeshRenderer::~MeshRenderer() { detail::Unlist(Enabled(), this, &MeshRenderer::_index); }

Material* MeshRenderer::sharedMaterial() {
  if (!_shared || _shared->name != (_material.empty() ? "Default" : _material))
    _shared = Material::Get(_material.empty() ? "Default" : _material);
  return _shared;
}

void MeshRenderer::SetSharedMaterial(Material* material) {
  _instance.reset();
  _shared = material;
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
