// World matrices are kept between reads: every change to a transform or to any of its parents
// must show in the next read of the whole subtree. Each step reads every world value first (so
// all caches are warm), makes one change and compares every transform with the matrix composed
// afresh from the local values up the chain.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using namespace eng;

namespace {

// Scale applies first, then rotation, then translation, and each parent's matrix multiplies from
// the left. Only local values and parent links are read, so a stale world matrix cannot leak into
// the expected value.
Mat4 Composed(const Transform* t) {
  Mat4 m = glm::translate(Mat4(1), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(Mat4(1), t->localScale());
  return t->parent() ? Composed(t->parent()) * m : m;
}

void ExpectNear(const Mat4& a, const Mat4& b, const std::string& what) {
  // glm indexes the column first, then the row. A failed ASSERT leaves only this helper; the
  // calling test goes on.
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) ASSERT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

struct Step {
  const char* name;
  std::function<void()> change;
};

}  // namespace

TEST(TransformCache, EveryChangeReachesTheWholeSubtree) {
  Engine::Init();
  Transform* root = GameObject::Create("root")->transform();
  Transform* a = GameObject::Create("a", root)->transform();
  Transform* b = GameObject::Create("b", a)->transform();
  Transform* c = GameObject::Create("c", b)->transform();
  Transform* other = GameObject::Create("other")->transform();
  const std::vector<Transform*> all = {root, a, b, c, other};
  a->SetLocalPosition({1, 2, 3});
  b->SetLocalEulerAngles({0, 90, 0});
  c->SetLocalPosition({0, 0, 2});

  // The steps run in order on the same five transforms, and each starts from what the previous
  // ones left: "b back under a" needs b to be under "other" first.
  const std::vector<Step> steps = {
      {"root moves",
       [&] {
         root->SetLocalPosition({5, 0, 0});
       }},
      {"root turns",
       [&] {
         root->SetLocalEulerAngles({0, 0, 30});
       }},
      {"root scales",
       [&] {
         root->SetLocalScale({2, 1, 0.5f});
       }},
      {"a turns in the world",
       [&] {
         a->SetRotation(Euler({10, 20, 30}));
       }},
      {"b moves in the world",
       [&] {
         b->SetPosition({-4, 1, 7});
       }},
      {"c rotates",
       [&] {
         c->Rotate({0, 45, 0});
       }},
      {"b goes under other, keeping its place", [&] { b->SetParent(other); }},
      {"other moves with b and c under it",
       [&] {
         other->SetLocalPosition({0, 10, 0});
       }},
      {"b back under a, local values kept", [&] { b->SetParent(a, false); }},
      {"a moves again",
       [&] {
         a->Translate({0, -3, 0});
       }},
      {"c to the root", [&] { c->SetParent(nullptr); }},
      {"root moves without c",
       [&] {
         root->SetLocalPosition({0, 0, -9});
       }},
  };
  for (const Step& s : steps) {
    for (Transform* t : all) (void)t->localToWorldMatrix(), (void)t->rotation();  // warm every cache
    // Taken before every step, but compared only after the one that must keep b in place.
    const Vec3 bBefore = b->position();
    s.change();
    for (Transform* t : all) {
      const std::string what = std::string(s.name) + ": " + t->gameObject()->name;
      ExpectNear(t->localToWorldMatrix(), Composed(t), what);
      // World rotation is the product of the rotations alone. It is not taken from the matrix,
      // where root's uneven scale of 2, 1 and 0.5 is mixed in.
      const Quat q = t->parent() ? t->parent()->rotation() * t->localRotation() : t->localRotation();
      // q and -q are the same rotation, so the dot product may be near 1 or -1.
      ASSERT_NEAR(std::abs(glm::dot(t->rotation(), q)), 1, 1e-4f) << what;
      // Column 3 of the matrix holds the translation.
      ASSERT_NEAR(glm::length(t->position() - Vec3(Composed(t)[3])), 0, 1e-4f) << what;
    }
    // Matched by text, so this must stay equal to the name in the step list.
    if (std::string(s.name) == "b goes under other, keeping its place") {
      EXPECT_NEAR(glm::length(b->position() - bBefore), 0, 1e-3f) << "b stays where it was";
    }
  }
  Engine::Shutdown();
}
