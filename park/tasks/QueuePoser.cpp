/*
 * Looks the visitor's place up afresh on each update and stores its position and facing; without a
 * queue or place it fails and leaves both variables unchanged.
 */
#include "park/tasks/QueuePoser.h"

#include "park/FiniteQueuer.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status QueuePoser::OnUpdate() {
  const Tourist* t = tourist();
  const FiniteQueuer* q = t ? t->queue() : nullptr;
  const eng::Transform* place = q ? q->FetchPos(t->gameObject()) : nullptr;
  if (!place) return eng::bt::Status::Failure;
  eng::Vec3 p = place->position();
  p.y = 0;
  posInQueue.Set(p);
  facingInQueue.Set(place->forward());
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(QueuePoser);
