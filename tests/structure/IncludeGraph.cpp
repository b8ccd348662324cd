/*
 * Reads the source tree once, in the constructor, and keeps each quoted include that crosses from
 * one folder to another; both queries only read that list. Upward compares top folders alone,
 * while Circles works on whole folders, so two subfolders of one layer can still form a circle.
 * Edges hold file paths, so a finding can name the file to change.
 */
#include "IncludeGraph.h"

#include <algorithm>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// A facility's detail/ folder is part of it.
std::string FolderOf(const std::string& path) {
  fs::path folder = fs::path(path).parent_path();
  if (folder.filename() == "detail") folder = folder.parent_path();
  return folder.generic_string();
}

// A path with no slash comes back whole, since substr takes npos as the rest of the string.
std::string TopOf(const std::string& path) { return path.substr(0, path.find('/')); }

// The quoted path of an `#include "dir/file"` line that names a folder, or empty.
std::string IncludedPath(const std::string& line) {
  size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return "";
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
  const size_t open = line.find('"', at + 7);
  // An angle-bracket include has no opening quote; close then copies npos from open, so the one
  // test below covers either quote missing.
  const size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos) return "";
  const std::string path = line.substr(open + 1, close - open - 1);
  return path.find('/') == std::string::npos ? "" : path;
}

}  // namespace

IncludeGraph::IncludeGraph(const fs::path& root, const std::vector<std::string>& tops) {
  for (const std::string& top : tops) {
    if (!fs::is_directory(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      // Relative to root and with forward slashes, the file has the same form as the include text,
      // so FolderOf can compare the two.
      const std::string file = entry.path().lexically_relative(root).generic_string();
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        const std::string header = IncludedPath(line);
        if (header.empty()) continue;
        // Headers are looked up from root, not from the including file, so a quoted include of an
        // outside library adds no edge.
        if (FolderOf(header) != FolderOf(file) && fs::exists(root / header)) _edges.push_back({file, header});
      }
    }
  }
}

std::vector<IncludeEdge> IncludeGraph::Upward(const std::vector<std::string>& layers) const {
  auto rank = [&](const std::string& path) {
    for (size_t i = 0; i < layers.size(); ++i)
      if (TopOf(path) == layers[i]) return static_cast<int>(i);
    return -1;
  };
  std::vector<IncludeEdge> up;
  for (const IncludeEdge& e : _edges) {
    // An unlisted folder ranks -1: as the source it is skipped, and as the target it can't exceed
    // a listed one.
    const int from = rank(e.file), to = rank(e.header);
    if (from >= 0 && to > from) up.push_back(e);
  }
  return up;
}

std::vector<std::string> IncludeGraph::Circles(const std::set<std::string>& allowed) const {
  // An allowed entry removes one include, not the folder pair: another include between the same
  // two folders keeps the link.
  std::map<std::string, std::set<std::string>> next;
  for (const IncludeEdge& e : _edges)
    if (!allowed.count(e.Text())) next[FolderOf(e.file)].insert(FolderOf(e.header));
  // Depth-first search; a folder met again while still on the path closes a circle.
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path, circles;
  auto visit = [&](auto& self, const std::string& at) -> void {
    state[at] = 1;
    path.push_back(at);
    // next[at] adds an empty set for a folder that includes nothing. The loops under way survive
    // this because inserting into a std::map leaves its iterators and references valid.
    for (const std::string& to : next[at]) {
      if (state[to] == 1) {
        std::string circle;
        // The circle is the path from the first meeting with the folder onwards: with bus, core on
        // the path and core including bus, it reads "bus -> core -> bus".
        for (auto it = std::find(path.begin(), path.end(), to); it != path.end(); ++it) circle += *it + " -> ";
        circles.push_back(circle + to);
      } else if (state[to] == 0) {
        self(self, to);
      }
    }
    path.pop_back();
    // A finished folder is not entered again, so circles sharing links may not all be listed, but
    // an empty result does mean there is none.
    state[at] = 2;
  };
  for (const auto& [folder, _] : next)
    if (state[folder] == 0) visit(visit, folder);
  return circles;
}
