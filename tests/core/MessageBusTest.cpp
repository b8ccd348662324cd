#include <gtest/gtest.h>

#include "core/MsgType.h"
#include "core/SingletonBase.h"
#include "core/SingletonMonoBase.h"
#include "platform/core/Engine.h"

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnMoney(int delta) { log->push_back(name + std::to_string(delta)); }
};

TEST(MessageBus, AddRemoveAndRaiseFollowPairIdentity) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  calleeInt2Void slot;
  slot(1);  // raising an empty slot does nothing
  EXPECT_TRUE(log.empty());

  slot += calleeInt2Void::Of(&a, &Listener::OnMoney);
  slot += calleeInt2Void::Of(&b, &Listener::OnMoney);
  slot += calleeInt2Void::Of(&a, &Listener::OnMoney);
  slot(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a5", "b5", "a5"}));

  Listener stranger{&log, "x"};
  slot -= calleeInt2Void::Of(&stranger, &Listener::OnMoney);  // never added: nothing changes
  slot -= calleeInt2Void::Of(&a, &Listener::OnMoney);         // the last "a" goes
  log.clear();
  slot(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

  slot -= calleeInt2Void::Of(&a, &Listener::OnMoney);
  slot -= calleeInt2Void::Of(&b, &Listener::OnMoney);
  EXPECT_FALSE(slot) << "an emptied slot is empty again";
}

TEST(MessageBus, RaiseRunsASnapshot) {
  int runs = 0;
  calleeVoid slot;
  calleeVoid second = [&] { ++runs; };
  calleeVoid first = [&] {
    ++runs;
    slot -= second;  // taken away during the raise: still runs this time
    slot += calleeVoid([&] { runs += 100; });  // added during the raise: runs next time
  };
  slot += first;
  slot += second;
  slot();
  EXPECT_EQ(runs, 2);
}

TEST(MessageBus, SlotsStartEmpty) {
  EXPECT_FALSE(MsgType::MONEY_CHANGE);
  if (MsgType::MONEY_CHANGE) MsgType::MONEY_CHANGE(10);
}

struct Model : SingletonBase<Model> {
  static inline int made = 0;
  Model() { ++made; }
};

TEST(Singletons, PlainSingletonIsMadeOnce) {
  Model* a = Model::inst();
  EXPECT_EQ(a, Model::inst());
  EXPECT_EQ(Model::made, 1);
}

struct Manager : SingletonMonoBase<Manager> {};

TEST(Singletons, SceneSingletonLastWinsAndClearsOnItsOwnDestruction) {
  eng::Engine::Init();
  auto* first = eng::GameObject::Create("m1")->AddComponent<Manager>();
  auto* second = eng::GameObject::Create("m2")->AddComponent<Manager>();
  EXPECT_EQ(Manager::inst.get(), second);
  eng::DestroyImmediate(first->gameObject());
  EXPECT_EQ(Manager::inst.get(), second);
  eng::DestroyImmediate(second->gameObject());
  EXPECT_FALSE(Manager::inst);
  eng::Engine::Shutdown();
}

}  // namespace
