#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UIButton.h"
#include "tests/ui/UIFixture.h"

using namespace eng;

namespace {

// What the avatar does with the stick: a unit direction, zero when the stick gives none.
Vec2 WalkDirection(const Joystick& j) {
  const Vec2 v{j.horizontal(), j.vertical()};
  const float len = glm::length(v);
  return len <= 1e-5f ? Vec2{0, 0} : v / len;
}

class JoystickTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    Input::Clear();
    obj = GameObject::Create("Joystick");
    stick = obj->AddComponent<Joystick>();
    Frames(1);
  }
  void TearDown() override {
    Input::Clear();
    UIFixture::TearDown();
  }
  static void Down(Vec2 p) { Input::FingerDown(0, p), Frames(1); }
  static void Move(Vec2 p) { Input::FingerMove(0, p), Frames(1); }
  static void Up(Vec2 p) { Input::FingerUp(0, p), Frames(1); }
  static void Key(eng::Key k, bool down) { Input::KeyEvent(k, down), Frames(1); }

  GameObject* obj = nullptr;
  Joystick* stick = nullptr;
};

TEST_F(JoystickTest, AppearsUnderTheFingerAndClampsADragToItsRadius) {
  const Vec2 at{200, 300};
  Down(at);
  ASSERT_TRUE(stick->held());
  EXPECT_EQ(stick->basePosition(), at);
  EXPECT_EQ(stick->knobPosition(), at);
  EXPECT_EQ(stick->axes(), Vec2(0, 0));

  const float r = stick->radiusPixels();
  EXPECT_NEAR(r, 110 * UIRoot::inst().contentScaleFactor(), 1e-4f);
  Move(at + Vec2{r * 0.5f, 0});
  EXPECT_NEAR(stick->horizontal(), 0.5f, 1e-4f);
  EXPECT_NEAR(stick->vertical(), 0, 1e-4f);

  // Far beyond the ring, diagonally: the knob stops on it and the axes stay on the unit circle.
  Move(at + Vec2{-5 * r, 5 * r});
  EXPECT_NEAR(glm::length(stick->knobPosition() - at), r, 1e-3f);
  EXPECT_NEAR(stick->horizontal(), -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(stick->vertical(), std::sqrt(0.5f), 1e-4f);

  // A new touch elsewhere puts the stick there.
  Up(at);
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Frames(1);
  Down({400, 100});
  EXPECT_EQ(stick->basePosition(), Vec2(400, 100));
}

TEST_F(JoystickTest, ASlightPushGivesAFullDirection) {
  Down({270, 400});
  Move({270, 405});  // about 6% of the radius, upwards
  EXPECT_GT(stick->vertical(), 0);
  EXPECT_LT(stick->vertical(), 0.1f);
  EXPECT_NEAR(glm::length(WalkDirection(*stick)), 1, 1e-5f);
  EXPECT_NEAR(WalkDirection(*stick).y, 1, 1e-5f);

  Move({270.5f, 400});  // inside the dead zone: standing
  EXPECT_EQ(WalkDirection(*stick), Vec2(0, 0));
}

TEST_F(JoystickTest, ReleaseDropsTheDirectionUntilTheFingerComesDownAgain) {
  Down({100, 100});
  Move({100, 300});
  ASSERT_GT(stick->vertical(), 0.9f);
  stick->Release();
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Move({300, 300});  // the same finger, still down
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Up({300, 300});
  Frames(1);
  Down({50, 50});
  Move({100, 50});
  EXPECT_GT(stick->horizontal(), 0.5f);
}

TEST_F(JoystickTest, KeysDriveTheStickUnlessAFingerHoldsIt) {
  Key(Key::W, true);
  EXPECT_EQ(stick->axes(), Vec2(0, 1));
  Key(Key::Right, true);
  EXPECT_NEAR(stick->horizontal(), std::sqrt(0.5f), 1e-5f);
  EXPECT_NEAR(stick->vertical(), std::sqrt(0.5f), 1e-5f);
  Key(Key::W, false);
  EXPECT_EQ(stick->axes(), Vec2(1, 0));

  // A held finger wins over keys.
  Down({200, 200});
  Move({200, 100});
  EXPECT_LT(stick->vertical(), -0.9f);
  Up({200, 100});
  EXPECT_EQ(stick->axes(), Vec2(1, 0));

  // Released while a key is held: the key counts again once it has been lifted.
  stick->Release();
  Frames(2);
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Key(Key::Right, false);
  Key(Key::A, true);
  EXPECT_EQ(stick->axes(), Vec2(-1, 0));
}

TEST_F(JoystickTest, AHiddenStickTakesNoInputAndLetsGo) {
  Down({100, 100});
  Move({100, 300});
  ASSERT_TRUE(stick->held());
  obj->SetActive(false);
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Up({100, 300});
  Down({200, 200});  // goes down while hidden
  Key(Key::W, true);
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Key(Key::W, false);

  obj->SetActive(true);
  Move({200, 400});  // that finger does not grab the stick once it shows
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
}

TEST_F(JoystickTest, TouchesOnTouchableUILeaveTheStickAlone) {
  auto* button = new UIButton;
  button->SetSize(200, 120);
  button->SetPosition(40, 40);
  UIRoot::inst().AddChild(button);
  auto* label = new UIObject;  // not touchable: the stick takes touches through it
  label->SetSize(720, 200);
  label->SetPosition(0, 600);
  label->touchable = false;
  UIRoot::inst().AddChild(label);

  const Vec2 onButton = UIRoot::inst().UIToScreen({100, 100});
  Down(onButton);
  EXPECT_FALSE(stick->held());
  Move(onButton + Vec2{0, 200});
  EXPECT_EQ(stick->axes(), Vec2(0, 0));
  Up(onButton);
  Frames(1);

  Down(UIRoot::inst().UIToScreen({360, 700}));
  EXPECT_TRUE(stick->held());
}

}  // namespace
