#pragma once
// Lists of enabled components that keep their own place, so leaving the list is O(1).
#include <vector>

namespace eng::detail {

template <class T>
void List(std::vector<T*>& list, T* item, int T::*index) {
  if (item->*index >= 0) return;
  item->*index = static_cast<int>(list.size());
  list.push_back(item);
}

template <class T>
void Unlist(std::vector<T*>& list, T* item, int T::*index) {
  const int at = item->*index;
  if (at < 0) return;
  T* last = list.back();
  list[static_cast<size_t>(at)] = last;
  last->*index = at;
  list.pop_back();
  item->*index = -1;
}

}  // namespace eng::detail
