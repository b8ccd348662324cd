// The park's windows over the real "Game" package: the main window's counters, switch and
// countdown, hiring staff for money or a video, and the join-bus question.
#include <gtest/gtest.h>

#include "core/MsgType.h"
#include "core/SoundTool.h"
#include "core/VibrateUtil.h"
#include "park/BusParkManager.h"
#include "park/BusParkModel.h"
#include "park/GuideManager.h"
#include "park/ParkPlayer.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Scene.h"
#include "platform/ui/Joystick.h"
#include "services/AdSceneName.h"
#include "services/AdScreen.h"
#include "shell/GamingCenter.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/IdleMainWindow.h"
#include "ui/JoinBusAskWindow.h"
#include "ui/StaffUnlockWindow.h"
#include "ui/UILikeCom.h"
#include "ui/UITool.h"
#include "ui/WindowManager.h"

// Replaces a model singleton with a newly made one, as a new process would have.
struct ModelTestAccess {
  // Assigns a new T over the existing object, so the address that inst() returns stays the same
  // and pointers already taken see the reset state.
  template <class T>
  static void Fresh() {
    *T::inst() = T();
  }
};

namespace {

// Gives each test a fresh park model on top of the bus screens' set-up, with helpers that set an
// exact sum of money, open the staff window and tell whether a window is really gone.
class ParkScreensTest : public BusScreensFixture {
 protected:
  void SetUp() override {
    BusScreensFixture::SetUp();
    // The model is a singleton that outlives a test, so money and unlocked places would carry
    // over. Init runs on the new state, before any window reads it.
    ModelTestAccess::Fresh<BusParkModel>();
    BusParkModel::inst()->Init();
  }
  void TearDown() override {
    // The vibration switch sets both flags and they outlast the test, so both are reset here, even
    // when a test stopped while muted.
    SoundTool::inst()->SetVibrateMute(false);
    VibrateUtil::mute = false;
    BusScreensFixture::TearDown();
  }
  // An avatar whose joystick object the windows hide and show again.
  ParkPlayer* MakeAvatar() {
    eng::GameObject* avatar = eng::GameObject::Create("Avatar");
    eng::GameObject* stick = eng::GameObject::Create("Joystick", avatar->transform());
    auto* player = avatar->AddComponent<ParkPlayer>();
    // The avatar is built in code and not loaded from a scene, so its stick and the stick's object
    // are wired by hand before the first frame runs.
    player->_stick = stick->AddComponent<eng::Joystick>();
    player->_objJoystick = stick;
    Frames(1);
    player->WorkingInPark();  // in the park, on duty: the stick shows
    EXPECT_TRUE(stick->activeSelf());
    return player;
  }
  // Reaches the wanted sum by adding the difference, so the change takes the model's usual path
  // and the counters react: from 120 to 95 it adds -25.
  static void SetMoney(int money) {
    BusParkModel* model = BusParkModel::inst();
    model->AddMoney(money - model->money());
  }
  // Gives null when the window does not exist or has another class, so callers assert the result
  // where the test hangs on it.
  template <class W>
  W* Window(WindowId id) {
    return dynamic_cast<W*>(WindowManager::GetWindow(id));
  }
  static std::shared_ptr<RidesInst> StaffRecord(int slot) { return BusParkModel::inst()->FetchRidesInst(slot); }
  // The window takes its arguments by position, the cost first and then the record. std::any gives
  // a value back only under its exact type, so the cost must stay an int and the record a
  // shared_ptr.
  static void OpenStaff(int cost, const std::shared_ptr<RidesInst>& inst) {
    WindowManager::Open(WindowId::STAFF_UNLOCK, {std::any(cost), std::any(inst)});
  }
  // Stricter than not being open: the manager must have let go of the window object as well, so
  // waits for the closing animation come before it.
  static bool Gone(WindowId id) { return !WindowManager::IsOpened(id) && !WindowManager::GetWindow(id); }
};

TEST_F(ParkScreensTest, TheParkWindowsAreRegisteredInTheGamePackage) {
  for (WindowId id : {WindowId::STAFF_UNLOCK, WindowId::MORE_TOURIST_ASK, WindowId::IDLE_MAIN}) {
    const WindowInfo* info = WindowManager::GetWindowInfo(id);
    ASSERT_NE(info, nullptr) << WindowIdName(id);
    EXPECT_EQ(info->packageName, "Game");
    EXPECT_FALSE(info->multiOpen);
  }
  // typeid compares the exact class, so a window derived from the expected one would not pass.
  EXPECT_TRUE(WindowManager::GetWindowInfo(WindowId::IDLE_MAIN)->windowType.type == typeid(IdleMainWindow));
  EXPECT_TRUE(WindowManager::GetWindowInfo(WindowId::STAFF_UNLOCK)->windowType.type == typeid(StaffUnlockWindow));
  EXPECT_TRUE(WindowManager::GetWindowInfo(WindowId::MORE_TOURIST_ASK)->windowType.type == typeid(JoinBusAskWindow));
}

TEST_F(ParkScreensTest, TheMainWindowOpensWithItsCountersAndFadesOutWhenClosed) {
  SetMoney(120);
  WindowManager::Open(WindowId::IDLE_MAIN);
  ASSERT_NE(IdleMainWindow::inst, nullptr);
  UIIdleMainFrame* frame = IdleMainWindow::inst->panel();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->comDollar, nullptr);
  ASSERT_NE(frame->comTourist, nullptr);
  ASSERT_NE(frame->comTicker, nullptr);
  ASSERT_NE(frame->btnVibrate, nullptr);
  EXPECT_EQ(frame->comDollar->text(), "120");
  EXPECT_EQ(frame->comTourist->text(), "0");
  Seconds(0.5f);

  WindowManager::Close(WindowId::IDLE_MAIN);
  Seconds(0.2f);
  // The frame is still there 0.2 seconds into closing and partly faded. After 0.5 seconds in all
  // it is gone.
  EXPECT_LT(frame->alpha, 0.6f);
  EXPECT_GT(frame->alpha, 0.2f);
  Seconds(0.3f);
  EXPECT_TRUE(Gone(WindowId::IDLE_MAIN));
  EXPECT_EQ(IdleMainWindow::inst, nullptr);
  // Dollar counters enter themselves in a static list; one left in it after closing would be a
  // dangling pointer.
  EXPECT_TRUE(UIDollarCom::lstDiamondCom.empty());
}

TEST_F(ParkScreensTest, TheVisitorCounterFollowsTheParkManager) {
  // The manager stands before the window opens, because the visitor number the counter shows is
  // kept there.
  eng::GameObject::Create("BusParkManager")->AddComponent<BusParkManager>();
  WindowManager::Open(WindowId::IDLE_MAIN);
  UITouristNumCom* count = IdleMainWindow::inst->panel()->comTourist;
  EXPECT_EQ(count->text(), "0");
  MsgType::TOURIST_JOIN_PARK();
  MsgType::TOURIST_JOIN_PARK();
  EXPECT_EQ(count->text(), "2");
  MsgType::TOURIST_LEAVE_PARK();
  EXPECT_EQ(count->text(), "1");
  // Closing is waited out, so the last message arrives when the counter is gone. No expectation
  // follows it: the test holds if the call returns.
  WindowManager::Close(WindowId::IDLE_MAIN);
  Seconds(0.5f);
  MsgType::TOURIST_JOIN_PARK();  // the closed counter no longer listens
}

TEST_F(ParkScreensTest, TheMoneyCounterRollsToEveryNewTotal) {
  SetMoney(120);
  WindowManager::Open(WindowId::IDLE_MAIN);
  UIDollarCom* dollar = IdleMainWindow::inst->panel()->comDollar;
  SetMoney(95);
  // The text does not change within the call that changes the money; the roll starts with the
  // frames that follow.
  EXPECT_EQ(dollar->text(), "120");
  Seconds(0.1f);
  const int mid = std::stoi(dollar->text());
  EXPECT_LT(mid, 120);
  EXPECT_GT(mid, 95);
  SetMoney(80);  // mid-roll: jumps to 95 and rolls on to 80
  EXPECT_EQ(dollar->text(), "95");
  // Measured from the restart at 95, the roll is still above 80 after 0.15 seconds and has arrived
  // after 0.3.
  Seconds(0.15f);
  EXPECT_GT(std::stoi(dollar->text()), 80);
  Seconds(0.15f);
  EXPECT_EQ(dollar->text(), "80");
}

TEST_F(ParkScreensTest, TheLikeCounterListensAndIsReachableOnlyWhileItLives) {
  UITool::LoadUIPackage("Game", true);
  UILikeCom* like = UILikeCom::CreateInstance();
  ASSERT_NE(like, nullptr);
  EXPECT_EQ(UILikeCom::inst, like);
  // The counter is the sole listener here, so empty() turns false while it lives and true again
  // once it is disposed.
  EXPECT_FALSE(MsgType::LIKE_CHANGE.empty());
  Seconds(0.3f);
  EXPECT_EQ(like->text(), "0");
  like->Dispose();
  EXPECT_EQ(UILikeCom::inst, nullptr);
  EXPECT_TRUE(MsgType::LIKE_CHANGE.empty());
}

TEST_F(ParkScreensTest, TheVibrationSwitchMutesAndUnmutes) {
  WindowManager::Open(WindowId::IDLE_MAIN);
  // Lets the window's entrance finish before the switch is tapped.
  Seconds(0.6f);
  UIVibrateBtn* btn = IdleMainWindow::inst->panel()->btnVibrate;
  // Page 0 shows vibration on and page 1 shows it muted. Each tap has to move the page and both
  // mute flags together.
  ASSERT_EQ(btn->ctrlState->selectedIndex(), 0);
  Tap(btn);
  EXPECT_TRUE(SoundTool::inst()->vibrateMute);
  EXPECT_TRUE(VibrateUtil::mute);
  EXPECT_EQ(btn->ctrlState->selectedIndex(), 1);
  Tap(btn);
  EXPECT_FALSE(SoundTool::inst()->vibrateMute);
  EXPECT_FALSE(VibrateUtil::mute);
  EXPECT_EQ(btn->ctrlState->selectedIndex(), 0);
}

TEST_F(ParkScreensTest, TheIdleAdCountdownShowsFourToOneThenTheAd) {
  BusGameManager::gameLv = 4;
  LoadAd(AdSceneName::SCN_INSERT_IDLE);
  AdLabor::_time2UnlockItst = static_cast<float>(eng::Time::realtimeSinceStartup) + 3;  // due within the look-ahead
  WindowManager::Open(WindowId::IDLE_MAIN);
  UIADTickerCom* ticker = IdleMainWindow::inst->panel()->comTicker;
  std::vector<std::string> shown;
  // Samples once a second and records the text only while the ticker is on page 1, its visible
  // state. A number that stayed for two samples would appear twice, so the list also proves the
  // pace. Eight rounds bound the wait if no ad comes.
  for (int i = 0; i < 8 && !AdScreen::showing; ++i) {
    Seconds(1);
    if (ticker->ctrlState->selectedIndex() == 1) shown.push_back(ticker->txtTime->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1"}));
  ASSERT_NE(AdScreen::showing, nullptr);
  EXPECT_EQ(ticker->ctrlState->selectedIndex(), 0);
  FinishAd(false);
}

// The boundary case: a cost of 300 against 300 in hand counts as affordable and leaves 0.
TEST_F(ParkScreensTest, StaffAtExactlyThePlayersMoneyIsPaidAndUnlocked) {
  ParkPlayer* player = MakeAvatar();
  SetMoney(300);
  auto inst = StaffRecord(901);
  OpenStaff(300, inst);
  auto* win = Window<StaffUnlockWindow>(WindowId::STAFF_UNLOCK);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::UI));
  EXPECT_FALSE(player->_objJoystick->activeSelf());
  Seconds(0.6f);
  // Page 0 means the player can pay; page 1, in the next test, means the money falls short.
  EXPECT_EQ(win->panel()->ctrlState->selectedIndex(), 0);
  EXPECT_EQ(win->panel()->btnPay->title(), "300");

  std::shared_ptr<RidesInst> unlocked;
  // The handler is kept in a variable because the same one must be handed to the removal. It
  // writes to a local by reference, so it has to be off the message before the test ends.
  auto onUnlock =
      calleeObject2Void([&](const std::any& r) { unlocked = std::any_cast<std::shared_ptr<RidesInst>>(r); });
  MsgType::RIDES_UNLOCKED += onUnlock;
  Tap(win->panel()->btnPay);
  MsgType::RIDES_UNLOCKED -= onUnlock;
  EXPECT_EQ(BusParkModel::inst()->money(), 0);
  EXPECT_TRUE(inst->isUnlocked());
  // Compares pointers: the message carries the very record the window was opened with, not a copy.
  EXPECT_EQ(unlocked, inst);
  EXPECT_TRUE(WindowManager::IsClosing(WindowId::STAFF_UNLOCK));
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::UI));  // locked through the closing animation
  Seconds(0.5f);
  EXPECT_TRUE(Gone(WindowId::STAFF_UNLOCK));
  EXPECT_FALSE(player->isLocked(BreakJoyStickType::UI));
  EXPECT_TRUE(player->_objJoystick->activeSelf());
}

TEST_F(ParkScreensTest, StaffBeyondThePlayersMoneyStaysOpenAndSpendsNothing) {
  SetMoney(100);
  auto inst = StaffRecord(902);
  OpenStaff(150, inst);
  auto* win = Window<StaffUnlockWindow>(WindowId::STAFF_UNLOCK);
  Seconds(0.6f);
  EXPECT_EQ(win->panel()->ctrlState->selectedIndex(), 1);
  // The button can still be tapped with 100 against a cost of 150, but it must neither spend nor
  // close. Two frames leave time for a late effect to show.
  Tap(win->panel()->btnPay);
  Frames(2);
  EXPECT_EQ(BusParkModel::inst()->money(), 100);
  EXPECT_FALSE(inst->isUnlocked());
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::STAFF_UNLOCK));
  EXPECT_FALSE(WindowManager::IsClosing(WindowId::STAFF_UNLOCK));

  Tap(win->panel()->btnClose);
  Seconds(0.5f);
  EXPECT_TRUE(Gone(WindowId::STAFF_UNLOCK));
  EXPECT_FALSE(inst->isUnlocked());
}

TEST_F(ParkScreensTest, AWatchedVideoHiresTheStaffForFree) {
  SetMoney(40);
  auto inst = StaffRecord(903);
  // A part payment of 25 is already on the record. The video clears it to 0 without paying it
  // back, so the money stays 40 and does not become 65.
  inst->payed = 25;
  LoadAd(AdSceneName::SCN_VIDEO_STAFF);
  OpenStaff(500, inst);
  auto* win = Window<StaffUnlockWindow>(WindowId::STAFF_UNLOCK);
  Seconds(0.6f);
  // On page 0 the button offers the video, which is why the ad is loaded before the window opens.
  ASSERT_EQ(win->panel()->btnGetStaff->ctrlState->selectedIndex(), 0);
  Tap(win->panel()->btnGetStaff);
  FinishAd(true);
  EXPECT_TRUE(inst->isUnlocked());
  EXPECT_EQ(inst->payed, 0);
  EXPECT_EQ(BusParkModel::inst()->money(), 40);
  Seconds(0.5f);
  EXPECT_TRUE(Gone(WindowId::STAFF_UNLOCK));
}

TEST_F(ParkScreensTest, AVideoClosedEarlyHiresNobody) {
  auto inst = StaffRecord(904);
  LoadAd(AdSceneName::SCN_VIDEO_STAFF);
  OpenStaff(500, inst);
  auto* win = Window<StaffUnlockWindow>(WindowId::STAFF_UNLOCK);
  Seconds(0.6f);
  Tap(win->panel()->btnGetStaff);
  // The ad ends without its reward, so nothing is unlocked and the window stays for another
  // choice.
  FinishAd(false);
  EXPECT_FALSE(inst->isUnlocked());
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::STAFF_UNLOCK));
}

TEST_F(ParkScreensTest, TheJoinBusQuestionDrivesTheBusOrHandsThePlayerToTheGuide) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  Frames(2);
  ASSERT_TRUE(GamingCenter::inst && GuideManager::inst);
  GamingCenter::inst->EnterGame();
  WindowManager::Close(WindowId::MAIN);
  GamingCenter::inst->JoinIdle(1);
  ParkPlayer* player = MakeAvatar();
  auto* guideTree = GuideManager::inst->gameObject()->GetComponent<eng::BehaviorTree>();
  ASSERT_NE(guideTree, nullptr);
  // Starts from false, so the true read later can only have come from closing the question.
  guideTree->SetVariable(GuideManager::VAR_NEED_2_BUS, false);
  // Captures from here on, after the scene and the park were entered, so their own log lines do
  // not count.
  eng::LogCapture log;

  WindowManager::Open(WindowId::MORE_TOURIST_ASK);
  auto* win = Window<JoinBusAskWindow>(WindowId::MORE_TOURIST_ASK);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::UI));
  Seconds(0.6f);
  Tap(win->panel()->btnClose);
  // The guide is told at the tap itself, before the closing animation has run.
  EXPECT_TRUE(guideTree->GetVariable<bool>(GuideManager::VAR_NEED_2_BUS));
  Seconds(0.5f);
  EXPECT_TRUE(Gone(WindowId::MORE_TOURIST_ASK));
  // Declining must not start a bus round: no JoinBus line is logged and the game type below stays
  // IDLE.
  EXPECT_FALSE(log.Contains("@GamingCenter JoinBus"));
  EXPECT_FALSE(player->isLocked(BreakJoyStickType::UI));
  EXPECT_EQ(GamingCenter::typeGame(), GameType::IDLE);

  WindowManager::Open(WindowId::MORE_TOURIST_ASK);
  win = Window<JoinBusAskWindow>(WindowId::MORE_TOURIST_ASK);
  Seconds(0.6f);
  Tap(win->panel()->btnPay);
  EXPECT_TRUE(log.Contains("@GamingCenter JoinBus(2)"));
  // The game changes to the bus at once, while the window is still closing.
  EXPECT_EQ(GamingCenter::typeGame(), GameType::BUS);
  Seconds(0.5f);
  EXPECT_TRUE(Gone(WindowId::MORE_TOURIST_ASK));
}

TEST_F(ParkScreensTest, SteppingOnAStaffPlaceInTheParkOffersItAndPayingHiresTheConductor) {
  BusParkModel* model = BusParkModel::inst();
  // Done before the scene loads, so its places find the entrance already unlocked when they start.
  model->UnlockRidesSlot(model->FetchRidesInst(101));  // the entrance stands: its gate's staff is offered
  SetMoney(200);
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  Frames(2);
  GamingCenter::inst->EnterGame();
  WindowManager::Close(WindowId::MAIN);
  GamingCenter::inst->JoinIdle(1);
  Frames(2);
  // This is the avatar from the loaded scene, not one from MakeAvatar, so the real stepping-on
  // path is tested.
  ParkPlayer* player = ParkPlayer::inst.get();
  eng::GameObject* slot = eng::FindByName("Slot102");
  ASSERT_TRUE(player && slot);
  eng::GameObject* content = slot->transform()->Find("Content")->gameObject();
  eng::GameObject* unlocker = slot->transform()->Find("Unlocker")->gameObject();
  // A place shows either its unlocker or its content; paying swaps the two.
  ASSERT_TRUE(unlocker->activeInHierarchy());
  ASSERT_FALSE(content->activeSelf());

  player->Teleport(unlocker->transform());
  // Contact with the unlocker takes some frames to be noticed, so the loop stops as soon as the
  // window opens and gives up after 30.
  for (int i = 0; i < 30 && !WindowManager::IsOpened(WindowId::STAFF_UNLOCK); ++i) Frames(1);
  auto* win = Window<StaffUnlockWindow>(WindowId::STAFF_UNLOCK);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::UI));
  EXPECT_FALSE(player->_objJoystick->activeSelf());
  Seconds(0.6f);
  EXPECT_EQ(win->panel()->btnPay->title(), "150");
  Tap(win->panel()->btnPay);
  // The place costs 150 of the 200, so 50 remain. Money, record and scene objects have all changed
  // by the end of the tap, before the window is gone.
  EXPECT_EQ(model->money(), 50);
  EXPECT_TRUE(model->HasRidesUnlocked(102));
  EXPECT_TRUE(content->activeSelf());
  EXPECT_FALSE(unlocker->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(Gone(WindowId::STAFF_UNLOCK));
  EXPECT_FALSE(player->isLocked(BreakJoyStickType::UI));
}

}  // namespace
