/*
 * Finds the display name of a language code by walking a fixed table of pairs, and logs an error
 * when none matches.
 */
#include "shell/LangueDef.h"

#include <utility>

#include "platform/core/Log.h"
#include "shell/LangueCode.h"
#include "shell/LangueName.h"

std::string LangueDef::GetLangueName(const std::string& langueCode) {
  using C = LangueCode;
  using N = LangueName;
  // Built once, on the first call. A code added to LangueCode needs a pair here too, or its lookup
  // ends in the error below.
  static const std::pair<const char*, const char*> names[] = {
      {C::en_US, N::en_US}, {C::zh_CN, N::zh_CN}, {C::zh_TW, N::zh_TW}, {C::pt, N::pt}, {C::ru, N::ru},
      {C::ja, N::ja},       {C::es, N::es},       {C::ko, N::ko},       {C::id, N::id}, {C::de, N::de},
      {C::ms, N::ms},       {C::th, N::th},       {C::vi, N::vi},       {C::ar, N::ar}, {C::it, N::it},
      {C::fr, N::fr},       {C::tr, N::tr},       {C::uk, N::uk},       {C::pl, N::pl}, {C::nl, N::nl}};
  for (auto& [code, name] : names)
    if (langueCode == code) return name;
  eng::Log::Error("@LangueDefine un handle langue name: {}", langueCode);
  return {};
}
