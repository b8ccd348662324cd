#pragma once
// Draws its object's MeshFilter mesh with a material. The material is shared by name
// ("_material": "BusRed"); a colour override ("_overrideColor" + "_color") or an own instance
// (material()) changes this renderer only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"

namespace eng {

class MeshRenderer : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_material", &MeshRenderer::_material)
        .Add("_overrideColor", &MeshRenderer::_overrideColor)
        .Add("_color", &MeshRenderer::_color);
  }
  ~MeshRenderer() override;

  // The shared material ("Default", white, when none is named).
  Material* sharedMaterial();
  void SetSharedMaterial(Material* material);
  void SetSharedMaterial(const std::string& name) { SetSharedMaterial(Material::Get(name)); }
  // This renderer's own copy of its material, made on first use; changes to it show here only.
  Material* material();
  bool hasOwnMaterial() const { return _instance != nullptr; }

  void SetColorOverride(Color color) {
    _overrideColor = true;
    _color = color;
  }
  void ClearColorOverride() { _overrideColor = false; }
  bool hasColorOverride() const { return _overrideColor; }

  // A tint slot's colour on this renderer (slots 1 to 3, as the mesh's vertices name them).
  void SetTint(int slot, Color color);
  void ClearTints() { _tints = {}; }
  const std::array<uint32_t, kTintSlots>& tints() const { return _tints; }

  // What the renderer draws with this frame.
  const Material* drawMaterial();
  Color drawColor();
  MeshFilter* filter();

  void OnEnable() override;
  void OnDisable() override;
  // Every enabled renderer on an active object.
  static const std::vector<MeshRenderer*>& All();

 private:
  std::string _material;
  bool _overrideColor = false;
  Color _color{1, 1, 1, 1};
  std::array<uint32_t, kTintSlots> _tints{};  // RGBA8 by slot - 1; 0 is no tint
  Material* _shared = nullptr;
  uint32_t _sharedGeneration = 0;
  std::unique_ptr<Material> _instance;
  Ref<MeshFilter> _filter;
  int _index = -1;
};

}  // namespace eng
