#pragma once
// A scene component reachable through T::inst: the latest one created registers; destroying the
// registered one empties it (an earlier instance stays alive but unregistered).
#include "platform/core/Component.h"
#include "platform/core/Object.h"

template <class T>
class SingletonMonoBase : public eng::Component {
 public:
  static inline eng::Ref<T> inst;

  void Awake() override { inst = static_cast<T*>(this); }
  void OnDestroy() override {
    if (inst.get() == static_cast<T*>(this)) inst.Reset();
  }
};
