#pragma once
// Binds the "ParkScene" package's classes to their items.
class ParkSceneBinder {
 public:
  static void BindAll();
};
