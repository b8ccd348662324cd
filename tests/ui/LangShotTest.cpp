// The bus HUD and the settle screen in Chinese, Thai, Arabic and Russian, side by side in one
// picture per language ($FF_SHOTS_DIR when set, docs/ keeps a set; else the temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/core/Scene.h"
#include "platform/core/Xml.h"
#include "platform/render/Display.h"
#include "platform/render/Draw2D.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIStrings.h"
#include "shell/CustomFontConfig.h"
#include "shell/GamingCenter.h"
#include "shell/LangueModel.h"
#include "shell/LangueTool.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/UITool.h"

namespace {

// Reads a whole language table as text. A file that cannot be opened gives an empty string and no
// error here, so the checks of the caller have to notice it.
std::string ReadLangue(const std::string& name) {
  std::ifstream f(std::string(FF_CONTENT_DIR) + "/Resources/Langue/" + name + ".xml");
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// The string table, the forced language and the default font are global, so TearDown resets them
// before the base fixture takes the rest down.
struct LangShots : BusScreensFixture {
  void TearDown() override {
    eng::UIStrings::Clear();
    LangueTool::forcedCode.clear();
    eng::UIConfig::SetDefaultFont(CustomFontConfig::FONT_DEF, "en_US");
    BusScreensFixture::TearDown();
  }
  // Runs two frames so that the latest changes are drawn, then returns the pixels and writes their
  // size into `w` and `h`.
  std::vector<uint8_t> Grab(int& w, int& h) {
    Frames(2);
    std::vector<uint8_t> px;
    EXPECT_TRUE(eng::Display::ReadPixels(px, w, h));
    return px;
  }
};

TEST_F(LangShots, HudAndSettleScreenInFourScripts) {
  // The pictures need real pixels, so without an offscreen renderer the test is skipped and does
  // not fail.
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::UIRoot::inst().ApplyContentScale(eng::Screen::width, eng::Screen::height);
  Frames(2);
  ASSERT_TRUE(GamingCenter::inst);
  BusGameManager::gameLv = 3;
  GamingCenter::inst->EnterGame();
  struct Lang {
    const char* code;
    const char* shot;
    const char* hold;
  };
  // `code` picks the language and its two files, `shot` names the picture, and `hold` is the
  // expected text for "HOLD TO DRIVE".
  for (const Lang& l : {Lang{"zh_CN", "lang_zh", "按住驾驶"}, Lang{"th", "lang_th", "กดค้างเพื่อขับ"},
                        Lang{"ar", "lang_ar", "اضغط مطولًا للقيادة"}, Lang{"ru", "lang_ru", "ДЕРЖИ, ЧТОБЫ ЕХАТЬ"}}) {
    SCOPED_TRACE(l.code);
    // What start-up does for the language, with the tables read at once.
    LangueTool::forcedCode = l.code;
    LangueModel::inst()->Init();
    const std::string table = ReadLangue(std::string(l.code) + "_ui");
    ASSERT_TRUE(eng::UIStrings::SetSource(table));
    LangueModel::inst()->LoadCodeText(ReadLangue(std::string(l.code) + "_code"));
    // Of these four only Thai switches to a font of its own.
    EXPECT_EQ(eng::UIConfig::defaultFont, std::string(l.code) == "th" ? "th" : "LilitaOne");
    EXPECT_EQ(eng::UIStrings::Translate("HOLD TO DRIVE"), l.hold);
    const eng::XmlResult doc = eng::ParseXml(table);
    // Goes over every entry of the table, not only the texts visible in the two screens.
    for (const eng::XmlElement& e : doc.root->children)
      EXPECT_EQ(eng::Draw2D::CountMissingGlyphs(e.text), 0) << "tofu in \"" << e.text << "\"";
    UITool::RemovePackage("Game");  // the screens are built again from the package, in the language

    if (WindowManager::IsOpened(WindowId::MAIN)) WindowManager::Close(WindowId::MAIN);
    Seconds(0.5f);
    WindowManager::Open(WindowId::MAIN);
    Seconds(1.0f);
    int w = 0, h = 0;
    const std::vector<uint8_t> hud = Grab(w, h);
    WindowManager::Close(WindowId::MAIN);
    WindowManager::Open(WindowId::SETTLE);
    Seconds(0.9f);
    const std::vector<uint8_t> settle = Grab(w, h);
    WindowManager::Close(WindowId::SETTLE);
    // Lets the bursts and confetti of the settle screen run out, so they do not show up in the
    // next language's HUD picture.
    Seconds(3.0f);
    ASSERT_EQ(hud.size(), settle.size());
    std::vector<uint8_t> both(hud.size() * 2);
    // Four bytes a pixel. With a width of 720 a row is 2880 bytes and a joined row 5760: the HUD
    // fills the first half, the settle screen the second.
    const size_t row = size_t(w) * 4;
    for (int y = 0; y < h; ++y) {
      std::copy_n(&hud[size_t(y) * row], row, &both[size_t(y) * row * 2]);
      std::copy_n(&settle[size_t(y) * row], row, &both[size_t(y) * row * 2 + row]);
    }
    const char* dir = std::getenv("FF_SHOTS_DIR");
    const auto file = std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
                      (std::string(l.shot) + ".png");
    EXPECT_TRUE(eng::Display::SavePng(file, both, w * 2, h));
  }
  eng::Display::Close();
}

}  // namespace
