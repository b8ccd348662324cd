/*
 * Picks the language code for the device. A forced code goes before everything else; otherwise the
 * system language is looked up in a table, and when it has no row there the country decides
 * between Malay and English.
 */
#include "shell/LangueTool.h"

#include <utility>

#include "shell/LangueCode.h"

std::string LangueTool::GetSystemDefaultLangue() {
  // Returned as given. LangueModel builds its asset names from the code, so it has to be one that
  // has texts.
  if (!forcedCode.empty()) return forcedCode;
  return LangueFor(eng::SystemLocale::Language(), eng::SystemLocale::Country());
}

std::string LangueTool::LangueFor(eng::SystemLanguage language, const std::optional<std::string>& country) {
  using L = eng::SystemLanguage;
  // Chinese without a stated script counts as traditional.
  static const std::pair<L, const char*> rules[] = {{L::Chinese, LangueCode::zh_TW},
                                                    {L::ChineseTraditional, LangueCode::zh_TW},
                                                    {L::ChineseSimplified, LangueCode::zh_CN},
                                                    {L::French, LangueCode::fr},
                                                    {L::German, LangueCode::de},
                                                    {L::Indonesian, LangueCode::id},
                                                    {L::Japanese, LangueCode::ja},
                                                    {L::Korean, LangueCode::ko},
                                                    {L::Portuguese, LangueCode::pt},
                                                    {L::Russian, LangueCode::ru},
                                                    {L::Spanish, LangueCode::es},
                                                    {L::Thai, LangueCode::th},
                                                    {L::Turkish, LangueCode::tr},
                                                    {L::Vietnamese, LangueCode::vi}};
  // A row settles the matter before the country is looked at: Japanese with "MY" is still "ja",
  // while a language without a row gives "ms" there and "en_US" elsewhere.
  for (auto& [l, code] : rules)
    if (l == language) return code;
  if (!country) return LangueCode::en_US;  // the country could not be told
  return *country == "MY" ? LangueCode::ms : LangueCode::en_US;
}
