#pragma once
// One tree file, read and checked once and kept; every BehaviorTree that names it gets its own copy
// of the tasks and variables. The file (content/Resources/AI/<name>.json):
//
//   {
//     "variables": {
//       "DesireSpeed": {"type": "float", "value": 3},
//       "posInQueue":  {"type": "position"},
//       "objPlayer":   {"type": "object"},
//       "guideId":     {"type": "GUIDE_ID", "value": "PICK_MONEY"}
//     },
//     "root": {"type": "Sequence", "name": "queue up", "children": [
//       {"type": "Wait", "seconds": 0.5},
//       {"type": "Seek", "speed": {"var": "DesireSpeed"}, "targetPosition": {"var": "posInQueue"}}
//     ]}
//   }
//
// Kinds: "float", "int", "bool", "position" (also directions), "object" (no value: set from code or
// from the BehaviorTree's objectVariables), or a registered enum type. A node is {"type", "name"
// (optional), "children" (composites) or "child" (decorators), field: value...}. Anything unknown,
// undeclared or of the wrong kind is refused with the file and the place inside it.
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Task.h"
#include "platform/bt/Variable.h"

namespace eng::bt {

class TreeAsset {
 public:
  struct Node {
    std::unique_ptr<Task> prototype;  // the authored field values
    std::string name;
    std::vector<int> children;  // indices into nodes()
  };

  // The tree at a resource path ("AI/Tourist"), loaded once and kept; null (and an error in the
  // log naming the file and the place) when it is missing or broken.
  static std::shared_ptr<const TreeAsset> Load(const std::string& resourcePath);
  // Reads a tree from JSON text without touching the cache; throws ContentError.
  static std::shared_ptr<const TreeAsset> Parse(const std::string& text, const std::string& fileName);
  static void ClearCache();
  // Loads every tree under Resources/AI; one message per broken file.
  static std::vector<std::string> CheckAll();

  const std::string& file() const { return _file; }
  const std::vector<Variable>& variables() const { return _variables; }
  const std::vector<Node>& nodes() const { return _nodes; }  // root first, in file order

  // Makes one tree's tasks (root first) bound to `variables`, which must hold a copy of
  // variables() and keep its size for the tasks' lifetime. Returns the root.
  Task* Instantiate(BehaviorTree* owner, std::vector<std::unique_ptr<Task>>& tasks,
                    std::vector<Variable>& variables) const;

 private:
  friend class TreeParser;
  std::string _file;
  std::vector<Variable> _variables;
  std::vector<Node> _nodes;
};

}  // namespace eng::bt
