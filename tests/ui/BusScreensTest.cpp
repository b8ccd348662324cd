/*
 * Drives the settle, bus select, HUD and revive screens with taps, ads, keys and the clock, then
 * reads the outcome from their panels, the bus model and the window manager. Most tests set the
 * level, open a window, step time until its delayed parts have run, and compare controller pages
 * with expected indices. Tests with ads follow a fixed order: load the placement, tap the button,
 * then finish the ad as watched or closed early. The revive tests first need passengers thrown out
 * by Crash, because the offer depends on someone waiting.
 */
#include <gtest/gtest.h>

#include "bus/Bus.h"
#include "bus/PassengerMover.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/render/Display.h"
#include "platform/services/ReviewPrompt.h"
#include "services/AdSceneName.h"
#include "services/ReviewAsker.h"
#include "shell/GameText.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/CarSelectWindow.h"
#include "ui/CoinBurstFx.h"
#include "ui/ConfettiFx.h"
#include "ui/FailWindow.h"
#include "ui/FlashTipWindow.h"
#include "ui/GamingWindow.h"
#include "ui/SettleWindow.h"
#include "ui/UIGameInfoCom.h"
#include "ui/UIReviveCom.h"
#include "ui/UIZellSettleEffect.h"

namespace {

using Settle = BusScreensFixture;

// Opens the settle window as the level manager does: with the passed level still current, then
// the level raised.
SettleWindow* OpenSettle(int passed) {
  BusGameManager::gameLv = passed;
  WindowManager::Open(WindowId::SETTLE);
  // Whatever the window does after opening, such as the fill that starts at 0.2 s, already runs
  // with the raised level.
  BusGameManager::gameLv = passed + 1;
  return WindowManager::GetWindow<SettleWindow>(WindowId::SETTLE);
}

TEST_F(Settle, PassingLevelFiveFillsBusOneFrom75To100AndOffersIt) {
  SettleWindow* win = OpenSettle(5);
  ASSERT_NE(win, nullptr);
  ASSERT_NE(win->panel(), nullptr) << "the Game package did not give a settle skin";
  UISettleFrame* f = win->panel();
  EXPECT_FALSE(f->visible) << "hidden for its first 0.2 s";
  EXPECT_EQ(f->ctrlType->selectedIndex(), 0);
  EXPECT_EQ(f->frmBus->btnUnlock->_idxBus4Unlock, 1);
  Frames(13);  // 0.2 s and a frame
  UIPreviewBusCom* p = f->frmBus->comPreviewer;
  EXPECT_TRUE(f->visible);
  EXPECT_TRUE(p->visible);
  EXPECT_EQ(p->ctrlTypes->selectedIndex(), 1);
  EXPECT_EQ(f->frmBus->ctrlState->selectedIndex(), 1) << "level 5 completes the bus: the unlock offer shows";
  // The fill has only just left 0.75, so a small range is accepted instead of an exact value.
  EXPECT_LE(p->ratio(), 0.8f);
  EXPECT_GE(p->ratio(), 0.75f);
  EXPECT_EQ(p->ctrlState->selectedIndex(), 0);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(p->ratio(), 1.0f);
  EXPECT_EQ(p->lblRatio->text(), "100%");
  // The image's fill amount is 0 when the ratio is 1: it is empty once the bus is complete.
  EXPECT_FLOAT_EQ(p->imgProgress->fillAmount(), 0.0f);
  EXPECT_EQ(p->ctrlState->selectedIndex(), 1) << "the full page after the fill";
}

TEST_F(Settle, ProgressTableByPassedLevel) {
  // `type` and `offer` are controller pages, `bus` is the page of the previewer, and `from` and
  // `to` are the ratios before and after the fill.
  struct Case {
    int passed;
    int type;
    bool previewer;
    float from, to;
    int bus;
    int offer;
  };
  // Each bus takes four levels, a quarter each: 2 to 5 fill bus 1, 6 to 9 bus 2, 10 to 13 bus 3
  // and 14 to 17 bus 4. Passing level 4 is the third step of bus 1, so it goes from 0.5 to 0.75.
  // The offer appears when a bus reaches 1. Level 1 and levels from 18 on fill nothing.
  const Case cases[] = {{1, 1, false, 0, 0, 0, 0},     {2, 0, true, 0, 0.25f, 1, 0}, {4, 0, true, 0.5f, 0.75f, 1, 0},
                        {6, 0, true, 0, 0.25f, 2, 0},  {9, 0, true, 0.75f, 1, 2, 1}, {13, 0, true, 0.75f, 1, 3, 1},
                        {17, 0, true, 0.75f, 1, 4, 1}, {18, 1, false, 0, 0, 0, 0},   {30, 1, false, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("passed level " + std::to_string(c.passed));
    SettleWindow* win = OpenSettle(c.passed);
    ASSERT_NE(win, nullptr);
    UISettleFrame* f = win->panel();
    EXPECT_EQ(f->ctrlType->selectedIndex(), c.type);
    Frames(13);
    UIPreviewBusCom* p = f->frmBus->comPreviewer;
    EXPECT_EQ(p->visible, c.previewer);
    // Without a previewer the ratios, bus and offer in the table are only fillers and are not
    // compared.
    if (c.previewer) {
      EXPECT_FLOAT_EQ(UIPreviewBusCom::From(c.passed), c.from);
      EXPECT_FLOAT_EQ(UIPreviewBusCom::To(c.passed), c.to);
      EXPECT_EQ(p->ctrlTypes->selectedIndex(), c.bus);
      EXPECT_EQ(f->frmBus->ctrlState->selectedIndex(), c.offer);
      Seconds(0.6f);
      // The cast truncates, which is harmless here because quarters are exact in a float: 0.75
      // gives 75.
      EXPECT_EQ(p->lblRatio->text(), std::to_string(static_cast<int>(c.to * 100)) + "%");
    }
    win->Close();
    Frames(2);
  }
}

TEST_F(Settle, AWatchedUnlockVideoUnlocksTheBusAndMovesOn) {
  LoadAd(AdSceneName::SCN_VIDEO_UNLOCK);
  SettleWindow* win = OpenSettle(5);
  Frames(13);
  UIBtnGetSkin* unlock = win->panel()->frmBus->btnUnlock;
  EXPECT_EQ(unlock->ctrlState->selectedIndex(), 0) << "the video is ready";
  Tap(unlock);
  FinishAd(false);
  EXPECT_NE(BusModel::inst()->FetchState(1), BusOwnState::USING) << "closed early: nothing granted";
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::SETTLE)) << "the settle window stays open";
  EXPECT_EQ(unlock->ctrlState->selectedIndex(), 1) << "no video ready any more";
  // The first video is used up although it granted nothing, so another has to load before the
  // button can offer one again.
  LoadAd(AdSceneName::SCN_VIDEO_UNLOCK);
  Frames(2);  // the availability reaches the button through the pipeline
  Tap(unlock);
  FinishAd(true);
  EXPECT_EQ(BusModel::inst()->FetchState(1), BusOwnState::USING);
  Frames(2);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::SETTLE)) << "a paid-out unlock goes on to the park";
}

TEST_F(Settle, TwoBurstsAndConfettiFromTheTopCornersPlayAndReturnToThePool) {
  // The pool is static and may hold effects from earlier tests; emptying it makes the count of 4
  // below belong to this test alone.
  UIZellSettleEffect::ClearPool();
  OpenSettle(5);
  Frames(13);
  std::vector<UIZellSettleEffect*> bursts, confetti;
  // The effects sit directly under the UI root. Both kinds share one class, so the native
  // component inside tells confetti from bursts.
  for (eng::UIObject* o : eng::UIRoot::inst().children())
    if (auto* fx = dynamic_cast<UIZellSettleEffect*>(o))
      (fx->wrpPfbEft->GetComponentFromNative<ConfettiFx>() ? confetti : bursts).push_back(fx);
  ASSERT_EQ(bursts.size(), 2u) << "one burst at each of gpPosA and gpPosB";
  ASSERT_EQ(confetti.size(), 2u) << "confetti from each top corner";
  CoinBurstFx* coins = bursts[0]->wrpPfbEft->GetComponentFromNative<CoinBurstFx>();
  ASSERT_NE(coins, nullptr) << "the burst shows a copy of Prefabs/ZellSettleEft";
  const float width = eng::UIRoot::inst().width();
  // Compares the smaller and the larger x, so it does not matter which corner's confetti was added
  // first.
  EXPECT_NEAR(std::min(confetti[0]->x(), confetti[1]->x()), 0, 1);
  EXPECT_NEAR(std::max(confetti[0]->x(), confetti[1]->x()), width, 1);
  EXPECT_NEAR(confetti[0]->y(), 0, 1);
  Frames(10);
  EXPECT_GT(coins->liveCount(), 0);
  size_t coinsDrawn = 0, paperDrawn = 0;
  for (auto& c : eng::UIRoot::inst().BuildDrawList().commands()) {
    // This counts every shape in the whole draw list, ellipses as coins and the rest as paper, so
    // the checks below are lower bounds: 20 coins for each burst and 30 pieces for each confetti.
    if (c.kind != eng::UIDrawCommand::Kind::Shape) continue;
    (c.ellipse ? coinsDrawn : paperDrawn) += 1;
  }
  EXPECT_GE(coinsDrawn, 2u * 20);
  EXPECT_GE(paperDrawn, 2u * 30);
  Seconds(3.0f);
  // Two bursts and two confetti are back in the pool, and off the stage as well.
  EXPECT_EQ(UIZellSettleEffect::poolReuse.size(), 4u);
  EXPECT_EQ(bursts[0]->parent(), nullptr);
  // The next settle reuses them.
  UIZellSettleEffect* again = UIZellSettleEffect::FetchInst();
  EXPECT_TRUE(again == bursts[0] || again == bursts[1] || again == confetti[0] || again == confetti[1]);
  UIZellSettleEffect::Recycle(again);  // taken from the pool and played nowhere: back, or nothing owns it
}

TEST_F(Settle, TheStoreReviewIsAskedOnceAfterLevelsThreeEightAndFifteen) {
  eng::ReviewPrompt::inst().Reset();
  WinTool::ResetRegistration();
  WinTool::RegisterWindows();  // installs the notice that stands for the store's prompt
  // The second number is the running total of requests, not the requests for that level. Passing
  // level 3 again, or 4 or 16, leaves it unchanged.
  const std::vector<std::pair<int, int>> passedThenAsked = {{2, 0}, {3, 1}, {3, 1}, {4, 1}, {8, 2}, {15, 3}, {16, 3}};
  std::string notice;
  for (auto [passed, asked] : passedThenAsked) {
    OpenSettle(passed);
    Frames(13);
    EXPECT_EQ(eng::ReviewPrompt::inst().requestCount(), asked) << "after passing level " << passed;
    // The tip closes by itself after about 2.5 s, so its text has to be read before the wait
    // below. Only the first one is kept.
    if (auto* tip = WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP); tip && notice.empty())
      notice = tip->content();
    WindowManager::Close(WindowId::SETTLE);
    // Outlasts the notice; a tip still showing would make the next one be refused.
    Seconds(3);
  }
  EXPECT_EQ(notice, GameText::_(WinTool::REVIEW_TEXT)) << "the local store shows its prompt as a notice";
  // The stored value is the level last asked at, 15, and not the number of requests.
  EXPECT_EQ(eng::Prefs::GetInt(ReviewAsker::ASKED_KEY), 15) << "kept, so a restart does not ask again";
  eng::ReviewPrompt::inst().Reset();
}

using BusSelect = BusScreensFixture;

TEST_F(BusSelect, BrowsingWrapsBothWaysAndUseChangesTheBus) {
  BusGameManager::gameLv = 20;  // every bus can be unlocked
  WindowManager::Open(WindowId::BUS_SELECT);
  auto* win = WindowManager::GetWindow<CarSelectWindow>(WindowId::BUS_SELECT);
  ASSERT_NE(win, nullptr);
  Seconds(0.6f);
  UICarSelectFrame* f = win->panel();
  EXPECT_EQ(win->idxCur(), 0);
  // The pages of this controller follow the order of BusOwnState, so the enum value serves as the
  // page index.
  EXPECT_EQ(f->ctrlState->selectedIndex(), static_cast<int>(BusOwnState::USING));
  // There are five buses, 0 to 4: going back from 0 lands on 4, and going on from 4 lands on 0.
  Tap(f->btnLast);
  EXPECT_EQ(win->idxCur(), 4);
  EXPECT_EQ(f->comCarHolder->ctrlType->selectedIndex(), 4);
  EXPECT_EQ(f->ctrlState->selectedIndex(), static_cast<int>(BusOwnState::LOCKED));
  EXPECT_EQ(f->btnGetSkin->_idxBus4Unlock, 4);
  Tap(f->btnNext);
  EXPECT_EQ(win->idxCur(), 0);
  Tap(f->btnNext);
  EXPECT_EQ(win->idxCur(), 1);
  // An owned bus can be put to use.
  BusModel::inst()->UnlockBus(2);  // unlocking also makes it the bus in use
  // Gives the use back to bus 0, so bus 2 is owned but idle. The window still stands on bus 1, and
  // the next tap brings it to 2.
  BusModel::inst()->ChangeBus(0);
  Tap(f->btnNext);
  EXPECT_EQ(f->ctrlState->selectedIndex(), static_cast<int>(BusOwnState::OWN));
  Tap(f->btnUsing);
  EXPECT_EQ(BusModel::inst()->curBusIdx(), 2);
  Seconds(0.4f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::BUS_SELECT));
  // The fixture starts from 0.3 and sets it again for each test, so the change does not carry over
  // to the next one.
  EXPECT_FLOAT_EQ(WindowExtend::fadeOutDuration, 0.33f) << "the window changed the shared fade-out";
}

TEST_F(BusSelect, TheHudButtonOpensItWithoutStartingTheLevel) {
  WindowManager::Open(WindowId::MAIN);
  GamingWindow* hud = GamingWindow::inst.get();
  ASSERT_NE(hud, nullptr);
  Tap(hud->panel()->btnBus);
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::BUS_SELECT));
  EXPECT_FALSE(hud->isStart());
  EXPECT_EQ(hud->panel()->ctrlState->selectedIndex(), 0);
  Seconds(0.6f);
  Tap(eng::Vec2{100, 1200});  // the transparent modal layer takes it
  EXPECT_FALSE(hud->isStart());
  WindowManager::Close(WindowId::BUS_SELECT);
  // Waits out the fade, so the modal layer is gone before the next tap.
  Seconds(0.4f);
  // As low on the screen as the blocked tap, but now it reaches the HUD and starts the level.
  Tap(eng::Vec2{360, 1200});
  EXPECT_TRUE(hud->isStart());
  EXPECT_EQ(hud->panel()->ctrlState->selectedIndex(), 1);
}

// Passengers aboard a bus, thrown out by a crash: they wait for a revive.
struct Crash {
  eng::GameObject* bus = nullptr;
  std::vector<eng::GameObject*> people;
  // Brings `n` new passengers to the waiting state through the calls of normal play: each catches
  // the bus and gets to the door, then one static call throws them out. `people` holds plain
  // pointers, which must not be used once the passengers are destroyed.
  void Throw(int n) {
    bus = eng::GameObject::Create("Bus");
    bus->AddComponent<Bus>();
    for (int i = 0; i < n; ++i) {
      auto* go = eng::GameObject::Create("Passenger");
      go->AddComponent<PassengerMover>();
      people.push_back(go);
    }
    eng::Engine::TickFrames(1);
    for (auto* go : people) {
      go->GetComponent<PassengerMover>()->CatchBus();
      go->GetComponent<PassengerMover>()->OnGetDoor();
    }
    PassengerMover::OnExplode();
  }
};

using Revive = BusScreensFixture;

TEST_F(Revive, ShowsOnlyWithPassengersWaitingAndAReadyVideo) {
  WindowManager::Open(WindowId::MAIN);
  UIReviveCom* revive = UIReviveCom::inst.get();
  ASSERT_NE(revive, nullptr);
  EXPECT_FALSE(revive->visible);
  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
  revive->OnBusRevive();
  EXPECT_FALSE(revive->visible) << "nobody waits: no offer even with the video ready";

  // Second half, the other way round: passengers wait, but in "none" mode no placement fills.
  eng::AdService::inst().Reset();
  ASSERT_TRUE(AdServiceSetup::Start("none", 1));
  Seconds(0.6f);
  Crash crash;
  crash.Throw(2);
  ASSERT_TRUE(PassengerMover::HasRevive());
  // This call shows the offer or, as here, hides it and drops the waiting passengers, so HasRevive
  // has to be checked before it.
  revive->OnBusRevive();
  EXPECT_FALSE(revive->visible) << "no video: no offer";
  EXPECT_FALSE(PassengerMover::HasRevive()) << "hiding the offer loses the passengers";
}

TEST_F(Revive, TimesOutAfterFiveSecondsAndDestroysTheWaitingPassengers) {
  WindowManager::Open(WindowId::MAIN);
  UIReviveCom* revive = UIReviveCom::inst.get();
  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
  Crash crash;
  crash.Throw(3);
  revive->OnBusRevive();
  EXPECT_TRUE(revive->visible);
  EXPECT_FLOAT_EQ(revive->imgTiming->fillAmount(), 1.0f);
  // The time-out destroys these objects. A Ref can be tested for that afterwards, while the plain
  // pointers in `crash.people` would dangle.
  const std::vector<eng::Ref<eng::GameObject>> people(crash.people.begin(), crash.people.end());
  Seconds(4.9f);
  EXPECT_TRUE(revive->visible);
  EXPECT_TRUE(PassengerMover::HasRevive());
  // 4.9 + 0.2 is 5.1 s, just past the limit of 5.
  Seconds(0.2f);
  EXPECT_FALSE(revive->visible);
  EXPECT_FALSE(PassengerMover::HasRevive());
  Frames(1);
  for (auto& go : people) EXPECT_TRUE(!go || go->GetComponent<PassengerMover>() == nullptr);
}

TEST_F(Revive, RewardsOnlyAVideoWatchedToTheEnd) {
  WindowManager::Open(WindowId::MAIN);
  UIReviveCom* revive = UIReviveCom::inst.get();
  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
  {
    // The inner block keeps the passengers lost here out of the list that is checked at the end.
    Crash crash;
    crash.Throw(2);
    revive->OnBusRevive();
    Tap(revive);
    FinishAd(false);
    EXPECT_FALSE(revive->visible);
    EXPECT_FALSE(PassengerMover::HasRevive()) << "closed early: the passengers are lost";
  }
  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
  Crash crash;
  crash.Throw(2);
  revive->OnBusRevive();
  ASSERT_TRUE(revive->visible);
  Tap(revive);
  Seconds(4.0f);  // the offer's own time-out does not run while the video plays
  FinishAd(true);
  EXPECT_FALSE(PassengerMover::HasRevive());
  for (auto* go : crash.people) {
    auto* p = go->GetComponent<PassengerMover>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->state() == PassengerState::ABOARD || p->state() == PassengerState::SIT) << "back on the bus";
  }
}

}  // namespace

namespace {

using Hud = BusScreensFixture;

// Past the end of the road the ratio runs over 1: the fill keeps the unclamped width, and the
// clipping area the size of the track keeps it inside the card.
TEST_F(Hud, TheProgressFillPastTheEndStaysInsideTheTrack) {
  WindowManager::Open(WindowId::MAIN);
  Seconds(0.6f);
  ASSERT_NE(UIGameInfoCom::inst, nullptr);
  UIGameProgressBar* bar = UIGameInfoCom::inst->comProgressBar;
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->clipArea, nullptr);
  UIGameInfoCom::inst->UpdateProgress(1.25f);
  // The width is not clamped: a bar 200 wide would give a fill of 250.
  EXPECT_FLOAT_EQ(bar->imgProgress->width(), bar->width() * 1.25f);
  // Clipping holds only while the fill is a child of the clip area and that area matches the bar
  // in size and origin.
  EXPECT_EQ(bar->imgProgress->parent(), bar->clipArea);
  EXPECT_TRUE(bar->clipArea->clip);
  EXPECT_EQ(bar->clipArea->size(), bar->size());
  EXPECT_EQ(bar->clipArea->x(), 0);
  EXPECT_EQ(bar->clipArea->y(), 0);
}

}  // namespace

// The back key as the keyboard sends it: into the window system's queue, read with the frame's
// other events.
using BackKey = BusScreensFixture;

TEST_F(BackKey, ClosesTheBusSelectButNotScreensWhoseButtonsDoMore) {
  ASSERT_EQ(eng::Display::Open({.headless = true, .draw = false}), eng::DisplayKind::Null)
      << "keys go through the display's events";
  // Key down and key up go into separate frames, then half a second lets a closing window fade
  // out. A failed ASSERT inside leaves only the lambda, not the test.
  auto press = [] {
    ASSERT_TRUE(eng::Display::PushKey(eng::Key::Escape, true));
    Frames(1);
    ASSERT_TRUE(eng::Display::PushKey(eng::Key::Escape, false));
    Seconds(0.5f);
  };
  WindowManager::Open(WindowId::MAIN);
  WindowManager::Open(WindowId::BUS_SELECT);
  Seconds(0.6f);
  press();
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::BUS_SELECT)) << "the back key closes the bus select";
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::MAIN)) << "one press closes the top window only";
  press();
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::MAIN)) << "the HUD has nothing to go back to";
  for (WindowId id : {WindowId::SETTLE, WindowId::FAIL}) {
    WindowManager::Open(id);
    Seconds(0.6f);
    press();
    EXPECT_TRUE(WindowManager::IsOpened(id)) << "its buttons move the game on; the back key would skip that";
    // Closed before the next round, so each screen is the top window when its key press comes.
    WindowManager::Close(id);
    Seconds(0.5f);
  }
}
