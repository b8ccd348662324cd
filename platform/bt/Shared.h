#pragma once
// A task field that either holds its own constant or stands for one of the tree's variables.
// In a tree file the field is a constant (`"seconds": 2`) or a binding (`"target": {"var": "posInQueue"}`);
// the tree file declares every variable it binds, with its kind, and the loader refuses a binding to an
// undeclared variable or one of another kind.
//
// Reading and writing go through Get/Set: a bound field reads and writes the variable, so every task
// bound to it sees the value at once. A task's OnReset never writes its shared fields: a bound field
// belongs to the whole tree, and clearing it there would wipe what another task just wrote.
#include <vector>

#include "platform/bt/Variable.h"

namespace eng::bt {

template <class T>
class Shared {
 public:
  using ValueType = T;
  Shared() = default;
  Shared(const T& constant) { VarTraits<T>::Set(_constant, constant); }  // NOLINT: a default in a field initialiser

  T Get() const { return VarTraits<T>::Get(_slot ? *_slot : _constant); }
  void Set(const T& v) { VarTraits<T>::Set(_slot ? *_slot : _constant, v); }
  bool isBound() const { return _index >= 0; }
  // The bound variable's place in the tree's declarations, or -1.
  int variableIndex() const { return _index; }

  // Used by the loader and when a tree is made.
  void BindTo(int index) { _index = index; }
  void Attach(std::vector<Variable>& variables) {
    _slot = _index >= 0 && _index < static_cast<int>(variables.size()) ? &variables[static_cast<size_t>(_index)].value
                                                                       : nullptr;
  }

 private:
  Value _constant;
  Value* _slot = nullptr;
  int _index = -1;
};

using SharedFloat = Shared<float>;
using SharedInt = Shared<int>;
using SharedBool = Shared<bool>;
using SharedVec3 = Shared<Vec3>;           // positions and directions
using SharedObject = Shared<GameObject*>;  // held weakly: reads null once the object is gone

template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<Shared<T>> : std::true_type {};

}  // namespace eng::bt
