#pragma once
// Puts a widget of a UI package into the park's world UI layer at this object's position, once
// the stage is ready, and owns it: hidden with the object, freed with it. Placed once; the
// following probe keeps it glued to a moving object.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UIComponent.h"

class ZellWorldUIProbe : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("packageName", &ZellWorldUIProbe::packageName)
        .Add("componentName", &ZellWorldUIProbe::componentName)
        .Add("_useGlobalFacing", &ZellWorldUIProbe::_useGlobalFacing);
  }

  std::string packageName;
  std::string componentName;
  bool _useGlobalFacing = false;

  // The widget, or null before it is created.
  eng::UIComponent* ui() const { return _ui; }
  template <class T>
  T* ui() const {
    return dynamic_cast<T*>(_ui);
  }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The stage freed the widget with its layer.
  void ForgetUI() { _ui = nullptr; }

 protected:
  virtual void OnUICreated() {}
  void CreateUI();
  eng::UIComponent* _ui = nullptr;

 private:
  void OnStageReady();
  bool _waiting = false;
};
