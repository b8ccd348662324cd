#include "platform/bt/TreeAsset.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/bt/TaskRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace eng::bt {

// Reads one tree file into an asset; every refusal names the file and the place.
class TreeParser {
 public:
  static std::shared_ptr<TreeAsset> Read(const Json& j, const std::string& file) {
    auto asset = std::make_shared<TreeAsset>();
    asset->_file = file;
    LoadContext top(file, nullptr);
    if (!j.is_object()) top.Fail("a tree file holds an object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "variables" && it.key() != "root") top.Fail("unknown key '" + it.key() + "'");
    if (auto vars = j.find("variables"); vars != j.end()) ReadVariables(*vars, asset->_variables, top);
    auto root = j.find("root");
    if (root == j.end()) top.Fail("a tree needs a \"root\"");
    TreeLoadContext c(file, asset->_variables);
    c.Push("root");
    ReadNode(*root, asset->_nodes, c);
    c.Pop();
    return asset;
  }

 private:
  static void ReadVariables(const Json& j, std::vector<Variable>& out, LoadContext& c) {
    if (!j.is_object()) c.Fail("\"variables\" maps names to {\"type\", \"value\"}");
    for (auto it = j.begin(); it != j.end(); ++it) {
      c.Push("variables." + it.key());
      out.push_back(ReadVariable(it.key(), it.value(), c));
      c.Pop();
    }
  }

  static Variable ReadVariable(const std::string& name, const Json& j, LoadContext& c) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) c.Fail("a variable needs a \"type\"");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "type" && it.key() != "value") c.Fail("unknown key '" + it.key() + "'");
    Variable v;
    v.name = name;
    const std::string type = j["type"].get<std::string>();
    static const std::pair<const char*, VarKind> kKinds[] = {{"float", VarKind::Float}, {"int", VarKind::Int},
                                                             {"bool", VarKind::Bool}, {"position", VarKind::Position},
                                                             {"object", VarKind::Object}};
    auto kind = std::find_if(std::begin(kKinds), std::end(kKinds), [&](auto& k) { return type == k.first; });
    if (kind != std::end(kKinds)) {
      v.kind = kind->second;
    } else if (const EnumType* e = enums::Find(type)) {
      v.kind = VarKind::Enum;
      v.enumType = e;
    } else {
      c.Fail("unknown variable type '" + type + "'");
    }
    if (auto value = j.find("value"); value != j.end()) {
      c.Push(".value");
      ReadValue(v, *value, c);
      c.Pop();
    }
    return v;
  }

  static void ReadValue(Variable& v, const Json& j, LoadContext& c) {
    switch (v.kind) {
      case VarKind::Float: LoadConstant(v.value.f, j, c); break;
      case VarKind::Int: LoadConstant(v.value.i, j, c); break;
      case VarKind::Bool: LoadConstant(v.value.b, j, c); break;
      case VarKind::Position: LoadConstant(v.value.v, j, c); break;
      case VarKind::Enum: LoadEnumConstant(v.value.i, v.enumType, j, c); break;
      case VarKind::Object:
        if (!j.is_null()) c.Fail("an object variable has no value in the file: it is set from code or the scene");
        break;
    }
  }

  // Returns the node's index; children follow their parent (root first, depth first).
  static int ReadNode(const Json& j, std::vector<TreeAsset::Node>& nodes, TreeLoadContext& c) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) c.Fail("a node needs a \"type\"");
    const std::string typeName = j["type"].get<std::string>();
    const TaskType* type = tasks::Find(typeName);
    if (!type) c.Fail("unknown task type '" + typeName + "'");
    const int index = static_cast<int>(nodes.size());
    nodes.push_back({type->make(), typeName, {}});
    Task& task = *nodes.back().prototype;
    task._type = type;

    c.Push(" " + typeName);
    const Json* kids = nullptr;
    const Json* kid = nullptr;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string& key = it.key();
      if (key == "type") continue;
      if (key == "name") {
        if (!it->is_string()) c.Fail("\"name\" must be a text");
        nodes[static_cast<size_t>(index)].name = it->get<std::string>();
      } else if (key == "children" && type->shape == TaskShape::Composite) {
        kids = &*it;
      } else if (key == "child" && type->shape == TaskShape::Decorator) {
        kid = &*it;
      } else if (key == "children" || key == "child") {
        c.Fail(typeName + (type->shape == TaskShape::Leaf ? " takes no children" : " takes \"" +
                           std::string(type->shape == TaskShape::Composite ? "children" : "child") + "\""));
      } else {
        const TaskField* field = type->FindField(key);
        if (!field) c.Fail("unknown field '" + key + "'");
        c.Push("." + key);
        field->load(task, *it, c);
        c.Pop();
      }
    }
    if (type->check) type->check(task, c);
    CheckShape(*type, kids, kid, c);
    c.Pop();
    ReadChildren(index, kids, kid, nodes, c);
    return index;
  }

  static void CheckShape(const TaskType& type, const Json* kids, const Json* kid, LoadContext& c) {
    if (type.shape == TaskShape::Composite && (!kids || !kids->is_array() || kids->empty()))
      c.Fail(type.name + " needs a list of \"children\"");
    if (type.shape == TaskShape::Decorator && !kid && !type.childOptional) c.Fail(type.name + " needs a \"child\"");
  }

  static void ReadChildren(int parent, const Json* kids, const Json* kid, std::vector<TreeAsset::Node>& nodes,
                           TreeLoadContext& c) {
    if (kid) {
      c.Push(".child");
      const int child = ReadNode(*kid, nodes, c);
      nodes[static_cast<size_t>(parent)].children.push_back(child);
      c.Pop();
    }
    if (!kids) return;
    for (size_t i = 0; i < kids->size(); ++i) {
      std::string at = ".children[";  // built in steps: g++ 12 -O3 warns falsely (-Wrestrict) on a + chain
      at += std::to_string(i);
      at += ']';
      c.Push(at);
      const int child = ReadNode((*kids)[i], nodes, c);
      nodes[static_cast<size_t>(parent)].children.push_back(child);
      c.Pop();
    }
  }
};

Task* TreeAsset::Instantiate(BehaviorTree* owner, std::vector<std::unique_ptr<Task>>& tasks,
                             std::vector<Variable>& variables) const {
  tasks.clear();
  tasks.reserve(_nodes.size());
  for (const Node& n : _nodes) {
    const TaskType* type = n.prototype->_type;
    std::unique_ptr<Task> t = type->make();
    for (const TaskField& f : type->fields) {
      f.copy(*n.prototype, *t);
      if (f.attach) f.attach(*t, variables);
    }
    t->_tree = owner;
    t->_type = type;
    t->_name = &n.name;
    tasks.push_back(std::move(t));
  }
  for (size_t i = 0; i < _nodes.size(); ++i) {
    const Node& n = _nodes[i];
    if (n.children.empty()) continue;
    if (n.prototype->_type->shape == TaskShape::Composite) {
      auto& list = static_cast<Composite&>(*tasks[i])._children;
      for (int c : n.children) list.push_back(tasks[static_cast<size_t>(c)].get());
    } else {
      static_cast<Decorator&>(*tasks[i])._child = tasks[static_cast<size_t>(n.children[0])].get();
    }
  }
  return tasks.empty() ? nullptr : tasks[0].get();
}

static Json ParseJson(const std::string& text, const std::string& fileName) {
  try {
    return Json::parse(text);
  } catch (const std::exception& e) {
    throw ContentError(fileName + ": not valid JSON: " + e.what());
  }
}

std::shared_ptr<const TreeAsset> TreeAsset::Parse(const std::string& text, const std::string& fileName) {
  return TreeParser::Read(ParseJson(text, fileName), fileName);
}

static std::map<std::string, std::shared_ptr<const TreeAsset>>& Cache() {
  static std::map<std::string, std::shared_ptr<const TreeAsset>> cache;
  return cache;
}

std::shared_ptr<const TreeAsset> TreeAsset::Load(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  const auto file = Resources::Find(resourcePath);
  if (file.empty()) {
    Log::Error("behaviour tree '{}' not found under {}", resourcePath, Paths::ResourcesDir().string());
    return nullptr;
  }
  try {
    auto asset = Parse(ReadFileText(file).value_or(""), file.lexically_relative(Paths::ContentDir()).string());
    cache[resourcePath] = asset;
    return asset;
  } catch (const ContentError& e) {
    Log::Error("{}", e.what());
    return nullptr;
  }
}

void TreeAsset::ClearCache() { Cache().clear(); }

std::vector<std::string> TreeAsset::CheckAll() {
  namespace fs = std::filesystem;
  std::vector<std::string> errors;
  const fs::path dir = Paths::ResourcesDir() / "AI";
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return errors;
  std::vector<fs::path> files;
  for (auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    try {
      Parse(ReadFileText(f).value_or(""), f.lexically_relative(Paths::ContentDir()).string());
    } catch (const ContentError& e) {
      errors.push_back(e.what());
    }
  }
  return errors;
}

static const bool kTreesChecked = [] {
  AddContentCheck(&TreeAsset::CheckAll);
  return true;
}();

}  // namespace eng::bt
