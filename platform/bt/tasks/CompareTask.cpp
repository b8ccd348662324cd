/*
 * Registers the comparison task for floats, ints and bools, along with the operator texts a tree
 * file uses.
 */
#include "platform/bt/tasks/CompareTask.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

// The texts follow the order of the enumerators, from lt to gt.
ENG_BT_REGISTER_ENUM(CompareOp, "<", "<=", "==", "!=", ">=", ">");
ENG_REGISTER_TASK_AS(CompareTask<float>, "CompareFloat");
ENG_REGISTER_TASK_AS(CompareTask<int>, "CompareInt");
ENG_REGISTER_TASK_AS(CompareTask<bool>, "CompareBool");

}  // namespace eng::bt
