#pragma once
// One registry entry: which window class, skin class and package belong to an identifier. The
// classes are held as small records (a name plus the static operation the framework calls).
#include <any>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "core/Screens.h"

namespace eng {
class UIComponent;
}
class WindowExtend;

struct BinderType {
  std::string name;
  std::function<void()> BindAll;
};
struct SkinType {
  std::string name;
  std::function<eng::UIComponent*()> CreateInstance;
};
struct WindowType {
  std::type_index type = typeid(void);
  std::function<WindowExtend*(const WindowArgs&)> create;
};

template <class B>
BinderType BinderOf() {
  return {typeid(B).name(), [] { B::BindAll(); }};
}
template <class S>
SkinType SkinOf() {
  return {typeid(S).name(), []() -> eng::UIComponent* { return S::CreateInstance(); }};
}
template <class W>
WindowType WindowOf() {
  return {typeid(W), [](const WindowArgs& a) -> WindowExtend* { return new W(a); }};
}

struct WindowInfo {
  WindowId windowId = WindowId::FULL_ROOT;
  std::string packageName;
  BinderType binderType;
  SkinType skinType;
  WindowType windowType;
  bool multiOpen = false;
};
