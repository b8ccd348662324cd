#pragma once
// List shortcuts. Indices outside the list are ignored where the operation cannot place them.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

struct ZellListExtend {
  // Appends v unless it is already there; true if appended.
  template <class T>
  static bool AddSole(std::vector<T>& list, const T& v) {
    if (std::find(list.begin(), list.end(), v) != list.end()) return false;
    list.push_back(v);
    return true;
  }
  // Removes the first occurrence of v; its former index, or -1 when absent.
  template <class T>
  static int RemoveSole(std::vector<T>& list, const T& v) {
    auto it = std::find(list.begin(), list.end(), v);
    if (it == list.end()) return -1;
    const int index = static_cast<int>(it - list.begin());
    list.erase(it);
    return index;
  }
  template <class T>
  static void AddMultiTime(std::vector<T>& list, const T& v, int n) {
    for (int i = 0; i < n; ++i) list.push_back(v);
  }
  // Replaces element i when it exists; otherwise pads with default values so v lands at index i.
  template <class T>
  static void SafeAddAt(std::vector<T>& list, int i, const T& v) {
    if (i < 0) return;
    const size_t at = static_cast<size_t>(i);
    if (at < list.size()) {
      list[at] = v;
      return;
    }
    list.resize(at);
    list.push_back(v);
  }
  // Removes and returns the first element; none when the list is empty.
  template <class T>
  static std::optional<T> Shift(std::vector<T>& list) {
    if (list.empty()) return std::nullopt;
    std::optional<T> first(std::move(list.front()));
    list.erase(list.begin());
    return first;
  }
  template <class T>
  static void Swap(std::vector<T>& list, int i, int j) {
    // Negative indices turn huge, so one test per index covers both ends.
    const size_t a = static_cast<size_t>(i), b = static_cast<size_t>(j);
    if (a >= list.size() || b >= list.size()) return;
    std::swap(list[a], list[b]);
  }
  // Each element i (but the last) swaps with a uniformly chosen one of index i … count-1. Draws
  // come from the game's one random source, so a seeded run shuffles the same way every time.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int i = 0; i < n - 1; ++i) Swap(list, i, eng::Random::Range(i, n));
  }
};
