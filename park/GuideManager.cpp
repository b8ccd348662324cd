/*
 * Holds the tutorial's progress as a string of '0' and '1', one per step, and drives the arrow,
 * the pointer, the camera probe and the guide tree. Awake loads the marks and subscribes to the
 * game's messages; Init starts the tree once. Trees and messages alike finish steps through
 * FinishGuide, which stores the marks. HasFinished also remembers the step asked about, and that
 * memory decides which starts and ends are reported.
 */
#include "park/GuideManager.h"

#include <algorithm>
#include <memory>

#include "core/MsgType.h"
#include "core/PrefsDef.h"
#include "park/GuideCamProbe.h"
#include "park/MoneyMatrix.h"
#include "park/PlayerGuidePointer.h"
#include "park/RidesInst.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflect.h"
#include "services/AnalysticsUtil.h"

namespace {
constexpr size_t kMarkCount = static_cast<size_t>(GUIDE_ID::MAX);
size_t MarkIndex(GUIDE_ID id) { return static_cast<size_t>(id); }
bool IsStep(GUIDE_ID id) { return id >= GUIDE_ID::NONE && id < GUIDE_ID::MAX; }
}  // namespace

// Whatever was stored comes out as exactly 16 marks, so indexing by a valid step stays in bounds:
// "11x" becomes "11" and fourteen '0's.
std::string GuideManager::NormaliseMarks(const std::string& stored) {
  std::string marks = stored.substr(0, std::min(stored.size(), kMarkCount));
  marks.resize(kMarkCount, '0');
  for (char& c : marks)
    if (c != '1') c = '0';
  return marks;
}

void GuideManager::Awake() {
  SingletonMonoBase::Awake();
  _strGuideMarks = NormaliseMarks(eng::Prefs::GetString(PrefsDef::GUIDE_MARK, PrefsDef::GUIDE_MARK_DEFAULT));
  // Keys are slot numbers as in RidesInst::numSlot; unlocking a slot not listed here finishes no
  // step.
  _mapRidesGuide = {{101, GUIDE_ID::UNLOCK_GATE}, {201, GUIDE_ID::UNLOCK_R1}, {301, GUIDE_ID::UNLOCK_R2},
                    {401, GUIDE_ID::UNLOCK_R3},   {501, GUIDE_ID::UNLOCK_R4}, {601, GUIDE_ID::UNLOCK_R5},
                    {701, GUIDE_ID::UNLOCK_R6}};
  InitControl();
  _btGuide = gameObject()->GetComponent<eng::BehaviorTree>();
}

// Every tree has made its variables by now.
void GuideManager::Start() {
  // The index is looked up once, so Update can write the variable every frame without a search by
  // name.
  if (eng::BehaviorTree* tree = _btGuide.get()) _idxMoneyInBusEnd = tree->FindVariable(VAR_MONEY_IN_BUS_END);
}

void GuideManager::OnDestroy() {
  ReleaseControl();
  SingletonMonoBase::OnDestroy();
}

void GuideManager::InitControl() {
  // Releasing first keeps each handler subscribed once even when this runs again.
  ReleaseControl();
  MsgType::PLAYER_JOIN_CONDUCTOR += calleeVoid::Of(this, &GuideManager::OnPlayerJoinConductor);
  MsgType::MONEY_SUCKED += calleeVoid::Of(this, &GuideManager::OnMoneySucked);
  MsgType::RIDES_UNLOCKED += calleeObject2Void::Of(this, &GuideManager::OnRidesUnlocked);
}

void GuideManager::ReleaseControl() {
  MsgType::PLAYER_JOIN_CONDUCTOR -= calleeVoid::Of(this, &GuideManager::OnPlayerJoinConductor);
  MsgType::MONEY_SUCKED -= calleeVoid::Of(this, &GuideManager::OnMoneySucked);
  MsgType::RIDES_UNLOCKED -= calleeObject2Void::Of(this, &GuideManager::OnRidesUnlocked);
}

void GuideManager::Update() {
  eng::BehaviorTree* tree = _btGuide.get();
  if (tree && _idxMoneyInBusEnd >= 0)
    tree->SetVariable(_idxMoneyInBusEnd, _matrix4Guide ? _matrix4Guide->cntCurMoney() : 0);
}

void GuideManager::Init() {
  if (_hasInited) return;
  _hasInited = true;
  if (eng::BehaviorTree* tree = _btGuide.get()) tree->EnableBehavior();
}

void GuideManager::ApplyGuide2Bus(bool value) {
  if (eng::BehaviorTree* tree = _btGuide.get()) tree->SetVariable(VAR_NEED_2_BUS, value);
}

void GuideManager::ShowGuideArrowAt(const eng::Vec3& position) {
  if (eng::GameObject* arrow = _objGuideArrow.get()) {
    arrow->transform()->SetPosition(position);
    arrow->SetActive(true);
  }
  // Showing the arrow counts as the start of the step last passed to HasFinished, so that query
  // has to come first.
  Try2SendGuideStart();
}

void GuideManager::GuidePlayer2(const eng::Vec3& position) {
  if (PlayerGuidePointer* pointer = _pointer.get()) pointer->Guide2Pos(position);
}

void GuideManager::DoCameraGuideMove(const eng::Vec3& position) {
  if (GuideCamProbe* probe = probeCamGuide.get()) probe->DoGuide(position);
}

void GuideManager::Prepare4NewGuide() {
  if (eng::GameObject* arrow = _objGuideArrow.get()) arrow->SetActive(false);
  if (PlayerGuidePointer* pointer = _pointer.get()) pointer->gameObject()->SetActive(false);
}

bool GuideManager::HasFinished(GUIDE_ID id) {
  // The query has a side effect: the id is remembered for the reports, even when it is no valid
  // step.
  _lastCheckId = id;
  return IsStep(id) && _strGuideMarks[MarkIndex(id)] == '1';
}

bool GuideManager::HasAllGuideFinished() const { return _strGuideMarks.find('0') == std::string::npos; }

void GuideManager::FinishGuide(GUIDE_ID id, bool force, bool silence) {
  if (!IsStep(id)) return;
  char& mark = _strGuideMarks[MarkIndex(id)];
  // Without `force` a finished step is neither stored nor reported again.
  if (mark != '0' && !force) return;
  mark = '1';
  eng::Prefs::SetString(PrefsDef::GUIDE_MARK, _strGuideMarks);
  Try2SendGuideEnd(id);
}

void GuideManager::CleanGuide(GUIDE_ID id) {
  // Changes the marks in memory only; the cleared mark is stored when a later FinishGuide writes
  // the whole string.
  if (IsStep(id)) _strGuideMarks[MarkIndex(id)] = '0';
}

void GuideManager::Try2SendGuideEnd(GUIDE_ID id) {
  // If UNLOCK_GATE was asked about last and a message finishes PICK_MONEY, that step is stored but
  // its end is not reported.
  if (id == _lastCheckId) AnalysticsUtil::CollectGuideEnd(static_cast<int>(id));
}

// A step is reported as begun at most once per run, when its arrow first shows.
void GuideManager::Try2SendGuideStart() {
  if (_lastCheckId == GUIDE_ID::NONE) return;
  if (std::find(_lstGuideIdAnalystics.begin(), _lstGuideIdAnalystics.end(), _lastCheckId) !=
      _lstGuideIdAnalystics.end())
    return;
  _lstGuideIdAnalystics.push_back(_lastCheckId);
  AnalysticsUtil::CollectGuideStart(static_cast<int>(_lastCheckId));
}

void GuideManager::OnPlayerJoinConductor() { FinishGuide(GUIDE_ID::SIT_GATE); }

void GuideManager::OnMoneySucked() { FinishGuide(GUIDE_ID::PICK_MONEY); }

void GuideManager::OnRidesUnlocked(const std::any& record) {
  // The pointer form of any_cast gives null for another type instead of throwing; the shared
  // pointer inside may be empty too, hence both tests.
  const auto* inst = std::any_cast<std::shared_ptr<RidesInst>>(&record);
  if (!inst || !*inst) return;
  // Slot 201, for example, finishes UNLOCK_R1.
  auto it = _mapRidesGuide.find((*inst)->numSlot);
  if (it != _mapRidesGuide.end()) FinishGuide(it->second);
}

ENG_REGISTER_COMPONENT(GuideManager);
