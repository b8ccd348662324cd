#pragma once
// Materials: a colour, an optional texture and the swelling flag. Shared materials are named and
// live for the whole run: every renderer that names "BusRed" draws with the same one, so changing
// its colour changes them all at once. A renderer that needs its own gets an instance (a copy
// owned by that renderer, see MeshRenderer::material()).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Draw2D.h"

namespace eng {

class Material {
 public:
  // The shared material of that name, made white and untextured the first time it is asked for.
  static Material* Get(const std::string& name);
  static Material* Find(const std::string& name);
  // Forgets every shared material (renderers still holding one fall back to a white default).
  static void ClearShared();
  // Moves on at each ClearShared, so holders of a shared material know to look it up again.
  static uint32_t sharedGeneration();

  std::string name;
  Color color{1, 1, 1, 1};
  Image texture;  // none: the colour alone
  // Vertex swelling driven by the renderer-wide values "_BusExpendMax", "_BusExpendAnchorPos" and
  // "_BusExpendRatio": points within the reach of the anchor move away from it by up to the ratio.
  bool swell = false;
  // The ground everything stands on (land, lawns): drawn after the other opaque meshes, the higher
  // layer first, so the depth test turns away the pixels they already cover instead of shading
  // the screen twice.
  bool backdrop = false;

  // A texture from the resources ("Textures/checker"); an empty path removes it.
  void SetTexture(const std::string& resourcePath);
  const std::string& texturePath() const { return _texturePath; }
  bool transparent() const { return color.a < 0.999f; }
  uint32_t id() const { return _id; }

  std::unique_ptr<Material> Clone(const std::string& newName) const;
  explicit Material(std::string n);

 private:
  std::string _texturePath;
  uint32_t _id;
};

}  // namespace eng
