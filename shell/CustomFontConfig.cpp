/*
 * Reads the active language code when called, so it must be called again after a language change.
 */
#include "shell/CustomFontConfig.h"

#include "platform/ui/UIConfig.h"
#include "shell/LangueCode.h"
#include "shell/LangueModel.h"

void CustomFontConfig::ValidateFontByLangCode() {
  const std::string& code = LangueModel::inst()->langueCode();
  eng::UIConfig::SetDefaultFont(code == LangueCode::th ? FONT_SUPPORT : FONT_DEF, code);
}
