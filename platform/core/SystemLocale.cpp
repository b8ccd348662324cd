/*
 * Turns a POSIX locale name into a language and a country. Split() cuts the name into a lower-case
 * language and an upper-case country, and both LanguageOf() and CountryOf() work from that pair,
 * so the letter case of the input does not matter. Current() reads the environment afresh at each
 * call; nothing is cached.
 */
#include "platform/core/SystemLocale.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace eng {

namespace {
// "zh_TW.UTF-8@x" → ("zh", "TW"); "C" and "POSIX" → ("", "").
std::pair<std::string, std::string> Split(const std::string& locale) {
  // Without a suffix find_first_of gives npos, and substr then keeps the whole name.
  std::string base = locale.substr(0, locale.find_first_of(".@"));
  if (base == "C" || base == "POSIX") return {};
  const size_t sep = base.find_first_of("_-");
  std::string lang = base.substr(0, sep), country = sep == std::string::npos ? "" : base.substr(sep + 1);
  // The lambda takes unsigned char because tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
  std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
  return {lang, country};
}
}  // namespace

std::string SystemLocale::Current() {
  // A variable that is set but empty counts as unset, so the next one is tried.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) return v;
  return {};
}

SystemLanguage SystemLocale::LanguageOf(const std::string& locale) {
  const auto [lang, country] = Split(locale);
  if (lang == "zh") {
    // HANS and HANT are scripts standing in the country's place: "zh-Hans" splits into ("zh",
    // "HANS").
    if (country == "CN" || country == "SG" || country == "HANS") return SystemLanguage::ChineseSimplified;
    if (country == "TW" || country == "HK" || country == "MO" || country == "HANT")
      return SystemLanguage::ChineseTraditional;
    return SystemLanguage::Chinese;
  }
  static const std::pair<const char*, SystemLanguage> table[] = {
      {"ar", SystemLanguage::Arabic},  {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},
      {"fr", SystemLanguage::French},  {"de", SystemLanguage::German},    {"id", SystemLanguage::Indonesian},
      {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},  {"ko", SystemLanguage::Korean},
      {"ms", SystemLanguage::Malay},   {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese},
      {"ru", SystemLanguage::Russian}, {"es", SystemLanguage::Spanish},   {"th", SystemLanguage::Thai},
      {"tr", SystemLanguage::Turkish}, {"uk", SystemLanguage::Ukrainian}, {"vi", SystemLanguage::Vietnamese}};
  // Codes must match in full, so "eng" ends as Unknown.
  for (auto& [code, language] : table)
    if (lang == code) return language;
  return SystemLanguage::Unknown;
}

std::optional<std::string> SystemLocale::CountryOf(const std::string& locale) {
  const std::string country = Split(locale).second;
  // Drops the empty country of "C" or "th" as well as scripts: "HANS" has four letters.
  if (country.size() != 2) return std::nullopt;
  return country;
}

}  // namespace eng
