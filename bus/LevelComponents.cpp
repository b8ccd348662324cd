/*
 * Registers the level's marker and maker-data components, whose classes live entirely in the
 * header.
 */
#include "bus/LevelComponents.h"

#include "platform/core/Reflect.h"

ENG_REGISTER_COMPONENT(LevelInfo);
ENG_REGISTER_COMPONENT(PathPin);
ENG_REGISTER_COMPONENT(RoadMakerDataEditorOnly);
ENG_REGISTER_COMPONENT(HighwayMaker);
ENG_REGISTER_COMPONENT(LevelDraft);
