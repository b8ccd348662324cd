/*
 * Chooses the language at start-up, loads its two XML assets and answers lookups of game texts.
 * Init sets the code first, because the iso code and the asset names are derived from it. The
 * "_code" asset fills the table that TransCodeText reads, while the "_ui" asset goes to the UI
 * toolkit.
 */
#include "shell/LangueModel.h"

#include "core/AssetManager.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Xml.h"
#include "platform/ui/UIStrings.h"
#include "shell/CustomFontConfig.h"
#include "shell/LangueCode.h"
#include "shell/LangueTool.h"

void LangueModel::Init() {
  _langueCode = LangueTool::GetSystemDefaultLangue();
  _isoCode = LangueCode::Code2Iso(_langueCode);
  CustomFontConfig::ValidateFontByLangCode();
  StartLoading();
}

void LangueModel::StartLoading() {
  // The callbacks hold this copy, so a warning names the language that was asked for even if
  // _langueCode has changed since.
  const std::string code = _langueCode;
  AssetManager<eng::TextAsset>::LoadResource(
      "Langue/" + code + "_code",
      [code](std::shared_ptr<eng::TextAsset> asset) {
        if (!asset)
          eng::Log::Warning("un find langue code text @{}", code);
        else
          inst()->LoadCodeText(asset->text());
      },
      true);
  AssetManager<eng::TextAsset>::LoadResource(
      "Langue/" + code + "_ui",
      [code](std::shared_ptr<eng::TextAsset> asset) {
        if (!asset)
          eng::Log::Warning("un find langue ui text @{}", code);
        else
          LoadUIText(asset->text());
      },
      true);
}

void LangueModel::LoadCodeText(const std::string& xml) {
  const eng::XmlResult doc = eng::ParseXml(xml);
  if (!doc.root) {
    eng::Log::Warning("@LangueModel the code texts of {} are not well formed: {}", _langueCode, doc.error);
    return;
  }
  // Cleared only after the parse succeeded, so malformed XML leaves the earlier texts in place.
  _dicCodeText.clear();
  for (const eng::XmlElement& e : doc.root->children) {
    const std::string* original = e.Attribute("original");
    // A child without the attribute lands under the empty text; of two with the same original, the
    // later one wins.
    _dicCodeText[original ? *original : std::string()] = e.text;
  }
}

void LangueModel::LoadUIText(const std::string& xml) { eng::UIStrings::SetSource(xml); }

const std::string& LangueModel::TransCodeText(const std::string& original) const {
  auto it = _dicCodeText.find(original);
  // A miss returns the caller's own argument by reference, so the result of a call with a
  // temporary must not be kept beyond that expression.
  return it == _dicCodeText.end() ? original : it->second;
}

void LangueModel::ChangeLangue(const std::string& langueCode) {
  if (langueCode == _langueCode) return;
  _langueCode = langueCode;
  eng::Prefs::SetString(LANGUE_CODE_KEY, langueCode);
}
