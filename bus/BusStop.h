#pragma once
// A level object where some passengers get off. Nothing in the game calls it; level objects may.
#include "core/ZellTagger.h"

class BusStop : public ZellTagger {
 public:
  template <class F>
  static void Reflect(F& f) {
    ZellTagger::Reflect(f);
    f.Add("_cntRequire", &BusStop::_cntRequire);
  }

  void UnloadPassenger();
  void PlayWin() {}
  void PlayFail() {}
  void PlayNormal() {}

  int _cntRequire = 0;
};
