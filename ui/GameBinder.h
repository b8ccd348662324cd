#pragma once
// Binds the "Game" package's classes to their items.
class GameBinder {
 public:
  static void BindAll();
};
