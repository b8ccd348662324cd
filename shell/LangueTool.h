#pragma once
#include <optional>
#include <string>

#include "platform/core/SystemLocale.h"

class LangueTool {
 public:
  // The language code for this device: from its system language, else from its country.
  static std::string GetSystemDefaultLangue();
  // The same rule on a given language and country (nothing when the country is unknown).
  static std::string LangueFor(eng::SystemLanguage language, const std::optional<std::string>& country);
  // A code chosen on the command line stands in for the device's language.
  static inline std::string forcedCode;
};
