/*
 * Hands the target's position to the guide's camera probe on start, then polls the probe's
 * `hasGuided` until the target has been shown. A null `_probeGuider` is how OnStart tells OnUpdate
 * to fail.
 */
#include "park/CameraGuider.h"

#include "park/GuideCamProbe.h"
#include "park/GuideManager.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Transform.h"

void CameraGuider::OnStart() {
  GuideManager* guide = GuideManager::inst.get();
  _probeGuider = guide ? guide->probeCamGuide.get() : nullptr;
  eng::GameObject* target = tlTarget.Get();
  if (!target) {
    _probeGuider.Reset();
    return;
  }
  if (GuideCamProbe* probe = _probeGuider.get()) probe->DoGuide(target->transform()->position());
}

eng::bt::Status CameraGuider::OnUpdate() {
  GuideCamProbe* probe = _probeGuider.get();
  if (!probe) return eng::bt::Status::Failure;
  return probe->hasGuided ? eng::bt::Status::Success : eng::bt::Status::Running;
}

ENG_REGISTER_TASK(CameraGuider);
