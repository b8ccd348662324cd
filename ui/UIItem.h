#pragma once
// Small helpers every skin and widget class uses: bind a class to its item address, and create
// an item of a package as that class.
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIPackage.h"

template <class T>
void BindItem() {
  eng::UIObjectFactory::SetPackageItemExtension(T::URL, []() -> eng::UIComponent* { return new T; });
}

// The item as a `T`, or null when the package is not loaded, the item is missing or the class is
// not bound (the stray object is freed).
template <class T>
T* CreateItem(const char* package, const char* item) {
  eng::UIObject* obj = eng::UIPackage::CreateObject(package, item);
  T* typed = dynamic_cast<T*>(obj);
  if (obj && !typed) obj->Dispose();
  return typed;
}
