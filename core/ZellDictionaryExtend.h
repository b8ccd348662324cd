#pragma once
#include <utility>

// Table shortcuts, for std::map and std::unordered_map alike.
struct ZellDictionaryExtend {
  // Sets the value under key, adding the key when absent.
  template <class Table, class K, class V>
  static void OverAdd(Table& table, K&& key, V&& value) {
    table.insert_or_assign(std::forward<K>(key), std::forward<V>(value));
  }
};
