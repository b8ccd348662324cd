#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIDrawSubmit.h"
#include "platform/ui/UIPackage.h"

namespace eng {

ENG_REGISTER_COMPONENT(UIPanel);

namespace {

// Draws the enabled panels after the 3D scene and before the screen UI (the UI root is at 900).
class UIPanelLayer final : public System {
 public:
  static UIPanelLayer& Get() {
    static UIPanelLayer layer;
    if (!layer._attached) {
      layer._attached = true;
      Engine::AddSystem(&layer, 850);
    }
    return layer;
  }
  void Add(UIPanel* p) {
    if (std::find(_panels.begin(), _panels.end(), p) == _panels.end()) _panels.push_back(p);
  }
  void Remove(UIPanel* p) { std::erase(_panels, p); }
  void Render() override {
    for (UIPanel* p : _panels) SubmitUIDrawList(p->BuildDrawList());
  }
  void OnShutdown() override {
    _attached = false;
    _panels.clear();
  }

 private:
  bool _attached = false;
  std::vector<UIPanel*> _panels;
};

// A top-level child's centre in the root's coordinates (the root has no parent, so the child's
// global coordinates are the root's).
Vec2 CentreOf(const UIObject* child) { return child->LocalToGlobal({child->width() * 0.5f, child->height() * 0.5f}); }

}  // namespace

void UIPanel::Awake() {
  // Authored panels have their fields before creation; one added from code gets them after.
  if (!packageName.empty()) CreateRoot();
}

UIComponent* UIPanel::ui() {
  if (!_created) CreateRoot();
  return _ui;
}

void UIPanel::CreateRoot() {
  _created = true;
  if (!packageName.empty()) UIPackage::AddPackage("UI/" + packageName);
  if (componentName.empty()) {
    _ui = new UIComponent;
    _ui->name = "PanelRoot";
  } else {
    _ui = dynamic_cast<UIComponent*>(UIPackage::CreateObject(packageName, componentName));
    if (!_ui) Log::Warning("UIPanel: no component {} in {}", componentName, packageName);
  }
  if (_ui) _ui->touchable = false;  // the world layer takes no taps; the screen UI and the stick do
}

void UIPanel::OnEnable() { UIPanelLayer::Get().Add(this); }
void UIPanel::OnDisable() { UIPanelLayer::Get().Remove(this); }

void UIPanel::OnDestroy() {
  UIPanelLayer::Get().Remove(this);
  if (_ui) _ui->Dispose();
  _ui = nullptr;
}

void UIPanel::SetChildDepth(const UIObject* child, float z) {
  for (Depth& d : _depths)
    if (d.child == child) {
      d.z = z;
      return;
    }
  _depths.push_back({child, z});
}

float UIPanel::ChildDepth(const UIObject* child) const {
  for (const Depth& d : _depths)
    if (d.child == child) return d.z;
  return 0;
}

bool UIPanel::RootToScreen(Vec2 p, float depth, const Camera& camera, Vec2& out) const {
  const Vec3 world = transform()->TransformPoint({p.x, -p.y, depth});
  const Vec3 s = camera.WorldToScreenPoint(world);
  if (s.z <= camera.nearClipPlane()) return false;
  out = {s.x, static_cast<float>(Screen::height) - s.y};
  return true;
}

bool UIPanel::ScreenMatrix(const UIObject* child, const Camera& camera, UIAffine& out) const {
  // The projection is not affine; over a widget's extent its first-order map at the widget's
  // centre is exact enough, and keeps text and rounded shapes drawable by the 2D layer.
  const Vec2 centre = CentreOf(child);
  const float h = std::max(1.f, std::max(child->width(), child->height()) * 0.5f);
  const float z = ChildDepth(child);
  Vec2 c, ex, ey;
  if (!RootToScreen(centre, z, camera, c) || !RootToScreen(centre + Vec2{h, 0}, z, camera, ex) ||
      !RootToScreen(centre + Vec2{0, h}, z, camera, ey))
    return false;
  out.a = (ex.x - c.x) / h;
  out.b = (ex.y - c.y) / h;
  out.c = (ey.x - c.x) / h;
  out.d = (ey.y - c.y) / h;
  out.tx = c.x - (out.a * centre.x + out.c * centre.y);
  out.ty = c.y - (out.b * centre.x + out.d * centre.y);
  return true;
}

const UIDrawList& UIPanel::BuildDrawList() {
  _drawList.Clear();
  const Camera* camera = Camera::main();
  ui();
  if (!_ui || !camera || !_ui->visible) return _drawList;
  std::erase_if(_depths, [this](const Depth& d) { return _ui->GetChildIndex(d.child) < 0; });
  _order.clear();
  const Vec3 eye = camera->transform()->position();
  for (UIObject* child : _ui->children()) {
    if (!child->visible) continue;
    const Vec2 c = CentreOf(child);
    const Vec3 at = transform()->TransformPoint({c.x, -c.y, ChildDepth(child)});
    const Vec3 d = at - eye;
    _order.push_back({child, glm::dot(d, d)});
  }
  std::sort(_order.begin(), _order.end(), [](const Ordered& a, const Ordered& b) { return a.distance > b.distance; });
  UIAffine m;
  for (const Ordered& o : _order)
    if (ScreenMatrix(o.child, *camera, m)) o.child->Draw(_drawList, m, _ui->alpha, 1);
  return _drawList;
}

}  // namespace eng
