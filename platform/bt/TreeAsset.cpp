/*
 * Loads tree files into shared, read-only assets and makes running trees from them. Load finds the
 * file, has TreeParser read and check it, and caches the result by resource path; Instantiate then
 * builds a separate set of tasks from the asset's prototypes. CheckAll parses the files afresh, so
 * it neither uses nor fills the cache.
 */
#include "platform/bt/TreeAsset.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "platform/bt/TaskRegistry.h"
#include "platform/bt/TreeParser.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace eng::bt {

// The new tasks point into this asset for their names and into `variables` for their shared
// fields, so both must outlive them.
Task* TreeAsset::Instantiate(BehaviorTree* owner, std::vector<std::unique_ptr<Task>>& tasks,
                             std::vector<Variable>& variables) const {
  tasks.clear();
  tasks.reserve(_nodes.size());
  for (const Node& n : _nodes) {
    const TaskType* type = n.prototype->_type;
    std::unique_ptr<Task> t = type->make();
    for (const TaskField& f : type->fields) {
      f.copy(*n.prototype, *t);
      // Attaching follows the copy because the copy overwrites the whole field with the
      // prototype's, which was never attached to a tree.
      if (f.attach) f.attach(*t, variables);
    }
    t->_tree = owner;
    t->_type = type;
    t->_name = &n.name;
    tasks.push_back(std::move(t));
  }
  // Links need a second pass: a parent stands before its children in _nodes, so their tasks do not
  // exist yet when it is made. Task i comes from node i, which lets the child indices serve for
  // both lists.
  for (size_t i = 0; i < _nodes.size(); ++i) {
    const Node& n = _nodes[i];
    if (n.children.empty()) continue;
    if (n.prototype->_type->shape == TaskShape::Composite) {
      auto& list = static_cast<Composite&>(*tasks[i])._children;
      for (int c : n.children) list.push_back(tasks[static_cast<size_t>(c)].get());
    } else {
      // The parser gives a decorator at most one child, so the first index is the only one.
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
    // A file that cannot be read becomes an empty text, which is not valid JSON and so is reported
    // like a broken file.
    auto asset = Parse(ReadFileText(file).value_or(""), file.lexically_relative(Paths::ContentDir()).string());
    // Only successes are kept; a missing or broken file is tried again on the next Load.
    cache[resourcePath] = asset;
    return asset;
  } catch (const ContentError& e) {
    Log::Error("{}", e.what());
    return nullptr;
  }
}

// Trees that still hold an asset keep it alive through their shared_ptr; the next Load reads the
// file again.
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
  // Directory order is unspecified, so sorting keeps the messages in a stable order.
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
