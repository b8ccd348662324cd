/*
 * Derives the UI's state from the children of the UI root, walking from the last child back where
 * the topmost one matters. UpdateActiveState names the topmost visible window, or falls back to
 * the state set by UpdateUIState, and reports only a changed name. The other walks update covered
 * full-screen windows, resize adaptable ones and find the top WindowExtend.
 */
#include "ui/UIStacker.h"

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"
#include "platform/ui/UIRoot.h"
#include "ui/OcclusionFullWinExtend.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&UIStacker::ResetStatics);
}  // namespace

void UIStacker::ResetStatics() {
  _curState = "NONE";
  _curActiveState.clear();
}

void UIStacker::UpdateUIState(const std::string& state) {
  _curState = state;
  eng::Log::Info("_curState: {}", state);
  UpdateActiveState();
}

void UIStacker::UpdateActiveState() {
  if (!eng::UIRoot::exists()) return;
  std::string name;
  auto& kids = eng::UIRoot::inst().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* w = dynamic_cast<eng::UIWindow*>(*it);
    if (!w || !w->visible) continue;
    // A visible window of another type also ends the search, but leaves the name empty, so the
    // state name is used.
    if (auto* we = dynamic_cast<WindowExtend*>(w)) name = std::string("WIN_") + WindowIdName(we->windowId());
    break;
  }
  if (name.empty()) name = "STATE_" + _curState;
  if (name == _curActiveState) return;
  // Stored before the callback, so a listener that asks CurStateName gets the new name.
  _curActiveState = name;
  if (OnActiveChange) OnActiveChange(name);
}

void UIStacker::OcclusionFullWinUpdate(bool hiddenAll) {
  if (!eng::UIRoot::exists()) return;
  // A copy, so the walk keeps its own list if an update changes the root's children.
  auto kids = eng::UIRoot::inst().children();
  bool topFound = false;
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* occ = dynamic_cast<IOcclusionFullWin*>(*it);
    if (!occ) continue;
    if (hiddenAll) {
      occ->OnOcclusUpdate(false);
      continue;
    }
    // A closing window does not count as the top, so the next one below it is shown already.
    if (occ->IsOnClosing()) continue;
    occ->OnOcclusUpdate(!topFound);
    topFound = true;
  }
}

void UIStacker::AdaptWinValidateSize() {
  if (!eng::UIRoot::exists()) return;
  auto kids = eng::UIRoot::inst().children();
  for (auto* k : kids)
    if (auto* a = dynamic_cast<IAdaptFullWin*>(k)) a->ValidateSize();
}

WindowExtend* UIStacker::GRootTopVisibleWin() {
  if (!eng::UIRoot::exists()) return nullptr;
  auto& kids = eng::UIRoot::inst().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it)
    if (auto* w = dynamic_cast<WindowExtend*>(*it); w && w->visible) return w;
  return nullptr;
}
