#pragma once
// The UI default font: the Thai face for Thai, the game's own face for every other language.
class CustomFontConfig {
 public:
  static constexpr const char* FONT_SUPPORT = "th";
  static constexpr const char* FONT_DEF = "LilitaOne";
  // Sets the UI default font for the language model's active code.
  static void ValidateFontByLangCode();
};
