// The 3D pass in process: materials, overrides, swelling, particles, lines, the camera's projections
// and batching, read back from the drawn frame.
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "tests/render/RenderFixture.h"

using namespace eng;
using namespace rendertest;

namespace {

// A camera at the origin looking along +Z, no light (so colours show at ambient 1) and no fog.
struct SceneRender : RenderFixture {
  // The component belongs to its game object, so this is a plain pointer that tests use and do not
  // delete. It is renewed for each test, since SetUp builds a new camera object every time.
  Camera* camera = nullptr;
  void SetUp() override {
    // The base step comes first because it starts the engine and opens the offscreen display,
    // which the objects created below and the later read-back rely on.
    RenderFixture::SetUp();
    RenderSettings::ambientLight = {1, 1, 1, 1};
    RenderSettings::fog = false;
    Shader::ResetGlobals();
    GameObject* cam = GameObject::Create("cam");
    // Camera::main() prefers an active camera with this tag, so a test can add a second camera
    // without changing which one is main.
    cam->tag = "MainCamera";
    camera = cam->AddComponent<Camera>();
    // Black is what a probe reads where nothing was drawn, so the tests below expect (0, 0, 0) for
    // empty space.
    camera->SetBackgroundColor({0, 0, 0, 1});
  }
  void TearDown() override {
    // RenderSettings members are static, so the full ambient light from SetUp would outlive this
    // fixture object unless it were replaced here.
    RenderSettings::ambientLight = {0.4f, 0.4f, 0.4f, 1};
    Shader::ResetGlobals();
    RenderFixture::TearDown();
  }
  // Makes an object with a mesh and a renderer, and despite its name takes any primitive, with the
  // box as default. The material goes by name, so calls with the same name share one material,
  // which tests reach through Material::Get. The returned renderer is the handle for overrides,
  // tints and, through transform(), the pose.
  MeshRenderer* Box(const char* name, Vec3 at, const std::string& material, PrimitiveType mesh = PrimitiveType::Box) {
    GameObject* g = GameObject::Create(name);
    g->transform()->SetPosition(at);
    g->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto* r = g->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
  }
  // Reads the last drawn frame back and picks the pixel the world point projects to; AtScreen
  // turns the bottom-left origin into the picture's top-left one. Call Engine::Tick() after a
  // change and before this, or the pixel is from the old frame. The point must lie in view, since
  // Picture::At does no range check, and its depth does not matter: whatever covers that pixel is
  // what is read.
  Rgb At(Vec3 world) { return Frame().AtScreen(camera->WorldToScreenPoint(world)); }
};

}  // namespace

TEST_F(SceneRender, SharedMaterialColourShowsOnEveryUserAndAnOverrideOnlyOnItsOwn) {
  Material::Get("TestShared")->color = {1, 0, 0, 1};
  auto* a = Box("a", {-1, 0, 6}, "TestShared");
  auto* b = Box("b", {1, 0, 6}, "TestShared");
  Engine::Tick();
  // A box is 1 wide, so one centred at z = 6 has its front face at z = 5.5, and the probe is the
  // middle of that face.
  EXPECT_COLOR_NEAR(At({-1, 0, 5.5f}), (Rgb{255, 0, 0}), 2);
  EXPECT_COLOR_NEAR(At({1, 0, 5.5f}), (Rgb{255, 0, 0}), 2);

  // The shared material is changed in place and neither renderer is touched, so both must pick the
  // new colour up from it in the next frame.
  Material::Get("TestShared")->color = {0, 0, 1, 1};
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({-1, 0, 5.5f}), (Rgb{0, 0, 255}), 2);
  EXPECT_COLOR_NEAR(At({1, 0, 5.5f}), (Rgb{0, 0, 255}), 2);

  b->SetColorOverride({0, 1, 0, 1});
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({-1, 0, 5.5f}), (Rgb{0, 0, 255}), 2);
  EXPECT_COLOR_NEAR(At({1, 0, 5.5f}), (Rgb{0, 255, 0}), 2);

  // An own instance copies the material; later changes to the shared one no longer reach it.
  b->ClearColorOverride();
  a->material()->color = {1, 1, 0, 1};
  // The override on b was cleared above, so b follows the shared material to white; had it stayed,
  // b would still read green.
  Material::Get("TestShared")->color = {1, 1, 1, 1};
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({-1, 0, 5.5f}), (Rgb{255, 255, 0}), 2);
  EXPECT_COLOR_NEAR(At({1, 0, 5.5f}), (Rgb{255, 255, 255}), 2);
}

TEST_F(SceneRender, DirectionalLightAndAmbientShadeFacesByTheirAngle) {
  // At 0.2 the ambient share alone reads 0.2 × 255 = 51, while with the full light added the sum
  // 1.2 is clamped to 1 and reads 255.
  RenderSettings::ambientLight = {0.2f, 0.2f, 0.2f, 1};
  GameObject* sun = GameObject::Create("sun");
  sun->AddComponent<Light>();
  sun->transform()->SetForward({0, 0, 1});  // straight into the box's front face
  Material::Get("TestWhite")->color = {1, 1, 1, 1};
  Box("box", {0, 0, 5}, "TestWhite");
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({0, 0, 4.5f}), (Rgb{255, 255, 255}), 2) << "ambient 0.2 + light 1 saturates";
  // A pitch of 90° turns forward from +Z to -Y. The front face's normal points along -Z, at a
  // right angle to that, so the light adds nothing to it.
  sun->transform()->SetEulerAngles({90, 0, 0});  // straight down, grazing the front face: ambient alone
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({0, 0, 4.5f}), (Rgb{51, 51, 51}), 2);
}

TEST_F(SceneRender, FogBlendsWithDistance) {
  RenderSettings::fog = true;
  RenderSettings::fogColor = {0, 1, 0, 1};
  RenderSettings::fogStartDistance = 10;
  RenderSettings::fogEndDistance = 30;
  Material::Get("TestRed")->color = {1, 0, 0, 1};
  Box("near", {0, 0, 5}, "TestRed")->transform()->SetLocalScale({1, 1, 1});
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({0, 0, 4.5f}), (Rgb{255, 0, 0}), 2) << "before the fog starts";
  // The near box sits on the same line of sight as the next one and would hide it from the probe.
  Destroy(FindByName("near"));
  // The centre at 20.5 with a depth of 1 puts the front face at z = 20, and (20 - 10) / (30 - 10)
  // = 0.5. Half red and half green gives about 128 in both channels. Only x and y are scaled,
  // because a deeper box would move the face.
  Box("mid", {0, 0, 20.5f}, "TestRed")->transform()->SetLocalScale({4, 4, 1});
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({0, 0, 20}), (Rgb{128, 128, 0}), 3) << "half way through the fog";
  // TearDown puts the ambient light and the shader globals back but not the fog, so the test
  // switches it off itself.
  RenderSettings::fog = false;
}

TEST_F(SceneRender, SwellingPushesOptedInMaterialsAwayFromTheAnchor) {
  Material* swelling = Material::Get("TestSwell");
  swelling->color = {1, 1, 1, 1};
  swelling->swell = true;
  Material::Get("TestPlain")->color = {1, 1, 1, 1};
  Box("swells", {-1.5f, 0, 8}, "TestSwell");
  Box("plain", {1.5f, 0, 8}, "TestPlain");
  // Just outside each box's outer edge (the camera between them sees their inner sides).
  const Vec3 besideSwelling{-1.5f - 0.6f, 0, 7.5f}, besidePlain{1.5f + 0.6f, 0, 7.5f};
  // The first frame is the control: the swell flag is already set, but the shader globals are
  // still as SetUp reset them, so neither box may reach its probe, 0.1 beyond the outer edge.
  Engine::Tick();
  EXPECT_COLOR_NEAR(At(besideSwelling), (Rgb{0, 0, 0}), 2);
  EXPECT_COLOR_NEAR(At(besidePlain), (Rgb{0, 0, 0}), 2);

  Shader::SetGlobalFloat("_BusExpendMax", 5);
  // The anchor is the swelling box's own centre, so pushing vertices away from it widens the box
  // past its outer edge at x = -2 and over the probe at x = -2.1.
  Shader::SetGlobalVector("_BusExpendAnchorPos", Vec4(-1.5f, 0, 8, 0));
  Shader::SetGlobalFloat("_BusExpendRatio", 0.4f);
  Engine::Tick();
  EXPECT_COLOR_NEAR(At(besideSwelling), (Rgb{255, 255, 255}), 2) << "the swollen box grew past its edge";
  EXPECT_COLOR_NEAR(At(besidePlain), (Rgb{0, 0, 0}), 2) << "a material that did not opt in keeps its shape";
}

TEST_F(SceneRender, EveryPrimitiveDrawsAroundItsCentre) {
  Material::Get("TestWhite")->color = {1, 1, 1, 1};
  // Running up to Count takes in any primitive added to the enum later; a new one must cover the
  // centre probe and stay clear of x = 2, or get a case of its own below.
  for (int i = 0; i < static_cast<int>(PrimitiveType::Count); ++i) {
    const auto type = static_cast<PrimitiveType>(i);
    SCOPED_TRACE(Mesh::Name(type));
    auto* r = Box("shape", {0, 0, 6}, "TestWhite", type);
    // The plane and the torus lie flat: stand them up to face the camera (the plane at 1 × 1).
    if (type == PrimitiveType::Plane || type == PrimitiveType::Torus) r->transform()->SetEulerAngles({-90, 0, 0});
    // Unscaled, the plane is 10 wide and would reach x = 5, covering the probe at x = 2 that has
    // to stay black.
    if (type == PrimitiveType::Plane) r->transform()->SetLocalScale({0.1f, 1, 0.1f});
    Engine::Tick();
    // The torus has a hole in the middle, so its probe goes half a unit to the side, onto the
    // ring.
    const Vec3 probe = type == PrimitiveType::Torus ? Vec3(0.5f, 0, 6) : Vec3(0, 0, 6);
    EXPECT_COLOR_NEAR(At(probe), (Rgb{255, 255, 255}), 2);
    EXPECT_COLOR_NEAR(At({2, 0, 6}), (Rgb{0, 0, 0}), 2) << "nothing beyond the primitive's size";
    // Removed at once, so that the next primitive is alone in its frame and cannot pass on this
    // one's pixels.
    DestroyImmediate(r->gameObject());
  }
}

TEST_F(SceneRender, MirroredAndTurnedObjectsShowTheirOutside) {
  Material::Get("TestWhite")->color = {1, 1, 1, 1};
  auto* mirrored = Box("mirrored", {-1.2f, 0, 6}, "TestWhite", PrimitiveType::Sphere);
  // A negative scale on one axis reverses the winding of the triangles, which is what back-face
  // culling goes by; a pure rotation, as on the cylinder, leaves it alone.
  mirrored->transform()->SetLocalScale({-1, 1, 1});
  auto* turned = Box("turned", {1.2f, 0, 6}, "TestWhite", PrimitiveType::Cylinder);
  turned->transform()->SetEulerAngles({0, 180, 90});
  Engine::Tick();
  // The material is the same for both, so the two batches come from the two meshes.
  EXPECT_EQ(Display::stats().meshBatches, 2);
  EXPECT_COLOR_NEAR(At({-1.2f, 0, 6}), (Rgb{255, 255, 255}), 2);
  EXPECT_COLOR_NEAR(At({1.2f, 0, 6}), (Rgb{255, 255, 255}), 2);
}

TEST_F(SceneRender, LinesAndParticlesDrawUnlit) {
  GameObject* g = GameObject::Create("line");
  auto* line = g->AddComponent<LineRenderer>();
  line->SetPositionCount(2);
  line->SetPosition(0, {-3, -1, 6});
  line->SetPosition(1, {3, -1, 6});
  line->SetWidth(0.2f, 0.2f);
  line->SetColors({1, 0, 1, 1}, {1, 0, 1, 1});
  GameObject* fx = GameObject::Create("fx");
  fx->transform()->SetPosition({0, 1, 6});
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->Stop(true);  // drop what it emitted on waking with the default settings
  // Without speed or gravity the particles stay where they were emitted, which is where the probe
  // looks. Equal start and end values for size and colour make the result independent of their
  // age.
  ps->_startSpeed = 0;
  ps->_gravity = 0;
  ps->_startSize = ps->_endSize = 0.5f;
  ps->_startColor = ps->_endColor = {0, 1, 1, 1};
  ps->_startLifetime = 10;
  ps->Play();
  Engine::Tick();
  // Without this check the quad count at the end would also hold for a system that emitted
  // nothing.
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_COLOR_NEAR(At({0, -1, 6}), (Rgb{255, 0, 255}), 2);
  EXPECT_COLOR_NEAR(At({0, 1, 6}), (Rgb{0, 255, 255}), 2);
  EXPECT_COLOR_NEAR(At({0.3f, 1.3f, 6}), (Rgb{0, 0, 0}), 2) << "particles are round";
  // Two positions make one segment and so one quad, and each particle adds one more.
  EXPECT_EQ(Display::stats().unlitQuads, 1 + ps->particleCount());
}

TEST_F(SceneRender, ParticleBurstsAgeSizeAndFade) {
  GameObject* fx = GameObject::Create("fx");
  auto* ps = fx->AddComponent<ParticleSystem>();
  ps->Stop(true);
  // Each burst is a time and a count: 5 particles at 0 s and 7 at 0.5 s. With the maximum of 10
  // below, the second has room for only 5 of its 7.
  ps->_bursts = {{0, 5}, {0.5f, 7}};
  ps->_startLifetime = 1;
  ps->_startSize = 1;
  ps->_endSize = 0;
  ps->_startColor = {1, 1, 1, 1};
  ps->_endColor = {1, 1, 1, 0};
  ps->_maxParticles = 10;
  ps->Play();
  // The burst at time 0 is out as soon as Play() returns, before any time has been simulated. The
  // test never ticks the engine; Simulate alone moves the clock.
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Simulate(0.5f);
  EXPECT_EQ(ps->particleCount(), 10) << "the second burst is capped at the maximum";
  // The first particle is 0.5 s into a life of 1 s, so its size is half way from 1 to 0 and its
  // alpha likewise.
  EXPECT_NEAR(ps->SizeAt(ps->particles()[0]), 0.5f, 1e-4);
  EXPECT_NEAR(ps->ColorAt(ps->particles()[0]).a, 0.5f, 1e-4);
  // Now at 1.1 s: the first five are past their second, the other five are 0.6 s old. The system
  // no longer plays but still has particles, so isPlaying() and isAlive() differ until the next
  // step ends those too.
  ps->Simulate(0.6f);
  EXPECT_EQ(ps->particleCount(), 5) << "the first burst's particles have lived their second";
  EXPECT_FALSE(ps->isPlaying());
  ps->Simulate(1);
  EXPECT_FALSE(ps->isAlive());
}

TEST_F(SceneRender, CameraProjectionsRoundTrip) {
  // The camera is moved off the origin and turned about two axes, so a mix-up of axes or signs
  // would show in the checks below.
  camera->transform()->SetPosition({3, 4, -5});
  camera->transform()->SetEulerAngles({30, 20, 0});
  camera->SetFieldOfView(50);
  const Vec3 world{4, 1, 6};
  const Vec3 screen = camera->WorldToScreenPoint(world);
  // The z of a screen point is the depth along the camera's forward axis, not the straight
  // distance to the point; ScreenToWorldPoint takes it back to find the same point.
  EXPECT_NEAR(screen.z, glm::dot(world - camera->transform()->position(), camera->transform()->forward()), 1e-3);
  const Vec3 back = camera->ScreenToWorldPoint(screen);
  EXPECT_NEAR(glm::distance(back, world), 0, 1e-3);
  const Ray ray = camera->ScreenPointToRay(Vec2(screen));
  const Vec3 toWorld = glm::normalize(world - ray.origin);
  EXPECT_NEAR(glm::dot(toWorld, ray.direction), 1, 1e-5) << "the ray passes through the point";
  // The ray starts on the near plane, not at the camera's position: its origin projects to the
  // same pixel with the near distance as depth.
  EXPECT_NEAR(glm::distance(camera->WorldToScreenPoint(ray.origin), Vec3(Vec2(screen), camera->nearClipPlane())), 0,
              1e-2);
  // The centre of the screen looks straight ahead.
  const Ray centre = camera->ScreenPointToRay(Vec2(Screen::width / 2.0f, Screen::height / 2.0f));
  EXPECT_NEAR(glm::dot(centre.direction, camera->transform()->forward()), 1, 1e-5);
}

TEST_F(SceneRender, CameraMainPrefersTheTaggedCamera) {
  GameObject* other = GameObject::Create("other");
  auto* second = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  // Switching the object off takes the tagged camera out of the choice, and the untagged one steps
  // in. It stays off, which is why destroying the other leaves no main camera.
  camera->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), second);
  DestroyImmediate(other);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(SceneRender, InstancesBatchByMaterialAndMeshAndWhatIsOutOfViewIsSkipped) {
  Material::Get("TestA")->color = {1, 0, 0, 1};
  Material::Get("TestB")->color = {0, 1, 0, 1};
  for (int i = 0; i < 300; ++i) {
    // A grid of 20 columns and 15 rows. The material alternates with i % 2 and the mesh with i %
    // 3, so all four pairs of material and mesh occur within the first four boxes.
    auto* r = Box("b", {float(i % 20) - 10, float(i / 20) - 7, 30}, i % 2 ? "TestA" : "TestB",
                  i % 3 ? PrimitiveType::Box : PrimitiveType::Sphere);
    if (i % 7 == 0) r->SetColorOverride({0, 0, 1, 1});  // overrides do not split a batch
  }
  Box("behind the camera", {0, 0, -5}, "TestA");
  Box("far beside the view", {200, 0, 30}, "TestB");
  Engine::Tick();
  // 302 objects were placed; the two put out of view must not be counted.
  EXPECT_EQ(Display::stats().meshInstances, 300);
  EXPECT_EQ(Display::stats().meshBatches, 4);
  EXPECT_EQ(Display::stats().drawCalls, 4);
}

TEST_F(SceneRender, ContentNamesPrimitivesAndMaterials) {
  GameObject* t = Templates::Parse(R"({"name": "Thing", "components": [
      {"type": "MeshFilter", "_mesh": "Capsule"},
      {"type": "MeshRenderer", "_material": "TestFromFile", "_overrideColor": true, "_color": "#00ff00"}]})",
                                   "Thing.json");
  // Fatal, since the lines below instantiate the template and read its copy.
  ASSERT_NE(t, nullptr);
  GameObject* copy = Instantiate(t);
  EXPECT_EQ(copy->GetComponent<MeshFilter>()->mesh(), PrimitiveType::Capsule);
  // Compares pointers: the name in the content must lead to the very material that Material::Get
  // hands out, not to an equal one.
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->sharedMaterial(), Material::Get("TestFromFile"));
  EXPECT_TRUE(copy->GetComponent<MeshRenderer>()->hasColorOverride());
  // An unknown primitive name is an error at parse time and does not fall back to some default
  // mesh.
  EXPECT_THROW(
      Templates::Parse(R"({"name": "Bad", "components": [{"type": "MeshFilter", "_mesh": "pyramid"}]})", "Bad.json"),
      ContentError);
}

// A tint replaces the colour of the vertices of its slot only: the box marked as slot 2 shows the
// renderer's slot-2 tint, the unmarked one keeps its own colour under the same tints, and a
// renderer without tints shows the marked box's vertex colour. One batch draws both tinted boxes.
TEST_F(SceneRender, ATintRecoloursOnlyTheVerticesOfItsSlot) {
  Material::Get("TestTinted")->color = {1, 1, 1, 1};
  MeshData marked = Mesh::Primitive(PrimitiveType::Box);
  for (MeshVertex& v : marked.vertices) {
    v.color = 0xff00ff00u;  // green
    v.tint = 2;
  }
  // Added once and used by two renderers: sharing the id is what lets a and b go into one batch.
  const MeshId markedId = Mesh::Add(std::move(marked));
  auto* a = Box("a", {-1.5f, 0, 6}, "TestTinted");
  a->gameObject()->GetComponent<MeshFilter>()->SetMesh(markedId);
  auto* b = Box("b", {0, 0, 6}, "TestTinted");
  b->gameObject()->GetComponent<MeshFilter>()->SetMesh(markedId);
  auto* plain = Box("plain", {1.5f, 0, 6}, "TestTinted");
  // b is left out on purpose. No vertex here is marked as slot 1, so yellow in the picture would
  // mean that a tint reached the wrong slot.
  for (MeshRenderer* r : {a, plain}) {
    r->SetTint(1, {1, 1, 0, 1});
    r->SetTint(2, {1, 0, 0, 1});
  }
  Engine::Tick();
  EXPECT_COLOR_NEAR(At({-1.5f, 0, 5.5f}), (Rgb{255, 0, 0}), 2) << "the slot's tint";
  EXPECT_COLOR_NEAR(At({0, 0, 5.5f}), (Rgb{0, 255, 0}), 2) << "no tint: the vertex colour";
  EXPECT_COLOR_NEAR(At({1.5f, 0, 5.5f}), (Rgb{255, 255, 255}), 2) << "unmarked vertices keep theirs";
  // One batch for the marked mesh, with a tinted and b not, and one for the plain box.
  EXPECT_EQ(Display::stats().meshBatches, 2) << "tints need no batch of their own";
}
