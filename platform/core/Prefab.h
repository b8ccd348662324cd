#pragma once
#include <string>

#include "platform/core/Object.h"

namespace eng {

class GameObject;

// A template named by its resource path ("Prefabs/Passenger"); loaded on first use and kept.
struct PrefabRef {
  std::string path;
  GameObject* Get() const;
  explicit operator bool() const { return !path.empty() && Get() != nullptr; }
  bool operator==(const PrefabRef&) const = default;
};

}  // namespace eng
