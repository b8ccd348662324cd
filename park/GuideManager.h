#pragma once
// Leads a new player through the first steps in the park. The steps, their order and their targets
// are a behaviour tree on this object (scene data); this manager keeps which steps are finished
// ("guide_mark"), finishes the steps that game events complete, feeds the tree its variables and
// offers it the pointing tools: the guide arrow, the avatar's pointer and the camera probe.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/SingletonMonoBase.h"
#include "park/GUIDE_ID.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace eng {
class BehaviorTree;
}
class GuideCamProbe;
class MoneyMatrix;
class PlayerGuidePointer;

class GuideManager : public SingletonMonoBase<GuideManager> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_objGuideArrow", &GuideManager::_objGuideArrow)
        .Add("_pointer", &GuideManager::_pointer)
        .Add("probeCamGuide", &GuideManager::probeCamGuide)
        .Add("_matrix4Guide", &GuideManager::_matrix4Guide);
  }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Once, when the game is entered, after the play mode is chosen: the guide tree starts.
  void Init();

  // Whether the tree should lead the player to the bus ("need2Bus").
  void ApplyGuide2Bus(bool value);
  void ShowGuideArrowAt(const eng::Vec3& position);
  void GuidePlayer2(const eng::Vec3& position);
  void DoCameraGuideMove(const eng::Vec3& position);
  // Hides the guide arrow and the pointer.
  void Prepare4NewGuide();

  // Also makes `id` the step analytics are attributed to.
  bool HasFinished(GUIDE_ID id);
  bool HasAllGuideFinished() const;
  void FinishGuide(GUIDE_ID id, bool force = false, bool silence = false);
  // Marks `id` unfinished in memory; stored with the next finished step.
  void CleanGuide(GUIDE_ID id);
  void Try2SendGuideEnd(GUIDE_ID id);

  GUIDE_ID lastCheckId() const { return _lastCheckId; }
  void SetLastCheckId(GUIDE_ID id) { _lastCheckId = id; }
  const std::string& guideMarks() const { return _strGuideMarks; }
  bool hasInited() const { return _hasInited; }

  // The stored marks made exactly GUIDE_ID::MAX characters of '0' and '1'.
  static std::string NormaliseMarks(const std::string& stored);

  static constexpr const char* VAR_NEED_2_BUS = "need2Bus";
  static constexpr const char* VAR_MONEY_IN_BUS_END = "moneyInBusEnd";

  eng::Ref<eng::GameObject> _objGuideArrow;
  eng::Ref<PlayerGuidePointer> _pointer;
  eng::Ref<GuideCamProbe> probeCamGuide;  // may be missing
  eng::Ref<MoneyMatrix> _matrix4Guide;    // the bus toll hub whose notes the tree watches

 private:
  void InitControl();
  void ReleaseControl();
  void OnPlayerJoinConductor();
  void OnMoneySucked();
  void OnRidesUnlocked(const std::any& record);
  void Try2SendGuideStart();

  std::string _strGuideMarks;
  eng::Ref<eng::BehaviorTree> _btGuide;
  std::vector<GUIDE_ID> _lstGuideIdAnalystics;
  bool _hasInited = false;
  GUIDE_ID _lastCheckId = GUIDE_ID::NONE;
  std::map<int, GUIDE_ID> _mapRidesGuide;
  int _idxMoneyInBusEnd = -1;  // found once, written every frame
};
