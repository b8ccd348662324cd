#pragma once
#include <string>

class LangueDef {
 public:
  // The display name of a language code; the empty text (and an error) for an unknown code.
  static std::string GetLangueName(const std::string& langueCode);
};
