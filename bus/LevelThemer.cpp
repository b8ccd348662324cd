#include "bus/LevelThemer.h"

#include "bus/LevelComponents.h"
#include "platform/core/Reflect.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void LevelThemer::Init(const LevelInfo* info) {
  const auto theme = static_cast<size_t>(info ? info->theme : LevelTheme::CITY);
  if (theme >= _arrThemeData.size()) return;
  const SceneDesignData& data = _arrThemeData[theme];
  eng::Material::Get(_matRoad)->color = data.colRoad;
  if (eng::MeshRenderer* land = _renderIdleWild.get()) land->SetSharedMaterial(data.matLand);
}

ENG_REGISTER_COMPONENT(LevelThemer);
