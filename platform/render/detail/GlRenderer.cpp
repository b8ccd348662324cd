/*
 * Draws frames with OpenGL ES 3. DrawFrame builds the scene lists, uploads changed images and
 * glyphs, binds and clears the target, then draws meshes, sky, unlit quads and the 2D list in that
 * order. Impl owns the GL objects, so the context must be current from construction to
 * destruction. The scene lists and the last 2D list are kept after a frame, which lets ReadPixels
 * draw a window's frame again offscreen. Flush limits how many frames wait in the driver.
 */
#include "platform/render/detail/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "platform/render/Shaders.inc"
#include "platform/render/detail/DrawList2D.h"
#include "platform/render/detail/TextEngine.h"

namespace eng::detail {
namespace {

// `define` ("#define TEXTURED\n") goes in right after the source's first line, its #version.
GLuint Compile(GLenum type, const char* src, const char* define = "") {
  // GLSL wants #version before anything else, so the source is cut after its first newline and the
  // define goes between the halves. With no newline the body is the empty end of the string.
  const char* body = std::strchr(src, '\n');
  body = body ? body + 1 : src + std::strlen(src);
  const char* parts[3] = {src, define, body};
  // A length of -1 tells GL that the part ends at its null character.
  const GLint lengths[3] = {GLint(body - src), -1, -1};
  GLuint s = glCreateShader(type);
  glShaderSource(s, 3, parts, lengths);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error("renderer: a shader did not compile: {}", log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Gives 0 when a stage does not compile or the link fails, after logging the reason; Init tests
// for that 0.
GLuint Program(const char* vs, const char* fs, const char* fsDefine = "") {
  GLuint v = Compile(GL_VERTEX_SHADER, vs), f = Compile(GL_FRAGMENT_SHADER, fs, fsDefine);
  if (!v || !f) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, v);
  glAttachShader(p, f);
  glLinkProgram(p);
  // An attached shader is only marked here: GL frees it together with the program.
  glDeleteShader(v);
  glDeleteShader(f);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048];
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    Log::Error("renderer: a shader program did not link: {}", log);
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

// A vao of 0 means nothing is on the GPU, and an indexCount of 0 makes DrawMeshes skip the mesh.
struct MeshGpu {
  GLuint vao = 0, vbo = 0, ibo = 0;
  GLsizei indexCount = 0;
};

// Uniform locations of a mesh program, looked up once.
struct MeshUniforms {
  // Init fills these by position, so the order here must match its list.
  GLint viewProj, swell, swellAnchor, swellMax, swellRatio, lightDir, lightColor, ambientSky, ambientGround, fogPlane,
      fogColor;
};

// The fog's factor as a plane in world space: dot(p, xyz) + w is 1 at the fog's start depth along
// the view and 0 at its end; no fog is (0, 0, 0, 1).
Vec4 FogPlane(const FrameView& v) {
  if (!RenderSettings::fog) return {0, 0, 0, 1};
  // The floor avoids a division by zero when start and end are equal. With start 10, end 50 and a
  // camera at the origin looking along +Z, the plane is (0, 0, -0.025, 1.25): depth 10 gives 1,
  // depth 30 gives 0.5 and depth 50 gives 0.
  const float range = std::max(RenderSettings::fogEndDistance - RenderSettings::fogStartDistance, 1e-4f);
  return Vec4(-v.cameraForward / range,
              (RenderSettings::fogEndDistance + glm::dot(v.cameraPosition, v.cameraForward)) / range);
}

// Offscreen, the frame waits for the one drawn this many frames before it. Nothing else holds the
// game back there: left alone it runs frames ahead of a software driver's drawing threads, and
// every frame queued keeps its whole binned scene in memory, which the driver keeps for reuse
// once allocated. A window's swap does the same wait.
constexpr size_t kFramesQueued = 2;
// A driver that never signals holds a frame back no longer than this.
constexpr GLuint64 kQueueWaitNanos = 2'000'000'000;

// With a buffer bound, GL reads the pointer argument as a byte offset into it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

struct GlRenderer::Impl {
  // The lit meshes' programs: untextured, and textured for materials with a texture.
  std::array<GLuint, 2> meshPrograms{};
  std::array<MeshUniforms, 2> mus{};
  std::array<GLuint, 8> programs2d{};  // by Mode2D, then the same with the clip test
  std::array<GLint, 8> screens2d{};
  GLuint unlitProgram = 0, skyProgram = 0;
  GLint skyInvViewProj = -1, skyTop = -1, skyHorizon = -1;
  // Has no attributes: the sky is drawn from three vertices without a buffer.
  GLuint skyVao = 0;
  GLint unlitViewProj = -1, unlitFogPlane = -1, unlitFogColor = -1;
  std::vector<MeshGpu> meshes;  // by MeshId, uploaded when first drawn
  size_t meshesReleased = 0;    // how many of Mesh::Released() have been freed here
  int meshesOnGpu = 0;
  GLuint instanceVbo = 0;
  // In bytes, as are the other two capacities; Stream raises them.
  size_t instanceCapacity = 0;
  GLuint unlitVao = 0, unlitVbo = 0;
  size_t unlitCapacity = 0;
  GLuint vao2d = 0, vbo2d = 0;
  size_t capacity2d = 0;
  GLuint quadIbo = 0;
  uint32_t quadIboQuads = 0;
  GLuint white = 0, atlas = 0;
  uint32_t atlasGeneration = 0;
  GLuint fbo = 0, colorRb = 0, depthRb = 0;
  int fbWidth = 0, fbHeight = 0;
  // Offscreen frames queued to the driver and not yet drawn, oldest first in turn.
  std::array<GLsync, kFramesQueued> queued{};
  // The slot Flush uses next, which holds the oldest fence once the ring is full.
  size_t nextQueued = 0;
  bool hasFrame = false;
  bool windowFrame = false;  // the last frame went to the window
  int frameWidth = 0, frameHeight = 0;
  SceneLists lists;
  DrawList2D shown2d;  // the last frame's 2D list, kept to draw that frame again
  // Looked up once, so reading the values each frame skips the name map.
  int swellMaxId = Shader::PropertyToID("_BusExpendMax");
  int swellAnchorId = Shader::PropertyToID("_BusExpendAnchorPos");
  int swellRatioId = Shader::PropertyToID("_BusExpendRatio");

  bool Init() {
    // The order matters: DrawMeshes takes index 0 for a material without a texture and 1 for one
    // with.
    meshPrograms = {Program(kShader_mesh_vs, kShader_mesh_fs),
                    Program(kShader_mesh_vs, kShader_mesh_fs, "#define TEXTURED\n")};
    unlitProgram = Program(kShader_unlit_vs, kShader_unlit_fs);
    static const char* const kModes[8] = {"#define MODE 0\n",
                                          "#define MODE 1\n",
                                          "#define MODE 2\n",
                                          "#define MODE 3\n",
                                          "#define MODE 0\n#define CLIPPED\n",
                                          "#define MODE 1\n#define CLIPPED\n",
                                          "#define MODE 2\n#define CLIPPED\n",
                                          "#define MODE 3\n#define CLIPPED\n"};
    // Slots 0 to 3 follow the values of Mode2D and 4 to 7 repeat them with the clip test, which is
    // how Draw2d computes its index.
    for (size_t k = 0; k < programs2d.size(); ++k) programs2d[k] = Program(kShader_ui_vs, kShader_ui_fs, kModes[k]);
    skyProgram = Program(kShader_sky_vs, kShader_sky_fs);
    if (!meshPrograms[0] || !meshPrograms[1] || !unlitProgram || !skyProgram) return false;
    for (GLuint p : programs2d)
      if (!p) return false;
    skyInvViewProj = glGetUniformLocation(skyProgram, "uInvViewProj");
    skyTop = glGetUniformLocation(skyProgram, "uSkyTop");
    skyHorizon = glGetUniformLocation(skyProgram, "uSkyHorizon");
    glGenVertexArrays(1, &skyVao);
    for (size_t k = 0; k < meshPrograms.size(); ++k) {
      auto u = [&](const char* n) { return glGetUniformLocation(meshPrograms[k], n); };
      mus[k] = {u("uViewProj"),      u("uSwell"),    u("uSwellAnchor"), u("uSwellMax"),
                u("uSwellRatio"),    u("uLightDir"), u("uLightColor"),  u("uAmbientSky"),
                u("uAmbientGround"), u("uFogPlane"), u("uFogColor")};
    }
    // A sampler's unit is stored in its program, so setting it once is enough, but the program
    // must be in use at that moment.
    glUseProgram(meshPrograms[1]);
    glUniform1i(glGetUniformLocation(meshPrograms[1], "uTex"), 0);
    unlitViewProj = glGetUniformLocation(unlitProgram, "uViewProj");
    unlitFogPlane = glGetUniformLocation(unlitProgram, "uFogPlane");
    unlitFogColor = glGetUniformLocation(unlitProgram, "uFogColor");
    for (size_t k = 0; k < programs2d.size(); ++k) {
      screens2d[k] = glGetUniformLocation(programs2d[k], "uScreen");
      glUseProgram(programs2d[k]);
      // A name the program does not use has location -1, which glUniform1i ignores, so each mode
      // can be given both units.
      glUniform1i(glGetUniformLocation(programs2d[k], "uImage"), 0);
      glUniform1i(glGetUniformLocation(programs2d[k], "uAtlas"), 1);
    }

    // These two buffers come first: UploadMesh binds instanceVbo, and the vertex arrays made below
    // record quadIbo.
    glGenBuffers(1, &instanceVbo);
    glGenBuffers(1, &quadIbo);
    EnsureMeshes();
    MakeUnlitVao();
    Make2dVao();

    const uint8_t px[4] = {255, 255, 255, 255};
    white = MakeTexture(1, 1, px);
    glGenTextures(1, &atlas);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // Only reserves one byte per texel; UploadImages fills it in.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, TextEngine::kAtlasSize, TextEngine::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 nullptr);
    SetSampling(GL_LINEAR);
    atlasGeneration = 0;  // forces a full upload
    glGenFramebuffers(1, &fbo);
    glGenRenderbuffers(1, &colorRb);
    glGenRenderbuffers(1, &depthRb);
    // An error left by an earlier GL call also makes Init fail.
    return glGetError() == GL_NO_ERROR;
  }

  ~Impl() {
    for (GLsync f : queued)
      if (f) glDeleteSync(f);
    for (auto& m : meshes) FreeMesh(m);
    GLuint buffers[] = {instanceVbo, unlitVbo, vbo2d, quadIbo};
    glDeleteBuffers(4, buffers);
    GLuint vaos[] = {unlitVao, vao2d, skyVao};
    glDeleteVertexArrays(3, vaos);
    GLuint textures[] = {white, atlas};
    glDeleteTextures(2, textures);
    // The image store outlives this renderer. Its texture names end with the context, so they are
    // zeroed and living images are marked pending, for another renderer to upload them again.
    for (auto& r : ImageStore::Get().records())
      if (r.texture) {
        glDeleteTextures(1, &r.texture);
        r.texture = 0;
        r.pendingUpload = r.alive;
      }
    glDeleteFramebuffers(1, &fbo);
    GLuint rbs[] = {colorRb, depthRb};
    glDeleteRenderbuffers(2, rbs);
    for (GLuint p : meshPrograms) glDeleteProgram(p);
    glDeleteProgram(unlitProgram);
    for (GLuint p : programs2d) glDeleteProgram(p);
    glDeleteProgram(skyProgram);
  }

  // Works on the texture bound now. The minifying filter has to be set because GL's default
  // expects mipmaps, and without them the texture would count as incomplete.
  static void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }

  static GLuint MakeTexture(int w, int h, const uint8_t* rgba) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    SetSampling(GL_LINEAR);
    return t;
  }

  // Meshes added since the last frame (loaded models) go to the GPU once; released ones leave it.
  void EnsureMeshes() {
    // The cursor handles each release once and relies on the list only growing. An id past the end
    // of meshes has no upload here, so there is nothing to free.
    const std::vector<MeshId>& released = Mesh::Released();
    for (; meshesReleased < released.size(); ++meshesReleased)
      if (const size_t id = released[meshesReleased]; id < meshes.size()) FreeMesh(meshes[id]);
    while (meshes.size() < Mesh::Count()) {
      // A mesh without indices still takes a slot, which keeps the position in this vector equal
      // to the MeshId.
      meshes.emplace_back();
      const MeshData& d = Mesh::Data(static_cast<MeshId>(meshes.size() - 1));
      if (!d.indices.empty()) UploadMesh(meshes.back(), d);
    }
  }

  void FreeMesh(MeshGpu& g) {
    if (!g.vao) return;
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ibo);
    // Zeroing makes a second call do nothing and makes DrawMeshes pass over batches that still
    // name this mesh.
    g = {};
    --meshesOnGpu;
  }

  void UploadMesh(MeshGpu& g, const MeshData& d) {
    ++meshesOnGpu;
    glGenVertexArrays(1, &g.vao);
    // The vertex array remembers the layout and index buffer set below. Locations 0, 1, 2, 8 and 9
    // advance per vertex; 3 to 7 and 10 to 12 advance per instance.
    glBindVertexArray(g.vao);
    glGenBuffers(1, &g.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(d.vertices.size() * sizeof(MeshVertex)), d.vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(8);
    // Normalized: a byte of 255 reaches the shader as 1.0. The tint at location 9 is not, so a
    // byte of 2 arrives as 2.0.
    glVertexAttribPointer(8, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(9);
    glVertexAttribPointer(9, 1, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(MeshVertex), Offset(offsetof(MeshVertex, tint)));
    glGenBuffers(1, &g.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(d.indices.size() * sizeof(uint32_t)), d.indices.data(),
                 GL_STATIC_DRAW);
    g.indexCount = static_cast<GLsizei>(d.indices.size());
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // Only enabled here, with one step per instance. Their pointers depend on where a batch
    // starts, so DrawMeshes sets them before each draw.
    for (GLuint a : {3, 4, 5, 6, 7, 10, 11, 12}) {  // the instance's matrix, colour and tints
      glEnableVertexAttribArray(a);
      glVertexAttribDivisor(a, 1);
    }
    // Unbound so that a later index buffer binding can't change this mesh's array.
    glBindVertexArray(0);
  }

  void MakeUnlitVao() {
    glGenVertexArrays(1, &unlitVao);
    glBindVertexArray(unlitVao);
    glGenBuffers(1, &unlitVbo);
    glBindBuffer(GL_ARRAY_BUFFER, unlitVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(UnlitVertex), Offset(offsetof(UnlitVertex, round)));
    // The index buffer binding is part of the vertex array. EnsureQuadIndices refills the same
    // buffer object, so this stays right when the indices grow.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glBindVertexArray(0);
  }

  void Make2dVao() {
    glGenVertexArrays(1, &vao2d);
    glBindVertexArray(vao2d);
    glGenBuffers(1, &vbo2d);
    glBindBuffer(GL_ARRAY_BUFFER, vbo2d);
    const GLsizei s = sizeof(Vertex2D);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, s, Offset(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, s, Offset(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    // Four bytes become four values from 0 to 1; the mode, its parameters and the clip rectangle
    // stay floats.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, s, Offset(offsetof(Vertex2D, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, s, Offset(offsetof(Vertex2D, lx)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, s, Offset(offsetof(Vertex2D, p)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, s, Offset(offsetof(Vertex2D, clip)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glBindVertexArray(0);
  }

  // Streams `bytes` into a buffer, growing it (by doubling) only when it is too small.
  static void Stream(GLenum target, GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
      // A capacity of 1000 asked for 1200 bytes grows to 2000; asked for 5000 it grows to 5000.
      // The old contents are lost, which does no harm because the whole data is written next.
      capacity = std::max(bytes, capacity * 2);
      glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
  }

  void EnsureQuadIndices(uint32_t quads) {
    if (quads <= quadIboQuads) return;
    // The first call makes at least 4096 quads; a later need for 5000 makes 8192.
    quadIboQuads = std::max(quads, std::max(quadIboQuads * 2, 4096u));
    std::vector<uint32_t> idx(size_t(quadIboQuads) * 6);
    for (uint32_t q = 0; q < quadIboQuads; ++q) {
      const uint32_t v = q * 4;
      // Two triangles share the diagonal from corner 0 to corner 2: quad 1 gets 4, 5, 6 and 4, 6,
      // 7.
      const uint32_t pattern[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::memcpy(&idx[size_t(q) * 6], pattern, sizeof pattern);
    }
    // Binding an index buffer changes whichever vertex array is bound, so none may be. Callers
    // must therefore bind their own array after this call, not before.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(uint32_t)), idx.data(), GL_STATIC_DRAW);
  }

  void EnsureFramebuffer(int w, int h) {
    // Storage is made anew only when the size changes. ReadPixels also takes its picture size from
    // these two fields.
    if (w == fbWidth && h == fbHeight) return;
    fbWidth = w;
    fbHeight = h;
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("renderer: the {}x{} frame buffer is incomplete", w, h);
  }

  void UploadImages() {
    ImageStore& store = ImageStore::Get();
    // The store only queues the names of removed images' textures; the GL deletion happens here,
    // with the context current.
    if (!store.texturesToDelete().empty()) {
      glDeleteTextures(GLsizei(store.texturesToDelete().size()), store.texturesToDelete().data());
      store.texturesToDelete().clear();
    }
    for (ImageRecord& r : store.records()) {
      if (!r.alive || !r.pendingUpload) continue;
      if (!r.texture) {
        r.texture = MakeTexture(r.width, r.height, r.pixels.data());
      } else {
        // Writes over the existing storage, so the image must still have the size its texture was
        // made with.
        glBindTexture(GL_TEXTURE_2D, r.texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, r.width, r.height, GL_RGBA, GL_UNSIGNED_BYTE, r.pixels.data());
      }
      r.pendingUpload = false;
    }
    TextEngine& text = TextEngine::Get();
    // The changed atlas rows, with hi excluded. Another generation means the whole atlas has to go
    // up.
    int lo = text.dirtyMin(), hi = text.dirtyMax();
    if (atlasGeneration != text.generation()) {
      lo = 0;
      hi = TextEngine::kAtlasSize;
      atlasGeneration = text.generation();
    }
    if (hi > lo) {
      glBindTexture(GL_TEXTURE_2D, atlas);
      // Atlas rows are one byte per texel, so GL must not assume rows padded to four bytes.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Sends whole rows: lo 100 and hi 140 upload 40 rows, starting 100 rows into the pixels.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, lo, TextEngine::kAtlasSize, hi - lo, GL_RED, GL_UNSIGNED_BYTE,
                      text.atlasPixels() + size_t(lo) * TextEngine::kAtlasSize);
      text.MarkUploaded();
    }
  }

  // Gives 0 for an image that is gone or has no texture yet; DrawMeshes then draws untextured.
  GLuint TextureOf(const Image& image) {
    ImageRecord* r = ImageStore::Get().Find(image.id);
    return r && r->texture ? r->texture : 0;
  }

  void SetFog(GLint plane, GLint color) {
    // The program owning these locations must already be in use, and the lists built, since the
    // plane follows this frame's camera.
    const Vec4 p = FogPlane(lists.view);
    glUniform4fv(plane, 1, &p[0]);
    const Color fc = RenderSettings::fogColor;
    glUniform3f(color, fc.r, fc.g, fc.b);
  }

  // After the meshes, at the far plane: the depth test leaves only the pixels nothing covered, so
  // a view down onto the ground pays almost nothing for it.
  void DrawSky(RenderStats& stats) {
    if (!RenderSettings::sky) return;
    const Mat4 inv = glm::inverse(lists.view.viewProj);
    glUseProgram(skyProgram);
    glUniformMatrix4fv(skyInvViewProj, 1, GL_FALSE, &inv[0][0]);
    const Color top = RenderSettings::skyTop, hor = RenderSettings::skyHorizon;
    glUniform3f(skyTop, top.r, top.g, top.b);
    glUniform3f(skyHorizon, hor.r, hor.g, hor.b);
    // The sky writes no depth, so it leaves the meshes' depth as it was for the unlit quads that
    // follow.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
    ++stats.drawCalls;
  }

  // The frame's light, fog and swelling into both mesh programs.
  void SetMeshUniforms() {
    const FrameView& v = lists.view;
    const Light* light = Light::main();
    // Without a main light the direction is just a valid vector: intensity 0 turns the light's
    // colour black and only the ambient light remains.
    const Vec3 dir = light ? glm::normalize(light->transform()->forward()) : Vec3(0, -1, 0);
    const Color lc = light ? light->color() : Color{0, 0, 0, 1};
    const float li = light ? light->intensity() : 0;
    const Color amb = RenderSettings::ambientLight;
    // Alpha 0 marks the ground colour as unset, and the one ambient colour then serves both sides.
    const Color gnd = RenderSettings::ambientGround.a > 0 ? RenderSettings::ambientGround : amb;
    const Vec4 anchor = Shader::GetGlobalVector(swellAnchorId);
    for (size_t k = 0; k < meshPrograms.size(); ++k) {
      const MeshUniforms& mu = mus[k];
      // Uniform values belong to one program, so both get the full set even if the frame uses only
      // one of them.
      glUseProgram(meshPrograms[k]);
      glUniformMatrix4fv(mu.viewProj, 1, GL_FALSE, &v.viewProj[0][0]);
      glUniform3f(mu.lightDir, dir.x, dir.y, dir.z);
      glUniform3f(mu.lightColor, lc.r * li, lc.g * li, lc.b * li);
      glUniform3f(mu.ambientSky, amb.r, amb.g, amb.b);
      glUniform3f(mu.ambientGround, gnd.r, gnd.g, gnd.b);
      SetFog(mu.fogPlane, mu.fogColor);
      glUniform4fv(mu.swellAnchor, 1, &anchor[0]);
      glUniform1f(mu.swellMax, Shader::GetGlobalFloat(swellMaxId));
      glUniform1f(mu.swellRatio, Shader::GetGlobalFloat(swellRatioId));
    }
  }

  void DrawMeshes(RenderStats& stats) {
    // Has to run before the loop, which indexes meshes by the batch's MeshId.
    EnsureMeshes();
    Stream(GL_ARRAY_BUFFER, instanceVbo, instanceCapacity, lists.instances.data(),
           lists.instances.size() * sizeof(MeshInstance));
    SetMeshUniforms();
    // One past the last index, so the first batch is sure to select a program.
    size_t program = meshPrograms.size();  // none yet
    glActiveTexture(GL_TEXTURE0);
    // Triangles wind clockwise on screen when seen from outside.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    bool blending = false;
    for (const MeshBatch& b : lists.batches) {
      // A mirrored transform reverses the winding on screen; without the switch, culling would
      // remove the outside faces.
      glFrontFace(b.mirrored ? GL_CCW : GL_CW);
      // Blending is switched on once and stays on until after the loop, which relies on
      // transparent batches coming after the opaque ones. Depth writes stop with it, so one
      // transparent surface does not hide another drawn later.
      if (b.transparent() != blending) {
        blending = b.transparent();
        if (blending) {
          glEnable(GL_BLEND);
          glDepthMask(GL_FALSE);
        }
      }
      const GLuint tex = TextureOf(b.material->texture);
      if (const size_t want = tex ? 1 : 0; want != program) {
        program = want;
        glUseProgram(meshPrograms[program]);
      }
      if (tex) glBindTexture(GL_TEXTURE_2D, tex);
      glUniform1i(mus[program].swell, b.material->swell ? 1 : 0);
      const MeshGpu& g = meshes[size_t(b.mesh)];
      if (!g.indexCount) continue;  // released
      glBindVertexArray(g.vao);
      glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
      // The draw call takes no first instance, so the batch's start goes into the attribute
      // pointers: with first = 10 they begin ten MeshInstance sizes into the buffer.
      const size_t base = size_t(b.first) * sizeof(MeshInstance);
      // A matrix fills four locations, one per column, here 3 to 6. The offsets need it to be the
      // first member of MeshInstance.
      for (GLuint k = 0; k < 4; ++k)
        glVertexAttribPointer(3 + k, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), Offset(base + k * sizeof(Vec4)));
      glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            Offset(base + offsetof(MeshInstance, color)));
      // UploadMesh enables locations 10 to 12 for these, so a change of kTintSlots needs a change
      // there too.
      for (GLuint k = 0; k < kTintSlots; ++k)
        glVertexAttribPointer(10 + k, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshInstance),
                              Offset(base + offsetof(MeshInstance, tints) + k * sizeof(uint32_t)));
      glDrawElementsInstanced(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr, GLsizei(b.count));
      ++stats.drawCalls;
      // A mesh of 36 indices drawn for 5 instances counts 12 x 5 = 60 triangles.
      stats.triangles += long(g.indexCount / 3) * long(b.count);
    }
    // glClear obeys the depth mask: left off, it would keep the next frame from clearing its
    // depth.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    stats.meshBatches = static_cast<int>(lists.batches.size());
    stats.meshInstances = static_cast<int>(lists.instances.size());
  }

  void DrawUnlit(RenderStats& stats) {
    const uint32_t quads = static_cast<uint32_t>(lists.unlit.size() / 4);
    stats.unlitQuads = static_cast<int>(quads);
    if (!quads) return;
    // Comes before the vertex array is bound, because it may unbind it.
    EnsureQuadIndices(quads);
    glBindVertexArray(unlitVao);
    Stream(GL_ARRAY_BUFFER, unlitVbo, unlitCapacity, lists.unlit.data(), lists.unlit.size() * sizeof(UnlitVertex));
    glUseProgram(unlitProgram);
    glUniformMatrix4fv(unlitViewProj, 1, GL_FALSE, &lists.view.viewProj[0][0]);
    SetFog(unlitFogPlane, unlitFogColor);
    glEnable(GL_BLEND);
    // Meshes still hide these quads through the depth test, but the quads do not hide each other;
    // they blend in list order.
    glDepthMask(GL_FALSE);
    glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }

  void Draw2d(int w, int h, const DrawList2D& list, RenderStats& stats) {
    stats.quads2D = static_cast<int>(list.quadCount());
    stats.glyphs = list.glyphs;
    if (list.batches.empty()) return;
    EnsureQuadIndices(list.quadCount());
    glBindVertexArray(vao2d);
    Stream(GL_ARRAY_BUFFER, vbo2d, capacity2d, list.vertices.data(), list.vertices.size() * sizeof(Vertex2D));
    // Each program has its own screen size uniform, so all eight are set before the batches switch
    // between them.
    for (size_t k = 0; k < programs2d.size(); ++k) {
      glUseProgram(programs2d[k]);
      glUniform2f(screens2d[k], float(w), float(h));
    }
    // Without the depth test the 2D layer covers the scene, and later batches cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The atlas stays on unit 1 for the whole list while image batches change unit 0. Unit 0 must
    // be active again before the loop, as it binds there.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glActiveTexture(GL_TEXTURE0);
    for (const Batch2D& b : list.batches) {
      // A clipped glyph batch, for example, uses program 1 + 4 = 5.
      glUseProgram(programs2d[size_t(b.mode) + (b.clipped ? 4 : 0)]);
      if (b.mode == Mode2D::Image) {
        ImageRecord* r = ImageStore::Get().Find(b.image);
        // An image that is gone or has no texture samples plain white instead of whatever was
        // bound before.
        glBindTexture(GL_TEXTURE_2D, r && r->texture ? r->texture : white);
      }
      // The offset is in bytes: firstQuad 3 starts at index 18, byte 72.
      glDrawElements(GL_TRIANGLES, GLsizei(b.quadCount * 6), GL_UNSIGNED_INT,
                     Offset(size_t(b.firstQuad) * 6 * sizeof(uint32_t)));
      ++stats.drawCalls;
    }
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
  }

  Color Background() const { return lists.view.hasCamera ? lists.view.background : Color{0, 0, 0, 1}; }

  void BindOffscreen(int w, int h) {
    EnsureFramebuffer(w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(0, 0, w, h);
    const Color bg = Background();
    // The background's own alpha is not used; the cleared frame is opaque.
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }

  // The game screen's rectangle of the window; bars round a letterboxed one are black. Window
  // rows count from the bottom: the offset is measured from there.
  void BindWindow(int w, int h, const FrameTarget& t) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // In a window 1000 high, a screen 800 high placed 50 from the top starts 150 from the bottom.
    const int bottom = t.windowHeight - t.y - h;
    const bool boxed = t.x != 0 || bottom != 0 || w != t.windowWidth || h != t.windowHeight;
    if (boxed) {
      glViewport(0, 0, t.windowWidth, t.windowHeight);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      // glClear ignores the viewport but obeys the scissor, which keeps the background colour off
      // the black bars. It is switched off below, or the next frame's clear of the bars would be
      // cut to this rectangle.
      glEnable(GL_SCISSOR_TEST);
      glScissor(t.x, bottom, w, h);
    }
    glViewport(t.x, bottom, w, h);
    const Color bg = Background();
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  // The frame's passes into the bound, cleared frame buffer.
  void Draw(int w, int h, const DrawList2D& list2d, RenderStats& stats) {
    glEnable(GL_DEPTH_TEST);
    // Equal depth must pass: the sky lies at the far plane, the same depth the buffer was cleared
    // to.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    // Alpha has its own factors so that an opaque frame stays opaque: 0.5 over 1 gives 0.5 + 1 x
    // 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without a camera only the 2D layer is drawn, over black.
    if (lists.view.hasCamera) {
      DrawMeshes(stats);
      DrawSky(stats);
      DrawUnlit(stats);
    }
    Draw2d(w, h, list2d, stats);
    glBindVertexArray(0);
  }
};

// A failed Init does not throw; the result is kept in _ok.
GlRenderer::GlRenderer() : _impl(std::make_unique<Impl>()) { _ok = _impl->Init(); }
// Defined here because the unique_ptr needs the complete Impl to delete it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::DrawFrame(int width, int height, const FrameTarget& target, RenderStats& stats) {
  Impl& m = *_impl;
  stats = RenderStats{};
  const auto t0 = std::chrono::steady_clock::now();
  m.lists.Build();
  stats.buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

  // Must come before the passes, which draw with the textures and glyphs it uploads.
  m.UploadImages();
  if (target.window)
    m.BindWindow(width, height, target);
  else
    m.BindOffscreen(width, height);
  m.Draw(width, height, List2D(), stats);
  stats.meshesOnGpu = m.meshesOnGpu;
  // Must stay between Draw and ResetFrame2D: the reset then empties the older list, while the one
  // just drawn survives for ReadPixels.
  std::swap(List2D(), m.shown2d);  // the buffers trade places: their capacity stays
  ResetFrame2D();
  TextEngine::Get().EndFrame();
  m.hasFrame = true;
  m.windowFrame = target.window;
  m.frameWidth = width;
  m.frameHeight = height;
}

bool GlRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
  Impl& m = *_impl;
  if (!m.hasFrame) return false;
  // A window's buffer need not keep its picture after a swap, so the frame is drawn again
  // offscreen from the kept lists. The counts go to a throwaway, leaving the caller's statistics
  // alone.
  if (m.windowFrame) {
    RenderStats unused;
    m.BindOffscreen(m.frameWidth, m.frameHeight);
    m.Draw(m.frameWidth, m.frameHeight, m.shown2d, unused);
  }
  width = m.fbWidth;
  height = m.fbHeight;
  rgba.resize(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m.fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  const size_t row = size_t(width) * 4;
  std::vector<uint8_t> tmp(row);
  // GL returns the bottom row first, so rows trade places in pairs: with height 5, 0 and 4, then 1
  // and 3, while row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* a = &rgba[size_t(y) * row];
    uint8_t* b = &rgba[size_t(height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  return true;
}

void GlRenderer::Finish() { glFinish(); }
void GlRenderer::Flush() {
  Impl& m = *_impl;
  // With two slots, the third call waits for the first call's fence, then reuses its slot.
  GLsync& oldest = m.queued[m.nextQueued];
  if (oldest) {
    // Needs no flush flag, because the call that made this fence also flushed it.
    glClientWaitSync(oldest, 0, kQueueWaitNanos);
    glDeleteSync(oldest);
  }
  oldest = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  // Comes after the fence, so the fence itself reaches the driver and can signal.
  glFlush();
  m.nextQueued = (m.nextQueued + 1) % m.queued.size();
}

const char* GlRenderer::DeviceName() {
  const GLubyte* s = glGetString(GL_RENDERER);
  // GL gives null when the query fails, for example with no current context.
  return s ? reinterpret_cast<const char*>(s) : "unknown";
}

}  // namespace eng::detail
