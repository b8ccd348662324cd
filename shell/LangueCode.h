#pragma once
// The game's language codes, and the code with the region that is customary for it.
#include <array>
#include <string>

class LangueCode {
 public:
  static constexpr const char* en_US = "en_US";
  static constexpr const char* zh_CN = "zh_CN";
  static constexpr const char* zh_TW = "zh_TW";
  static constexpr const char* pt = "pt";
  static constexpr const char* ru = "ru";
  static constexpr const char* ja = "ja";
  static constexpr const char* es = "es";
  static constexpr const char* ko = "ko";
  static constexpr const char* id = "id";
  static constexpr const char* de = "de";
  static constexpr const char* ms = "ms";
  static constexpr const char* th = "th";
  static constexpr const char* vi = "vi";
  static constexpr const char* ar = "ar";
  static constexpr const char* it = "it";
  static constexpr const char* fr = "fr";
  static constexpr const char* tr = "tr";
  static constexpr const char* uk = "uk";
  static constexpr const char* pl = "pl";
  static constexpr const char* nl = "nl";
  static constexpr const char* default_ = "default";  // not a language

  static constexpr std::array<const char*, 20> ALL = {en_US, zh_CN, zh_TW, pt, ru, ja, es, ko, id, de,
                                                      ms,    th,    vi,    ar, it, fr, tr, uk, pl, nl};
  static bool IsKnown(const std::string& code);
  // "pt" → "pt_BR", "es" → "es_ES", "ja" → "ja_JP", "ko" → "ko_KR"; any other code unchanged.
  static std::string Code2Iso(const std::string& code);
};
