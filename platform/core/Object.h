#pragma once
// Every engine object (scene objects and components) owns a slot in one handle table. A handle
// is the slot index plus the slot's generation; when the object goes the generation moves on,
// so every `Ref` to it tests false from then on.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct ObjectHandle {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  bool operator==(const ObjectHandle&) const = default;
};

class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectHandle handle() const { return _handle; }
  // Resolves a handle; null when its object is gone.
  static Object* Resolve(ObjectHandle h);
  static size_t LiveCount();

 private:
  ObjectHandle _handle;
};

// Weak reference to an object or component; tests false once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _h(target ? static_cast<const Object*>(target)->handle() : ObjectHandle{}) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : _h(other.handle()) {}

  T* get() const { return static_cast<T*>(Object::Resolve(_h)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  ObjectHandle handle() const { return _h; }
  bool operator==(const Ref& o) const { return _h == o._h; }
  bool operator==(const T* p) const { return get() == p; }
  void Reset() { _h = {}; }

 private:
  ObjectHandle _h;
};

}  // namespace eng
