#pragma once
// The world widget on a seat that shows who sits there.
class ISeatMarkUI {
 public:
  virtual ~ISeatMarkUI() = default;
  // 0 = free, 1 = the player sits there.
  virtual void SetSeatState(int state) = 0;
};
