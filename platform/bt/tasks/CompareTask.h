#pragma once
#include "platform/bt/Conditional.h"
#include "platform/bt/Shared.h"

namespace eng::bt {

// "<", "<=", "==", "!=", ">=", ">".
enum class CompareOp : uint8_t { lt, le, eq, ne, ge, gt };

template <class T>
bool Compare(const T& a, CompareOp op, const T& b) {
  switch (op) {
    case CompareOp::lt: return a < b;
    case CompareOp::le: return a <= b;
    case CompareOp::eq: return a == b;
    case CompareOp::ne: return a != b;
    case CompareOp::ge: return a >= b;
    case CompareOp::gt: return a > b;
  }
  return false;
}

// Success when `variable` `op` `value` holds, else Failure. Registered per kind: CompareFloat,
// CompareInt, CompareBool (for bools "==" and "!=" are the ones that read well).
template <class T>
class CompareTask : public Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("variable", &CompareTask::variable).Add("op", &CompareTask::op).Add("value", &CompareTask::value);
  }
  Shared<T> variable;
  CompareOp op = CompareOp::eq;
  Shared<T> value;

  Status OnUpdate() override { return Compare(variable.Get(), op, value.Get()) ? Status::Success : Status::Failure; }
};

}  // namespace eng::bt
