#pragma once
// A small park with the shipped guide tree on the virtual clock: the avatar under the park camera,
// the toll hub, the entrance with its seat, two rides (the first far to the side of its unlocker)
// and the bus stop; the guide object as the game scene holds it; analytics recorded.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/CamFollower.h"
#include "core/MsgType.h"
#include "park/GuideCamProbe.h"
#include "park/GuideManager.h"
#include "park/MoneyMatrix.h"
#include "park/PlayerGuidePointer.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"
#include "tests/slots/ParkFixture.h"
#include "tests/support/RecordingAnalytics.h"

struct GuideParkFixture : ParkFixture {
  void SetUp() override {
    ParkFixture::SetUp();
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&sent));
    AnalysticsUtil::Init();
    eng::Prefs::SetInt("game_type", 2);
    eng::GameObject::Create("GamingCenter")->AddComponent<GamingCenter>();  // in the park

    eng::GameObject* camObj = eng::GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<eng::Camera>();
    cam = camObj->AddComponent<CamFollower>();
    cam->offsetStandPos = {0, 12, -10};
    cam->offsetStandRotate = {50, 0, 0};

    MakePlayer({0, 0, -4});
    eng::GameObject* sucker = eng::GameObject::Create("Sucker", player->transform());
    sucker->tag = ZellTags::Sucker;
    auto* suck = sucker->AddComponent<eng::SphereCollider>();
    suck->SetRadius(1);
    suck->SetTrigger(true);

    hub = Box("TollHub", {0, 0.5f, -10}, {3, 1, 3}, true)->AddComponent<MoneyMatrix>();
    gate = MakeSlot(101, 50, "", {0, 0, 6});
    seat = Marker("GateSeat", {3, 0, 6});
    // The first ride stands far to the side of its unlocker, so looking at it takes the camera.
    ride1 = MakeSlot(201, 100, "101", {34, 0, 10});
    ride1->objUnlocker()->transform()->SetPosition({6, 0.5f, 10});
    ride2 = MakeSlot(301, 400, "101", {-8, 0, 14});
    busStop = Marker("BusStop", {0, 0, -20});
    SlotBase::InitAllSlotState();
    MakeGuide();
  }
  void TearDown() override {
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(nullptr);
    ParkFixture::TearDown();
  }

  static eng::GameObject* Marker(const std::string& name, const eng::Vec3& pos) {
    eng::GameObject* g = eng::GameObject::Create(name);
    g->transform()->SetPosition(pos);
    return g;
  }

  // The guide object as the game scene holds it: the tree with its targets, the manager, the
  // arrow, the pointer and the camera probe.
  void MakeGuide() {
    eng::GameObject* g = eng::GameObject::Create("GuideManager");
    g->SetActive(false);
    auto* tree = g->AddComponent<eng::BehaviorTree>();
    tree->tree.path = "AI/Guide";
    tree->startWhenEnabled = false;
    const std::pair<const char*, eng::GameObject*> targets[] = {{"tlTollHub", hub->gameObject()},
                                                                {"tlGateUnlocker", gate->objUnlocker()},
                                                                {"tlGateSeat", seat},
                                                                {"tlR1Unlocker", ride1->objUnlocker()},
                                                                {"tlR1", ride1->objHost()},
                                                                {"tlR2Unlocker", ride2->objUnlocker()},
                                                                {"tlR2", ride2->objHost()},
                                                                {"tlBusStop", busStop}};
    for (auto [name, obj] : targets) tree->objectVariables.push_back({name, obj});
    arrow = eng::Instantiate(eng::Templates::Load("Prefabs/Guide/GuideArrow"), g->transform());
    pointerObj = eng::Instantiate(eng::Templates::Load("Prefabs/Guide/GuidePointer"), g->transform());
    probe = eng::GameObject::Create("CamProbe", g->transform())->AddComponent<GuideCamProbe>();
    probe->_delay = 0.3f;
    guide = g->AddComponent<GuideManager>();
    guide->_objGuideArrow = arrow;
    guide->_pointer = pointerObj->GetComponent<PlayerGuidePointer>();
    guide->probeCamGuide = probe;
    guide->_matrix4Guide = hub;
    g->SetActive(true);
  }

  bool ArrowAt(const eng::GameObject* target) const {
    return arrow->activeInHierarchy() &&
           glm::distance(arrow->transform()->position(), target->transform()->position()) < 1e-3f;
  }
  // Ticks until the arrow shows over `target`; false after `seconds`.
  bool UntilArrowAt(const eng::GameObject* target, float seconds = 3) {
    return PlayUntil(seconds, [&] { return ArrowAt(target); });
  }
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  void StandAt(eng::GameObject* place) { player->Teleport(place->transform()); }
  static std::string Marks() { return eng::Prefs::GetString("guide_mark", "<absent>"); }
  std::vector<int> Reported(const std::string& name) const {
    std::vector<int> ids;
    for (const auto& [n, params] : sent)
      if (n == name) ids.push_back(params["guide_id"].get<int>());
    return ids;
  }

  std::vector<RecordingAnalytics::Event> sent;
  CamFollower* cam = nullptr;
  MoneyMatrix* hub = nullptr;
  SlotBase* gate = nullptr;
  SlotBase* ride1 = nullptr;
  SlotBase* ride2 = nullptr;
  eng::GameObject* seat = nullptr;
  eng::GameObject* busStop = nullptr;
  eng::GameObject* arrow = nullptr;
  eng::GameObject* pointerObj = nullptr;
  GuideCamProbe* probe = nullptr;
  GuideManager* guide = nullptr;
};
