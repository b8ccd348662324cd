#pragma once
// The store's review prompt: the game asks, the store decides whether and how it shows. The local
// stand-in shows it through a presenter the game installs (a notice on screen) and counts what it
// was asked; without a presenter a request is only counted.
#include <functional>

namespace eng {

class ReviewPrompt {
 public:
  static ReviewPrompt& inst();
  void Request();
  int requestCount() const { return _requests; }
  std::function<void()> presenter;
  void Reset() {
    presenter = nullptr;
    _requests = 0;
  }

 private:
  ReviewPrompt() = default;
  int _requests = 0;
};

}  // namespace eng
