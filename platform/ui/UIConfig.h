#pragma once
// Toolkit-wide settings the game installs at start-up.
#include <functional>
#include <string>

namespace eng {

class UBBParser;

struct UIConfig {
  static inline std::string defaultFont = "Fonts/Default";
  // Makes `name` the font of every text, with the local glyph forms of `language`.
  static void SetDefaultFont(const std::string& name, const std::string& language);
  static inline std::function<void()> buttonSound;  // played on every button click
  static UBBParser& parser();                       // the bracket-markup parser rich texts use
  static void SetParser(UBBParser* parser);         // null restores the toolkit's own
  static inline float designWidth = 720;
  static inline float designHeight = 1280;
};

}  // namespace eng
