/*
 * Keeps a label equal to the park's visitor count: construction subscribes to the count-change
 * message and fills the label once, later messages rewrite it, and disposal or destruction ends
 * the subscription.
 */
#include "ui/UITouristNumCom.h"

#include <string>

#include "core/MsgType.h"
#include "park/BusParkManager.h"

UITouristNumCom::~UITouristNumCom() { Release(); }

void UITouristNumCom::OnConstruct() {
  imgIcon = GetChild<eng::UIImage>("imgIcon");
  MsgType::TOURIST_CNT_CHANGE += calleeVoid::Of(this, &UITouristNumCom::UpdateCount);
  _listening = true;
  UpdateCount();
}

void UITouristNumCom::Dispose() {
  Release();
  UILabelText::Dispose();
}

void UITouristNumCom::Release() {
  // Dispose and the destructor both come here, so the flag lets the second call do nothing.
  if (!_listening) return;
  MsgType::TOURIST_CNT_CHANGE -= calleeVoid::Of(this, &UITouristNumCom::UpdateCount);
  _listening = false;
}

void UITouristNumCom::UpdateCount() {
  BusParkManager* mgr = BusParkManager::inst.get();
  SetText(std::to_string(mgr ? mgr->cntTouristInPark() : 0));
}
