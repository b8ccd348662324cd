// A drawn frame in steady state allocates nothing: the 3D lists, the 2D list, text (shaped once and
// cached), lines and looping particles all reuse their buffers. Counted with a replaced operator new
// (this program's only one; the other tests just pass through it).
#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenOverlay.h"
#include "tests/render/RenderFixture.h"

#include "platform/core/CountingNew.h"

using namespace eng;
using FrameAlloc = rendertest::RenderFixture;

TEST_F(FrameAlloc, SteadyFramesAllocateNothing) {
  GameObject* cam = GameObject::Create("cam");
  cam->AddComponent<Camera>();
  cam->transform()->SetPosition({0, 3, -10});
  GameObject::Create("sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
  for (int i = 0; i < 200; ++i) {
    GameObject* g = GameObject::Create("box");
    g->transform()->SetPosition({float(i % 20) - 10, 0, float(i / 20) * 2});
    g->AddComponent<MeshFilter>()->SetMesh(static_cast<PrimitiveType>(i % int(PrimitiveType::Count)));
    g->AddComponent<MeshRenderer>()->SetSharedMaterial(i % 2 ? "AllocA" : "AllocB");
  }
  auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
  line->SetPositions({{-3, 0, 0}, {0, 1, 0}, {3, 0, 0}});
  auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
  fx->_looping = true;
  fx->_rateOverTime = 50;
  fx->Play();
  for (const char* text : {"Score 120", "中文 日本語 한국어", "ภาษาไทย العربية Кириллица"}) {
    auto* t = GameObject::Create("text")->AddComponent<ScreenText>();
    t->_text = text;
    t->_position = {10, 100.0f + 40.0f * float(t->gameObject()->transform()->GetSiblingIndex())};
  }
  auto* img = GameObject::Create("image")->AddComponent<ScreenImage>();
  img->_image = "Textures/check_green";
  img->_fillMethod = FillMethod::Radial360;
  img->_fillAmount = 0.3f;
  Engine::TickFrames(120);  // particles reach their steady count, text is shaped, buffers have grown

  const long before = eng::HeapCount::allocations();
  Engine::TickFrames(60);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "allocations in 60 drawn frames";
  EXPECT_GT(Display::stats().meshInstances, 0);
  EXPECT_GT(Display::stats().glyphs, 0);
}

// Two counters whose numbers change every frame: more new strings in a few seconds than the text
// cache keeps spare entries for, so from the first second on shaping them must reuse the entries
// of numbers no longer shown rather than grow the cache.
TEST_F(FrameAlloc, ACounterChangingEveryFrameShapesWithoutAllocating) {
  ScreenText* counters[2];
  for (int i = 0; i < 2; ++i) {
    counters[i] = GameObject::Create("counter")->AddComponent<ScreenText>();
    counters[i]->_size = 28.0f + 8.0f * float(i);
    counters[i]->_position = {10, 100.0f + 60.0f * float(i)};
  }
  int value = 1000;
  auto play = [&](int frames) {
    for (int f = 0; f < frames; ++f) {
      value += 7;
      for (ScreenText* c : counters) c->_text = std::to_string(value);  // short: kept inline
      Engine::Tick();
    }
  };
  play(60);  // the digits are in the atlas
  const long before = eng::HeapCount::allocations();
  play(600);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "allocations in 600 frames of rolling counters";
  EXPECT_GT(Display::stats().glyphs, 0);
}
