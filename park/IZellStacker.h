#pragma once
// A stack of items, bottom first.
#include <vector>

class IStackItem;

class IZellStacker {
 public:
  virtual ~IZellStacker() = default;
  virtual void Add(IStackItem* item) = 0;
  virtual void Remove(IStackItem* item) = 0;
  // Takes `item` and everything above it off the stack, bottom first, into `victims`; false (and
  // `victims` empty) when the item is not in the stack.
  virtual bool Break(IStackItem* item, std::vector<IStackItem*>& victims) = 0;
};
