// The language of a run: from the device's locale, with its font and its two string tables.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Xml.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIStrings.h"
#include "shell/GameText.h"
#include "shell/LangueCode.h"
#include "shell/LangueDef.h"
#include "shell/LangueModel.h"
#include "shell/LangueTool.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Sets the three locale variables for one case and puts them back afterwards.
struct LocaleEnv {
  // A null value means the variable is unset for the case. The old values come back when the
  // object goes out of scope.
  explicit LocaleEnv(const char* all, const char* messages, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_MESSAGES", messages);
    Set("LANG", lang);
  }
  ~LocaleEnv() {
    // An empty saved value stands for a variable that was not set; locale lookup treats empty and
    // unset alike.
    for (auto& [name, value] : saved)
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
  }
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Copied into a string before the change, because setenv and unsetenv may invalidate the
    // pointer getenv returned.
    saved.emplace_back(name, old ? old : "");
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  std::vector<std::pair<std::string, std::string>> saved;
};

TEST(Langue, TheDeviceLocaleChoosesTheCodeAndTheFont) {
  struct Case {
    const char* all;
    const char* messages;
    const char* lang;
    const char* code;
    const char* font;
  };
  // The country can decide as well as the language: zh_HK gives zh_TW, zh_SG gives zh_CN, and
  // ms_MY gives ms where ms_SG falls back to en_US. In the row with an empty LC_ALL, de_DE from
  // LC_MESSAGES is used before fr_FR from LANG.
  const Case cases[] = {
      {nullptr, nullptr, "zh_TW.UTF-8", "zh_TW", "LilitaOne"},  // Traditional
      {nullptr, nullptr, "zh_HK", "zh_TW", "LilitaOne"},
      {nullptr, nullptr, "zh_MO.UTF-8", "zh_TW", "LilitaOne"},
      {nullptr, nullptr, "zh", "zh_TW", "LilitaOne"},  // plain Chinese
      {nullptr, nullptr, "zh_CN.UTF-8", "zh_CN", "LilitaOne"},
      {nullptr, nullptr, "zh_SG", "zh_CN", "LilitaOne"},
      {nullptr, nullptr, "ms_MY.UTF-8", "ms", "LilitaOne"},  // Malay in Malaysia: by the country
      {nullptr, nullptr, "ms_SG", "en_US", "LilitaOne"},
      {nullptr, nullptr, "it_IT.UTF-8", "en_US", "LilitaOne"},  // a name but no rule
      {nullptr, nullptr, "th_TH.UTF-8", "th", "th"},
      {nullptr, nullptr, "pt_BR.UTF-8", "pt", "LilitaOne"},
      {nullptr, nullptr, "C", "en_US", "LilitaOne"},
      {nullptr, nullptr, nullptr, "en_US", "LilitaOne"},
      {"ru_RU.UTF-8", "de_DE", "fr_FR", "ru", "LilitaOne"},  // LC_ALL first
      {"", "de_DE.UTF-8", "fr_FR", "de", "LilitaOne"},       // then LC_MESSAGES
      {nullptr, nullptr, "ja_JP.UTF-8", "ja", "LilitaOne"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang ? c.lang : "(none)");
    // Lives for one turn of the loop, so the real locale is back before the next case saves it.
    LocaleEnv env(c.all, c.messages, c.lang);
    LangueModel::inst()->Init();
    EXPECT_EQ(LangueModel::inst()->langueCode(), c.code);
    EXPECT_EQ(eng::UIConfig::defaultFont, c.font);
  }
  LangueTool::forcedCode = "ar";  // --lang
  LangueModel::inst()->Init();
  EXPECT_EQ(LangueModel::inst()->langueCode(), "ar");
  // Static state: left set, it would override the locale in later tests of this program.
  LangueTool::forcedCode.clear();
}

TEST(Langue, IsoCodesNamesAndUnknownTexts) {
  EXPECT_EQ(LangueCode::Code2Iso("pt"), "pt_BR");
  EXPECT_EQ(LangueCode::Code2Iso("ko"), "ko_KR");
  EXPECT_EQ(LangueCode::Code2Iso("fr"), "fr");
  EXPECT_EQ(LangueDef::GetLangueName("th"), "ไทย");
  eng::LogCapture log;
  EXPECT_EQ(LangueDef::GetLangueName("xx"), "");
  EXPECT_TRUE(log.Contains("@LangueDefine un handle langue name: xx"));
  // The second entry has no original attribute, so it is filed under the empty string, which is
  // looked up below.
  LangueModel::inst()->LoadCodeText(
      R"(<?xml version="1.0"?><texts><!-- c --><text original="Sponsored">赞助</text><text>empty key</text></texts>)");
  EXPECT_EQ(LangueModel::inst()->TransCodeText("Sponsored"), "赞助");
  EXPECT_EQ(LangueModel::inst()->TransCodeText("not in the table"), "not in the table");
  EXPECT_EQ(LangueModel::inst()->TransCodeText(""), "empty key");
  // The lookup uses the whole pattern, "Sponsored {0}", which has no entry; the translation of
  // "Sponsored" alone is not applied to part of it.
  EXPECT_EQ(GameText::Format("Sponsored {0}", "x"), "Sponsored x") << "a text without a translation keeps its own";
}

using LangueFiles = ShellFixture;

// Every text the shipped screens show, as authored in the UI packages (words: two letters or more).
std::set<std::string> ShippedScreenTexts() {
  std::set<std::string> texts;
  auto words = [](const std::string& t) {
    int letters = 0;
    // Bytes from 0x80 up belong to UTF-8 characters outside ASCII and count as letters, so one
    // such character already makes a word. "GO" counts 2 and is kept, "x2" counts 1 and is left
    // out. The unsigned char matters, as isalpha is undefined for other negative values than EOF.
    for (unsigned char ch : t) letters += std::isalpha(ch) || ch >= 0x80;
    return letters >= 2;
  };
  // A std::function, captured by reference, because the lambda calls itself for nested objects and
  // arrays.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& n) {
    if (n.is_object()) {
      for (auto& [k, v] : n.items()) {
        if (k == "text" && v.is_string()) {
          if (words(v)) texts.insert(v.get<std::string>());
        } else if (k == "texts" && v.is_object()) {
          for (auto& [page, t] : v.items())
            if (words(t)) texts.insert(t.get<std::string>());
        } else {
          walk(v);
        }
      }
    } else if (n.is_array()) {
      for (auto& v : n) walk(v);
    }
  };
  // A screen package is covered only if it is named here.
  for (const char* package : {"Preload", "Gears", "Game", "HUD", "ParkScene"}) {
    std::ifstream f(std::string(FF_CONTENT_DIR) + "/Resources/UI/" + package + ".json");
    EXPECT_TRUE(f) << package;
    walk(nlohmann::json::parse(f));
  }
  return texts;
}

std::string ReadLangue(const std::string& name) {
  std::ifstream f(std::string(FF_CONTENT_DIR) + "/Resources/Langue/" + name + ".xml");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST_F(LangueFiles, EveryLanguageTranslatesEveryTextOfTheShippedScreens) {
  const std::set<std::string> shown = ShippedScreenTexts();
  // With an empty set the loops over the texts would pass without checking anything.
  ASSERT_GT(shown.size(), 30u);
  ASSERT_TRUE(eng::UIStrings::SetSource(ReadLangue("en_US_ui")));
  std::map<std::string, std::string> english;
  for (const std::string& t : shown) english[t] = eng::UIStrings::Translate(t);
  std::set<std::string> codeKeys;
  const eng::XmlResult englishCode = eng::ParseXml(ReadLangue("en_US_code"));
  for (auto& e : englishCode.root->children) codeKeys.insert(*e.Attribute("original"));
  for (const char* code : LangueCode::ALL) {
    SCOPED_TRACE(code);
    ASSERT_TRUE(eng::UIStrings::SetSource(ReadLangue(std::string(code) + "_ui")));
    int translated = 0;
    for (const std::string& t : shown) {
      EXPECT_TRUE(eng::UIStrings::Has(t)) << "no entry for \"" << t << "\"";
      // An entry may equal its original, as a word shared with English would, so sameness is
      // counted here and judged for the language as a whole.
      translated += eng::UIStrings::Translate(t) != t;
    }
    if (std::string(code) != LangueCode::en_US) {
      // With 40 texts the limit is 40 * 3 / 4 = 30, so at least 31 must differ.
      EXPECT_GT(translated, static_cast<int>(shown.size()) * 3 / 4) << "copies of the English";
    }
    const eng::XmlResult doc = eng::ParseXml(ReadLangue(std::string(code) + "_code"));
    ASSERT_TRUE(doc.root) << doc.error;
    std::set<std::string> keys;
    for (auto& e : doc.root->children) keys.insert(*e.Attribute("original"));
    // Comparing sets catches a missing key and an extra one alike.
    EXPECT_EQ(keys, codeKeys) << "the same game-code texts as the English";
  }
  eng::UIStrings::Clear();
}

// The model loads its two tables through the asset manager, a frame or so after Init.
TEST_F(LangueFiles, InitLoadsTheTablesOfTheChosenCode) {
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  LangueTool::forcedCode = "ru";
  LangueModel::inst()->Init();
  // The files are read on a worker thread: give it real time between frames.
  auto tick = [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    eng::Engine::Tick();
  };
  // Stops as soon as the translation differs from its key. The 400 turns of at least 5 ms give the
  // load 2 seconds or more; after that the check below fails instead of the test hanging.
  for (int i = 0; i < 400 && eng::UIStrings::Translate("HOLD TO DRIVE") == "HOLD TO DRIVE"; ++i) tick();
  EXPECT_EQ(eng::UIStrings::Translate("HOLD TO DRIVE"), "ДЕРЖИ, ЧТОБЫ ЕХАТЬ");
  // The code table is a separate file and may arrive after the UI table, so it gets a wait of its
  // own.
  for (int i = 0; i < 400 && GameText::_("Sponsored") == "Sponsored"; ++i) tick();
  EXPECT_EQ(GameText::_("Sponsored"), "Реклама");
  EXPECT_EQ(GameText::NOTIFY_0(), "Тест");
  LangueTool::forcedCode.clear();
  eng::UIStrings::Clear();
}

}  // namespace
