#pragma once
// Hands a UI draw list to the renderer's 2D layer (quads, images with fill, clipping, text).
#include <string>

#include "platform/ui/UIDrawList.h"

namespace eng {

void SubmitUIDrawList(const UIDrawList& list);
// Width of a text with the shaped fonts the renderer draws with.
float MeasureWithFonts(const std::string& text, float fontSize, bool bold);

}  // namespace eng
