/*
 * Holds one effect at a time: Play and ShowNativeObj both drop the current wrapper before they set
 * up their own. The request is kept in fields that the private steps read later, some of them only
 * when the end timer fires. The shown instance can be reached from outside through
 * FetchNativeObject and GetComponentFromNative.
 */
#pragma once
// Shows an effect object (a scene template) inside the UI, sized to the widget, for a play time
// after which it can remove itself.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/UIGoWrapper.h"
#include "platform/ui/UIShape.h"
#include "ui/UIItem.h"

class UIPrefabEffectWrapper : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Gears/PrefabEffectWrapper";
  static UIPrefabEffectWrapper* CreateInstance() {
    return CreateItem<UIPrefabEffectWrapper>("Gears", "PrefabEffectWrapper");
  }

  eng::UIShape* gpHolder = nullptr;
  std::function<void()> calleeComplete;
  // Multiplies the fitted scale, and is the whole scale when no stand size is given.
  float fixRatio = 100;
  // Read only when a timed play ends with auto-removal on; the widget then disposes itself before
  // the callback runs.
  bool _autoDispose = false;
  bool cloneMat = false;

  void OnConstruct() override;
  void Dispose() override;

  void Play(const std::string& strPrefabPath, std::function<void()> calleEnd, float durSec, eng::Vec2 standSize,
            bool autoRemove);
  void Play(const eng::GameObject* objPrefab);
  void Play(const eng::GameObject* objPrefab, std::function<void()> calleEnd, float durSec, eng::Vec2 standSize,
            bool autoRemove);
  // Shows `objPrefab` itself when `useDirectly`, else a copy; no end.
  void ShowNativeObj(eng::GameObject* objPrefab, eng::Vec2 standSize, bool autoRemove, bool useDirectly);
  void Stop(bool hide);
  eng::GameObject* FetchNativeObject() const { return _instPrefab.get(); }
  template <class T>
  T* GetComponentFromNative() const {
    eng::GameObject* obj = _instPrefab.get();
    return obj ? obj->GetComponentInChildren<T>(true) : nullptr;
  }

 private:
  void BeginPlay();
  void ShowObject(eng::GameObject* obj);
  void OnPlayEnd();
  void ReleaseWrapper();
  void HideUnlessDisposed() {
    if (!isDisposed()) visible = false;
  }

  std::string _strPath;
  // At 0 or less BeginPlay starts no end timer for the play.
  float _durSec = 0;
  const eng::GameObject* _objPrefab = nullptr;
  eng::Ref<eng::GameObject> _instPrefab;
  eng::Vec2 _sizeStand{0};
  bool _autoRemove = false;
  eng::UIGoWrapper* _wrapper = nullptr;
  int _endTimer = 0;
};
