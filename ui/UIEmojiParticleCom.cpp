/*
 * Creates short-lived like and unlike icons on the UI root. Play converts the world point and the
 * target to root coordinates, then Launch picks a page and tilt, fades the icon in and flies it to
 * the target, where it disposes of itself. Random choices share one static seed, which
 * ResetStatics restores at shutdown along with the live count.
 */
#include "ui/UIEmojiParticleCom.h"

#include <algorithm>

#include "platform/core/RunStatics.h"
#include "platform/ui/UIRoot.h"
#include "ui/UnitCvtUtil.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&UIEmojiParticleCom::ResetStatics);
}  // namespace

void UIEmojiParticleCom::ResetStatics() {
  _seed = 0x2545F491u;
  _live = 0;
}

void UIEmojiParticleCom::OnConstruct() {
  touchable = false;
  ctrlState = GetController("ctrlState");
  icon = GetChild<eng::UIComponent>("icon");
  tlFadeIn = GetTransition("tlFadeIn");
  tlFly2End = GetTransition("tlFly2End");
  ++_live;
}

UIEmojiParticleCom::~UIEmojiParticleCom() { --_live; }

float UIEmojiParticleCom::Draw01() {
  // Unsigned arithmetic wraps at 32 bits. The upper 24 bits divided by 2^24 give a value from 0 up
  // to but not including 1, which a float holds exactly.
  _seed = _seed * 1664525u + 1013904223u;
  return static_cast<float>(_seed >> 8) / static_cast<float>(1u << 24);
}

UIEmojiParticleCom* UIEmojiParticleCom::Play(const eng::Vec3& worldPos, bool unlike) {
  return Play(worldPos, unlike, eng::UIRoot::inst().LocalToGlobal({0, 0}));
}

UIEmojiParticleCom* UIEmojiParticleCom::Play(const eng::Vec3& worldPos, bool unlike, eng::Vec2 endGlobal) {
  UIEmojiParticleCom* p = CreateInstance();
  if (!p) return nullptr;
  eng::UIRoot& root = eng::UIRoot::inst();
  root.AddChild(p);
  // The icon is a child of the root, so its position and its target must both be in the root's
  // local units.
  const eng::Vec2 at = root.GlobalToLocal(root.ScreenToUI(UnitCvtUtil::WorldPos2UIGlobal(worldPos)));
  p->Launch(at, unlike, root.GlobalToLocal(endGlobal));
  return p;
}

// Only the child of the chosen page is shown inside the icon.
void UIEmojiParticleCom::ShowPage(int page) {
  if (ctrlState) ctrlState->SetSelectedIndex(page);
  if (!icon) return;
  for (int i = 0; i < icon->numChildren(); ++i) icon->GetChildAt(i)->visible = i == page;
}

void UIEmojiParticleCom::Launch(eng::Vec2 at, bool unlike, eng::Vec2 end) {
  const int pages = ctrlState ? ctrlState->pageCount() : 1;
  int page = 0;
  // Page 0 is kept for likes. With 4 pages a draw of 0.5 gives 1 + int(1.5) = page 2; the min
  // keeps a product rounded up to 3 from passing the last page. With a single page an unlike shows
  // page 0.
  if (unlike && pages > 1) page = 1 + std::min(pages - 2, static_cast<int>(Draw01() * static_cast<float>(pages - 1)));
  ShowPage(page);
  // A draw of 0.75 tilts by (1.5 - 1) * 30 = 15 degrees.
  if (icon) icon->rotation = (Draw01() * 2 - 1) * MAX_TILT;
  SetXY(at);
  const auto fly = [this, end] {
    if (!tlFly2End) return Dispose();
    // The start key is set when the flight begins, so the icon leaves from where it stands after
    // the fade-in.
    tlFly2End->SetValue(eng::UITransition::Prop::XY, 0, {x(), y(), 0, 0});
    tlFly2End->SetValue(eng::UITransition::Prop::XY, -1, {end.x, end.y, 0, 0});
    tlFly2End->timeScale = 0.8f + Draw01() * 0.5f;
    _flying = true;
    tlFly2End->Play([this] { Dispose(); });
  };
  if (tlFadeIn)
    tlFadeIn->Play(fly);
  else
    fly();
}
