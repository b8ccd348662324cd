#pragma once

// Experiment flags fixed when the game is built. Only USE_BANNER is read: it opens the banner
// root under the preload screen and lets the advertising placements show banners.
struct ABConfig {
  static constexpr bool USE_BANNER = true;
  static constexpr bool HIDE_KEY_IN_CORRECT = true;
  static constexpr bool JOIN_GAME_ON_FIRST_INSTALL = true;
  static constexpr bool USE_SMOOTHING_LEVEL_DIFF = false;

  // The flags are constants; start-up still calls this so that a build reading them from
  // elsewhere has its hook.
  static void Init() {}
};
