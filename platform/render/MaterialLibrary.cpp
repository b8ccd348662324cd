/*
 * Copies each entry's values onto the shared material of its name, in list order, so the last of
 * two equal names wins.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/core/Reflect.h"
#include "platform/render/Material.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(MaterialLibrary, "MaterialLibrary");

void MaterialLibrary::Awake() {
  for (const MaterialDef& d : _materials) {
    Material* m = Material::Get(d.name);
    m->color = d.color;
    m->swell = d.swell;
    m->backdrop = d.backdrop;
    // An unchanged path skips loading the image again.
    if (d.texture != m->texturePath()) m->SetTexture(d.texture);
  }
}

}  // namespace eng
