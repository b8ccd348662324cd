/*
 * Checks a code by comparing its text with the entries of ALL, so "default" is not known, and adds
 * regions by a fixed list.
 */
#include "shell/LangueCode.h"

#include <algorithm>

bool LangueCode::IsKnown(const std::string& code) {
  return std::any_of(ALL.begin(), ALL.end(), [&](const char* c) { return code == c; });
}

std::string LangueCode::Code2Iso(const std::string& code) {
  if (code == pt) return "pt_BR";
  if (code == es) return "es_ES";
  if (code == ja) return "ja_JP";
  if (code == ko) return "ko_KR";
  return code;
}
