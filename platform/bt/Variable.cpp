/*
 * Gives each variable kind its word for messages; a variable with a registered enum type shows
 * that type's name instead, through Variable::kindName.
 */
#include "platform/bt/Variable.h"

namespace eng::bt {

const char* KindName(VarKind kind) {
  switch (kind) {
    case VarKind::Float: return "float";
    case VarKind::Int: return "int";
    case VarKind::Bool: return "bool";
    case VarKind::Position: return "position";
    case VarKind::Object: return "object";
    case VarKind::Enum: return "enum";
  }
  return "?";
}

}  // namespace eng::bt
