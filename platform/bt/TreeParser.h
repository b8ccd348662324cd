#pragma once
// Reads one tree file into an asset; every refusal names the file and the place inside it.
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/TreeAsset.h"
#include "platform/core/Reflection.h"

namespace eng {
class LoadContext;
}

namespace eng::bt {

class TreeLoadContext;
struct TaskType;

class TreeParser {
 public:
  // Throws ContentError.
  static std::shared_ptr<TreeAsset> Read(const Json& j, const std::string& file);

 private:
  static void ReadVariables(const Json& j, std::vector<Variable>& out, LoadContext& c);
  static Variable ReadVariable(const std::string& name, const Json& j, LoadContext& c);
  static void ReadValue(Variable& v, const Json& j, LoadContext& c);
  static int ReadNode(const Json& j, std::vector<TreeAsset::Node>& nodes, TreeLoadContext& c);
  static void CheckShape(const TaskType& type, const Json* kids, const Json* kid, LoadContext& c);
  static void ReadChildren(int parent, const Json* kids, const Json* kid, std::vector<TreeAsset::Node>& nodes,
                           TreeLoadContext& c);
};

}  // namespace eng::bt
