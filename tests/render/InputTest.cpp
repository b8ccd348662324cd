// Window-system events reach eng::Input and the application hooks through the display.
#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "tests/render/RenderFixture.h"

using namespace eng;
using namespace rendertest;

namespace {

// SDL_Event is a union, so the motion fields or the button fields are filled in according to the
// type, never both.
void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
  }
  // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void PushKey(SDL_Scancode sc, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  // Only the scancode is filled in, not the key symbol, so the lookup of the engine key has to go
  // by scancode.
  e.key.keysym.scancode = sc;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void PushWindowEvent(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Keeps the hooks in the order they were called, so tests can check the order as well as the
// arrival.
struct AppProbe : Component {
  std::vector<std::string> heard;
  void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};

using DisplayInput = RenderFixture;

}  // namespace

TEST_F(DisplayInput, MouseDownMoveUpAreTheTouchPhasesOfFingerZero) {
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 200);
  Engine::Tick();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  // Window rows count down from the top; touches count up from the bottom of the game screen.
  EXPECT_EQ(Input::GetTouch(0).position, Vec2(100, 960 - 200));

  // No event is pushed for this frame: a held touch must stay in the list without one.
  Engine::Tick();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  PushMouse(SDL_MOUSEMOTION, 130, 150);
  Engine::Tick();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The mouse went up the window from row 200 to 150, which is from y 760 to 810 on the game
  // screen, hence +50.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vec2(30, 50));

  PushMouse(SDL_MOUSEBUTTONUP, 130, 150);
  Engine::Tick();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  // An ended touch is still listed for the frame that reports its end and is gone in the next.
  Engine::Tick();
  EXPECT_EQ(Input::touchCount(), 0);
}

void PushFinger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;  // 0..1 across the window
  e.tfinger.y = y;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// The finger at (0.5, 0.25) lands at x 270 and y 960 - 240 = 720. System finger ids such as 7001
// are replaced by small ones counted from 0.
TEST_F(DisplayInput, TouchScreenFingersBecomeTouchesInTheOrderTheyWentDown) {
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "multi-touch on" : "multi-touch off");
    Application::multiTouchEnabled = multi;
    PushFinger(SDL_FINGERDOWN, 7001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 7002, 0.1f, 0.9f);
    Engine::Tick();
    ASSERT_EQ(Input::touchCount(), multi ? 2 : 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(270, 720));
    if (multi) {
      EXPECT_EQ(Input::GetTouch(1).position, Vec2(54, 96));
    }
    // Both fingers are lifted even when the second was ignored, so the next pass starts with none
    // down. The two frames are one for the ended phase and one for the removal.
    PushFinger(SDL_FINGERUP, 7001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERUP, 7002, 0.1f, 0.9f);
    Engine::TickFrames(2);
    EXPECT_EQ(Input::touchCount(), 0);
  }
  // The last pass left this static flag on.
  Application::multiTouchEnabled = false;
}

// PushMouse marks the left button as held in the motion event too, so this shows that a touch
// begins with a button-down event and not with that mask.
TEST_F(DisplayInput, MouseMovesWithoutAButtonMakeNoTouch) {
  PushMouse(SDL_MOUSEMOTION, 50, 50);
  Engine::Tick();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(DisplayInput, KeysAndTheBackKey) {
  PushKey(SDL_SCANCODE_W, true);
  PushKey(SDL_SCANCODE_LEFT, true);
  PushKey(SDL_SCANCODE_ESCAPE, true);
  Engine::Tick();
  EXPECT_TRUE(Input::GetKey(Key::W));
  EXPECT_TRUE(Input::GetKey(Key::Left));
  EXPECT_TRUE(Input::backPressed());
  PushKey(SDL_SCANCODE_ESCAPE, false);
  PushKey(SDL_SCANCODE_W, false);
  Engine::Tick();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_FALSE(Input::GetKey(Key::W));
  // Left was not released, so it must stay held while the other two keys change.
  EXPECT_TRUE(Input::GetKey(Key::Left));
}

TEST_F(DisplayInput, FocusAndCloseReachTheComponents) {
  auto* probe = GameObject::Create("probe")->AddComponent<AppProbe>();
  // Both events wait in the queue for the same tick; neither may be lost or swapped.
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  Engine::Tick();
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"blur", "focus"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Engine::Tick();
  EXPECT_EQ(probe->heard.back(), "quit");
  EXPECT_TRUE(Application::quitRequested);
}
