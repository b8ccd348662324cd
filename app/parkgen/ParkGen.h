#pragma once
// Writes the park's content: the templates "Prefabs/Park/ParkGrounds" and "Prefabs/Park/ParkWild"
// that the game scene places, the rides' animator controllers and the layout of scene paths
// (docs/park_layout.json).
//
// The generator owns the park's shapes: names, transforms, meshes, colliders, walkable ground and
// obstacles, animators. Other components that engineers add by hand to these templates (rides,
// gates, slots, ...) and objects holding such components that they add below generated ones are
// kept when the files are written again, so the generator and hand wiring share the same files.
#include <string>
#include <vector>

#include "app/parkgen/ParkNode.h"

namespace parkgen {

struct ContentFile {
  std::string path;  // relative to the content resources: "Prefabs/Park/ParkWild.json"
  Json json;
};

// The files as generated, before anything hand-made is merged in.
std::vector<ContentFile> GeneratedFiles();
// `fresh` with the hand-made parts of `old` (the same file as it stands) carried over.
Json KeepHandWiring(Json fresh, const Json& old);
// What a file's text is: JSON with one-space indents and a closing newline.
std::string FileText(const Json& j);

}  // namespace parkgen
