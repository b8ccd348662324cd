#pragma once
// A named page switch of a component. Children attach gears to it: per page they are shown or
// hidden, moved, recoloured, re-texted, faded or scaled. Selecting a page applies every gear.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/UIEvents.h"

namespace eng {

class UIObject;

class UIController {
 public:
  enum class GearKind { Display, XY, Color, Text, Alpha, Scale };
  struct Gear {
    UIObject* target = nullptr;
    GearKind kind = GearKind::Display;
    std::vector<int> pages;      // Display: the pages that show the target
    std::map<int, Vec4> values;  // XY, Color, Alpha, Scale per page
    std::map<int, std::string> texts;
    Vec4 fallback{0};  // value on pages without an entry
    std::string fallbackText;
  };

  explicit UIController(std::string name, std::vector<std::string> pages = {"0", "1"});
  const std::string& name() const { return _name; }
  int selectedIndex() const { return _selected; }
  // Out-of-range pages are ignored; selecting the current page re-applies the gears.
  void SetSelectedIndex(int index);
  const std::string& selectedPage() const;
  void SetSelectedPage(const std::string& page);
  int pageCount() const { return static_cast<int>(_pages.size()); }
  int previousIndex() const { return _previous; }

  void AddGear(Gear gear);
  // Drops every gear of an object (it is being freed).
  void ForgetTarget(const UIObject* target);
  UIEventList onChanged{"onChanged"};

 private:
  void Apply(const Gear& gear) const;
  std::string _name;
  std::vector<std::string> _pages;
  std::vector<Gear> _gears;
  int _selected = 0;
  int _previous = -1;
};

}  // namespace eng
