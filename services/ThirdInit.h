#pragma once
// Starts the outside services (advertising, analytics) once the game scene stands.
class ThirdInit {
 public:
  static void Init(bool firstRun);
};
