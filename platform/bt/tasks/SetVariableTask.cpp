/*
 * Registers one template for five value types, each under its own name. The source is read at each
 * update, so a variable used as the value gives its current content.
 */
#include "platform/bt/tasks/SetVariableTask.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

ENG_REGISTER_TASK_AS(SetVariableTask<float>, "SetFloat");
ENG_REGISTER_TASK_AS(SetVariableTask<int>, "SetInt");
ENG_REGISTER_TASK_AS(SetVariableTask<bool>, "SetBool");
ENG_REGISTER_TASK_AS(SetVariableTask<Vec3>, "SetPosition");
ENG_REGISTER_TASK_AS(SetVariableTask<GameObject*>, "SetObject");

}  // namespace eng::bt
