#pragma once
// The folders of a source tree and the includes between them, read from the `#include "dir/..."`
// lines of every .h and .cpp under the given top folders. A folder is the directory a file sits
// in ("bus", "platform/render", "app/bot"; a detail/ folder counts as its parent).
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

struct IncludeEdge {
  std::string file;    // "park/Tourist.cpp"
  std::string header;  // "ui/WindowManager.h"
  std::string Text() const { return file + " -> " + header; }
};

class IncludeGraph {
 public:
  IncludeGraph(const std::filesystem::path& root, const std::vector<std::string>& tops);

  // Includes from a folder of a lower layer into a higher one. `layers` lists top folders bottom
  // up ("platform", "core", ...); folders not named are not checked.
  std::vector<IncludeEdge> Upward(const std::vector<std::string>& layers) const;
  // Circles between folders, each as "a -> b -> a", leaving out the includes in `allowed`.
  std::vector<std::string> Circles(const std::set<std::string>& allowed) const;

 private:
  std::vector<IncludeEdge> _edges;  // between different folders only
};
