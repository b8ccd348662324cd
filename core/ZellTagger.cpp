/*
 * Copies zellTag to the object on Awake; an empty one leaves the tag unchanged.
 */
#include "core/ZellTagger.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void ZellTagger::Awake() {
  if (!zellTag.empty()) gameObject()->tag = zellTag;
}

ENG_REGISTER_COMPONENT(ZellTagger);
