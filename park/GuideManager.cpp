#include "park/GuideManager.h"

#include "platform/core/Reflect.h"

// The guide's steps come with the park's tutorial; until then entering the game starts nothing.
void GuideManager::Init() {}

ENG_REGISTER_COMPONENT(GuideManager);
