#pragma once

// Kinds of rides; content may name them, no park logic branches on them.
enum class RidesType : int {
  NONE = 0,
  CAROUSEL = 1,
  FERRIS_WHEEL = 2,
};
