#pragma once
// The device's language and country. On Linux they come from the POSIX locale of messages:
// LC_ALL, else LC_MESSAGES, else LANG ("zh_TW.UTF-8", "ms_MY", "th"); "C" and "POSIX" name no
// language and no country.
#include <optional>
#include <string>

namespace eng {

enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Malay,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

struct SystemLocale {
  // The locale name in force for messages, or the empty text.
  static std::string Current();
  // Chinese of China and Singapore is Simplified, of Taiwan, Hong Kong and Macao Traditional;
  // Chinese without a country is plain Chinese.
  static SystemLanguage LanguageOf(const std::string& locale);
  // The upper-case country ("MY"), or nothing when the locale names none.
  static std::optional<std::string> CountryOf(const std::string& locale);
  static SystemLanguage Language() { return LanguageOf(Current()); }
  static std::optional<std::string> Country() { return CountryOf(Current()); }
};

}  // namespace eng
