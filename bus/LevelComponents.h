#pragma once
// Small components levels carry: markers and what the level maker leaves behind. The game keeps
// their data but never reads it at run time, except LevelInfo's theme.
#include <vector>

#include "bus/LevelTheme.h"
#include "bus/RoadType.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

// On the root of each level.
class LevelInfo : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("theme", &LevelInfo::theme);
  }
  LevelTheme theme = LevelTheme::CITY;
};

// An empty marker.
class PathPin : public eng::Component {};

class RoadMakerDataEditorOnly : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("totalLength", &RoadMakerDataEditorOnly::totalLength)
        .Add("lstRoadTypes", &RoadMakerDataEditorOnly::lstRoadTypes)
        .Add("_lstRoadObj", &RoadMakerDataEditorOnly::_lstRoadObj)
        .Add("_lstCheckPointObj", &RoadMakerDataEditorOnly::_lstCheckPointObj)
        .Add("_lstCheckPointDistance", &RoadMakerDataEditorOnly::_lstCheckPointDistance)
        .Add("lstTrees", &RoadMakerDataEditorOnly::lstTrees);
  }
  float totalLength = 0;
  std::vector<RoadType> lstRoadTypes;
  std::vector<eng::Ref<eng::GameObject>> _lstRoadObj;
  std::vector<eng::Ref<eng::GameObject>> _lstCheckPointObj;
  std::vector<float> _lstCheckPointDistance;
  std::vector<eng::Ref<eng::GameObject>> lstTrees;
};

// A road piece kind as the level maker knows it.
struct RoadData {
  template <class F>
  static void Reflect(F& f) {
    f.Add("type", &RoadData::type)
        .Add("prefabRoad", &RoadData::prefabRoad)
        .Add("prefabMirror", &RoadData::prefabMirror)
        .Add("length", &RoadData::length);
  }
  RoadType type = RoadType::None;
  eng::PrefabRef prefabRoad;
  eng::PrefabRef prefabMirror;
  float length = 0;
};

class HighwayMaker : public eng::Component {};

class LevelDraft : public eng::Component {
 public:
  void Start() override {}
  void Update() override {}
};
