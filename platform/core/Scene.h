#pragma once
// Object trees from content JSON. An object is
//   {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//    "components": [{"type": "Core", "enabled" (optional, default true), field: value, ...}], "children": [...],
//    "prefab": "Prefabs/X" (start from a copy of that template)}
// A template file holds one object; a scene file holds {"name", "objects": [...]}.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace eng {

namespace Templates {
// The template at a resource path ("Prefabs/Bus"), loaded once and kept; null (and, once, an
// error in the log naming the file and the place) when it is missing or broken. An object inside
// a file that is made from a broken template is left out, with an error naming where it stood,
// and references to it stay empty; a file whose top object is one, or whose templates form a
// cycle, is refused.
GameObject* Load(const std::string& resourcePath);
// Reads a template from JSON text without touching the cache; throws ContentError.
GameObject* Parse(const std::string& text, const std::string& fileName);
void ClearCache();
// Destroys one kept template, for one only a part of the game uses (a level), once it is done
// with it; copies made from it stay. A later Load reads the file again.
void Release(const std::string& resourcePath);
}  // namespace Templates

// Replaces the scene: every object not kept with DontDestroyOnLoad goes, the file's objects come.
// `scenePath` is relative to the content folder ("Scenes/Boot.json"). False (and an error in the
// log) when the file is missing or broken; the old scene is gone either way.
bool LoadScene(const std::string& scenePath);
// A scene loading over several frames. `progress` grows to 0.9 while the scene's objects are
// built and is 1 once the scene runs; `completed` is called once, with false when the file is
// missing or broken (or a newer load replaced this one).
class SceneLoadOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  std::function<void(bool)> completed;

 private:
  friend class SceneLoadSystem;
  float _progress = 0;
  bool _done = false;
};

// Starts replacing the scene: the old scene goes at the end of this frame, the new one's objects
// are built one per frame and the scene starts on the frame after the last.
std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& scenePath);
void LoadSceneAsync(const std::string& scenePath, std::function<void(bool)> done);
const std::string& ActiveSceneName();

// Loads every scene and template under the content folder, then runs the checks other content
// kinds added (behaviour trees, ...); one message per broken file.
std::vector<std::string> CheckContent();
using ContentCheck = std::vector<std::string> (*)();
void AddContentCheck(ContentCheck check);

}  // namespace eng
