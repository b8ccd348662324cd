/*
 * Constants that LangueDef::GetLangueName pairs with the codes in LangueCode. The members of both
 * classes carry the same names, so a new language needs an entry in each and a pair in that table.
 */
#pragma once
// The display name of each language, in that language.
struct LangueName {
  static constexpr const char* en_US = "English";
  static constexpr const char* zh_CN = "简体中文";
  // Written in traditional characters, as zh_CN is in simplified ones, so the two can be told
  // apart in a list.
  static constexpr const char* zh_TW = "繁體中文";
  static constexpr const char* pt = "Português";
  static constexpr const char* ru = "русский язык";
  static constexpr const char* ja = "日本語";
  static constexpr const char* es = "Español";
  static constexpr const char* ko = "한국어";
  static constexpr const char* id = "Indonesia";
  static constexpr const char* de = "Deutsche";
  static constexpr const char* ms = "Melayu";
  static constexpr const char* th = "ไทย";
  static constexpr const char* vi = "Tiếng việt";
  static constexpr const char* ar = "العربية";
  static constexpr const char* it = "Italiano";
  static constexpr const char* fr = "Le français";
  static constexpr const char* tr = "Türk dili";
  static constexpr const char* uk = "Українська";
  static constexpr const char* pl = "Polski";
  static constexpr const char* nl = "Nederlands";
};
