#pragma once
// A conductor's working data, authored with the conductor.

struct ConductorData {
  float itvWorking = 1;  // the checker's pause after each ticket while this conductor is on duty
  float durWorking = 0;  // kept for data; the park does not read it
  float durLazy = 0;     // kept for data; the park does not read it

  template <class F>
  static void Reflect(F& f) {
    f.Add("itvWorking", &ConductorData::itvWorking)
        .Add("durWorking", &ConductorData::durWorking)
        .Add("durLazy", &ConductorData::durLazy);
  }
};
