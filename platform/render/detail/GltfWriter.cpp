// Writing a model draft as a .glb with tinygltf: one buffer, one mesh per node, vertex colours as
// normalised bytes, one material per name, a material's texture as an embedded PNG.
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>

#include "platform/render/Model.h"
#include "platform/render/detail/GltfSpace.h"

namespace eng {
namespace {

// Collects a draft's meshes, materials and textures into a tinygltf model. AddMesh turns vertices
// into plain arrays, View appends each array to the single byte buffer, and Accessor describes
// what a view holds; each returns the index that the next step refers to. Models::Write adds the
// nodes and saves the result.
struct Writer {
  const ModelDraft& draft;
  tinygltf::Model m;
  std::vector<unsigned char>& bytes;
  std::map<std::string, int> materials;

  // The comma expression creates the buffer before binding `bytes` to its data, which relies on
  // `m` being declared before `bytes`. Adding a second buffer later could move the first and leave
  // the reference dangling.
  explicit Writer(const ModelDraft& d) : draft(d), bytes((m.buffers.emplace_back(), m.buffers.back().data)) {}

  // Pads to a multiple of 4 first, as glTF wants data aligned to its component size: with 10 bytes
  // present, two zeros go in and the view starts at 12. The padding is not part of any view's
  // length.
  int View(const void* data, size_t size, int target) {
    while (bytes.size() % 4) bytes.push_back(0);
    tinygltf::BufferView v;
    v.buffer = 0;
    v.byteOffset = bytes.size();
    v.byteLength = size;
    v.target = target;
    const auto* p = static_cast<const unsigned char*>(data);
    bytes.insert(bytes.end(), p, p + size);
    m.bufferViews.push_back(v);
    return static_cast<int>(m.bufferViews.size() - 1);
  }

  // Offset and stride stay 0 because each array has a view to itself, tightly packed.
  int Accessor(int view, int componentType, int type, size_t count, bool normalized = false) {
    tinygltf::Accessor a;
    a.bufferView = view;
    a.componentType = componentType;
    a.type = type;
    a.count = count;
    a.normalized = normalized;
    m.accessors.push_back(a);
    return static_cast<int>(m.accessors.size() - 1);
  }

  int Material(const std::string& name) {
    // The index is taken before the material exists and holds because the material is pushed
    // before this method can run again; Texture adds only images and textures.
    auto [it, fresh] = materials.try_emplace(name, static_cast<int>(m.materials.size()));
    if (fresh) {
      tinygltf::Material mat;
      mat.name = name;
      // glTF's default is fully metallic, so a matte surface has to be stated.
      mat.pbrMetallicRoughness.metallicFactor = 0;
      mat.pbrMetallicRoughness.roughnessFactor = 1;
      if (const auto t = draft.textures.find(name); t != draft.textures.end())
        mat.pbrMetallicRoughness.baseColorTexture.index = Texture(t->second);
      m.materials.push_back(mat);
    }
    return it->second;
  }

  // The pixels go in as they are; tinygltf encodes them as PNG when it writes the file.
  int Texture(const ModelDraft::Texture& t) {
    tinygltf::Image img;
    img.width = t.width;
    img.height = t.height;
    img.component = 4;
    img.bits = 8;
    img.pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    img.mimeType = "image/png";
    img.image = t.rgba;
    m.images.push_back(img);
    tinygltf::Texture tex;
    tex.source = static_cast<int>(m.images.size() - 1);
    m.textures.push_back(tex);
    return static_cast<int>(m.textures.size() - 1);
  }

  // Writes one mesh with a single primitive and returns its index. Positions, normals and winding
  // are all mirrored into glTF's space, and the source stays untouched.
  int AddMesh(const std::string& name, const MeshData& src, const std::string& material, bool normals) {
    std::vector<float> pos, nrm, uv, tint;
    std::vector<uint8_t> col;
    // The bounds start inside out, so the first vertex sets both. Write skips nodes without
    // vertices, so they do not reach the file that way.
    Vec3 lo(1e30f), hi(-1e30f);
    for (const MeshVertex& v : src.vertices) {
      const Vec3 p = GltfSpace::Point(v.position), n = GltfSpace::Point(v.normal);
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
      pos.insert(pos.end(), {p.x, p.y, p.z});
      nrm.insert(nrm.end(), {n.x, n.y, n.z});
      uv.insert(uv.end(), {v.uv.x, v.uv.y});
      // Lowest byte first gives red, green, blue, alpha: 0xff0080ff becomes 255, 128, 0, 255.
      for (int k = 0; k < 4; ++k) col.push_back(static_cast<uint8_t>((v.color >> (8 * k)) & 0xff));
      tint.push_back(float(v.tint));
    }
    std::vector<uint32_t> idx = src.indices;
    GltfSpace::ReverseWinding(idx, 0);
    tinygltf::Primitive p;
    const size_t n = src.vertices.size();
    p.attributes["POSITION"] = Accessor(View(pos.data(), pos.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                                        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, n);
    // glTF requires bounds for positions. They go onto the newest accessor, so this must come
    // before the next call to Accessor.
    m.accessors.back().minValues = {lo.x, lo.y, lo.z};
    m.accessors.back().maxValues = {hi.x, hi.y, hi.z};
    // Left out, the normals are worked out from the triangles when the model is read back.
    if (normals)
      p.attributes["NORMAL"] = Accessor(View(nrm.data(), nrm.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                                        TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, n);
    if (draft.textures.count(material))
      p.attributes["TEXCOORD_0"] = Accessor(View(uv.data(), uv.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                                            TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2, n);
    p.attributes["COLOR_0"] = Accessor(View(col.data(), col.size(), TINYGLTF_TARGET_ARRAY_BUFFER),
                                       TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4, n, true);
    // The tint slots, an attribute of this application's own, only where a vertex has one.
    if (std::any_of(tint.begin(), tint.end(), [](float t) { return t > 0; }))
      p.attributes["_TINT"] = Accessor(View(tint.data(), tint.size() * 4, TINYGLTF_TARGET_ARRAY_BUFFER),
                                       TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR, n);
    // With 65535 vertices the highest index is 65534, which keeps 65535 free: glTF reserves that
    // value for restarting a primitive.
    if (n <= 65535) {  // small meshes index with 16 bits
      std::vector<uint16_t> small(idx.begin(), idx.end());
      p.indices = Accessor(View(small.data(), small.size() * 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR, small.size());
    } else {
      p.indices = Accessor(View(idx.data(), idx.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER),
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR, idx.size());
    }
    p.material = Material(material);
    p.mode = TINYGLTF_MODE_TRIANGLES;
    tinygltf::Mesh mesh;
    mesh.name = name;
    mesh.primitives.push_back(p);
    m.meshes.push_back(mesh);
    return static_cast<int>(m.meshes.size() - 1);
  }
};

}  // namespace

// Nodes keep their order, so an index in the draft is the same index in the file. A draft that
// breaks the order of nodes fails before anything is written.
bool Models::Write(const ModelDraft& draft, const std::filesystem::path& file, std::string& error) {
  Writer w(draft);
  w.m.asset.version = "2.0";
  w.m.asset.generator = "farefair modelgen";
  tinygltf::Scene scene;
  for (size_t i = 0; i < draft.nodes.size(); ++i) {
    const ModelDraft::Node& d = draft.nodes[i];
    // A parent must have a lower index, which also refuses a node as its own parent. The children
    // list below relies on it: the parent is already in w.m.nodes.
    if (d.parent >= static_cast<int>(i)) {
      error = "node '" + d.name + "' comes before its parent";
      return false;
    }
    tinygltf::Node n;
    n.name = d.name;
    const Vec3 p = GltfSpace::Point(d.position);
    const Quat q = GltfSpace::Rotation(d.rotation);
    // Transforms equal to glTF's defaults are left out. Mirroring turns a zero into -0, which
    // still compares equal.
    if (p != Vec3(0)) n.translation = {p.x, p.y, p.z};
    if (q != Quat(1, 0, 0, 0)) n.rotation = {q.x, q.y, q.z, q.w};
    if (d.scale != Vec3(1)) n.scale = {d.scale.x, d.scale.y, d.scale.z};
    // A node without vertices is still written, as a bare transform that others can hang from.
    if (!d.mesh.vertices.empty()) n.mesh = w.AddMesh(d.name, d.mesh, d.material, draft.normals);
    w.m.nodes.push_back(n);
    if (d.parent < 0)
      scene.nodes.push_back(static_cast<int>(i));
    else
      w.m.nodes[size_t(d.parent)].children.push_back(static_cast<int>(i));
  }
  w.m.scenes.push_back(scene);
  w.m.defaultScene = 0;
  tinygltf::TinyGLTF gltf;
  // The flags embed the images and the buffer, turn off pretty printing and choose the binary
  // form, so the model is one self-contained file.
  if (!gltf.WriteGltfSceneToFile(&w.m, file.string(), true, true, false, true)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace eng
