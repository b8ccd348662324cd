#pragma once
// One configured pool: copies of `template` kept ready under `tag`, `size` of them made in advance.
// The template is a template resource ("Prefabs/MoneyItem") or an object of the same file.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

struct Pool {
  template <class F>
  static void Reflect(F& f) {
    f.Add("tag", &Pool::tag)
        .Add("template", &Pool::prefab)
        .Add("templateObject", &Pool::objTemplate)
        .Add("size", &Pool::size);
  }

  std::string tag;
  eng::PrefabRef prefab;
  eng::Ref<eng::GameObject> objTemplate;  // used instead of `prefab` when set
  int size = 0;

  eng::GameObject* Template() const { return objTemplate ? objTemplate.get() : prefab.Get(); }
};
