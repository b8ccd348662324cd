#pragma once
// The bus's engine and brakes as the player hears and sees them: each frame the engine's pitch
// follows the speed (about 70 Hz at rest, 160 Hz flat out) and it grows louder while the finger is
// down; letting go at speed hisses the air brakes and puffs dust at the rear wheels.
class ExpressCar;

class EngineNote {
 public:
  static constexpr float BASE_HZ = 90;  // the pitch the engine clip was made at
  static constexpr float IDLE_HZ = 70, TOP_HZ = 160;
  static constexpr float BRAKE_SHARE = 0.45f;  // of top speed: letting go faster than this brakes

  static float PitchAt(float speedShare) { return (IDLE_HZ + (TOP_HZ - IDLE_HZ) * speedShare) / BASE_HZ; }
  static float VolumeAt(float speedShare, bool held) { return (held ? 0.3f : 0.16f) + 0.14f * speedShare; }

  void Follow(const ExpressCar& car, bool held);
  void Stop();

 private:
  void Brake(const ExpressCar& car);
  bool _started = false;
  bool _wasHeld = false;
};
