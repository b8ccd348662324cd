#pragma once
// A container of named children with controllers (page switches) and transitions (authored
// animations). Package items are components; game classes derive from one and look up their
// children in OnConstruct(), which runs once the item's children exist.
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UIObject.h"

namespace eng {

class UIController;
class UITransition;

class UIComponent : public UIObject {
 public:
  UIComponent();
  ~UIComponent() override;

  void AddChild(UIObject* child) { AddChildAt(child, static_cast<int>(_children.size())); }
  void AddChildAt(UIObject* child, int index);
  // Detaches a child; with `dispose` it is freed as well.
  void RemoveChild(UIObject* child, bool dispose = false);
  void RemoveChildren(bool dispose = true);
  int numChildren() const { return static_cast<int>(_children.size()); }
  UIObject* GetChildAt(int index) const;
  int GetChildIndex(const UIObject* child) const;
  void SetChildIndex(UIObject* child, int index);
  UIObject* GetChild(const std::string& name) const;
  template <class T>
  T* GetChild(const std::string& name) const {
    return dynamic_cast<T*>(GetChild(name));
  }
  const std::vector<UIObject*>& children() const { return _children; }

  UIController* GetController(const std::string& name) const;
  UITransition* GetTransition(const std::string& name) const;
  void AddController(std::unique_ptr<UIController> controller);
  void AddTransition(std::unique_ptr<UITransition> transition);
  const std::vector<std::unique_ptr<UIController>>& controllers() const { return _controllers; }

  // Takes taps on its whole area even where no child is (a panel); otherwise only children do.
  bool opaque = false;
  bool clip = false;

  void Dispose() override;
  UIObject* HitTest(Vec2 local) override;
  void Setup(const nlohmann::json& desc) override;
  // Called once the package item's children, controllers and transitions are built.
  virtual void OnConstruct() {}

 protected:
  void DrawChildren(UIDrawList& list, const UIAffine& m, float alpha, float contentScale) override;

  std::vector<UIObject*> _children;
  std::vector<std::unique_ptr<UIController>> _controllers;
  std::vector<std::unique_ptr<UITransition>> _transitions;
};

}  // namespace eng
