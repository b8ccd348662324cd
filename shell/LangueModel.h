#pragma once
// The active language: chosen from the device at start-up, with the translations of texts set
// from game code; the UI packages' own texts go to the UI toolkit's string table.
#include <string>
#include <unordered_map>

#include "core/SingletonBase.h"

class LangueModel : public SingletonBase<LangueModel> {
 public:
  static constexpr const char* LANGUE_CODE_KEY = "langue_code";

  // Picks the language and starts loading its two text assets.
  void Init();
  const std::string& langueCode() const { return _langueCode; }
  const std::string& isoCode() const { return _isoCode; }
  // The translation of a game-code text, or the text itself.
  const std::string& TransCodeText(const std::string& original) const;
  void ChangeLangue(const std::string& langueCode);
  // Fills the code-text table from the XML text (last top-level element, one child per text).
  void LoadCodeText(const std::string& xml);
  // Hands the UI string table to the UI toolkit.
  static void LoadUIText(const std::string& xml);
  size_t codeTextCount() const { return _dicCodeText.size(); }

 private:
  void StartLoading();
  std::string _langueCode = "zh_CN";
  std::string _isoCode = "zh_CN";
  std::unordered_map<std::string, std::string> _dicCodeText;
};
