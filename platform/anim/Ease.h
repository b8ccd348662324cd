#pragma once
// Easing curves: t in [0, 1] → progress (back eases overshoot outside [0, 1]).
namespace eng {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack };

float Evaluate(Ease ease, float t);

}  // namespace eng
