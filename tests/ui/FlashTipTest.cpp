/*
 * Checks the short notice window: markup conversion, refusal of a second tip, lifetime, and its
 * place above the banner.
 */
#include <gtest/gtest.h>

#include "platform/ui/UIConfig.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/BrUBBParser.h"
#include "ui/FlashTipWindow.h"
#include "ui/OcclusionFullWinExtend.h"

namespace {

using FlashTip = BusScreensFixture;

TEST_F(FlashTip, ASecondTipWhileOneShowsIsRefusedAndATipLivesAboutTwoAndAHalfSeconds) {
  // Has to exist before the refused tip, since the refusal is checked through the log.
  eng::LogCapture log;
  eng::UIConfig::SetParser(&BrUBBParser::inst());  // as start-up does
  WinTool::FlashTip("first[br]line");
  auto* tip = WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP);
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->panel(), nullptr);
  EXPECT_EQ(tip->panel()->txtTips->markup(), "first<br>line");
  EXPECT_EQ(tip->panel()->txtTips->lines().size(), 2u);
  // The parser is a global setting, so it is taken out again once the text has been checked.
  eng::UIConfig::SetParser(nullptr);
  Seconds(1.0f);
  WinTool::FlashTip("second");
  EXPECT_TRUE(log.Contains("@WindowManager window has added into stage FLASH_TIP"));
  EXPECT_EQ(WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP)->content(), "first[br]line");
  // 1.0 + 1.4 is 2.4 s, still open; 0.2 more makes 2.6, and it is gone.
  Seconds(1.4f);
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::FLASH_TIP));
  Seconds(0.2f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::FLASH_TIP));
}

TEST_F(FlashTip, TheTextClearsTheBanner) {
  WinTool::FlashTip("a");
  const float low = WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP)->panel()->txtTips->y();
  Seconds(2.7f);
  OcclusionFullWinExtend::FixBottomHeight = 80;
  WinTool::FlashTip("b");
  const float high = WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP)->panel()->txtTips->y();
  OcclusionFullWinExtend::FixBottomHeight = 0;
  // y grows downwards, so a text raised by 80 has the smaller y.
  EXPECT_FLOAT_EQ(low - high, 80);
}

}  // namespace
