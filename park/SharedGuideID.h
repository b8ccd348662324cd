#pragma once
// A guide tree variable (or constant) holding a step: `{"type": "GUIDE_ID", "value": "UNLOCK_R1"}`
// in a tree file. Made from a GUIDE_ID value; its text form is the step's name.
#include <string_view>

#include "park/GUIDE_ID.h"
#include "platform/bt/Shared.h"

using SharedGuideID = eng::bt::Shared<GUIDE_ID>;

inline std::string_view ToString(const SharedGuideID& id) { return GuideIdName(id.Get()); }
