#pragma once

// Road pieces a level is made of.
enum class RoadType : int { None = 0, Normal = 1, Turn360 = 2, TurnS = 3, Turn = 4, Cross = 5, Max = 6 };
enum class RoadFacing : int { FORWARD = 0, RIGHT = 1, BACK = 2, LEFT = 3 };
