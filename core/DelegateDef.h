#pragma once
// Multicast callbacks. A value is an ordered list of (target, function) pairs; the pair is the
// identity, so a handler added with Of(this, &T::OnX) can be taken away again with the same call.
// Raising runs a snapshot of the list: handlers added or removed by a handler take effect at the
// next raise. The list is shared copy-on-write, so a raise never allocates.
#include <any>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Texture;
class AssetBundle;
}  // namespace eng

// One counter for every callable of its own identity, whatever its type or signature, so no two
// such callables ever compare equal; callables are made on worker threads too.
inline uint64_t NextLambdaKey() {
  static std::atomic<uint64_t> next{0};
  return ++next;
}

template <class Sig>
class Callee;

template <class R, class... A>
class Callee<R(A...)> {
 public:
  Callee() = default;
  Callee(std::nullptr_t) {}
  // A callable of its own identity: only a copy of this very value can take it away again.
  template <class F,
            class = std::enable_if_t<std::is_invocable_r_v<R, F&, A...> && !std::is_same_v<std::decay_t<F>, Callee>>>
  Callee(F&& f) {
    Key key{};
    key.words[0] = NextLambdaKey();
    Set({nullptr, key, std::function<R(A...)>(std::forward<F>(f))});
  }

  template <class T>
  static Callee Of(T* target, R (T::*method)(A...)) {
    Callee c;
    c.Set({target, KeyOf(method), [target, method](A... a) -> R { return (target->*method)(std::forward<A>(a)...); }});
    return c;
  }
  static Callee Of(R (*fn)(A...)) {
    Callee c;
    c.Set({nullptr, KeyOf(fn), fn});
    return c;
  }

  // Appends every pair of `other`.
  Callee& operator+=(const Callee& other) {
    if (!other._list) return *this;
    auto next = _list ? std::make_shared<List>(*_list) : std::make_shared<List>();
    next->insert(next->end(), other._list->begin(), other._list->end());
    _list = std::move(next);
    return *this;
  }
  // Removes the last occurrence of each pair of `other`; unknown pairs change nothing.
  Callee& operator-=(const Callee& other) {
    if (!other._list || !_list) return *this;
    auto next = std::make_shared<List>(*_list);
    for (auto o = other._list->rbegin(); o != other._list->rend(); ++o) {
      for (auto it = next->rbegin(); it != next->rend(); ++it)
        if (it->Same(*o)) {
          next->erase(std::next(it).base());
          break;
        }
    }
    _list = next->empty() ? nullptr : std::move(next);
    return *this;
  }

  bool empty() const { return !_list; }
  explicit operator bool() const { return _list != nullptr; }
  size_t count() const { return _list ? _list->size() : 0; }
  bool Contains(const Callee& other) const {
    if (!_list || !other._list) return false;
    for (auto& e : *_list)
      if (e.Same(other._list->front())) return true;
    return false;
  }
  bool operator==(const Callee& o) const {
    if (count() != o.count()) return false;
    for (size_t i = 0; i < count(); ++i)
      if (!(*_list)[i].Same((*o._list)[i])) return false;
    return true;
  }
  void Clear() { _list.reset(); }

  // Calls every handler in order; the result is the last handler's (or a default when empty).
  R operator()(A... a) const {
    const std::shared_ptr<const List> snapshot = _list;
    if (!snapshot) return R();
    if constexpr (std::is_void_v<R>) {
      for (auto& e : *snapshot) e.fn(a...);
    } else {
      R r{};
      for (auto& e : *snapshot) r = e.fn(a...);
      return r;
    }
  }
  // Same as calling, for code that reads better with a verb.
  R Invoke(A... a) const { return (*this)(a...); }

 private:
  struct Key {
    uint64_t words[3] = {0, 0, 0};
    bool operator==(const Key&) const = default;
  };
  struct Entry {
    const void* target;
    Key key;
    std::function<R(A...)> fn;
    bool Same(const Entry& o) const { return target == o.target && key == o.key; }
  };
  using List = std::vector<Entry>;

  template <class P>
  static Key KeyOf(P p) {
    static_assert(sizeof(P) <= sizeof(uint64_t) * 2);
    Key k{};
    k.words[2] = 1;  // marks a function identity, never equal to a lambda's counter key
    std::memcpy(k.words, &p, sizeof(P));
    return k;
  }
  void Set(Entry e) { _list = std::make_shared<List>(List{std::move(e)}); }

  std::shared_ptr<const List> _list;
};

// The callback types, named after their signature: arguments before the 2, the result after it.
using calleeVoid = Callee<void()>;
using calleeStr2Void = Callee<void(const std::string&)>;
using calleeInt2Void = Callee<void(int)>;
using calleeBool2Void = Callee<void(bool)>;
using calleeBytes2Void = Callee<void(const std::vector<uint8_t>&)>;
using calleeTex2Void = Callee<void(std::shared_ptr<eng::Texture>)>;
using calleeAB2Void = Callee<void(std::shared_ptr<eng::AssetBundle>)>;
using calleeStrTex2Void = Callee<void(const std::string&, std::shared_ptr<eng::Texture>)>;
using calleeStrBytes2Void = Callee<void(const std::string&, const std::vector<uint8_t>&)>;
using calleeInt2Bool = Callee<bool(int)>;
using calleeInt = Callee<int()>;
using calleeInt2Int = Callee<int(int)>;
using calleeInt2Str = Callee<std::string(int)>;
using calleeIntStr2Void = Callee<void(int, const std::string&)>;
using calleeStrAB2Void = Callee<void(const std::string&, std::shared_ptr<eng::AssetBundle>)>;
using calleeBytes2Bytes = Callee<std::vector<uint8_t>(const std::vector<uint8_t>&)>;
using calleeObject2Void = Callee<void(const std::any&)>;
using calleeGameObject2Void = Callee<void(eng::GameObject*)>;

// Groups the callback types; holds nothing itself.
struct DelegateDef {};
