#pragma once
// One plain object per run, made on first read (thread-safe) and never destroyed.
// The class befriends SingletonBase<T> when its constructor is private.
template <class T>
class SingletonBase {
 public:
  static T* inst() {
    static T* const instance = new T();
    return instance;
  }

 protected:
  SingletonBase() = default;
};
