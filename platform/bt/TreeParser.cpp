/*
 * Turns a tree file's JSON into an asset: the variables first, then the nodes, depth first from
 * the root. ReadNode makes a prototype task, loads its fields, checks it, and recurses through
 * ReadChildren, so the nodes end up in one flat list linked by indices. The load context carries
 * the place along, and each Push needs its Pop for messages to name the right spot. The code after
 * a Fail relies on it not returning, since it goes on to use what was just checked.
 */
#include "platform/bt/TreeParser.h"

#include <algorithm>

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

std::shared_ptr<TreeAsset> TreeParser::Read(const Json& j, const std::string& file) {
  auto asset = std::make_shared<TreeAsset>();
  asset->_file = file;
  LoadContext top(file, nullptr);
  if (!j.is_object()) top.Fail("a tree file holds an object");
  // Unknown keys are refused, so a misspelt "variables" is reported and not silently skipped.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "variables" && it.key() != "root") top.Fail("unknown key '" + it.key() + "'");
  // Variables come before the root because a field's binding is resolved to a variable's index
  // while its node is read.
  if (auto vars = j.find("variables"); vars != j.end()) ReadVariables(*vars, asset->_variables, top);
  auto root = j.find("root");
  if (root == j.end()) top.Fail("a tree needs a \"root\"");
  // The context refers to the asset's own list, so no variable may be added or moved from here on.
  TreeLoadContext c(file, asset->_variables);
  c.Push("root");
  ReadNode(*root, asset->_nodes, c);
  c.Pop();
  return asset;
}

void TreeParser::ReadVariables(const Json& j, std::vector<Variable>& out, LoadContext& c) {
  if (!j.is_object()) c.Fail("\"variables\" maps names to {\"type\", \"value\"}");
  for (auto it = j.begin(); it != j.end(); ++it) {
    c.Push("variables." + it.key());
    out.push_back(ReadVariable(it.key(), it.value(), c));
    c.Pop();
  }
}

// Without a "value" the variable keeps Value's defaults: 0, false, a zero vector or no object; an
// enum variable holds 0.
Variable TreeParser::ReadVariable(const std::string& name, const Json& j, LoadContext& c) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) c.Fail("a variable needs a \"type\"");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "value") c.Fail("unknown key '" + it.key() + "'");
  Variable v;
  v.name = name;
  const std::string type = j["type"].get<std::string>();
  static const std::pair<const char*, VarKind> kKinds[] = {{"float", VarKind::Float},
                                                           {"int", VarKind::Int},
                                                           {"bool", VarKind::Bool},
                                                           {"position", VarKind::Position},
                                                           {"object", VarKind::Object}};
  // The built-in names are tried first, so an enum registered as "float" would not be found here.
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

// The kind picks the member to fill, the same one VarTraits reads for that kind. Enums go through
// LoadEnumConstant directly, since their type is known only at run time.
void TreeParser::ReadValue(Variable& v, const Json& j, LoadContext& c) {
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
int TreeParser::ReadNode(const Json& j, std::vector<TreeAsset::Node>& nodes, TreeLoadContext& c) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) c.Fail("a node needs a \"type\"");
  const std::string typeName = j["type"].get<std::string>();
  const TaskType* type = tasks::Find(typeName);
  if (!type) c.Fail("unknown task type '" + typeName + "'");
  // Keeps the index, not a reference to the node: reading children grows `nodes`, which may move
  // its elements. The reference to the task below stays good, because the task itself is on the
  // heap.
  const int index = static_cast<int>(nodes.size());
  nodes.push_back({type->make(), typeName, {}});
  Task& task = *nodes.back().prototype;
  task._type = type;

  c.Push(" " + typeName);
  // Children are only noted here and read after the loop, so this node's fields and checks are
  // done first, whatever the order of keys.
  const Json* kids = nullptr;
  const Json* kid = nullptr;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "type") continue;
    if (key == "name") {
      if (!it->is_string()) c.Fail("\"name\" must be a text");
      // Replaces the type name, which the node was given as its default.
      nodes[static_cast<size_t>(index)].name = it->get<std::string>();
    } else if (key == "children" && type->shape == TaskShape::Composite) {
      kids = &*it;
    } else if (key == "child" && type->shape == TaskShape::Decorator) {
      // These two keys are taken before the field lookup, so a task field called "child" or
      // "children" could not be set from a file.
      kid = &*it;
    } else if (key == "children" || key == "child") {
      c.Fail(typeName +
             (type->shape == TaskShape::Leaf
                  ? " takes no children"
                  : " takes \"" + std::string(type->shape == TaskShape::Composite ? "children" : "child") + "\""));
    } else {
      // Fields the file leaves out keep the values the task was constructed with.
      const TaskField* field = type->FindField(key);
      if (!field) c.Fail("unknown field '" + key + "'");
      c.Push("." + key);
      field->load(task, *it, c);
      c.Pop();
    }
  }
  if (type->check) type->check(task, c);
  CheckShape(*type, kids, kid, c);
  // The type name leaves the place before the children are read. For a field of a second child the
  // pieces are "root", ".children[1]", " Seek", ".speed".
  c.Pop();
  ReadChildren(index, kids, kid, nodes, c);
  return index;
}

// A "child" of null still counts as given here; ReadNode then refuses it, even where the child is
// optional.
void TreeParser::CheckShape(const TaskType& type, const Json* kids, const Json* kid, LoadContext& c) {
  if (type.shape == TaskShape::Composite && (!kids || !kids->is_array() || kids->empty()))
    c.Fail(type.name + " needs a list of \"children\"");
  if (type.shape == TaskShape::Decorator && !kid && !type.childOptional) c.Fail(type.name + " needs a \"child\"");
}

// Stores the children's indices in file order. If a root has two children and the first has one of
// its own, the nodes are root 0, first child 1, grandchild 2, second child 3, and the root's list
// is {1, 3}.
void TreeParser::ReadChildren(int parent, const Json* kids, const Json* kid, std::vector<TreeAsset::Node>& nodes,
                              TreeLoadContext& c) {
  if (kid) {
    c.Push(".child");
    const int child = ReadNode(*kid, nodes, c);
    // The parent is looked up again after ReadNode returns, because the list may have been
    // reallocated meanwhile.
    nodes[static_cast<size_t>(parent)].children.push_back(child);
    c.Pop();
  }
  // At most one of `kid` and `kids` is set, as the shape decides which key is accepted; a leaf has
  // neither.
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

}  // namespace eng::bt
