/*
 * Looks up the level's entry in the theme table and writes it into shared materials and the global
 * render settings, so a look stays in force until the next Init replaces it.
 */
#include "bus/LevelThemer.h"

#include "bus/LevelComponents.h"
#include "platform/core/Reflect.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void LevelThemer::Init(const LevelInfo* info) {
  const auto theme = static_cast<size_t>(info ? info->theme : LevelTheme::CITY);
  // A theme without a table entry keeps the previous look; a negative value turns into a huge
  // index and is stopped here too.
  if (theme >= _arrThemeData.size()) return;
  const SceneDesignData& data = _arrThemeData[theme];
  eng::Material::Get(_matRoad)->color = data.colRoad;
  eng::Material::Get(_matRoad + "Kerb")->color = data.colKerb;
  eng::Material::Get(_matRoad + "Pavement")->color = data.colPavement;
  eng::Material::Get(_matRoad + "Marking")->color = data.colMarking;
  if (eng::MeshRenderer* land = _renderIdleWild.get()) land->SetSharedMaterial(data.matLand);
  using eng::RenderSettings;
  RenderSettings::sky = true;
  RenderSettings::skyTop = data.colSkyTop;
  RenderSettings::skyHorizon = data.colSkyHorizon;
  RenderSettings::fog = true;
  // Fog takes the horizon's colour, so distant road and land fade into the sky without a visible
  // edge.
  RenderSettings::fogColor = data.colSkyHorizon;
  RenderSettings::fogStartDistance = data.fogRange.x;
  RenderSettings::fogEndDistance = data.fogRange.y;
  RenderSettings::ambientLight = data.colAmbientSky;
  RenderSettings::ambientGround = data.colAmbientGround;
}

ENG_REGISTER_COMPONENT(LevelThemer);
