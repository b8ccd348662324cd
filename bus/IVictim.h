#pragma once

// A part of the player's vehicle that reacts to a crash.
class IVictim {
 public:
  virtual ~IVictim() = default;
  virtual void OnCrashed() = 0;
  virtual void Recover() = 0;
};
