// Reading object trees from content files, copying them, and the component registry.
#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace eng {

namespace {
// Clears the kept templates and the list of broken ones at shutdown, so the next engine lifetime
// reads the files anew.
const bool kStaticsReset = RunStatics::OnShutdown(&Templates::ClearCache);
}  // namespace

// --- registry ------------------------------------------------------------------------------------

namespace registry {
// Made on first use, because registrations run from static initialisers whose order across source
// files is not fixed. The map points at the TypeInfo objects and does not own them.
static std::map<std::string, TypeInfo*>& Types() {
  static std::map<std::string, TypeInfo*> types;
  return types;
}
// The registered name replaces the typeid name given by TypeInfoOf. A second type under the same
// name takes the first one's place in the map.
void Register(TypeInfo& type, std::string name) {
  type.name = name;
  type.registered = true;
  Types()[std::move(name)] = &type;
}
const TypeInfo* Find(const std::string& name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}
// Comes out sorted by name, the order of the map.
std::vector<const TypeInfo*> All() {
  std::vector<const TypeInfo*> out;
  for (auto& [n, t] : Types()) out.push_back(t);
  return out;
}
}  // namespace registry

const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

// --- load context ----------------------------------------------------------------------------------

void LoadContext::Fail(const std::string& message) const { throw ContentError(Message(message)); }

// For a tag of the wrong kind on a child this gives "Scenes/Boot.json: Bus/Door.tag: ..."; a
// record leaves the file name out. While fixups run, the path of the build is gone, so the place
// saved with the fixup stands in for it.
std::string LoadContext::Message(const std::string& message) const {
  const std::string where = _fixupWhere.empty() ? Where() : _fixupWhere;
  return _record ? where + ": " + message : _file + ": " + where + ": " + message;
}

std::string LoadContext::Where() const {
  std::string s;
  for (auto& p : _path) s += p;
  // A record has no object name in front, so a place like ".speed" loses its dot and reads
  // "speed".
  if (_record) return s.empty() ? "the record" : s.substr(s[0] == '.' ? 1 : 0);
  return s.empty() ? "(root)" : s;
}

// Call it once the whole file is built: a reference may name an object that stands later in the
// file than the one holding it.
void LoadContext::RunFixups() {
  for (auto& f : _fixups) {
    _fixupWhere = f.where;
    f.run();
  }
  _fixupWhere.clear();
  _fixups.clear();
}

// In a template, paths start below the root and "." is the root itself. In a scene, "Bus/Door"
// looks for a root called Bus and then for Door under it. Null when nothing matches.
GameObject* LoadContext::FindObject(const std::string& path) const {
  if (path == "." && _root) return _root;
  if (_root) {
    Transform* t = _root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  // A scene: the first name is one of its root objects.
  const size_t slash = path.find('/');
  const std::string first = path.substr(0, slash);
  for (GameObject* r : _roots) {
    // Several roots may share a name. If the rest of the path is not under this one, the search
    // goes on to the next.
    if (r->name != first) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
  }
  return nullptr;
}

bool LoadContext::PointsIntoLeftOut(const std::string& path) const {
  // Places are written from the file's top object; a template's references start below it.
  const std::string place = !_root ? path : path == "." ? _root->name : _root->name + "/" + path;
  for (const std::string& piece : _leftOut) {
    if (place.compare(0, piece.size(), piece) != 0) continue;
    // The match must end at a whole name: with "Road/Car" left out, "Road/Car/Door" is inside it
    // but "Road/Cart" is not.
    if (place.size() != piece.size() && place[piece.size()] != '/') continue;
    Log::Warning("{}: {}: reference '{}' left empty: it names a piece left out", _file, _fixupWhere, path);
    return true;
  }
  return false;
}

// Needs room for n floats at `out`. The count must match exactly. Elements are written as they are
// checked, so a failure at the third leaves the first two already changed.
void LoadFloats(float* out, int n, const Json& j, LoadContext& c) {
  if (!j.is_array() || static_cast<int>(j.size()) != n) c.Fail("expected a list of " + std::to_string(n) + " numbers");
  for (int i = 0; i < n; ++i) {
    if (!j[static_cast<size_t>(i)].is_number()) c.Fail("expected a list of " + std::to_string(n) + " numbers");
    out[i] = j[static_cast<size_t>(i)].get<float>();
  }
}

// Text gives two hex digits per channel, divided by 255: "#ff8800" becomes 1, 0.533, 0 with alpha
// 1. Numbers in a list are taken as they stand, without that division.
void FieldTraits<Color>::Load(Color& v, const Json& j, LoadContext& c) {
  if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') c.Fail("expected a colour like \"#ff8800\"");
    auto hex = [&](size_t at) {
      // stoi reports failure with standard exceptions, which the handlers for ContentError would
      // let through; here they turn into an error that names the place.
      try {
        return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
      } catch (...) {
        c.Fail("expected a colour like \"#ff8800\"");
      }
    };
    v = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.0f};
    return;
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) c.Fail("expected a colour: [r, g, b(, a)] or \"#rrggbb\"");
  // Alpha keeps this 1 when the list has three numbers.
  float f[4] = {1, 1, 1, 1};
  LoadFloats(f, static_cast<int>(j.size()), j, c);
  v = {f[0], f[1], f[2], f[3]};
}

// Null and "" both mean no template. Only the file's existence is checked here; it is read at the
// first Get, so a file with broken content passes this point.
void FieldTraits<PrefabRef>::Load(PrefabRef& v, const Json& j, LoadContext& c) {
  if (j.is_null()) {
    v.path.clear();
    return;
  }
  if (!j.is_string()) c.Fail("expected a template path");
  v.path = j.get<std::string>();
  if (!v.path.empty() && Resources::Find(v.path).empty()) c.Fail("template '" + v.path + "' does not exist");
}

// --- building trees ----------------------------------------------------------------------------------

// Deeper trees than this are a broken file, not a design: the build recurses once per level.
constexpr size_t kMaxTreeDepth = 128;

// The templates being read, outermost first: a template met again while it is being read is a cycle.
static std::vector<std::string>& TemplatesLoading() {
  static std::vector<std::string> loading;
  return loading;
}

// Puts a template on the list of those being read for as long as it lives.
struct ReadingTemplate {
  // Tied to a scope so that an exception during the read takes the entry off as well.
  explicit ReadingTemplate(const std::string& resourcePath) { TemplatesLoading().push_back(resourcePath); }
  ~ReadingTemplate() { TemplatesLoading().pop_back(); }
  // A copy would pop the list a second time.
  ReadingTemplate(const ReadingTemplate&) = delete;
  ReadingTemplate& operator=(const ReadingTemplate&) = delete;
};

// Call it before the repeated template is pushed: with A and B being read and A met again, it
// gives "A -> B -> A".
static std::string TemplateChain(const std::string& again) {
  std::string chain;
  for (const std::string& t : TemplatesLoading()) chain += t + " -> ";
  return chain + again;
}

namespace {
// A template that contains itself. Unlike a broken piece it is not left out along the way: every
// template of the cycle is refused, up to the one it starts from.
struct TemplateCycle : ContentError {
  // `start` is the template that was met a second time. Templates::Load compares it with its own
  // path to see whether the cycle ends there.
  TemplateCycle(const std::string& message, std::string from) : ContentError(message), start(std::move(from)) {}
  std::string start;
};
}  // namespace

// Builds trees from JSON and copies them. Build makes one object, Fill reads its keys and calls
// Build again for the children; Clone does the same from a live tree. Results stay suspended so
// that references can be filled in before anything wakes. The caller then ends with Release for a
// live object or MarkTemplate for a template.
class Loader {
 public:
  // Returns null in one case, a child whose template is missing or broken; other errors throw.
  // With no parent the result is never null, and callers rely on that.
  static GameObject* Build(const Json& j, Transform* parent, LoadContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
    if (c.depth() >= kMaxTreeDepth) c.Fail("objects nested deeper than " + std::to_string(kMaxTreeDepth) + " levels");
    static const char* const kKeys[] = {"name",     "tag",   "layer",      "active",   "position",
                                        "rotation", "scale", "components", "children", "prefab"};
    // Refusing unknown keys turns a misspelt "postion" into an error instead of an object silently
    // left at its default place.
    for (auto it = j.begin(); it != j.end(); ++it)
      if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* k) { return it.key() == k; }) ==
          std::end(kKeys))
        c.Fail("unknown key '" + it.key() + "'");

    GameObject* g = nullptr;
    if (auto p = j.find("prefab"); p != j.end()) {
      if (!p->is_string()) c.Fail("expected a template path in 'prefab'");
      const std::string& path = p->get_ref<const std::string&>();
      // This check must come before Load. A template enters the cache only after it is read in
      // full, so a cycle would otherwise recurse without end.
      const auto& loading = TemplatesLoading();
      if (std::find(loading.begin(), loading.end(), path) != loading.end())
        throw TemplateCycle(c.Message("template cycle: " + TemplateChain(path)), path);
      GameObject* tpl = Templates::Load(path);
      if (!tpl) return LeaveOut(j, parent, path, c);
      // Works on a copy, so the keys read by Fill override this instance and leave the kept
      // template as it was.
      g = Clone(tpl);
    } else {
      g = GameObject::CreateSuspended(j.value("name", std::string("GameObject")));
    }
    if (parent) {
      g->transform()->SetParent(parent, false);
      Fill(*g, j, parent, c);
      return g;
    }
    try {  // a child goes with its parent; a half-built top object goes here
      Fill(*g, j, parent, c);
    } catch (...) {
      DestroyImmediate(g);
      throw;
    }
    return g;
  }

  // Absent keys keep what the object already has: the template's values for an instance, the
  // defaults for a new object. An exception leaves the place unpopped, which does not matter
  // because the loads here drop their context on failure.
  static void Fill(GameObject& g, const Json& j, Transform* parent, LoadContext& c) {
    const std::string name = j.value("name", g.name);
    g.name = name;
    c.Push(parent ? "/" + name : name);
    Read(j, "tag", g.tag, c);
    Read(j, "layer", g.layer, c);
    // Set on the flag directly, with no refresh: the tree is still being built, and Release
    // refreshes the active state at the end.
    bool active = g._activeSelf;
    Read(j, "active", active, c);
    g._activeSelf = active;
    Transform* t = g.transform();
    Vec3 v = t->localPosition();
    Read(j, "position", v, c);
    t->SetLocalPosition(v);
    if (j.contains("rotation")) {
      Quat q = t->localRotation();
      Read(j, "rotation", q, c);
      t->SetLocalRotation(q);
    }
    v = t->localScale();
    Read(j, "scale", v, c);
    t->SetLocalScale(v);

    if (auto comps = j.find("components"); comps != j.end()) {
      if (!comps->is_array()) c.Fail("'components' must be a list");
      for (size_t i = 0; i < comps->size(); ++i) ReadComponent(g, (*comps)[i], i, c);
    }
    // On a template instance these children are added to the ones the template brought; a child of
    // the same name is not merged with or replaced.
    if (auto kids = j.find("children"); kids != j.end()) {
      if (!kids->is_array()) c.Fail("'children' must be a list");
      for (auto& k : *kids) {
        // Null means the piece was left out. Once a child hangs in the tree its own flag comes
        // off, and the top object's flag holds the whole tree back until Release.
        if (GameObject* child = Build(k, t, c)) child->_suspended = false;
      }
    }
    c.Pop();
  }

  // An object made from a template that is broken. A piece of a larger object (a passenger's look,
  // a car along a road) is left out and the rest stands, so one broken look does not take the
  // bus, the park or the whole game scene with it; references to the piece stay empty. An object
  // at the top of a file is that file's own structure: the file is refused.
  static GameObject* LeaveOut(const Json& j, Transform* parent, const std::string& path, LoadContext& c) {
    // Adds the place as Fill would have, because Fill never runs for this object; both the error
    // and the left-out list need it.
    c.Push((parent ? "/" : "") + j.value("name", std::string("GameObject")));
    if (!parent) c.Fail("template '" + path + "' is missing or broken");
    Log::Error("{}: {}: left out: template '{}' is missing or broken", c.file(), c.Where(), path);
    // Remembered so that PointsIntoLeftOut can tell a reference into this piece from one that
    // names nothing.
    c.LeaveOut(c.Where());
    c.Pop();
    return nullptr;
  }

  static void ReadComponent(GameObject& g, const Json& j, size_t index, LoadContext& c) {
    // Until the type is known, errors name the position, as in "Bus components[2]"; after that
    // they name the type, as in "Bus Door._speed".
    c.Push(" components[" + std::to_string(index) + "]");
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) c.Fail("a component needs a \"type\"");
    const std::string type = j["type"].get<std::string>();
    const TypeInfo* info = registry::Find(type);
    if (!info) c.Fail("unknown component type '" + type + "'");
    c.Pop();
    c.Push(" " + type);
    // A template instance may already carry this type: then the file overrides its fields.
    Component* comp = nullptr;
    // Types are compared by the address of their TypeInfo. Because of this search, a type listed
    // twice on one object sets fields on the same component twice, and the later values win.
    for (auto& existing : g.components())
      if (existing->typeInfo() == info) comp = existing.get();
    if (!comp) comp = g.AddComponent(*info);
    // ordered_json keeps the order of the file, so fields load in the order they are written
    // there.
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (it.key() == "type") continue;
      if (it.key() == "enabled") {  // any component may be authored switched off
        if (!it.value().is_boolean()) c.Fail("\"enabled\" must be true or false");
        comp->_enabled = it.value().get<bool>();
        continue;
      }
      const FieldInfo* f = info->FindField(it.key());
      if (!f) c.Fail("unknown field '" + it.key() + "'");
      c.Push("." + it.key());
      f->load(*comp, it.value(), c);
      c.Pop();
    }
    c.Pop();
  }

  // An absent key leaves `out` untouched, so callers pass in the current value as the default.
  template <class T>
  static void Read(const Json& j, const char* key, T& out, LoadContext& c) {
    auto it = j.find(key);
    if (it == j.end()) return;
    c.Push(std::string(".") + key);
    FieldTraits<T>::Load(out, *it, c);
    c.Pop();
  }

  // The last step for a live object: fixups, parent and position must be done before it, since
  // objects may wake from here on.
  static void Release(GameObject* root) {
    root->_suspended = false;
    root->RefreshActive();
  }
  // Lifts the suspension without RefreshActive, so a template is not set going the way Release
  // does it. CloneTree does not carry the mark over, so copies are ordinary objects.
  static void MarkTemplate(GameObject* g) {
    g->_isTemplate = true;
    g->_suspended = false;
    for (Transform* t : g->transform()->children()) MarkTemplate(t->gameObject());
  }
  // First pass of a copy: makes the objects and components and records which copy belongs to which
  // original. Component fields wait for CopyFields, since one may refer to something later in the
  // tree.
  static GameObject* CloneTree(const GameObject* src, CopyContext& ctx) {
    GameObject* g = GameObject::CreateSuspended(src->name);
    g->tag = src->tag;
    g->layer = src->layer;
    g->_activeSelf = src->_activeSelf;
    Transform* t = g->transform();
    const Transform* st = src->transform();
    t->SetLocalPosition(st->localPosition());
    t->SetLocalRotation(st->localRotation());
    t->SetLocalScale(st->localScale());
    ctx.Map(src, g);
    ctx.Map(st, t);
    // Starts at 1 because the new object already has its transform, copied and mapped above.
    for (size_t i = 1; i < src->components().size(); ++i) {
      const Component* sc = src->components()[i].get();
      // A component on its way out gets no copy and no entry in the map.
      if (sc->_destroying) continue;
      Component* dc = g->AddComponent(*sc->typeInfo());
      ctx.Map(sc, dc);
    }
    for (Transform* child : st->children()) {
      GameObject* k = CloneTree(child->gameObject(), ctx);
      k->transform()->SetParent(t, false);
      k->_suspended = false;
    }
    return g;
  }
  // A suspended copy: nothing in it wakes until it is released.
  static GameObject* Clone(const GameObject* original) {
    CopyContext ctx;
    GameObject* copy = CloneTree(original, ctx);
    CopyFields(original, ctx);
    return copy;
  }
  static void CopyFields(const GameObject* src, CopyContext& ctx) {
    for (auto& sc : src->components()) {
      auto* dc = static_cast<Component*>(ctx.Remap(sc.get()));
      // Remap hands back its argument when there is no copy, as for a component skipped in
      // CloneTree. Without this test such a component would be copied onto itself.
      if (dc == sc.get()) continue;
      dc->_enabled = sc->_enabled;
      for (auto& f : sc->typeInfo()->fields) f.copy(*sc, *dc, ctx);
    }
    for (Transform* child : src->transform()->children()) CopyFields(child->gameObject(), ctx);
  }
};

// A null original gives null. The parent is set first, so that position and rotation are applied
// under it; when they are null the copy keeps the original's local values. Release comes last, so
// nothing wakes at a passing place.
GameObject* Instantiate(const GameObject* original, const Vec3* position, const Quat* rotation, Transform* parent) {
  if (!original) return nullptr;
  GameObject* copy = Loader::Clone(original);
  if (parent) copy->transform()->SetParent(parent, false);
  if (position) copy->transform()->SetPosition(*position);
  if (rotation) copy->transform()->SetRotation(*rotation);
  Loader::Release(copy);
  return copy;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return Instantiate(original, nullptr, nullptr, parent);
}

GameObject* Instantiate(const GameObject* original, const Vec3& position, const Quat& rotation, Transform* parent) {
  return Instantiate(original, &position, &rotation, parent);
}

// The parser's message carries the line and column.
static Json ParseContent(const std::string& text, const std::string& fileName) {
  // Parser errors become ContentError, the one type the loaders catch.
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    throw ContentError(fileName + ": not valid JSON: " + e.what());
  }
}

// --- templates -----------------------------------------------------------------------------------------

namespace Templates {
static std::map<std::string, Ref<GameObject>>& Cache() {
  static std::map<std::string, Ref<GameObject>> cache;
  return cache;
}

// The caller owns the returned tree: Load keeps it, CheckContent destroys it. The root is set
// before the fixups run because their paths start from it.
GameObject* Parse(const std::string& text, const std::string& fileName) {
  const Json j = ParseContent(text, fileName);
  LoadContext c(fileName, nullptr);
  GameObject* root = nullptr;
  try {
    root = Loader::Build(j, nullptr, c);
    c.SetRoot(root);
    c.RunFixups();
  } catch (...) {
    // Reached with a root when a fixup fails. If Build threw, it has already destroyed its own
    // object and root is still null.
    if (root) DestroyImmediate(root);
    throw;
  }
  Loader::MarkTemplate(root);
  return root;
}

// Templates found missing or broken: said once, not again at every object that wants one.
static std::set<std::string>& Broken() {
  static std::set<std::string> broken;
  return broken;
}

// Tries the cache, then the list of broken templates, then the file. Nested templates come back
// here through Build, so one call may load several files.
GameObject* Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end() && it->second) return it->second.get();
  // A broken template stays refused until ClearCache, even if its file changes meanwhile.
  if (Broken().count(resourcePath)) return nullptr;
  const auto file = Resources::Find(resourcePath);
  if (file.empty()) {
    Log::Error("template '{}' not found under {}", resourcePath, Paths::ResourcesDir().string());
    Broken().insert(resourcePath);
    return nullptr;
  }
  const auto text = ReadFileText(file);
  // Declared outside the try block, so this template is still on the list when the handlers look
  // at it.
  const ReadingTemplate reading(resourcePath);
  try {
    // A file that cannot be read counts as empty text, which is not valid JSON, and so ends up
    // reported and marked broken.
    GameObject* root = Parse(text.value_or(""), file.lexically_relative(Paths::ContentDir()).string());
    cache[resourcePath] = root;
    // Must stand before the ContentError handler, which would also catch this derived type.
    return root;
  } catch (const TemplateCycle& e) {
    Broken().insert(resourcePath);
    const auto& loading = TemplatesLoading();
    // Say A holds B and B holds A. Reading A, then B, meets A again, so start is A. B's Load marks
    // B broken and throws on; A's Load finds its own path, logs one error and returns null.
    if (e.start != resourcePath && std::find(loading.begin(), loading.end(), e.start) != loading.end()) throw;
    Log::Error("{}", e.what());
    return nullptr;
  } catch (const ContentError& e) {
    Log::Error("{}", e.what());
    Broken().insert(resourcePath);
    return nullptr;
  }
}

void ClearCache() {
  Cache().clear();
  Broken().clear();
}

// A path that is not cached is ignored, and one marked broken stays marked.
void Release(const std::string& resourcePath) {
  auto it = Cache().find(resourcePath);
  if (it == Cache().end()) return;
  if (GameObject* root = it->second.get()) DestroyImmediate(root);
  Cache().erase(it);
}
}  // namespace Templates

// Null for an empty path as well as for a missing or broken template. The first call for a path
// may read files.
GameObject* PrefabRef::Get() const { return path.empty() ? nullptr : Templates::Load(path); }

// --- scenes ----------------------------------------------------------------------------------------------

static std::string& SceneName() {
  static std::string name;
  return name;
}
// A reference to the live string, which changes with the next scene; copy it to keep the name.
const std::string& ActiveSceneName() { return SceneName(); }

// The scene file's "objects" list, after checking its keys; `name` gets the scene's name.
static const Json& SceneObjects(const Json& j, LoadContext& c, const std::string& fileName, std::string& name) {
  // Returns a reference into j, so j must outlive the list. Without a "name" key the file's stem
  // serves: "Scenes/Boot.json" gives "Boot".
  if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) c.Fail("a scene needs an \"objects\" list");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "name" && it.key() != "objects") c.Fail("unknown key '" + it.key() + "'");
  name = j.value("name", std::filesystem::path(fileName).stem().string());
  return j["objects"];
}

// Returns the roots still suspended; the caller releases or destroys them. Roots are added to the
// context before the fixups run, so references may cross from one root to another.
static std::vector<GameObject*> BuildScene(const std::string& text, const std::string& fileName, std::string& name) {
  const Json j = ParseContent(text, fileName);
  LoadContext c(fileName, nullptr);
  std::vector<GameObject*> roots;
  try {
    for (auto& o : SceneObjects(j, c, fileName, name)) {
      roots.push_back(Loader::Build(o, nullptr, c));
      c.AddRoot(roots.back());
    }
    c.RunFixups();
  } catch (...) {
    for (GameObject* r : roots) DestroyImmediate(r);
    throw;
  }
  return roots;
}

static void AbandonSceneLoad();

bool LoadScene(const std::string& scenePath) {
  AbandonSceneLoad();  // its half-built objects go with it, not under its feet
  World::Get().DestroyAllScene(true);
  const auto file = Paths::ContentDir() / scenePath;
  const auto text = ReadFileText(file);
  if (!text) {
    Log::Error("scene '{}' not found under {}", scenePath, Paths::ContentDir().string());
    return false;
  }
  try {
    std::string name;
    auto roots = BuildScene(*text, scenePath, name);
    // Set before the release, so components that wake in the new scene already see its name.
    SceneName() = name;
    // Everything in the file is created before anything starts.
    for (GameObject* r : roots) Loader::Release(r);
    return true;
  } catch (const ContentError& e) {
    Log::Error("{}", e.what());
    return false;
  }
}

// Builds a scene over several frames: the old scene goes and the file is read on the first
// frame, one top-level object is built per frame after that (suspended, so nothing starts), and
// once all stand the whole scene is started on the next frame. Progress is 0.9 when every
// object is built and 1 once the scene runs.
class SceneLoadSystem : public System {
 public:
  void Start(const std::string& path, const std::shared_ptr<SceneLoadOperation>& op) {
    // Ends an earlier load first, calling its callback with false, before the fields below are
    // overwritten.
    Abandon();
    _path = path;
    _op = op;
    _stage = Stage::Read;
    Engine::AddSystem(this, 1000);
  }

  // Runs one stage per call. A scene of three objects reads in the first frame, builds in the next
  // three with progress 0.3, 0.6 and 0.9, and starts in the fifth.
  void AfterLateUpdate() override {
    try {
      if (_stage == Stage::Read)
        Read();
      else if (_stage == Stage::Build)
        BuildNext();
      else if (_stage == Stage::Activate)
        Activate();
    } catch (const ContentError& e) {
      Log::Error("{}", e.what());
      Finish(false);
    }
  }

 private:
  enum class Stage { Idle, Read, Build, Activate };

  void Read() {
    World::Get().DestroyAllScene(true);
    const auto text = ReadFileText(Paths::ContentDir() / _path);
    if (!text) {
      Log::Error("scene '{}' not found under {}", _path, Paths::ContentDir().string());
      Finish(false);
      return;
    }
    _json = ParseContent(*text, _path);
    _context = std::make_unique<LoadContext>(_path, nullptr);
    // Points into _json, which must stay unchanged until Finish clears both.
    _objects = &SceneObjects(_json, *_context, _path, _name);
    _stage = Stage::Build;
    // An empty scene has nothing to build, so it moves straight on to Activate for the next frame.
    if (_objects->empty()) BuildNext();
  }

  void BuildNext() {
    const size_t total = _objects->size();
    if (_roots.size() < total) {
      // The number of roots built so far is the index of the next object. If Build throws, the
      // list is unchanged and Finish destroys what it holds.
      _roots.push_back(Loader::Build((*_objects)[_roots.size()], nullptr, *_context));
      _context->AddRoot(_roots.back());
    }
    // An empty list would divide zero by zero.
    _op->_progress = total == 0 ? 0.9f : 0.9f * static_cast<float>(_roots.size()) / static_cast<float>(total);
    if (_roots.size() < total) return;
    _context->RunFixups();
    _stage = Stage::Activate;
  }

  void Activate() {
    SceneName() = _name;
    // Finish destroys whatever _roots still holds, so the list is emptied before the new scene
    // goes live.
    auto roots = std::move(_roots);
    _roots.clear();
    for (GameObject* r : roots) Loader::Release(r);
    Finish(true);
  }

  // The one way out of a load, for success and failure alike. On failure it destroys the roots
  // built so far, and progress stays where it was.
  void Finish(bool ok) {
    Engine::RemoveSystem(this);
    for (GameObject* r : _roots) DestroyImmediate(r);
    _roots.clear();
    _context.reset();
    _objects = nullptr;
    _json = Json();
    _stage = Stage::Idle;
    // The loader is idle and holds no operation before the callback runs, so the callback may
    // start another load. The local pointer keeps the operation alive meanwhile.
    auto op = std::move(_op);
    _op.reset();
    if (!op) return;
    if (ok) op->_progress = 1;
    op->_done = true;
    auto cb = std::move(op->completed);
    if (cb) cb(ok);
  }

  // A new request while one is under way: the earlier one fails and its objects go.
 public:
  void Abandon() {
    if (_stage != Stage::Idle) Finish(false);
  }

  Stage _stage = Stage::Idle;
  std::string _path, _name;
  std::shared_ptr<SceneLoadOperation> _op;
  Json _json;
  const Json* _objects = nullptr;
  std::unique_ptr<LoadContext> _context;
  std::vector<GameObject*> _roots;
};
static SceneLoadSystem& SceneLoader() {
  static SceneLoadSystem s;
  return s;
}

static void AbandonSceneLoad() { SceneLoader().Abandon(); }

// Nothing is read until AfterLateUpdate, which leaves the caller time to set `completed` on the
// result.
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& scenePath) {
  auto op = std::make_shared<SceneLoadOperation>();
  SceneLoader().Start(scenePath, op);
  return op;
}

void LoadSceneAsync(const std::string& scenePath, std::function<void(bool)> done) {
  // The loader holds the operation too, so it outlives this temporary pointer.
  LoadSceneAsync(scenePath)->completed = std::move(done);
}

static std::vector<ContentCheck>& ContentChecks() {
  static std::vector<ContentCheck> checks;
  return checks;
}

void AddContentCheck(ContentCheck check) { ContentChecks().push_back(check); }

// Objects built here are destroyed without being released, so no scene starts. Templates nested in
// a file still go through Templates::Load and stay in its cache.
std::vector<std::string> CheckContent() {
  namespace fs = std::filesystem;
  std::vector<std::string> errors;
  const fs::path root = Paths::ContentDir();
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Sorted so that the messages come in the same order on each run.
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    const std::string rel = f.lexically_relative(root).string();
    const bool isScene = rel.rfind("Scenes/", 0) == 0;
    const bool isTemplate = rel.rfind("Resources/Prefabs/", 0) == 0 || rel.rfind("Resources/Levels/", 0) == 0;
    // Other JSON files are left to the added checks.
    if (!isScene && !isTemplate) continue;
    try {
      const std::string text = ReadFileText(f).value_or("");
      if (isScene) {
        std::string name;
        for (GameObject* r : BuildScene(text, rel, name)) DestroyImmediate(r);
      } else {  // read as the template it is, so that a cycle back to it is one
        // "Resources/Prefabs/Bus.json" becomes "Prefabs/Bus", the form used in "prefab" keys, so
        // Build can recognise it in the list.
        const ReadingTemplate reading(
            fs::path(rel).lexically_relative("Resources").replace_extension().generic_string());
        DestroyImmediate(Templates::Parse(text, rel));
      }
    } catch (const ContentError& e) {
      errors.push_back(e.what());
    }
  }
  for (ContentCheck check : ContentChecks())
    for (std::string& e : check()) errors.push_back(std::move(e));
  return errors;
}

}  // namespace eng
