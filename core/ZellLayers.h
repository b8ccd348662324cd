#pragma once

// Physics layer numbers; the collision matrix between them is project data.
struct ZellLayers {
  static constexpr int DEFAULT = 0;
  static constexpr int TRANSPARENTFX = 1;
  static constexpr int IGNORERAYCAST = 2;
  static constexpr int WATER = 4;
  static constexpr int UI = 5;
  static constexpr int SELFIGNORE = 12;
  static constexpr int UNABOARD = 13;  // a passenger running for the bus, getting off or left behind
  static constexpr int ABOARD = 14;    // a passenger that boarded or sits in the bus
  static constexpr int PATHSTUFF = 15;
  static constexpr int EDITOR_COLIDER = 31;
};
