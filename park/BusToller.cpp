#include "park/BusToller.h"

#include "bus/BusGameManager.h"
#include "bus/PassengerMover.h"
#include "core/FxPlayer.h"
#include "core/SoundCache.h"
#include "core/ZellTags.h"
#include "park/BusParkManager.h"
#include "park/MoneyMatrix.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void BusToller::ValidateMinCnt(int lv) { minPassengerCnt = lv == 1 ? 20 : lv == 2 ? 50 : 0; }

void BusToller::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* passenger = other.gameObject();
  if (!passenger || !passenger->CompareTag(ZellTags::Passenger)) return;
  // A passenger already used up (another of its colliders got here first) pays once.
  if (auto* mover = passenger->GetComponent<PassengerMover>(); mover && mover->state() == PassengerState::DIE) return;
  MoneyMatrix* hub = _moneyHub.get();
  if (hub) hub->AddMoney(passenger->transform()->position());
  SoundCache::Play(SoundCache::cashRegister, 0.25f);
  // The coins arc from the passenger towards the booth's money.
  const eng::Vec3 from = passenger->transform()->position() + eng::Vec3(0, 1.2f, 0);
  eng::Vec3 toward = hub ? hub->transform()->position() - from : eng::Vec3(0);
  toward.y = 0;
  const float away = glm::length(toward);
  FxPlayer::Play(FxKind::TollCoins, from, (away > 0.1f ? toward / away : eng::Vec3(0)) + eng::Vec3(0, 1.4f, 0));
  if (BusParkManager* park = BusParkManager::inst.get()) park->Passenger2Tourist(passenger);
  minPassengerCnt -= 1;
  if (PassengerMover::HasPassengerUnaboard()) return;
  // The bus is empty: the level is passed, and the first levels pay what they guarantee.
  if (BusGameManager* game = BusGameManager::inst.get()) game->OnSettle();
  if (minPassengerCnt > 0 && hub) hub->AddBatchMoney(minPassengerCnt * TOLL, false);
  minPassengerCnt = 0;  // the guarantee is paid once
}

ENG_REGISTER_COMPONENT(BusToller);
