/*
 * Gives an agent a character model to wear and drives its animator. InsertOutlook drops the old
 * model, takes the given one or a random one and hands it to Wear, which quiets the ragdoll and
 * prepares the animator. After that the parameter setters and the timed emote go through the
 * cached animator reference and do nothing while it is empty, so callers need not check.
 */
#include "park/TouristActor.h"

#include "bus/ExpressGlobal.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Ragdoll.h"

void TouristActor::Awake() {
  // Covers a model already assigned when the actor wakes; models put on later get their animator
  // from Wear.
  if (eng::GameObject* model = _objPuppetChar.get()) _anmChar = model->GetComponentInChildren<eng::Animator>(true);
}

void TouristActor::Start() { _time2RdmEmo = eng::Time::time + eng::Random::Range(3.0f, 60.0f); }

void TouristActor::Update() {
  // The timer is rearmed even without an animator. The first emote comes 3 to 60 seconds after the
  // start and later ones 30 to 60 seconds apart, so agents created together do not gesture in
  // step.
  if (_time2RdmEmo > eng::Time::time) return;
  _time2RdmEmo = eng::Time::time + eng::Random::Range(30.0f, 60.0f);
  if (eng::Animator* anm = _anmChar.get()) {
    // The type is set before the trigger, so the transition it starts reads the new value.
    anm->SetInteger(PARAM_TYPE_EMO, eng::Random::Range(0, 6));
    anm->SetTrigger(PARAM_PLAY_EMO);
  }
}

void TouristActor::InitOutlook() { InsertOutlook(nullptr); }

void TouristActor::InsertOutlook(eng::GameObject* objPuppet) {
  ReleaseOutlook();
  eng::GameObject* model = objPuppet;
  if (model) {
    model->transform()->SetParent(transform());
  } else {
    const ExpressGlobal* global = ExpressGlobal::inst.get();
    const eng::PrefabRef* ref = global ? global->prefabRandomed() : nullptr;
    const eng::GameObject* prefab = ref ? ref->Get() : nullptr;
    model = prefab ? eng::Instantiate(prefab, transform()) : nullptr;
    if (model) model->transform()->SetLocalRotation(eng::Quat(1, 0, 0, 0));
  }
  Wear(model);
}

// Upright and animated: the ragdoll's bodies stay off, the animator plays the tourist set in place.
void TouristActor::Wear(eng::GameObject* model) {
  _objPuppetChar = model;
  _anmChar.Reset();
  if (!model) return;
  eng::Transform* t = model->transform();
  t->SetLocalPosition(eng::Vec3(0));
  t->SetLocalScale(eng::Vec3(LOOK_SCALE));
  if (eng::Ragdoll* ragdoll = model->GetComponentInChildren<eng::Ragdoll>(true)) {
    ragdoll->SetState(eng::Ragdoll::State::Alive);
    ragdoll->SetMode(eng::Ragdoll::Mode::Kinematic);
    ragdoll->SetBodyActive(false);
    ragdoll->SetEnabled(false);
    // Its bodies leave the physics world for good, so hiding and showing the visitor (pooled fake
    // visitors) makes no bodies anew.
    if (eng::GameObject* body = ragdoll->bodyObject()) body->SetActive(false);
  }
  eng::Animator* anm = model->GetComponentInChildren<eng::Animator>(true);
  _anmChar = anm;
  if (!anm) return;
  // The clips must not move the model themselves, or it would drift away from the actor that
  // carries it.
  anm->applyRootMotion = false;
  anm->SetEnabled(true);
  anm->transform()->SetLocalPosition(eng::Vec3(0));
  const ExpressGlobal* global = ExpressGlobal::inst.get();
  // Without a configured controller the model keeps its own.
  if (global && !global->anmCtrlTourist.empty()) anm->SetController(global->anmCtrlTourist);
  anm->BindBones();
}

void TouristActor::ReleaseOutlook() {
  if (eng::GameObject* model = _objPuppetChar.get()) eng::Destroy(model);
  // Destruction is queued, so the references are cleared now to keep later calls off the dying
  // model.
  _objPuppetChar.Reset();
  _anmChar.Reset();
}

eng::GameObject* TouristActor::objAnm() const {
  const eng::Animator* anm = _anmChar.get();
  return anm ? anm->gameObject() : nullptr;
}

void TouristActor::UpdateSpeed(float speed) {
  if (eng::Animator* anm = _anmChar.get()) anm->SetFloat(PARAM_SPEED, speed);
}
void TouristActor::isSit(bool on) {
  if (eng::Animator* anm = _anmChar.get()) anm->SetBool(PARAM_IS_SIT, on);
}
void TouristActor::isSad(bool on) {
  if (eng::Animator* anm = _anmChar.get()) anm->SetBool(PARAM_IS_SAD, on);
}
void TouristActor::isPeep(bool on) {
  if (eng::Animator* anm = _anmChar.get()) anm->SetBool(PARAM_IS_PEEP, on);
}

ENG_REGISTER_COMPONENT(TouristActor);
