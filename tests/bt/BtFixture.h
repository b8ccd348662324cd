#pragma once
// Trees written into a content folder of the test's own, on the virtual clock, and a scripted probe
// task that answers from a script and notes every step it takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/bt/Action.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

namespace bttest {

// Notes of every probe in order: "a:start", "a:update", "a:end", "a:reset", "a:awake", "a:complete".
inline std::vector<std::string>& Notes() {
  static std::vector<std::string> notes;
  return notes;
}

// Answers its script one letter per update: R running, S success, F failure; the last letter
// repeats. Each entry starts the script again.
class Probe : public eng::bt::Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("script", &Probe::script);
  }
  std::string script = "S";
  void OnAwake() override { Note("awake"); }
  void OnStart() override {
    _at = 0;
    Note("start");
  }
  eng::bt::Status OnUpdate() override {
    Note("update");
    const char c = script[std::min(_at++, script.size() - 1)];
    return c == 'R' ? eng::bt::Status::Running : c == 'F' ? eng::bt::Status::Failure : eng::bt::Status::Success;
  }
  void OnEnd() override { Note("end"); }
  void OnReset() override { Note("reset"); }
  void OnComplete() override { Note("complete"); }

 private:
  void Note(const char* step) { Notes().push_back(name() + ":" + step); }
  size_t _at = 0;
};

struct BtFixture : ::testing::Test {
  static constexpr float kFrame = 1.0f / 60.0f;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ff_bt_" + std::to_string(::getpid()));
  std::filesystem::path original;

  void SetUp() override {
    original = eng::Paths::ContentDir();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Resources/AI");
    eng::Paths::SetContentDir(dir);
    eng::bt::TreeAsset::ClearCache();
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame));
    Notes().clear();
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    eng::bt::TreeAsset::ClearCache();
    eng::Paths::SetContentDir(original);
    std::filesystem::remove_all(dir);
  }

  // Writes content/Resources/AI/<name>.json.
  void Tree(const std::string& name, const std::string& json) {
    std::ofstream(dir / "Resources/AI" / (name + ".json")) << json;
  }
  // An object running the tree `AI/<name>`; its tasks are made when it wakes.
  static eng::BehaviorTree* Run(const std::string& name, bool restart = false, eng::GameObject* on = nullptr) {
    eng::GameObject* g = on ? on : eng::GameObject::Create(name);
    const bool was = g->activeSelf();
    g->SetActive(false);  // the fields are set before the component wakes
    auto* bt = g->AddComponent<eng::BehaviorTree>();
    bt->tree.path = "AI/" + name;
    bt->restartWhenComplete = restart;
    g->SetActive(was || !on);
    return bt;
  }
  static std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (auto& x : v) s += (s.empty() ? "" : " ") + x;
    return s;
  }
};

}  // namespace bttest
