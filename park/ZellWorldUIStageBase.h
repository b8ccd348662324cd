#pragma once
// Owns the park's world-space UI layer (the UI panel on the same object) and creates the small
// widgets that probes ask for at world positions. The layer's y axis points down while the world's
// points up, so a point above the layer's origin has a negative y in the layer.
#include <string>
#include <vector>

#include "core/DelegateDef.h"
#include "core/SingletonMonoBase.h"
#include "platform/core/Math.h"
#include "platform/ui/UIComponent.h"

namespace eng {
class Transform;
}
class ZellWorldUIProbe;

class ZellWorldUIStageBase : public SingletonMonoBase<ZellWorldUIStageBase> {
 public:
  // Probes waiting for the layer; run (and left to remove themselves) once it is ready.
  calleeVoid OnStageReady;

  bool isReady() const { return _root != nullptr; }
  eng::UIComponent* root() const { return _root; }
  // Makes the stage ready now if its panel stands (the park manager calls it when it starts, so
  // widgets may be created before this component's own start).
  void ValidateRoot();

  // The item placed at the world point as a child of the layer; null when the stage is not ready
  // or the item is missing or not a component.
  eng::UIComponent* CreateUI(const std::string& packageName, const std::string& componentName,
                             const eng::Vec3& worldPos);
  eng::UIComponent* CreateUI(const std::string& url, const eng::Vec3& worldPos);
  void SyncPos(eng::UIObject* ui, const eng::Vec3& worldPos);
  // The point in the layer's coordinates: the display transform's local space with y negated.
  eng::Vec3 WorldPos2Local(const eng::Vec3& worldPos);
  // Removes and frees every widget of the layer (the probes forget theirs).
  void CleanStageBeforeLoadScene();

  // Probes report their widgets so the stage can tell them when the layer frees them.
  void AddProbe(ZellWorldUIProbe* probe);
  void RemoveProbe(ZellWorldUIProbe* probe);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 protected:
  // Binds the UI classes of the stage's package; every concrete stage says which.
  virtual void ValidateBinder() = 0;

 private:
  eng::UIComponent* Place(eng::UIObject* created, const eng::Vec3& worldPos);
  eng::Transform* DisplayTransform();
  eng::UIComponent* _root = nullptr;
  eng::Transform* _tfCached = nullptr;
  std::vector<ZellWorldUIProbe*> _lstProbe;
};
