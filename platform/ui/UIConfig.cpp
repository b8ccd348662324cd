/*
 * Holds the markup parser in use and loads the default fonts only when the name or language
 * changes.
 */
#include "platform/ui/UIConfig.h"

#include "platform/render/Draw2D.h"
#include "platform/ui/UBBParser.h"

namespace eng {

static UBBParser*& Installed() {
  static UBBParser* parser = nullptr;
  return parser;
}

UBBParser& UIConfig::parser() {
  static UBBParser own;
  // The built-in parser stays alive beside an installed one, so clearing the pointer brings it
  // back.
  return Installed() ? *Installed() : own;
}

// Only the pointer is kept, so the parser must outlive its use here.
void UIConfig::SetParser(UBBParser* parser) { Installed() = parser; }

void UIConfig::SetDefaultFont(const std::string& name, const std::string& language) {
  static std::string loadedFor;
  defaultFont = name;
  const std::string key = name + "/" + language;
  if (key == loadedFor) return;  // reading the font files again would only cost time
  loadedFor = key;
  Draw2D::SetFonts(Draw2D::FontsFor(name, language));
}

}  // namespace eng
