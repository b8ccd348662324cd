// Hiring staff through the real staff window: stepping on the staff unlocker opens it with the
// slot's price and record, the joystick stays locked while it is up, and paying or a watched
// video unlocks the slot, which shows its staff.
#include "services/AdSceneName.h"
#include "services/AdScreen.h"
#include "tests/slots/ParkFixture.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/StaffUnlockWindow.h"

namespace {

struct StaffWindow : BusScreensFixture, ParkScene {
  void SetUp() override {
    BusScreensFixture::SetUp();
    Box("Ground", {0, -0.5f, 0}, {200, 1, 200}, false);
    FreshPark();
    staff = MakeSlot<CheckInSlot>(102, 150, "", {0, 0, 6}, true);
    SlotBase::InitAllSlotState();
    MakePlayer({0, 0, 2});
  }
  void TearDown() override {
    eng::Input::Clear();
    BusScreensFixture::TearDown();
  }
  // Walks onto the unlocker until the window is up.
  StaffUnlockWindow* StepOn() {
    Push({0, 1}, 1);
    for (int i = 0; i < 120 && !WindowManager::GetWindow(WindowId::STAFF_UNLOCK); ++i) eng::Engine::Tick();
    Lift();
    Seconds(0.6f);  // it pops in
    return dynamic_cast<StaffUnlockWindow*>(WindowManager::GetWindow(WindowId::STAFF_UNLOCK));
  }
  CheckInSlot* staff = nullptr;
};

}  // namespace

TEST_F(StaffWindow, PayingInTheWindowHiresTheStaff) {
  BusParkModel::inst()->AddMoney(400);
  StaffUnlockWindow* win = StepOn();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->cost(), 150);
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::UI));
  EXPECT_FALSE(player->_objJoystick->activeSelf());
  Tap(win->panel()->btnPay);
  Seconds(0.6f);
  EXPECT_TRUE(BusParkModel::inst()->HasRidesUnlocked(102));
  EXPECT_EQ(BusParkModel::inst()->money(), 250);
  EXPECT_TRUE(staff->objHost()->activeSelf());
  EXPECT_FALSE(staff->objUnlocker()->activeSelf());
  EXPECT_FALSE(WindowManager::GetWindow(WindowId::STAFF_UNLOCK));
  EXPECT_FALSE(player->isLocked(BreakJoyStickType::UI)) << "the joystick comes back with the window gone";
}

TEST_F(StaffWindow, AWatchedVideoHiresTheStaffForNothing) {
  LoadAd(AdSceneName::SCN_VIDEO_STAFF);
  StaffUnlockWindow* win = StepOn();
  ASSERT_NE(win, nullptr);
  Tap(win->panel()->btnGetStaff);
  FinishAd(true);
  Seconds(0.6f);
  EXPECT_TRUE(BusParkModel::inst()->HasRidesUnlocked(102));
  EXPECT_EQ(BusParkModel::inst()->FetchRidesInst(102)->payed, 0);
  EXPECT_TRUE(staff->objHost()->activeSelf());
  EXPECT_EQ(BusParkModel::inst()->money(), 0);
}
