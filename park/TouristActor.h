#pragma once
// A park agent's look: a character model below the actor, scaled 1.5, with its ragdoll switched
// off and the tourist animation set, plus a random emote now and then.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class TouristActor : public eng::Component {
 public:
  static constexpr float LOOK_SCALE = 1.5f;
  static inline const std::string PARAM_SPEED = "speed";
  static inline const std::string PARAM_IS_SIT = "isSit";
  static inline const std::string PARAM_IS_SAD = "isSad";
  static inline const std::string PARAM_IS_PEEP = "isPeep";
  static inline const std::string PARAM_TYPE_EMO = "typeEmo";
  static inline const std::string PARAM_PLAY_EMO = "playEmo";

  template <class F>
  static void Reflect(F& f) {
    f.Add("_objPuppetChar", &TouristActor::_objPuppetChar);
  }

  void Awake() override;
  void Start() override;
  void Update() override;

  // A random character from the scene's pool.
  void InitOutlook();
  void Born() { InitOutlook(); }
  // Wears the given model (a bus passenger's), or a random one when none is given.
  void InsertOutlook(eng::GameObject* objPuppet);
  void ReleaseOutlook();

  eng::GameObject* objAnm() const;
  eng::GameObject* objPuppetChar() const { return _objPuppetChar.get(); }
  eng::Animator* anmChar() const { return _anmChar.get(); }
  void UpdateSpeed(float speed);
  void isSit(bool on);
  void isSad(bool on);
  void isPeep(bool on);

 private:
  void Wear(eng::GameObject* model);

  eng::Ref<eng::GameObject> _objPuppetChar;
  eng::Ref<eng::Animator> _anmChar;
  float _time2RdmEmo = 0;
};
