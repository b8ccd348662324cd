/*
 * Registers the template holder as a component; its behaviour is in the header.
 */
#include "core/EmbeddedAssetHub.h"

#include "platform/core/Reflect.h"

ENG_REGISTER_COMPONENT(EmbeddedAssetHub);
