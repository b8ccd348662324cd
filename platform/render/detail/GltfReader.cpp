// Reading .glb files with tinygltf into the engine's node tree and meshes.
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/render/Draw2D.h"
#include "platform/render/Material.h"
#include "platform/render/Model.h"
#include "platform/render/detail/GltfSpace.h"

namespace eng {
namespace {

using tinygltf::Accessor;

// One element of an accessor as floats (normalised integers scaled to 0..1).
class AccessorView {
 public:
  // Each check that fails leaves the count at 0, so callers test count() instead of an error. An
  // index of -1, used for an attribute the primitive lacks, ends up the same way.
  AccessorView(const tinygltf::Model& m, int index) {
    if (index < 0 || size_t(index) >= m.accessors.size()) return;
    const Accessor& a = m.accessors[size_t(index)];
    if (a.bufferView < 0 || size_t(a.bufferView) >= m.bufferViews.size()) return;
    const tinygltf::BufferView& bv = m.bufferViews[size_t(a.bufferView)];
    if (bv.buffer < 0 || size_t(bv.buffer) >= m.buffers.size()) return;
    const std::vector<unsigned char>& data = m.buffers[size_t(bv.buffer)].data;
    _type = a.componentType;
    _normalized = a.normalized;
    _components = tinygltf::GetNumComponentsInType(uint32_t(a.type));
    const int size = tinygltf::GetComponentSizeInBytes(uint32_t(a.componentType));
    if (_components <= 0 || size <= 0) return;
    // A stride of 0 in the file means tightly packed: three floats then step by 12 bytes.
    _stride = bv.byteStride ? bv.byteStride : size_t(size) * size_t(_components);
    const size_t begin = bv.byteOffset + a.byteOffset;
    // The last element needs only its own bytes, not a whole stride: 3 float triples at a stride
    // of 32 need 32 * 2 + 12 = 76 bytes after begin. The test for a count of 0 keeps count - 1
    // from wrapping round.
    const size_t need = a.count ? begin + _stride * (a.count - 1) + size_t(size) * size_t(_components) : begin;
    if (need > data.size() || need > bv.byteOffset + bv.byteLength) return;
    _base = data.data() + begin;
    _count = a.count;
  }
  size_t count() const { return _count; }
  int components() const { return _components; }
  // Neither i nor c is checked here: i must be below count() and c below components(). Integers
  // that are not marked normalised come back as their plain value.
  float At(size_t i, int c) const {
    const unsigned char* p = _base + i * _stride;
    switch (_type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(p, c);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scaled(Read<uint8_t>(p, c), 255.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scaled(Read<uint16_t>(p, c), 65535.0f);
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(Read<uint32_t>(p, c));
      case TINYGLTF_COMPONENT_TYPE_BYTE: return Scaled(Read<int8_t>(p, c), 127.0f);
      case TINYGLTF_COMPONENT_TYPE_SHORT: return Scaled(Read<int16_t>(p, c), 32767.0f);
      default: return 0;
    }
  }
  // Indices stay integers because a float holds whole numbers exactly only up to 2^24. A type
  // other than the two small ones is read as 32 bits.
  uint32_t Index(size_t i) const {
    const unsigned char* p = _base + i * _stride;
    if (_type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) return Read<uint8_t>(p, 0);
    if (_type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) return Read<uint16_t>(p, 0);
    return Read<uint32_t>(p, 0);
  }

 private:
  template <class T>
  static T Read(const unsigned char* p, int c) {
    // Copied out byte by byte, since the file's offsets and strides need not suit T's alignment.
    T v;
    std::memcpy(&v, p + sizeof(T) * size_t(c), sizeof v);
    return v;
  }
  // The lower bound matters for signed types: -128 / 127 is just under -1 and becomes -1.
  float Scaled(float v, float max) const { return _normalized ? std::max(v / max, -1.0f) : v; }
  const unsigned char* _base = nullptr;
  size_t _count = 0, _stride = 0;
  int _components = 0, _type = 0;
  bool _normalized = false;
};

// Red goes into the lowest byte and alpha into the highest, each clamped and rounded: (1, 0.5, 0,
// 1) gives 0xff0080ff. Writer::AddMesh takes the bytes apart in the same order.
uint32_t Pack(float r, float g, float b, float a) {
  auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return u8(r) | (u8(g) << 8) | (u8(b) << 16) | (u8(a) << 24);
}

// A primitive without a material and a material without a name both end up on "Default", and so
// share it.
std::string MaterialName(const tinygltf::Model& m, int index) {
  if (index < 0 || size_t(index) >= m.materials.size()) return "Default";
  const std::string& n = m.materials[size_t(index)].name;
  return n.empty() ? "Default" : n;
}

// The base colour texture of a material goes onto the shared material of that name, once.
void TakeTexture(const tinygltf::Model& m, int materialIndex, const std::string& model) {
  if (materialIndex < 0 || size_t(materialIndex) >= m.materials.size()) return;
  const int t = m.materials[size_t(materialIndex)].pbrMetallicRoughness.baseColorTexture.index;
  if (t < 0 || size_t(t) >= m.textures.size()) return;
  const int src = m.textures[size_t(t)].source;
  if (src < 0 || size_t(src) >= m.images.size()) return;
  const tinygltf::Image& img = m.images[size_t(src)];
  // Only 8-bit RGBA whose size matches its dimensions goes on, as CreateImage gets a bare pointer.
  // Other images are skipped without an error and the material stays as it was.
  if (img.component != 4 || img.bits != 8 || img.image.size() != size_t(img.width) * size_t(img.height) * 4) return;
  Material* mat = Material::Get(MaterialName(m, materialIndex));
  if (!mat->texture.id) mat->texture = Draw2D::CreateImage(img.width, img.height, img.image.data());
}

// One primitive appended to `out`; false with the reason when it cannot be read.
bool AppendPrimitive(const tinygltf::Model& m, const tinygltf::Primitive& p, MeshData& out, std::string& error) {
  // -1 is tinygltf's value for a mode that was left unset, and glTF's default is triangles.
  if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
    error = "only triangle meshes are read";
    return false;
  }
  auto attr = [&](const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
  };
  // Only positions are required. Each other view may be empty, and the loop below then falls back
  // to a default for that attribute.
  const AccessorView pos(m, attr("POSITION")), nrm(m, attr("NORMAL")), uv(m, attr("TEXCOORD_0")),
      col(m, attr("COLOR_0")), tint(m, attr("_TINT"));
  if (!pos.count() || pos.components() != 3) {
    error = "a mesh has no readable positions";
    return false;
  }
  Vec4 factor{1};
  if (p.material >= 0 && size_t(p.material) < m.materials.size()) {
    const auto& f = m.materials[size_t(p.material)].pbrMetallicRoughness.baseColorFactor;
    if (f.size() == 4) factor = {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
  }
  // Primitives of one mesh share a vertex array, so their indices are shifted by the vertices
  // already there: after 24 vertices, a primitive's index 2 becomes 26.
  const uint32_t first = static_cast<uint32_t>(out.vertices.size());
  for (size_t i = 0; i < pos.count(); ++i) {
    MeshVertex v;
    v.position = GltfSpace::Point({pos.At(i, 0), pos.At(i, 1), pos.At(i, 2)});
    v.normal =
        nrm.count() == pos.count() ? GltfSpace::Point({nrm.At(i, 0), nrm.At(i, 1), nrm.At(i, 2)}) : Vec3(0, 1, 0);
    v.uv = uv.count() == pos.count() ? Vec2(uv.At(i, 0), uv.At(i, 1)) : Vec2(0);
    Vec4 c = factor;
    // Vertex colours multiply the material's base colour, and three-component ones count as
    // opaque.
    if (col.count() == pos.count() && col.components() >= 3)
      c *= Vec4(col.At(i, 0), col.At(i, 1), col.At(i, 2), col.components() == 4 ? col.At(i, 3) : 1.0f);
    v.color = Pack(c.x, c.y, c.z, c.w);
    if (tint.count() == pos.count())
      v.tint = static_cast<uint8_t>(std::clamp(std::lround(tint.At(i, 0)), 0L, long(kTintSlots)));
    out.vertices.push_back(v);
  }
  // Remembered so that only this primitive's triangles are reversed below; starting from 0 would
  // turn the earlier ones back again.
  const size_t firstIndex = out.indices.size();
  const AccessorView idx(m, p.indices);
  // Without indices the vertices themselves form the triangles, in order. An index accessor that
  // is named but yields nothing is an error, not this case.
  const size_t n = p.indices >= 0 ? idx.count() : pos.count();
  if (p.indices >= 0 && !idx.count()) {
    error = "a mesh's indices cannot be read";
    return false;
  }
  for (size_t i = 0; i < n; ++i) {
    const uint32_t k = p.indices >= 0 ? idx.Index(i) : uint32_t(i);
    // Tested before the shift by `first`, while k still counts within this primitive.
    if (k >= pos.count()) {
      error = "a mesh's index points past its vertices";
      return false;
    }
    out.indices.push_back(first + k);
  }
  // The winding comes first because FlatNormals takes each normal from the order of the corners;
  // the positions are mirrored already, so the old order would give normals pointing inwards.
  GltfSpace::ReverseWinding(out.indices, firstIndex);
  if (!nrm.count()) GltfSpace::FlatNormals(out, first);
  return true;
}

// A matrix takes precedence over separate translation, rotation and scale. Parts the file leaves
// out keep the defaults of ModelNode.
void ReadTransform(const tinygltf::Node& n, ModelNode& out) {
  if (n.matrix.size() == 16) {
    Mat4 mat;
    // Both sides are column by column: the translation, elements 12 to 14, lands in mat[3].
    for (int c = 0; c < 4; ++c)
      for (int r = 0; r < 4; ++r) mat[c][r] = float(n.matrix[size_t(c * 4 + r)]);
    GltfSpace::Decompose(mat, out.position, out.rotation, out.scale);
    return;
  }
  if (n.translation.size() == 3)
    out.position = GltfSpace::Point({float(n.translation[0]), float(n.translation[1]), float(n.translation[2])});
  // The file stores x, y, z, w while Quat's constructor takes w first, hence element 3 in front.
  if (n.rotation.size() == 4)
    out.rotation = GltfSpace::Rotation(
        Quat(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]), float(n.rotation[2])));
  // Scale needs no conversion, since mirroring an axis before and after a scale along the axes
  // cancels out.
  if (n.scale.size() == 3) out.scale = {float(n.scale[0]), float(n.scale[1]), float(n.scale[2])};
}

// A node's mesh, read once however many nodes use it.
bool ReadMesh(const tinygltf::Model& m, const std::string& name, int mesh, std::vector<MeshId>& meshOf, ModelNode& node,
              std::string& error) {
  const tinygltf::Mesh& gm = m.meshes[size_t(mesh)];
  // Set per node, outside the shared part below. All primitives merge into one mesh, so the first
  // one's material stands for the whole.
  if (!gm.primitives.empty()) node.material = MaterialName(m, gm.primitives.front().material);
  if (meshOf[size_t(mesh)] == kNoMesh) {
    MeshData data;
    for (const tinygltf::Primitive& p : gm.primitives) {
      if (!AppendPrimitive(m, p, data, error)) {
        error = "node '" + node.name + "': " + error;
        return false;
      }
      TakeTexture(m, p.material, name);
    }
    // Added only after every primitive was read, so a mesh that fails part way is not registered.
    meshOf[size_t(mesh)] = Mesh::Add(std::move(data));
  }
  node.mesh = meshOf[size_t(mesh)];
  return true;
}

// "Head_LOD1" is the far mesh of its sibling "Head", not a node of its own (its children go too).
constexpr std::string_view kFarSuffix = "_LOD1";
// The name must be longer than the suffix, so a node called just "_LOD1" stays an ordinary node.
bool IsFarNode(const std::string& name) { return name.size() > kFarSuffix.size() && name.ends_with(kFarSuffix); }

// Runs after the whole tree is read, because the near sibling may come later than the far node.
// Both must have the same parent and a mesh; a far node without a match is dropped.
void TakeFarMeshes(const std::vector<ModelNode>& far, const ModelAsset& out) {
  for (const ModelNode& f : far) {
    const std::string_view base = std::string_view(f.name).substr(0, f.name.size() - kFarSuffix.size());
    for (const ModelNode& n : out.nodes)
      if (n.parent == f.parent && n.name == base && n.mesh != kNoMesh && f.mesh != kNoMesh)
        Mesh::SetFar(n.mesh, f.mesh);
  }
}

// Nodes in the order parents first, from the default scene's roots (or every parentless node).
bool ReadNodes(const tinygltf::Model& m, const std::string& name, ModelAsset& out, std::string& error) {
  std::vector<int> roots;
  const int scene = m.defaultScene >= 0 ? m.defaultScene : 0;
  if (size_t(scene) < m.scenes.size()) roots = m.scenes[size_t(scene)].nodes;
  std::vector<std::pair<int, int>> todo;  // (gltf node, parent in out)
  for (int r : roots) todo.emplace_back(r, -1);
  std::vector<bool> seen(m.nodes.size(), false);
  std::vector<MeshId> meshOf(m.meshes.size(), kNoMesh);
  std::vector<ModelNode> far;
  // The list grows while it is walked, so the loop goes by index and copies each entry:
  // emplace_back may move the storage. Roots A and B with a child C under A are visited as A, B,
  // C, which gives every parent a lower index than its children.
  for (size_t i = 0; i < todo.size(); ++i) {
    const auto [gi, parent] = todo[i];
    // Refusing a second visit also stops cycles, which would otherwise keep the list growing
    // forever.
    if (gi < 0 || size_t(gi) >= m.nodes.size() || seen[size_t(gi)]) {
      error = "the node tree is broken (a node out of range or reached twice)";
      return false;
    }
    seen[size_t(gi)] = true;
    const tinygltf::Node& gn = m.nodes[size_t(gi)];
    ModelNode node;
    node.name = gn.name.empty() ? "Node" + std::to_string(gi) : gn.name;
    node.parent = parent;
    ReadTransform(gn, node);
    // A mesh index out of range leaves the node without a mesh; only a mesh that cannot be read
    // fails the file.
    if (gn.mesh >= 0 && size_t(gn.mesh) < m.meshes.size() && !ReadMesh(m, name, gn.mesh, meshOf, node, error))
      return false;
    // Set aside before it gets an index in out.nodes, and before its children are queued, so no
    // node can name it as parent.
    if (IsFarNode(node.name)) {
      far.push_back(std::move(node));
      continue;
    }
    const int self = static_cast<int>(out.nodes.size());
    out.nodes.push_back(std::move(node));
    for (int c : gn.children) todo.emplace_back(c, self);
  }
  TakeFarMeshes(far, out);
  return true;
}

}  // namespace

// The result is cleared first, so nothing of an earlier model survives. After a failure in the
// node tree it may hold the nodes read so far, so use it only when this returns true.
bool Models::Read(const std::filesystem::path& file, const std::string& name, ModelAsset& out, std::string& error) {
  tinygltf::TinyGLTF gltf;
  tinygltf::Model m;
  std::string err, warn;
  out = {};
  out.path = name;
  if (!gltf.LoadBinaryFromFile(&m, &err, &warn, file.string())) {
    // tinygltf's messages can end in line breaks, which are trimmed so the reason fits into a line
    // of text.
    error = err.empty() ? "not a glTF binary" : err;
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return false;
  }
  return ReadNodes(m, name, out, error);
}

}  // namespace eng
