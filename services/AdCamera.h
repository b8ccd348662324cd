#pragma once
// Gives the advertising layer the main camera (a component on it) and its world-to-screen
// conversion, for ads placed over a point of the world.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"

class AdCamera : public eng::Component {
 public:
  template <class F>
  static void Reflect(F&) {}

  void Awake() override;
  void OnDestroy() override;
  // The camera of the last AdCamera created, or null when it is gone.
  static eng::Camera* FetchMainCamera() { return _camera.get(); }
  // The camera's screen point of a world point (pixels from the bottom-left, depth in z), or the
  // point itself without a camera.
  static eng::Vec3 CvtPos2Screen(const eng::Vec3& worldPos);

 private:
  static inline eng::Ref<eng::Camera> _camera;
};
