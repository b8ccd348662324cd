/*
 * Selecting a page stores its index, applies every gear to its target and then tells the
 * listeners. Gears hold plain pointers, so ForgetTarget must run before a target is freed.
 */
#include "platform/ui/UIController.h"

#include <algorithm>

#include "platform/ui/UIObject.h"

namespace eng {

UIController::UIController(std::string name, std::vector<std::string> pages)
    : _name(std::move(name)), _pages(std::move(pages)) {
  // At least one page must exist, or the initial index 0 would be out of range in selectedPage.
  if (_pages.empty()) _pages.push_back("0");
}

void UIController::SetSelectedIndex(int index) {
  if (index < 0 || index >= pageCount()) return;
  const bool changed = index != _selected;
  // Selecting the current page again makes the previous index equal to it.
  _previous = _selected;
  _selected = index;
  for (auto& g : _gears) Apply(g);
  // Listeners run after the gears, so they see the new page in place.
  if (changed && !onChanged.empty()) onChanged.Call();
}

const std::string& UIController::selectedPage() const { return _pages[_selected]; }

void UIController::SetSelectedPage(const std::string& page) {
  auto it = std::find(_pages.begin(), _pages.end(), page);
  if (it != _pages.end()) SetSelectedIndex(static_cast<int>(it - _pages.begin()));
}

void UIController::AddGear(Gear gear) {
  _gears.push_back(std::move(gear));
  // A new gear takes effect at once, without waiting for a page change.
  Apply(_gears.back());
}

void UIController::ForgetTarget(const UIObject* target) {
  std::erase_if(_gears, [target](const Gear& g) { return g.target == target; });
}

void UIController::Apply(const Gear& g) const {
  UIObject* t = g.target;
  if (!t) return;
  // On a page without an entry, position, colour, alpha and scale stay as they are, while text
  // takes its fallback.
  auto it = g.values.find(_selected);
  const Vec4 v = it != g.values.end() ? it->second : g.fallback;
  switch (g.kind) {
    case GearKind::Display: t->visible = std::find(g.pages.begin(), g.pages.end(), _selected) != g.pages.end(); break;
    case GearKind::XY:
      if (it != g.values.end()) t->SetPosition(v.x, v.y);
      break;
    case GearKind::Color:
      if (it != g.values.end()) t->SetColor(Color{v.x, v.y, v.z, v.w});
      break;
    case GearKind::Alpha:
      if (it != g.values.end()) t->alpha = v.x;
      break;
    case GearKind::Scale:
      if (it != g.values.end()) t->SetScale(v.x, v.y);
      break;
    case GearKind::Text: {
      auto tt = g.texts.find(_selected);
      t->SetText(tt != g.texts.end() ? tt->second : g.fallbackText);
      break;
    }
  }
}

}  // namespace eng
