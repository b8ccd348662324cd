#pragma once
// Renderer-wide shader values, set by name (or by the id PropertyToID gives, to skip the lookup).
// Unset values read as zero. The renderer reads them every frame.
#include <string>

#include "platform/core/Math.h"

namespace eng {

class Shader {
 public:
  static int PropertyToID(const std::string& name);
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalFloat(const std::string& name, float value) { SetGlobalFloat(PropertyToID(name), value); }
  static void SetGlobalVector(int id, const Vec4& value);
  static void SetGlobalVector(const std::string& name, const Vec4& value) {
    SetGlobalVector(PropertyToID(name), value);
  }
  static float GetGlobalFloat(int id);
  static float GetGlobalFloat(const std::string& name) { return GetGlobalFloat(PropertyToID(name)); }
  static Vec4 GetGlobalVector(int id);
  static Vec4 GetGlobalVector(const std::string& name) { return GetGlobalVector(PropertyToID(name)); }
  // Every value back to zero (names keep their ids).
  static void ResetGlobals();
};

}  // namespace eng
