#pragma once
#include <string>

// Text shortcuts. Texts are UTF-8; only ASCII letters change case.
struct ZellStringExtend {
  // Empty stays empty; one character becomes upper case; otherwise only the first character does.
  static std::string ToUpper1st(const std::string& s);
};
