#pragma once
// Statics a run changes, put back when the engine shuts down, so the next engine lifetime in the
// same process (the next test, a second run of the game) starts as the first did, while the
// rules that hold once per run stay intact within one lifetime. Each owner registers how to put
// its statics back, beside them, from a static initialiser:
//
//   const bool kReset = eng::RunStatics::OnShutdown(&TimeManager::ClearInvoke);
//
// Hooks a library sets when it loads are not run state: nothing resets them.
namespace eng {

class RunStatics {
 public:
  using Reset = void (*)();
  // Always true, for the static initialiser.
  static bool OnShutdown(Reset reset);
  // Engine::Shutdown calls it last, once the world and the systems are gone.
  static void ResetAll();
};

}  // namespace eng
