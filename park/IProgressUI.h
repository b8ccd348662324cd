#pragma once
// A world widget with a bar the park fills: the bus stop's departure gauge.
class IProgressUI {
 public:
  virtual ~IProgressUI() = default;
  // `ratio` 0 = empty, 1 = full.
  virtual void UpdateProgress(float ratio) = 0;
};
