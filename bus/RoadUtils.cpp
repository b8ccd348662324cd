/*
 * Lines up a root by one descendant: rotation goes first because turning the root also shifts the
 * child's position.
 */
#include "bus/RoadUtils.h"

void RoadUtils::AlignChild2(eng::Transform* tlRoot, eng::Transform* tlChild, eng::Transform* tlTgt) {
  if (!tlRoot || !tlChild || !tlTgt) return;
  tlRoot->SetRotation(eng::Euler(tlTgt->eulerAngles() - tlChild->localEulerAngles()));
  tlRoot->Translate(tlTgt->position() - tlChild->position());
}
