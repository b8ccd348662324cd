/*
 * Puts a copy of a scene object, or the object itself, into a widget and scales it. The Play
 * overloads store the request and end in BeginPlay, which finds the template and passes a copy to
 * ShowObject for scaling and wrapping. ShowNativeObj goes to ShowObject directly, with no template
 * loading and no timer. A positive duration leads to OnPlayEnd, which can remove the effect,
 * dispose the widget and report completion.
 */
#include "ui/UIPrefabEffectWrapper.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/UITimers.h"

void UIPrefabEffectWrapper::OnConstruct() { gpHolder = GetChild<eng::UIShape>("gpHolder"); }

void UIPrefabEffectWrapper::Dispose() {
  ReleaseWrapper();
  _objPrefab = nullptr;
  eng::UITimers::Remove(_endTimer);
  eng::UIComponent::Dispose();
}

void UIPrefabEffectWrapper::ReleaseWrapper() {
  if (!_wrapper) return;
  _wrapper->Release();
  _wrapper->Dispose();
  _wrapper = nullptr;
  _instPrefab.Reset();
}

void UIPrefabEffectWrapper::Play(const std::string& strPrefabPath, std::function<void()> calleEnd, float durSec,
                                 eng::Vec2 standSize, bool autoRemove) {
  _strPath = strPrefabPath;  // loaded when the play begins
  Play(nullptr, std::move(calleEnd), durSec, standSize, autoRemove);
}

void UIPrefabEffectWrapper::Play(const eng::GameObject* objPrefab) { Play(objPrefab, nullptr, 0, {0, 0}, true); }

void UIPrefabEffectWrapper::Play(const eng::GameObject* objPrefab, std::function<void()> calleEnd, float durSec,
                                 eng::Vec2 standSize, bool autoRemove) {
  ReleaseWrapper();
  HideUnlessDisposed();
  _objPrefab = objPrefab;
  _sizeStand = standSize;
  _durSec = durSec;
  _autoRemove = autoRemove;
  calleeComplete = std::move(calleEnd);
  BeginPlay();
}

void UIPrefabEffectWrapper::ShowNativeObj(eng::GameObject* objPrefab, eng::Vec2 standSize, bool autoRemove,
                                          bool useDirectly) {
  ReleaseWrapper();
  HideUnlessDisposed();
  _objPrefab = objPrefab;
  _sizeStand = standSize;
  _durSec = 0;
  _autoRemove = autoRemove;
  calleeComplete = nullptr;
  visible = true;
  if (gpHolder) gpHolder->visible = true;
  if (!objPrefab) return;
  ShowObject(useDirectly ? objPrefab : eng::Instantiate(objPrefab));
}

void UIPrefabEffectWrapper::BeginPlay() {
  visible = true;
  if (gpHolder) gpHolder->visible = true;
  // The path counts only when no object was handed over, as in the string overload of Play.
  if (!_objPrefab && !_strPath.empty()) _objPrefab = eng::Templates::Load(_strPath);
  if (!_objPrefab) return;  // nothing to copy: the effect shows nothing
  ShowObject(eng::Instantiate(_objPrefab));
  if (_durSec > 0) {
    eng::UITimers::Remove(_endTimer);
    _endTimer = eng::UITimers::CallLater(
        _durSec, [this] { OnPlayEnd(); }, this);
  }
}

void UIPrefabEffectWrapper::ShowObject(eng::GameObject* obj) {
  _instPrefab = obj;
  if (!obj) return;
  // A stand size of practically zero means no fitting, and fixRatio alone is the scale. Otherwise
  // a widget 50 wide with a stand width of 2 and a ratio of 100 gets 50 / 2 * 100 = 2500 as its x
  // scale.
  const bool fit = _sizeStand.x * _sizeStand.x + _sizeStand.y * _sizeStand.y >= 1e-10f;
  const float sx = fit ? width() / _sizeStand.x * fixRatio : fixRatio;
  const float sy = fit ? height() / _sizeStand.y * fixRatio : fixRatio;
  obj->transform()->SetLocalScale({sx, sy, sx});
  if (!_wrapper) {
    _wrapper = new eng::UIGoWrapper;
    _wrapper->name = "wrapper";
    eng::UIObject* at = gpHolder ? static_cast<eng::UIObject*>(gpHolder) : this;
    // The wrapper becomes a child of this widget, not of gpHolder, so it has to take over the
    // holder's position; without a holder it sits at the origin.
    _wrapper->SetPosition(at == this ? 0 : at->x(), at == this ? 0 : at->y());
    _wrapper->SetSize(at->width(), at->height());
    AddChild(_wrapper);
  }
  _wrapper->SetWrapTarget(obj, cloneMat);
}

void UIPrefabEffectWrapper::OnPlayEnd() {
  _endTimer = 0;
  if (_autoRemove) {
    ReleaseWrapper();
    HideUnlessDisposed();
    if (_autoDispose) {
      // Moved to a local so that it can run after Dispose without reading a member of the disposed
      // widget.
      auto done = std::move(calleeComplete);
      Dispose();
      if (done) done();
      return;
    }
  }
  if (calleeComplete) calleeComplete();
}

void UIPrefabEffectWrapper::Stop(bool hide) {
  ReleaseWrapper();
  if (hide) HideUnlessDisposed();
}
