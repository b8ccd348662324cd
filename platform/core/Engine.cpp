/*
 * Drives the world frame by frame and offers the calls that start and end a run, pass on
 * application events, and find or destroy objects. The state lives in the World singleton and in
 * the Time and Application statics, so there is one run at a time. Init comes first, then Tick
 * once per frame, then Shutdown. Tick settles the frame's times before any system or component
 * runs, so they all read the same values.
 */
#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/RunStatics.h"
#include "platform/core/World.h"

namespace eng {

void Engine::Init(std::unique_ptr<Clock> clock) {
  World& w = World::Get();
  // Starting over while running ends the old run first, so its objects and systems do not leak
  // into the new one.
  if (w.running) Shutdown();
  w.clock = clock ? std::move(clock) : std::make_unique<VirtualClock>();
  w.running = true;
  // Makes the first Tick measure from here and not from the clock's zero.
  w.lastFrameTime = w.clock->Now();
  w.fixedAccumulator = 0;
  Time::deltaTime = Time::unscaledDeltaTime = 0;
  Time::time = Time::unscaledTime = 0;
  Time::timeScale = 1;
  Time::frameCount = 0;
  Time::realtimeSinceStartup = 0;
  Time::smoothedFps = static_cast<float>(Application::targetFrameRate);
  w.frameRate.Reset(Application::targetFrameRate);
  Application::quitRequested = false;
  Input::ResetFrames();
}

void Engine::Shutdown() {
  World& w = World::Get();
  if (!w.running) return;
  w.DestroyAllScene(false);
  // Walks a copy, because a system may remove itself from the list in OnShutdown.
  auto systems = w.systems;
  for (auto& s : systems) s.system->OnShutdown();
  w.systems.clear();
  w.FlushDestroyed();
  w.running = false;
  RunStatics::ResetAll();
}

bool Engine::running() { return World::Get().running; }

Clock& Engine::clock() {
  World& w = World::Get();
  // Serves callers that ask before Init. Init replaces the clock, so don't keep the reference
  // across it.
  if (!w.clock) w.clock = std::make_unique<VirtualClock>();
  return *w.clock;
}

void Engine::AddSystem(System* system, int order) {
  auto& s = World::Get().systems;
  // Keeps a system listed once; adding it again just changes its order.
  RemoveSystem(system);
  // Inserts before the first higher order, so equal orders run as added: a new 0 among 0, 0, 5
  // lands third.
  auto at = std::find_if(s.begin(), s.end(), [order](const World::Sys& x) { return x.order > order; });
  s.insert(at, {system, order});
}

void Engine::RemoveSystem(System* system) {
  auto& s = World::Get().systems;
  s.erase(std::remove_if(s.begin(), s.end(), [system](const World::Sys& x) { return x.system == system; }), s.end());
}

void Engine::Tick() {
  World& w = World::Get();
  Clock& clock = Engine::clock();
  // Must precede Now: a FrameClock only takes a new reading in BeginFrame.
  clock.BeginFrame();
  const double now = clock.Now();
  const float raw = static_cast<float>(now - w.lastFrameTime);
  w.lastFrameTime = now;
  // A clock that steps back gives 0 and a long stall is cut to maximumDeltaTime, which bounds the
  // fixed steps that follow. realtimeSinceStartup and the frame rate use the uncut time.
  Time::unscaledDeltaTime = std::min(std::max(raw, 0.0f), Time::maximumDeltaTime);
  Time::deltaTime = Time::unscaledDeltaTime * Time::timeScale;
  Time::unscaledTime += Time::unscaledDeltaTime;
  Time::time += Time::deltaTime;
  Time::realtimeSinceStartup = now;
  Time::frameCount += 1;
  // FrameRate::Add divides by a sum of frame times, so a zero frame is left out.
  if (raw > 0) Time::smoothedFps = w.frameRate.Add(raw);

  // Systems may join during a phase (the physics world does on first use): walk by index.
  for (size_t i = 0; i < w.systems.size(); ++i) w.systems[i].system->BeginFrame();
  Input::BeginFrame();

  // Repeated after each fixed step, so that a component added during one gets its Start before the
  // next hooks run.
  w.RunPendingStarts();
  w.fixedAccumulator += Time::deltaTime;
  Time::inFixedStep = true;
  // With a fixedDeltaTime of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-6
  // keeps rounding from putting off a step that is due, and may leave the remainder slightly below
  // zero.
  while (w.fixedAccumulator >= Time::fixedDeltaTime - 1e-6) {
    w.fixedAccumulator -= Time::fixedDeltaTime;
    w.RunHook(2);
    for (size_t i = 0; i < w.systems.size(); ++i) w.systems[i].system->FixedStep(Time::fixedDeltaTime);
    w.RunPendingStarts();
  }
  Time::inFixedStep = false;

  w.RunPendingStarts();
  w.RunHook(0);
  w.RunHook(1);
  for (size_t i = 0; i < w.systems.size(); ++i) w.systems[i].system->AfterLateUpdate();
  // Comes before Render, so objects destroyed this frame are no longer there to draw.
  w.FlushDestroyed();
  for (size_t i = 0; i < w.systems.size(); ++i) w.systems[i].system->Render();
  Prefs::Idle();
}

// Collects handles first, since f may create or destroy objects. Each is checked again just before
// its call, so components destroyed or disabled meanwhile are skipped, and ones added meanwhile
// are not visited.
template <class F>
static void ForEachComponent(F&& f) {
  World& w = World::Get();
  std::vector<Ref<Component>> all;
  for (GameObject* g : w.objects)
    if (g->activeInHierarchy())
      for (auto& c : g->components()) all.emplace_back(c.get());
  for (auto& c : all)
    if (c && c->isActiveAndEnabled()) f(*c);
}

void Engine::SendApplicationPause(bool paused) {
  // When Input::Hear returns false the event is dropped: neither the flag nor any component sees
  // it.
  if (!Input::Hear(InputEvent::Pause, paused ? 1 : 0)) return;
  Application::isPaused = paused;
  if (paused) Prefs::Idle(true);
  ForEachComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}
void Engine::SendApplicationFocus(bool focused) {
  if (!Input::Hear(InputEvent::Focus, focused ? 1 : 0)) return;
  Application::isFocused = focused;
  ForEachComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}
void Engine::SendApplicationQuit() {
  // Components hear of the quit before quitRequested is set.
  ForEachComponent([](Component& c) { c.OnApplicationQuit(); });
  Application::quitRequested = true;
}

// --- objects ------------------------------------------------------------------------------------

void Destroy(Object* target, float delay) { World::Get().QueueDestroy(target, delay); }

// Acts at once instead of queueing. Null, or an object that is neither a GameObject nor a
// Component, is ignored.
void DestroyImmediate(Object* target) {
  World& w = World::Get();
  if (auto* g = dynamic_cast<GameObject*>(target))
    w.DestroyObjectNow(g);
  else if (auto* c = dynamic_cast<Component*>(target))
    w.DestroyComponentNow(c);
}

void DontDestroyOnLoad(GameObject* object) {
  // The flag goes on the root of the tree, whichever of its objects is passed.
  if (object) object->transform()->root()->gameObject()->_dontDestroyOnLoad = true;
}

bool IsDestroyQueued(const GameObject* object) { return object && object->_destroyQueued; }

// The first match in list order; objects inactive in the hierarchy are not found.
GameObject* FindWithTag(const std::string& tag) {
  for (GameObject* g : World::Get().objects)
    if (g->activeInHierarchy() && g->tag == tag) return g;
  return nullptr;
}

// Appends to out without clearing it.
void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) {
  for (GameObject* g : World::Get().objects)
    if (g->activeInHierarchy() && g->tag == tag) out.push_back(g);
}

GameObject* FindByName(const std::string& name) {
  for (GameObject* g : World::Get().objects)
    if (g->activeInHierarchy() && g->name == name) return g;
  return nullptr;
}

// The World's own list, not a copy: don't hold iterators across calls that create or destroy
// objects.
const std::vector<GameObject*>& AllObjects() { return World::Get().objects; }

}  // namespace eng
