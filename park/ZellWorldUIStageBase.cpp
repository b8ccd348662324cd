/*
 * Takes its root from the panel on the same object, announces that it is ready, and from then on
 * creates widgets, places them and tracks the probes that own them. Widgets hang under the root,
 * so whenever the layer frees them the stage first makes the probes forget theirs.
 */
#include "park/ZellWorldUIStageBase.h"

#include <algorithm>

#include "park/ZellWorldUIProbe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIPanel.h"

void ZellWorldUIStageBase::Awake() {
  SingletonMonoBase::Awake();
  // Done on waking, so the UI classes are bound before a start can ask for widgets.
  ValidateBinder();
}

void ZellWorldUIStageBase::Start() { ValidateRoot(); }

void ZellWorldUIStageBase::OnDestroy() {
  // The panel frees the layer with its widgets; probes must not touch theirs afterwards.
  for (ZellWorldUIProbe* probe : _lstProbe) probe->ForgetUI();
  _lstProbe.clear();
  _root = nullptr;
  SingletonMonoBase::OnDestroy();
}

void ZellWorldUIStageBase::ValidateRoot() {
  // Repeated calls are harmless: once the root is set the signal is not sent again, and while the
  // panel has no UI a later call can still succeed.
  if (_root) return;
  auto* panel = gameObject()->GetComponent<eng::UIPanel>();
  _root = panel ? panel->ui() : nullptr;
  // The root is set before the signal, because the handlers call CreateUI, which refuses while it
  // is null.
  if (_root && OnStageReady) OnStageReady();
}

eng::Transform* ZellWorldUIStageBase::DisplayTransform() {
  if (!_tfCached) _tfCached = transform();
  return _tfCached;
}

eng::Vec3 ZellWorldUIStageBase::WorldPos2Local(const eng::Vec3& worldPos) {
  const eng::Vec3 p = DisplayTransform()->InverseTransformPoint(worldPos);
  // With an unrotated, unscaled display at the origin, (1, 2, 3) becomes (1, -2, 3).
  return {p.x, -p.y, p.z};
}

eng::UIComponent* ZellWorldUIStageBase::CreateUI(const std::string& packageName, const std::string& componentName,
                                                 const eng::Vec3& worldPos) {
  // Checked before creating, so no item is made that could not be attached.
  if (!isReady()) return nullptr;
  return Place(eng::UIPackage::CreateObject(packageName, componentName), worldPos);
}

eng::UIComponent* ZellWorldUIStageBase::CreateUI(const std::string& url, const eng::Vec3& worldPos) {
  if (!isReady()) return nullptr;
  return Place(eng::UIPackage::CreateObjectFromURL(url), worldPos);
}

// Takes over the created item: one that is not a component is disposed of here, and null passes
// through as null.
eng::UIComponent* ZellWorldUIStageBase::Place(eng::UIObject* created, const eng::Vec3& worldPos) {
  auto* ui = dynamic_cast<eng::UIComponent*>(created);
  if (!ui) {
    if (created) created->Dispose();
    return nullptr;
  }
  // Widgets are placed by their centre.
  ui->SetPivot(0.5f, 0.5f, true);
  // Attached before SyncPos, which sets the depth of a child of the panel.
  _root->AddChild(ui);
  SyncPos(ui, worldPos);
  return ui;
}

void ZellWorldUIStageBase::SyncPos(eng::UIObject* ui, const eng::Vec3& worldPos) {
  if (!ui) return;
  const eng::Vec3 local = WorldPos2Local(worldPos);
  ui->SetPosition(local.x, local.y);
  // The flat layer has no z of its own, so the distance goes to the panel as the child's depth.
  if (auto* panel = gameObject()->GetComponent<eng::UIPanel>()) panel->SetChildDepth(ui, local.z);
}

void ZellWorldUIStageBase::CleanStageBeforeLoadScene() {
  // The probes forget first, since the next step frees their widgets. They stay listed and the
  // root stays usable.
  for (ZellWorldUIProbe* probe : _lstProbe) probe->ForgetUI();
  if (_root) _root->RemoveChildren(true);
}

void ZellWorldUIStageBase::AddProbe(ZellWorldUIProbe* probe) {
  // A probe is listed once, however often it reports.
  if (std::find(_lstProbe.begin(), _lstProbe.end(), probe) == _lstProbe.end()) _lstProbe.push_back(probe);
}

void ZellWorldUIStageBase::RemoveProbe(ZellWorldUIProbe* probe) { std::erase(_lstProbe, probe); }
