// The frame's mesh lists as the renderer gets them, without GL: which renderers are in view, and
// the order the batches and their instances are drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/detail/SceneLists.h"

using namespace eng;

namespace {

// A camera at the origin looking along +Z.
struct SceneListsTest : ::testing::Test {
  detail::SceneLists lists;
  void SetUp() override {
    Engine::Init();
    GameObject* cam = GameObject::Create("cam");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->SetFarClipPlane(200);
  }
  void TearDown() override { Engine::Shutdown(); }

  static MeshRenderer* Place(Vec3 at, const std::string& material, MeshId mesh = MeshId(PrimitiveType::Box)) {
    GameObject* g = GameObject::Create(material);
    g->transform()->SetPosition(at);
    g->AddComponent<MeshFilter>()->SetMesh(mesh);
    auto* r = g->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(material);
    return r;
  }
  // The batches as drawn: material name and the depth (z) of each instance.
  std::vector<std::string> Order() {
    lists.Build();
    std::vector<std::string> out;
    for (const detail::MeshBatch& b : lists.batches) {
      std::string s = b.material->name;
      for (uint32_t i = b.first; i < b.first + b.count; ++i)
        s += " " + std::to_string(int(lists.instances[i].model[3].z));
      out.push_back(s);
    }
    return out;
  }
};

Material* Make(const std::string& name, float alpha = 1, bool backdrop = false) {
  Material* m = Material::Get(name);
  m->color = {1, 1, 1, alpha};
  m->backdrop = backdrop;
  return m;
}

}  // namespace

// Opaque groups go nearest first, each group's instances nearest first; the ground after every
// other opaque mesh (the higher layer first) however near it is; see-through meshes last, farthest
// first, the instances of one group too.
TEST_F(SceneListsTest, OpaqueFrontToBackThenTheGroundThenSeeThroughBackToFront) {
  Make("Near");
  Make("Far");
  Make("Glass", 0.5f);
  Make("Land", 1, true);
  Make("Lawn", 1, true);
  Place({0, 0, 40}, "Far");
  Place({1, 0, 12}, "Near");
  Place({-1, 0, 30}, "Near");
  Place({0, 0, 6}, "Near");
  Place({0, 0, 20}, "Far");
  Place({0, -0.3f, 3}, "Land");
  Place({0, 0.1f, 50}, "Lawn");
  Place({0, 0, 8}, "Glass");
  Place({0, 0, 25}, "Glass");
  EXPECT_EQ(Order(), (std::vector<std::string>{"Near 6 12 30", "Far 20 40", "Lawn 50", "Land 3", "Glass 25 8"}));
}

// A mesh is judged by a sphere round the middle of its own geometry, not round its origin: a
// piece of road whose vertices lie 60 m ahead of its node is drawn while its origin is out of view,
// and one whose geometry lies behind the camera is skipped though its origin is in front.
TEST_F(SceneListsTest, WhatLiesOutOfViewIsSkippedByTheBoundsOfItsGeometry) {
  Make("Road");
  MeshData ahead = Mesh::Primitive(PrimitiveType::Box), behind = ahead;
  for (MeshVertex& v : ahead.vertices) v.position += Vec3(0, 0, 60);
  for (MeshVertex& v : behind.vertices) v.position += Vec3(0, 0, -60);
  const MeshId aheadId = Mesh::Add(std::move(ahead)), behindId = Mesh::Add(std::move(behind));
  Place({0, 0, -20}, "Road", aheadId);  // origin behind the camera, geometry at z = 40
  Place({0, 0, 20}, "Road", behindId);  // origin ahead, geometry at z = -40
  Place({0, 0, -5}, "Road");            // a plain box behind the camera
  Place({300, 0, 20}, "Road");          // far off to the side
  Place({0, 0, 250}, "Road");           // past the far plane
  Place({0, 0, 10}, "Road");
  lists.Build();
  ASSERT_EQ(lists.instances.size(), 2u);
  std::vector<float> z;
  for (const auto& i : lists.instances) z.push_back(i.model[3].z);
  EXPECT_NE(std::find(z.begin(), z.end(), -20.f), z.end()) << "the road ahead of its origin is drawn";
  EXPECT_NE(std::find(z.begin(), z.end(), 10.f), z.end());
}

// A mesh small on screen draws its far mesh: the sphere 1 across spans 2.5 % of the 60° camera's
// screen height 35 m away, and goes far beyond; three times as big, it stays near at 60 m. A box
// has no far mesh, and a mesh given one changes over at the share of the screen it was given.
TEST_F(SceneListsTest, ASmallMeshDrawsItsFarMeshAndABigOneItsOwn) {
  Make("Round");
  const MeshId sphere = MeshId(PrimitiveType::Sphere), farSphere = Mesh::Far(sphere).far;
  ASSERT_NE(farSphere, kNoMesh);
  EXPECT_LT(Mesh::Data(farSphere).indices.size(), Mesh::Data(sphere).indices.size() / 2);
  EXPECT_EQ(Mesh::Far(MeshId(PrimitiveType::Box)).far, kNoMesh);
  const MeshId own = Mesh::Add(Mesh::Primitive(PrimitiveType::Box)),
               ownFar = Mesh::Add(Mesh::Primitive(PrimitiveType::Box));
  Mesh::SetFar(own, ownFar, 0.1f);  // the box's radius 0.87 spans 0.1 of the screen at 15 m
  struct Case {
    MeshId mesh;
    float z, scale;
    MeshId drawn;
  };
  const Case cases[] = {{sphere, 20, 1, sphere}, {sphere, 60, 1, farSphere},
                        {sphere, 60, 3, sphere}, {MeshId(PrimitiveType::Box), 150, 1, MeshId(PrimitiveType::Box)},
                        {own, 12, 1, own},       {own, 18, 1, ownFar}};
  for (const Case& c : cases) {
    MeshRenderer* r = Place({0, 0, c.z}, "Round", c.mesh);
    r->transform()->SetLocalScale(Vec3(c.scale));
    lists.Build();
    ASSERT_EQ(lists.batches.size(), 1u);
    EXPECT_EQ(lists.batches[0].mesh, c.drawn) << "mesh " << c.mesh << " at " << c.z << " m, scale " << c.scale;
    DestroyImmediate(r->gameObject());
  }
}
