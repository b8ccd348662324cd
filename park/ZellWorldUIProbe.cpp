/*
 * Creates one widget through the stage and keeps a raw pointer to it. Start either creates it at
 * once or subscribes to the stage's ready signal, whose handler unsubscribes and then creates it.
 * Either side may free the widget first: the probe disposes of it in OnDestroy, or the stage calls
 * ForgetUI so that the pointer does not dangle.
 */
#include "park/ZellWorldUIProbe.h"

#include "park/ZellWorldUIStageBase.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

ENG_REGISTER_COMPONENT(ZellWorldUIProbe);

void ZellWorldUIProbe::Start() {
  ZellWorldUIStageBase* stage = ZellWorldUIStageBase::inst.get();
  if (!stage) return;
  if (stage->isReady()) {
    CreateUI();
  } else if (!_waiting) {
    _waiting = true;
    stage->OnStageReady += calleeVoid::Of(this, &ZellWorldUIProbe::OnStageReady);
  }
}

void ZellWorldUIProbe::OnStageReady() {
  if (ZellWorldUIStageBase* stage = ZellWorldUIStageBase::inst.get())
    stage->OnStageReady -= calleeVoid::Of(this, &ZellWorldUIProbe::OnStageReady);
  _waiting = false;
  CreateUI();
}

void ZellWorldUIProbe::CreateUI() {
  ZellWorldUIStageBase* stage = ZellWorldUIStageBase::inst.get();
  // An existing widget is kept, so repeated calls create nothing twice.
  if (_ui || !stage || packageName.empty() || componentName.empty()) return;
  _ui = stage->CreateUI(packageName, componentName, transform()->position());
  if (!_ui) return;
  stage->AddProbe(this);
  // The probe may have been disabled while it waited, when there was no widget to hide.
  _ui->visible = isActiveAndEnabled();
  if (_useGlobalFacing) _ui->rotation = transform()->eulerAngles().y;
  OnUICreated();
}

void ZellWorldUIProbe::OnEnable() {
  if (_ui) _ui->visible = true;
}

void ZellWorldUIProbe::OnDisable() {
  if (_ui && !_ui->isDisposed()) _ui->visible = false;
}

void ZellWorldUIProbe::OnDestroy() {
  if (ZellWorldUIStageBase* stage = ZellWorldUIStageBase::inst.get()) {
    if (_waiting) stage->OnStageReady -= calleeVoid::Of(this, &ZellWorldUIProbe::OnStageReady);
    // The stage holds raw probe pointers, so this one must leave its list before it dies.
    stage->RemoveProbe(this);
  }
  _waiting = false;
  if (_ui && !_ui->isDisposed()) _ui->Dispose();
  _ui = nullptr;
}
