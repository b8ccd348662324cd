/*
 * Tests the handler slots that carry game messages, the two kinds of singleton and the component
 * that tags an object. A slot is a list of callables, called in the order they were added and
 * removed by identity: object and method for a bound pair, an identity of its own for a lambda.
 * The singleton tests contrast one made on first use with one that follows scene objects. The tag
 * test checks when in an object's life the tag appears.
 */
#include <gtest/gtest.h>

#include "core/MsgType.h"
#include "core/SingletonBase.h"
#include "core/SingletonMonoBase.h"
#include "core/ZellTagger.h"
#include "core/ZellTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <atomic>
#include <thread>

namespace {

struct Listener {
  // Not owned, and shared by several listeners so that the order of calls across them can be seen.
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
  // The same pair may be added twice and then runs twice; the slot doesn't filter duplicates.
  slot += calleeInt2Void::Of(&a, &Listener::OnMoney);
  slot(5);
  EXPECT_EQ(log, (std::vector<std::string>{"a5", "b5", "a5"}));

  Listener stranger{&log, "x"};
  slot -= calleeInt2Void::Of(&stranger, &Listener::OnMoney);  // never added: nothing changes
  slot -= calleeInt2Void::Of(&a, &Listener::OnMoney);         // the last "a" goes
  log.clear();
  slot(2);
  // From a, b, a the last match is taken, leaving a, b. Had the first one gone, the log would read
  // b2, a2.
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2"}));

  slot -= calleeInt2Void::Of(&a, &Listener::OnMoney);
  slot -= calleeInt2Void::Of(&b, &Listener::OnMoney);
  EXPECT_FALSE(slot) << "an emptied slot is empty again";
}

TEST(MessageBus, RaiseRunsASnapshot) {
  int runs = 0;
  calleeVoid slot;
  // Named so that the first handler can take this very callable off by its identity.
  calleeVoid second = [&] { ++runs; };
  calleeVoid first = [&] {
    ++runs;
    slot -= second;                            // taken away during the raise: still runs this time
    slot += calleeVoid([&] { runs += 100; });  // added during the raise: runs next time
  };
  slot += first;
  slot += second;
  slot();
  // One run from each of the two original handlers. A handler added during the raise and run at
  // once would have made it 102.
  EXPECT_EQ(runs, 2);
}

TEST(MessageBus, CallablesOfTheirOwnIdentityNeverMatchEachOther) {
  // Lambdas of different types (and different signatures) each get their own identity.
  std::vector<int> ran;
  calleeVoid a = [&] { ran.push_back(1); };
  calleeVoid b = [&] { ran.push_back(2); };
  calleeInt2Void other = [](int) {};
  EXPECT_FALSE(a == b);
  calleeVoid slot;
  slot += a;
  slot += b;
  slot -= b;
  slot();
  // Removal compares identity and not signature: a and b have the same type of slot but only b
  // goes.
  EXPECT_EQ(ran, std::vector<int>{1}) << "taking b away leaves a";
  slot -= b;  // gone already: nothing changes
  EXPECT_EQ(slot.count(), 1u);
  calleeVoid copyOfA = a;
  slot -= copyOfA;
  EXPECT_FALSE(slot) << "a copy carries the identity";
}

TEST(MessageBus, FreeFunctionsAndResultsFollowTheSameRules) {
  // Static because the member functions of a local struct can't use the automatic variables of the
  // function around it.
  static int calls = 0;
  struct F {
    static int Twice(int v) {
      ++calls;
      return v * 2;
    }
    static int Thrice(int v) {
      ++calls;
      return v * 3;
    }
  };
  calleeInt2Int slot;
  EXPECT_EQ(slot(5), 0) << "an empty slot answers the default";
  slot += calleeInt2Int::Of(&F::Twice);
  slot += calleeInt2Int::Of(&F::Thrice);
  // Twice gives 10 and Thrice gives 15; results aren't summed, and the earlier one is dropped.
  EXPECT_EQ(slot(5), 15) << "every handler runs; the last one answers";
  EXPECT_EQ(calls, 2);
  slot -= calleeInt2Int::Of(&F::Thrice);
  EXPECT_EQ(slot(5), 10);
  EXPECT_TRUE(slot == calleeInt2Int::Of(&F::Twice));
}

TEST(MessageBus, ReAddingAfterRemovalKeepsOneCopy) {
  // The guard of a listener that may ask twice: take away first, then add.
  std::vector<std::string> log;
  Listener a{&log, "a"};
  calleeInt2Void slot;
  for (int i = 0; i < 3; ++i) {
    // On the first pass nothing is there to remove, which is harmless. Later passes take off the
    // copy from the pass before, so three rounds still leave one.
    slot -= calleeInt2Void::Of(&a, &Listener::OnMoney);
    slot += calleeInt2Void::Of(&a, &Listener::OnMoney);
  }
  slot(1);
  EXPECT_EQ(log, std::vector<std::string>{"a1"});
}

TEST(MessageBus, SlotsStartEmpty) {
  // The slot is shared by the whole process, so this holds only while other tests take off the
  // handlers they add.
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

struct Slow : SingletonBase<Slow> {
  static inline std::atomic<int> made = 0;
  Slow() {
    ++made;
    // Keeps the constructor running long enough for the other threads to ask for the instance
    // while it is still being made.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};

TEST(Singletons, PlainSingletonIsMadeOnceUnderRacingReaders) {
  // Sized before the threads start, and each thread writes its own element, so no lock is needed;
  // the joins come before the reads.
  std::vector<Slow*> seen(8);
  std::vector<std::thread> readers;
  for (size_t i = 0; i < seen.size(); ++i) readers.emplace_back([&seen, i] { seen[i] = Slow::inst(); });
  for (auto& t : readers) t.join();
  EXPECT_EQ(Slow::made, 1);
  for (Slow* s : seen) EXPECT_EQ(s, seen[0]);
}

struct Manager : SingletonMonoBase<Manager> {};

TEST(Singletons, SceneSingletonLastWinsAndClearsOnItsOwnDestruction) {
  eng::Engine::Init();
  auto* first = eng::GameObject::Create("m1")->AddComponent<Manager>();
  auto* second = eng::GameObject::Create("m2")->AddComponent<Manager>();
  EXPECT_EQ(Manager::inst.get(), second);
  eng::DestroyImmediate(first->gameObject());
  // The first manager is no longer the current one, so its destruction must leave the pointer to
  // the second alone.
  EXPECT_EQ(Manager::inst.get(), second);
  eng::DestroyImmediate(second->gameObject());
  EXPECT_FALSE(Manager::inst);
  eng::Engine::Shutdown();
}

// Records the tag as a physics step sees it. Once a non-empty tag is stored it is never
// overwritten, so a tag set too late would not hide an earlier wrong value.
struct TagReader : eng::Component {
  eng::Ref<eng::GameObject> watched;
  std::string seen;
  void FixedUpdate() override {
    if (seen.empty() && watched) seen = watched->tag;
  }
};

TEST(Tagger, TagIsSetAtCreationBeforeTheFirstPhysicsStep) {
  eng::Engine::Init();
  eng::GameObject* t = eng::Templates::Parse(
      R"({"name":"Walker","components":[{"type":"ZellTagger","zellTag":"Passenger"}]})", "Walker.json");
  EXPECT_EQ(t->tag, ZellTags::Untagged) << "a template never wakes";
  auto* reader = eng::GameObject::Create("door")->AddComponent<TagReader>();
  eng::GameObject* walker = eng::Instantiate(t);
  EXPECT_EQ(walker->tag, ZellTags::Passenger);
  // Set after the walker is created but before any tick, so the reader's first fixed step already
  // has an object to look at.
  reader->watched = walker;
  eng::Engine::TickFrames(2);  // the first fixed step falls in the second frame at 60 fps
  EXPECT_EQ(reader->seen, ZellTags::Passenger);

  // Created inactive: the tag comes with the first activation, when the object is created for good.
  eng::GameObject* sleeper = eng::GameObject::Create("sleeper");
  sleeper->SetActive(false);
  sleeper->AddComponent<ZellTagger>()->zellTag = ZellTags::Tourist;
  EXPECT_EQ(sleeper->tag, ZellTags::Untagged);
  sleeper->SetActive(true);
  EXPECT_EQ(sleeper->tag, ZellTags::Tourist);
  eng::Engine::Shutdown();
}

}  // namespace
