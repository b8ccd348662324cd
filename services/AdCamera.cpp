/*
 * Shares the camera beside it through a static reference and converts world points with it.
 */
#include "services/AdCamera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void AdCamera::Awake() { _camera = gameObject()->GetComponent<eng::Camera>(); }

void AdCamera::OnDestroy() {
  // Leaves the reference alone when another AdCamera has since replaced it.
  if (_camera.get() == gameObject()->GetComponent<eng::Camera>()) _camera.Reset();
}

eng::Vec3 AdCamera::CvtPos2Screen(const eng::Vec3& worldPos) {
  const eng::Camera* camera = _camera.get();
  return camera ? camera->WorldToScreenPoint(worldPos) : worldPos;
}

ENG_REGISTER_COMPONENT(AdCamera);
