#pragma once

enum class BusOwnState : int {
  LOCKED = 0,  // not owned, can be unlocked now
  OWN = 1,     // owned, not in use
  USING = 2,   // in use
  NOYET = 3,   // not owned, not available at this level yet
};
