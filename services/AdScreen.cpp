/*
 * Puts a countdown screen over the UI for an ad and reports the result. Install makes Present the
 * service's presenter; the constructor builds the layout and starts a repeating timer that drives
 * Tick. Running out and the close button both end in Finish, and Dispose covers removal from
 * outside. _done doubles as the once-only mark: whichever path comes first empties it and calls
 * it.
 */
#include "services/AdScreen.h"

#include <cmath>

#include "platform/core/RunStatics.h"
#include "platform/services/AdService.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIShape.h"
#include "platform/ui/UIStrings.h"
#include "platform/ui/UITimers.h"
#include "services/AdSceneName.h"
#include "shell/GameText.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&AdScreen::ResetStatics);
}  // namespace

void AdScreen::ResetStatics() { showing = nullptr; }

using namespace eng;

namespace {
// Both the timer period and the step taken off _left, so the countdown follows timer calls, not a
// clock.
constexpr float TICK = 0.1f;

UIShape* Panel(UIComponent* parent, float x, float y, float w, float h, float r, const char* fill) {
  auto* s = new UIShape;
  s->SetPosition(x, y);
  s->SetSize(w, h);
  s->DrawRoundRect(r, ParseColor(fill));
  parent->AddChild(s);
  return s;
}

UITextField* Label(UIComponent* parent, float x, float y, float w, float h, float size, const char* color,
                   const std::string& text) {
  auto* t = new UITextField;
  t->SetPosition(x, y);
  t->SetSize(w, h);
  // Size and weight come before SetText because lines are rebuilt when the text changes and their
  // widths depend on both.
  t->fontSize = size;
  t->bold = true;
  t->textColor = ParseColor(color);
  t->align = UIAlign::Center;
  t->valign = UIVAlign::Middle;
  t->SetText(text);
  parent->AddChild(t);
  return t;
}
}  // namespace

std::string AdScreen::TitleOf(const std::string& placement, bool rewarded) {
  static const std::pair<const char*, const char*> titles[] = {{AdSceneName::SCN_VIDEO_RECOVER, "Revive your bus"},
                                                               {AdSceneName::SCN_VIDEO_SKIN, "Unlock a new bus"},
                                                               {AdSceneName::SCN_VIDEO_UNLOCK, "Unlock a new bus"},
                                                               {AdSceneName::SCN_VIDEO_STAFF, "Hire a helper"},
                                                               {AdSceneName::SCN_VIDEO_HOME_ASK, "More visitors"}};
  // Compares contents, not pointers; unlisted placements fall through to a general title.
  for (auto& [name, title] : titles)
    if (placement == name) return GameText::_(title);
  return GameText::_(rewarded ? "Bonus reward" : "A short break");
}

void AdScreen::Install() { AdService::inst().presenter = &AdScreen::Present; }

void AdScreen::Present(const std::string& name, bool rewarded, std::function<void(bool)> done) {
  auto* screen = new AdScreen(name, rewarded, std::move(done));
  UIRoot::inst().AddChild(screen);  // above every window
}

AdScreen::AdScreen(const std::string& name, bool rewarded, std::function<void(bool)> done)
    : _rewarded(rewarded), _left(rewarded ? REWARDED_SEC : INTERSTITIAL_SEC), _done(std::move(done)) {
  this->name = "AdScreen";
  opaque = true;  // nothing beneath takes a tap while the ad is up
  showing = this;
  Build(name);
  // Repeat 0 keeps it going until it is removed; the owner key also lets RemoveAll(this) cancel
  // it.
  _ticker = UITimers::Add(
      TICK, 0, [this] { Tick(TICK); }, this);
}

AdScreen::~AdScreen() {
  // Another screen may have taken over showing by now, and must keep it.
  if (showing == this) showing = nullptr;
}

void AdScreen::Build(const std::string& placement) {
  UIRoot& root = UIRoot::inst();
  SetSize(root.width(), root.height());
  KeepSizeOf(&root);
  const float w = root.width(), h = root.height();
  Panel(this, 0, 0, w, h, 0, "#101522f2");
  // On a 1080 × 1920 root the card spans x 60 to 1020 and y 630 to 1290.
  Panel(this, 60, h * 0.5f - 330, w - 120, 660, 36, "#2b3a67");
  Panel(this, 90, h * 0.5f - 300, w - 180, 360, 28, "#4f6bd8");
  if (showCreative) showCreative(this, {90, h * 0.5f - 300, w - 180, 360});
  Label(this, 90, h * 0.5f - 300, w - 180, 240, 96, "#ffffff", eng::UIStrings::Translate("AD"));
  Label(this, 90, h * 0.5f - 110, w - 180, 80, 40, "#dfe6ff", TitleOf(placement, _rewarded));
  Label(this, 90, h * 0.5f + 80, w - 180, 60, 32, "#ffffff",
        GameText::_(_rewarded ? "Watch to the end for your reward" : "Sponsored"));
  _lblCount = Label(this, 90, h * 0.5f + 160, w - 180, 110, 72, "#ffd84a", "");
  _btnClose = new UIButton;
  _btnClose->name = "btnClose";
  _btnClose->SetSize(96, 96);
  _btnClose->SetPosition(w - 130, 40);
  auto* bg = new UIShape;
  bg->SetSize(96, 96);
  bg->DrawEllipse(ParseColor("#ffffffd0"));
  // Lets the tap land on the button instead of its background.
  bg->touchable = false;
  _btnClose->AddChild(bg);
  Label(_btnClose, 0, 0, 96, 96, 48, "#101522", "X")->name = "title";
  _btnClose->OnConstruct();
  _btnClose->onClick.Add([this](UIEventContext& c) {
    c.StopPropagation();
    Finish(false);
  });
  AddChild(_btnClose);
  // Fills the countdown label without using up time.
  Tick(0);
}

void AdScreen::Tick(float dt) {
  _left -= dt;
  if (_left <= 1e-4f) {
    Finish(true);
    return;
  }
  // Rounds up, so 2.9 reads 3. The small margin absorbs error from repeated subtraction: 3.00001
  // would otherwise read 4. As the test above already ends the ad at 1e-4, 0 is not displayed.
  const int secs = static_cast<int>(std::ceil(_left - 1e-4f));
  _lblCount->SetText(GameText::Format(_rewarded ? "Reward in {0}" : "Closes in {0}", std::to_string(secs)));
}

// A rewarded ad counts as watched only when its countdown ran out; interstitials grant nothing.
void AdScreen::Finish(bool watched) {
  if (!_done) return;
  // Emptied before Dispose, which would otherwise report the ad as unwatched.
  auto done = std::move(_done);
  _done = nullptr;
  const bool paid = watched && _rewarded;
  UITimers::Remove(_ticker);
  Dispose();
  // Runs last and from a local: the screen is already disposed, and an ad started by the callback
  // can set showing without this one clearing it.
  done(paid);
}

void AdScreen::Dispose() {
  if (showing == this) showing = nullptr;
  if (_done) {
    // Taken away without a close (the UI is going): the ad was not watched.
    auto done = std::move(_done);
    // Keeps a Finish or second Dispose made from the callback from reporting again.
    _done = nullptr;
    done(false);
  }
  UIComponent::Dispose();
}
