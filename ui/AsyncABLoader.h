#pragma once
// Reads bundle files from the resource folder, one read per path at a time: a request for a
// path already being read only adds its callback.
#include <functional>
#include <map>
#include <string>
#include <vector>

class AsyncABLoader {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  using OnLoaded = std::function<void(const std::string& path, bool found)>;
  // `foceSync` reads now; otherwise the answer comes in a later frame.
  static void Load(const std::string& path, OnLoaded onLoaded, bool foceSync);
  static bool IsLoading(const std::string& path) { return _loading.count(path) > 0; }

 private:
  static void Finish(const std::string& path, bool found);
  static inline std::map<std::string, std::vector<OnLoaded>> _loading;
};
