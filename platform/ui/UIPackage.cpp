/*
 * Loads packages of JSON item descriptions and builds UI object trees from them. An address is
 * split into package and item, then Build checks the description, creates the object and lets
 * BuildInto add controllers, children, gears and transitions, recursing for nested items. A shared
 * stack of the items under construction stops cycles and limits depth. Errors are thrown inside
 * and caught per item or per child, so a faulty part is logged and left out while the rest is
 * still built.
 */
#include "platform/ui/UIPackage.h"

#include <algorithm>
#include <functional>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/RunStatics.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIComponent.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIGroup.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIItemCheck.h"
#include "platform/ui/UILoader.h"
#include "platform/ui/UIRichTextField.h"
#include "platform/ui/UIShape.h"
#include "platform/ui/UIStrings.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UITransition.h"

namespace eng {

namespace {
const bool kStaticsReset = RunStatics::OnShutdown(&UIPackage::RemoveAllPackages);
}  // namespace

using json = nlohmann::json;

std::unordered_map<std::string, UIObjectFactory::Creator>& UIObjectFactory::map() {
  // A local static is created on first use, so extensions can be registered from the static
  // initialisers of other files, whatever order those run in.
  static std::unordered_map<std::string, Creator> m;
  return m;
}
void UIObjectFactory::SetPackageItemExtension(const std::string& url, Creator creator) {
  map()[url] = std::move(creator);
}
void UIObjectFactory::RemoveExtension(const std::string& url) { map().erase(url); }
bool UIObjectFactory::HasExtension(const std::string& url) { return map().count(url) > 0; }
UIComponent* UIObjectFactory::CreateExtension(const std::string& url) {
  auto it = map().find(url);
  return it == map().end() ? nullptr : it->second();
}

UIPackage* UIPackage::AddPackage(const std::string& path) {
  // Without a slash, find_last_of returns npos, and adding 1 wraps it to 0, so the whole path is
  // the name.
  const std::string base = path.substr(path.find_last_of('/') + 1);
  if (auto* p = GetByName(base)) return p;
  auto text = Resources::LoadText(path);
  if (!text) {
    Log::Error("UIPackage: no package at {}", path);
    return nullptr;
  }
  auto pkg = std::make_unique<UIPackage>();
  try {
    // Broken JSON and a missing "items" both end in the catch below, before the package is stored,
    // so a failed load leaves nothing behind.
    json doc = json::parse(*text);
    pkg->_name = doc.value("name", base);
    pkg->_items = std::move(doc.at("items"));  // moved: a copy recurses once per nesting level
  } catch (const std::exception& e) {
    Log::Error("UIPackage: {} is not a package ({})", path, e.what());
    return nullptr;
  }
  ++_loadCount;
  // Taken before the move empties pkg. The map holds the package by unique_ptr, so this pointer
  // stays valid when the map grows.
  UIPackage* raw = pkg.get();
  _packages[raw->_name] = std::move(pkg);
  return raw;
}

void UIPackage::RemovePackage(const std::string& name) { _packages.erase(name); }
void UIPackage::RemoveAllPackages() { _packages.clear(); }

UIPackage* UIPackage::GetByName(const std::string& name) {
  auto it = _packages.find(name);
  return it == _packages.end() ? nullptr : it->second.get();
}

// The result points into the package's own JSON and must not be used after the package is removed.
const json* UIPackage::FindItem(const std::string& item) const {
  auto it = _items.find(item);
  return it == _items.end() ? nullptr : &*it;
}

static bool SplitURL(const std::string& url, std::string& pkg, std::string& item) {
  if (url.rfind("ui://", 0) != 0) return false;
  const size_t slash = url.find('/', 5);
  if (slash == std::string::npos) return false;
  pkg = url.substr(5, slash - 5);
  item = url.substr(slash + 1);
  return true;
}

bool UIPackage::HasItem(const std::string& url) {
  std::string p, i;
  if (!SplitURL(url, p, i)) return false;
  auto* pkg = GetByName(p);
  return pkg && pkg->FindItem(i);
}

UIObject* UIPackage::CreateObject(const std::string& package, const std::string& item) {
  UIPackage* pkg = GetByName(package);
  const json* desc = pkg ? pkg->FindItem(item) : nullptr;
  if (!desc) {
    Log::Warning("UIPackage: no item {} in package {}", item, package);
    return nullptr;
  }
  return Build(*pkg, item, *desc);
}

UIObject* UIPackage::CreateObjectFromURL(const std::string& url) {
  std::string p, i;
  if (!SplitURL(url, p, i)) {
    Log::Warning("UIPackage: bad item address {}", url);
    return nullptr;
  }
  return CreateObject(p, i);
}

namespace {

Ease EaseOf(const std::string& s) {
  static const std::unordered_map<std::string, Ease> m = {
      {"linear", Ease::Linear},         {"inQuad", Ease::InQuad},   {"outQuad", Ease::OutQuad},
      {"inOutQuad", Ease::InOutQuad},   {"inQuart", Ease::InQuart}, {"outQuart", Ease::OutQuart},
      {"inOutQuart", Ease::InOutQuart}, {"inBack", Ease::InBack},   {"outBack", Ease::OutBack},
      {"inOutBack", Ease::InOutBack}};
  auto it = m.find(s);
  return it == m.end() ? Ease::Linear : it->second;
}

// Widens each form a key or gear value may take to four floats: true becomes (1, 0, 0, 0), [3, 4]
// becomes (3, 4, 0, 0), and a text is read as a colour. CheckUIItem has already made sure that
// list elements are numbers.
Vec4 VecOf(const json& v) {
  if (v.is_number()) return {v.get<float>(), 0, 0, 0};
  if (v.is_boolean()) return {v.get<bool>() ? 1.f : 0.f, 0, 0, 0};
  if (v.is_string()) {
    Color c = ParseColor(v.get<std::string>());
    return {c.r, c.g, c.b, c.a};
  }
  Vec4 r{0};
  if (v.is_array())
    for (size_t i = 0; i < v.size() && i < 4; ++i) r[static_cast<int>(i)] = v[i].get<float>();
  return r;
}

UITransition::Prop PropOf(const std::string& s) {
  using P = UITransition::Prop;
  static const std::unordered_map<std::string, P> m = {{"x", P::X},
                                                       {"y", P::Y},
                                                       {"xy", P::XY},
                                                       {"alpha", P::Alpha},
                                                       {"scale", P::Scale},
                                                       {"rotation", P::Rotation},
                                                       {"visible", P::Visible},
                                                       {"fill", P::Fill},
                                                       {"color", P::Color}};
  // An unknown property name falls back to alpha without an error, much as EaseOf falls back to
  // linear and GearOf to the display gear.
  auto it = m.find(s);
  return it == m.end() ? P::Alpha : it->second;
}

UIController::GearKind GearOf(const std::string& s) {
  using G = UIController::GearKind;
  if (s == "xy") return G::XY;
  if (s == "color") return G::Color;
  if (s == "text") return G::Text;
  if (s == "alpha") return G::Alpha;
  if (s == "scale") return G::Scale;
  return G::Display;
}

// The caller owns the new object. Null for an unknown type is what leads to the "cannot build"
// warning in BuildInto.
UIObject* NewLeaf(const std::string& type) {
  if (type == "shape") return new UIShape;
  if (type == "image") return new UIImage;
  if (type == "text") return new UITextField;
  if (type == "richtext") return new UIRichTextField;
  if (type == "loader") return new UILoader;
  if (type == "group") return new UIGroup;
  if (type == "button") return new UIButton;
  if (type == "component") return new UIComponent;
  return nullptr;
}

}  // namespace

// The items being built, outermost first: an item met again inside itself is a cycle. Inline
// children count too, so no file can recurse deeper than the limit.
static std::vector<std::string>& Building() {
  static std::vector<std::string> stack;
  return stack;
}
constexpr size_t kMaxItemDepth = 64;

// Popping in the destructor keeps the stack right when building throws. An entry left behind would
// make a later build of the same item look like a cycle.
struct BuildingGuard {
  explicit BuildingGuard(const std::string& url) { Building().push_back(url); }
  ~BuildingGuard() { Building().pop_back(); }
  BuildingGuard(const BuildingGuard&) = delete;
  BuildingGuard& operator=(const BuildingGuard&) = delete;
};

static void CheckNotBuilding(const std::string& url) {
  const auto& stack = Building();
  if (std::find(stack.begin(), stack.end(), url) == stack.end()) return;
  // If A holds B and B holds A again, the message lists A -> B -> A by their full addresses.
  std::string chain;
  for (const std::string& u : stack) chain += u + " -> ";
  throw UIItemError("item cycle: " + chain + url);
}

UIObject* UIPackage::Build(const UIPackage& pkg, const std::string& item, const json& desc) {
  const std::string url = URL(pkg._name, item);
  try {
    // The cycle test must come before the guard pushes this address, or every item would find
    // itself on the stack.
    CheckNotBuilding(url);
    if (Building().size() >= kMaxItemDepth)
      throw UIItemError("items nested deeper than " + std::to_string(kMaxItemDepth));
    CheckUIItem(desc);
    BuildingGuard guard(url);
    // An extension registered for this address wins over the "type" field. The unique_ptr owns the
    // object until release, so an exception during setup destroys it.
    std::unique_ptr<UIComponent> com(UIObjectFactory::CreateExtension(url));
    if (!com) com.reset(desc.value("type", "component") == "button" ? new UIButton : new UIComponent);
    com->resourceURL = url;
    com->Setup(desc);
    // Replaces a name read by Setup with the item's own. When the item is placed as a child, the
    // later Setup with the placement may rename it.
    com->name = item;
    BuildInto(pkg, com.get(), desc);
    return com.release();
  } catch (const std::exception& e) {
    Log::Error("UIPackage: package {} item {} is left out: {}", pkg._name, item, e.what());
    return nullptr;
  }
}

// One child of `com`, owned by the caller; throws (naming the field) when it cannot be built.
static std::unique_ptr<UIObject> BuildChild(const UIPackage& pkg, const json& cd,
                                            const std::function<void(UIComponent*, const json&)>& buildInto) {
  CheckUIItem(cd);
  const std::string src = cd.value("src", "");
  std::unique_ptr<UIObject> child;
  if (!src.empty()) {
    const std::string url = src.rfind("ui://", 0) == 0 ? src : UIPackage::URL(pkg.name(), src);
    // Build would catch its own cycle error and return null. Testing here as well throws to the
    // parent's BuildInto, whose log then gives the position of the offending child.
    CheckNotBuilding(url);
    child.reset(UIPackage::CreateObjectFromURL(url));
    if (child) child->Setup(cd);  // the placement overrides the item's own values
  } else {
    if (Building().size() >= kMaxItemDepth)
      throw UIItemError("items nested deeper than " + std::to_string(kMaxItemDepth));
    child.reset(NewLeaf(cd.value("type", "shape")));
    if (child) child->Setup(cd);
    // Inline components and buttons carry their own children.
    if (auto* inner = dynamic_cast<UIComponent*>(child.get()); inner && !dynamic_cast<UILoader*>(inner)) {
      BuildingGuard guard(Building().back() + "/" + cd.value("name", "?"));
      buildInto(inner, cd);
    }
  }
  return child;
}

// The order of the stages matters: controllers and children come first, then the groups and gears
// that refer to them, then the selected pages, and last the transitions, which look up children by
// name.
void UIPackage::BuildInto(const UIPackage& pkg, UIComponent* com, const json& desc) {
  for (auto& c : desc.value("controllers", json::array())) {
    std::vector<std::string> pages;
    for (auto& p : c.value("pages", json::array())) pages.push_back(p.get<std::string>());
    // A controller with no pages gets two, named "0" and "1".
    if (pages.empty()) pages = {"0", "1"};
    com->AddController(std::make_unique<UIController>(c.value("name", ""), pages));
  }

  static const json kNone = json::array();
  // A reference rather than a copy, because the pointers kept in built lead into this list and are
  // used again in the second pass.
  const json& kids = desc.contains("children") ? desc.at("children") : kNone;
  const auto buildInto = [&pkg](UIComponent* inner, const json& d) { BuildInto(pkg, inner, d); };
  const std::string where = Building().back();  // the item, or the inline child, being built
  std::vector<std::pair<UIObject*, const json*>> built;
  for (size_t i = 0; i < kids.size(); ++i) {
    const json& cd = kids[i];
    std::unique_ptr<UIObject> child;
    // Each child has its own try, so a failure costs that child alone and its siblings are still
    // added.
    try {
      child = BuildChild(pkg, cd, buildInto);
    } catch (const std::exception& e) {
      Log::Error("UIPackage: {} children[{}] is left out: {}", where, i, e.what());
      continue;
    }
    if (!child) {
      Log::Warning("UIPackage: {} has a child it cannot build ({})", where, cd.dump());
      continue;
    }
    // Recorded before release, while the unique_ptr still owns the child, so an exception from
    // growing the vector cannot leak it.
    built.emplace_back(child.get(), &cd);
    com->AddChild(child.release());
  }

  // A second pass, because a child may name a group that stands later in the list.
  for (auto& [child, cd] : built) {
    if (auto g = cd->find("group"); g != cd->end()) child->group = com->GetChild<UIGroup>(g->get<std::string>());
    for (auto& gd : cd->value("gears", json::array())) {
      UIController* ctrl = com->GetController(gd.value("ctrl", ""));
      if (!ctrl) continue;
      UIController::Gear gear;
      gear.target = child;
      gear.kind = GearOf(gd.value("kind", "display"));
      for (auto& p : gd.value("pages", json::array())) gear.pages.push_back(p.get<int>());
      // Held in a variable because items() only refers to the JSON it is called on. A temporary
      // inside the loop header would be gone before the first step.
      const json values = gd.value("values", json::object());
      for (auto& [k, v] : values.items()) gear.values[std::stoi(k)] = VecOf(v);
      const json texts = gd.value("texts", json::object());
      for (auto& [k, v] : texts.items()) gear.texts[std::stoi(k)] = UIStrings::Translate(v.get<std::string>());
      // Taken before a start page is selected below, so it is the text the child was set up with.
      gear.fallbackText = child->text();
      ctrl->AddGear(std::move(gear));
    }
  }
  // Runs after the gears are attached, so each controller already has its targets when the start
  // page is set, page 0 by default.
  for (auto& c : desc.value("controllers", json::array()))
    if (UIController* ctrl = com->GetController(c.value("name", ""))) ctrl->SetSelectedIndex(c.value("selected", 0));

  for (auto& td : desc.value("transitions", json::array())) {
    auto t = std::make_unique<UITransition>(td.value("name", ""), com);
    for (auto& tr : td.value("tracks", json::array())) {
      UITransition::Track track;
      const std::string target = tr.value("target", "");
      track.target = target.empty() ? nullptr : com->GetChild(target);
      // An empty target name is valid and keeps a null target. A name that matches no child drops
      // only this track, and the rest of the transition is still built.
      if (!target.empty() && !track.target) continue;
      track.prop = PropOf(tr.value("prop", "alpha"));
      // at("v") does not throw here, since the check of each key has already insisted on a value.
      // A missing time counts as 0 and a missing ease as linear.
      for (auto& k : tr.value("keys", json::array()))
        track.keys.push_back({k.value("t", 0.f), VecOf(k.at("v")), EaseOf(k.value("ease", "linear"))});
      t->AddTrack(std::move(track));
    }
    com->AddTransition(std::move(t));
  }
  // Called last, so an override finds the children, controllers and transitions in place. For an
  // item placed as a child, the placement is applied only after this.
  com->OnConstruct();
}

}  // namespace eng
