/*
 * Connects the mode switch, the bus and the park's visitors. Awake loads the model and subscribes
 * to the visitor messages, Init sets up the slots and rebuilds the stored visitors, and EnterPark
 * and ExitPark frame each stay. These paths share three counts: the visitors taken in during this
 * stay, which is checked against the limit and zeroed at exit, and the visitors alive and those
 * inside the park, which carry over from stay to stay. Creating a visitor raises the first two;
 * the join and leave messages keep the rest up to date.
 */
#include "park/BusParkManager.h"

#include <algorithm>

#include "bus/BusGameManager.h"
#include "bus/PassengerMover.h"
#include "bus/PuppetPassenger.h"
#include "core/EmbeddedAssetHub.h"
#include "core/MsgType.h"
#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "core/Screens.h"
#include "park/BusParkCounter.h"
#include "park/BusParkData.h"
#include "park/BusParkModel.h"
#include "park/BusToller.h"
#include "park/FakeTourist.h"
#include "park/GuideManager.h"
#include "park/MoneyMatrix.h"
#include "park/MoneyStacker.h"
#include "park/ParkPlayer.h"
#include "park/RidesManager.h"
#include "park/SlotBase.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "park/ZellWorldUIStageBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"

namespace {
// The mode switch below starts and stops the park through its hooks.
const bool kModeHooked = [] {
  // Assigned during static initialisation, when no scene object need exist yet, so the hooks that
  // use the manager or the guide look them up when called and do nothing without them.
  GamingCenter::parkHooks = {
      .init =
          [] {
            if (BusParkManager::inst) BusParkManager::inst->Init();
          },
      .hasVisitors = [] { return BusParkModel::inst()->hasTouristInCached(); },
      .enter =
          [](int from) {
            if (BusParkManager::inst) BusParkManager::inst->EnterPark(from);
          },
      // A new visit starts now; at start-up it continues the one the last run was closed in.
      .joined =
          [](int from) {
            BusParkCounter::Join(from == 0);
            AnalysticsUtil::CollectMixGameStart(BusGameManager::gameLv - 1, true);
          },
      .leave = [](int from) { BusParkCounter::Leave(from); },
      .exit =
          [] {
            if (BusParkManager::inst) BusParkManager::inst->ExitPark();
          },
      .initGuide =
          [] {
            if (GuideManager::inst) GuideManager::inst->Init();
          },
  };
  return true;
}();
}  // namespace

void BusParkManager::Awake() {
  SingletonMonoBase<BusParkManager>::Awake();
  BusParkModel::inst()->Init();
  eng::UIRoot::inst();  // the UI root drives the UI timers
  _autoSaveTimer = eng::UITimers::Add(
      5.0f, 0, [this] { OnAutoSaveTick(); }, this);
  MsgType::TOURIST_JOIN_PARK += calleeVoid::Of(this, &BusParkManager::OnTouristJoinPark);
  MsgType::TOURIST_LEAVE_PARK += calleeVoid::Of(this, &BusParkManager::OnTouristLeavePark);
  MsgType::APPLY_CHECKING_JOIN_BUS += calleeVoid::Of(this, &BusParkManager::OnApplyCheckingJoinBus);
}

void BusParkManager::OnDestroy() {
  MsgType::TOURIST_JOIN_PARK -= calleeVoid::Of(this, &BusParkManager::OnTouristJoinPark);
  MsgType::TOURIST_LEAVE_PARK -= calleeVoid::Of(this, &BusParkManager::OnTouristLeavePark);
  MsgType::APPLY_CHECKING_JOIN_BUS -= calleeVoid::Of(this, &BusParkManager::OnApplyCheckingJoinBus);
  // The tick's lambda captures this, so the timer has to go before the object does.
  eng::UITimers::Remove(_autoSaveTimer);
  SingletonMonoBase<BusParkManager>::OnDestroy();
}

void BusParkManager::Start() {
  if (ZellWorldUIStageBase* stage = ZellWorldUIStageBase::inst.get()) stage->ValidateRoot();
  ResetLimition();
}

// The check for an emptied park waits one frame, so visitors destroyed this frame have left the
// live list by then.
void BusParkManager::Update() {
  if (_applyCheckingJoinBus <= 0) return;
  // Cleared before the call, so a request raised during the check is kept for the next frame;
  // several requests in one frame still make one check.
  _applyCheckingJoinBus = 0;
  Tourist::Checking2JoinBus(false);
}

void BusParkManager::ResetLimition() {
  const int lv = BusGameManager::gameLv;
  // Each table clamps the level to its own length: level 3 gives 30 money and 30 places, level 12
  // gives 165 money but the last entry, 50, for the places.
  Tourist::cntMoneyInit = BusParkData::TouristMoney(lv);
  _maxTouristJoinCnt = BusParkData::TouristNumCanJoinPark(lv);
  BusToller::ValidateMinCnt(lv);
}

void BusParkManager::Init() {
  SlotBase::InitAllSlotState();
  eng::Navigation::Rescan();  // the slots just decided what is walkable
  InitTouristFromCached();
}

void BusParkManager::InitTouristFromCached() {
  // A second pass would create another body for each stored record and count it twice.
  if (_hasInitTouristInCached) return;
  _hasInitTouristInCached = true;
  const eng::Vec3 center = RidesManager::inst ? RidesManager::inst->posParkCenter() : eng::Vec3(0);
  const eng::Vec3 spawn = _tfSpawn ? _tfSpawn->position() : eng::Vec3(0);
  // A copy: creating a visitor must not reshape the list being walked.
  const std::vector<std::shared_ptr<TouristData>> cached = BusParkModel::inst()->lstCurCachedTouristData();
  for (const std::shared_ptr<TouristData>& data : cached) {
    // Records without money left get no body here, but they stay in the model's list.
    if (!data || data->money <= 0) continue;
    if (data->markToured != 0) {
      InstantiateTourist(center, eng::Quat(1, 0, 0, 0), data);
      // A record with markToured set starts at the centre and is counted by hand; a visitor at the
      // spawn point is counted when TOURIST_JOIN_PARK is raised.
      _cntTouristInPark += 1;
    } else {
      InstantiateTourist(spawn, eng::Quat(1, 0, 0, 0), data);
    }
  }
}

eng::GameObject* BusParkManager::CreateTourist(const eng::Vec3& position, const eng::Quat& rotation) {
  const EmbeddedAssetHub* hub = EmbeddedAssetHub::inst.get();
  const eng::GameObject* tpl = hub ? hub->objTourist.Get() : nullptr;
  if (!tpl) return nullptr;
  // Under _objWild the visitors are shown and hidden together with the park by EnterPark and
  // ExitPark.
  eng::Transform* parent = _objWild ? _objWild->transform() : nullptr;
  return eng::Instantiate(tpl, position, rotation, parent);
}

void BusParkManager::InstantiateTourist(const eng::Vec3& position, const eng::Quat& rotation,
                                        std::shared_ptr<TouristData> data) {
  eng::GameObject* obj = CreateTourist(position, rotation);
  if (!obj) return;
  if (Tourist* t = obj->GetComponent<Tourist>()) t->Init(std::move(data));
  if (TouristActor* look = obj->GetComponent<TouristActor>()) look->InitOutlook();
  _cntTouristInCurLevel += 1;
  _cntTouristTotal += 1;
}

void BusParkManager::Passenger2Tourist(eng::GameObject* objPassenger) {
  if (!objPassenger) return;
  PassengerMover* passenger = objPassenger->GetComponent<PassengerMover>();
  // Restored and spawned visitors use up the same places: with a limit of 15 and 6 taken, nine
  // passengers get in and the tenth only goes through Free2Die.
  if (_cntTouristInCurLevel >= _maxTouristJoinCnt) {
    if (passenger) passenger->Free2Die();
    return;
  }
  eng::Transform* from = objPassenger->transform();
  eng::GameObject* obj = CreateTourist(from->position(), from->rotation());
  if (!obj) {  // no visitor can be made: the passenger still goes, so the bus empties and settles
    if (passenger) passenger->Free2Die();
    return;
  }
  if (Tourist* t = obj->GetComponent<Tourist>()) t->Init(nullptr);
  PuppetPassenger* puppet = objPassenger->GetComponentInChildren<PuppetPassenger>(true);
  // The look is taken from the puppet before Free2Die ends the passenger; without a puppet the
  // actor is handed null.
  eng::GameObject* look = puppet ? puppet->GougOutPuppet() : nullptr;
  if (passenger) passenger->Free2Die();
  if (TouristActor* actor = obj->GetComponent<TouristActor>()) actor->InsertOutlook(look);
  _cntTouristInCurLevel += 1;
  _cntTouristTotal += 1;
}

void BusParkManager::SpawnTourist4Rookie() {
  if (BusGameManager::gameLv > 3 || !_tfSpawn) return;
  // Fixed before the loop, because each InstantiateTourist raises _cntTouristInCurLevel. With a
  // limit of 20 and 12 passengers let in, 8 are added; a full stay gives 0 and adds none.
  const int n = _maxTouristJoinCnt - _cntTouristInCurLevel;
  for (int i = 0; i < n; ++i) InstantiateTourist(_tfSpawn->position(), _tfSpawn->rotation(), nullptr);
}

// Money notes for a stay's worst case, made as the park opens: every hub full while a collection
// of the most shown flies, the stacks carried full, and a few notes jumping into a hub or onto an
// investment. Copies made before are counted, so this runs once in earnest.
void BusParkManager::ReserveNotes() {
  ObjectPooler* pooler = ObjectPooler::inst.get();
  if (!pooler) return;
  constexpr size_t kUnderway = 20;
  size_t notes = MoneyMatrix::MAX_CNT_SUCKED_SHOW + kUnderway;
  for (eng::GameObject* g : eng::World::Get().objects) {
    if (g->isTemplate()) continue;
    // A negative capacity counts as 0; cast directly it would wrap to an enormous size_t.
    if (auto* hub = g->GetComponent<MoneyMatrix>()) notes += static_cast<size_t>(std::max(hub->cntCapacity(), 0));
    if (auto* stack = g->GetComponent<MoneyStacker>()) notes += static_cast<size_t>(std::max(stack->maxCnt(), 0));
  }
  pooler->Reserve(ObjectTag::MONEY, notes);
}

void BusParkManager::EnterPark(int from) {
  Screens::Open(WindowId::IDLE_MAIN);
  if (_objWild) _objWild->SetActive(true);
  ReserveNotes();
  // At start-up (0) the park opens with just the visitors rebuilt by Init; filling up follows a
  // driven level.
  if (from != 0) SpawnTourist4Rookie();
  if (ParkPlayer* player = ParkPlayer::inst.get()) player->WorkingInPark();
}

void BusParkManager::ExitPark() {
  if (GuideManager* guide = GuideManager::inst.get()) guide->ApplyGuide2Bus(false);
  ParkPlayer* player = ParkPlayer::inst.get();
  if (player) player->OffDutyInPark();
  Screens::Close(WindowId::IDLE_MAIN);
  Screens::Close(WindowId::MORE_TOURIST_ASK);
  // Only the per-stay count restarts, since visitors left behind still belong in the other two
  // counts.
  _cntTouristInCurLevel = 0;
  FakeTourist::delay2Leave = 0;
  if (player && RidesManager::inst) player->Teleport(RidesManager::inst->tfPlayerBrith());
  if (_objWild) _objWild->SetActive(false);
  ResetLimition();
  Tourist::DestoryRedundant();
  // Comes after the thinning, so the records are stored as DestoryRedundant leaves them.
  BusParkModel::inst()->SaveTouristData();
}

void BusParkManager::RaiseCountChange() {
  if (MsgType::TOURIST_CNT_CHANGE) MsgType::TOURIST_CNT_CHANGE();
}

void BusParkManager::OnTouristJoinPark() {
  _cntTouristInPark += 1;
  RaiseCountChange();
}

void BusParkManager::OnTouristLeavePark() {
  // The floor at 0 keeps a surplus leave message from driving a count negative. When the last
  // visitor goes, the total falls from 1 to 0 and Checking2JoinBus gets true.
  _cntTouristTotal = std::max(0, _cntTouristTotal - 1);
  _cntTouristInPark = std::max(0, _cntTouristInPark - 1);
  RaiseCountChange();
  Tourist::Checking2JoinBus(_cntTouristTotal <= 0);
}

void BusParkManager::OnApplyCheckingJoinBus() { _applyCheckingJoinBus += 1; }

void BusParkManager::AutoSave(bool byTicker) {
  BusParkModel::inst()->AutoSave();
  if (byTicker) return;
  BusParkCounter::Save2Offline();
  // Pause and focus loss can arrive in the same frame; the model then writes the records once.
  BusParkModel::inst()->SaveTouristData();
}

void BusParkManager::OnApplicationPause(bool paused) {
  if (paused) AutoSave(false);
}

void BusParkManager::OnApplicationFocus(bool focused) {
  if (!focused) AutoSave(false);
}

void BusParkManager::OnApplicationQuit() { AutoSave(false); }

ENG_REGISTER_COMPONENT(BusParkManager);
