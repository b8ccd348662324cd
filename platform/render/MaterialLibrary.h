#pragma once
// Shared materials declared in a scene or template: on Awake each entry sets the shared material
// of its name (made when new), so renderers anywhere that name it draw with it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

struct MaterialDef {
  std::string name;
  Color color{1, 1, 1, 1};
  std::string texture;  // resource path, optional
  bool swell = false;
  bool backdrop = false;
  template <class F>
  static void Reflect(F& f) {
    f.Add("name", &MaterialDef::name)
        .Add("color", &MaterialDef::color)
        .Add("texture", &MaterialDef::texture)
        .Add("swell", &MaterialDef::swell)
        .Add("backdrop", &MaterialDef::backdrop);
  }
};

class MaterialLibrary : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_materials", &MaterialLibrary::_materials);
  }
  void Awake() override;
  std::vector<MaterialDef> _materials;
};

}  // namespace eng
