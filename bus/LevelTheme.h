/*
 * The values index LevelThemer's theme table, so renumbering them changes each level's look.
 */
#pragma once

enum class LevelTheme : int { NONE = 0, CITY = 1, BEACH = 2, FARM = 3, FACTORY = 4, AIRPORT = 5, MAX = 6 };
