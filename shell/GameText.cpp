/*
 * Format translates first, so the placeholder is sought in the translation, and only its first
 * "{0}" is replaced.
 */
#include "shell/GameText.h"

#include "shell/LangueModel.h"

const std::string& GameText::_(const std::string& text) { return LangueModel::inst()->TransCodeText(text); }

std::string GameText::Format(const std::string& text, const std::string& arg) {
  std::string s = _(text);
  if (const size_t at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, arg);
  return s;
}
