#pragma once
// Object trees from content JSON. An object is
//   {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
//    "components": [{"type": "Core", "enabled" (optional, default true), field: value, ...}], "children": [...],
//    "prefab": "Prefabs/X" (start from a copy of that template)}
// A template file holds one object; a scene file holds {"name", "objects": [...]}.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace eng {

namespace Templates {
// The template at a resource path ("Prefabs/Bus"), loaded once and kept; null (and an error in
// the log naming the file and the place) when it is missing or broken.
GameObject* Load(const std::string& resourcePath);
// Reads a template from JSON text without touching the cache; throws ContentError.
GameObject* Parse(const std::string& text, const std::string& fileName);
void ClearCache();
}  // namespace Templates

// Replaces the scene: every object not kept with DontDestroyOnLoad goes, the file's objects come.
// `scenePath` is relative to the content folder ("Scenes/Boot.json"). False (and an error in the
// log) when the file is missing or broken; the old scene is gone either way.
bool LoadScene(const std::string& scenePath);
// Loads the scene at the end of the next frame and then calls `done`.
void LoadSceneAsync(const std::string& scenePath, std::function<void(bool)> done);
const std::string& ActiveSceneName();

// Loads every scene and template under the content folder, then runs the checks other content
// kinds added (behaviour trees, ...); one message per broken file.
std::vector<std::string> CheckContent();
using ContentCheck = std::vector<std::string> (*)();
void AddContentCheck(ContentCheck check);

}  // namespace eng
