// The queue's places and its locking: 1–3 s after each newcomer, 3 s after someone leaves a nearly
// full queue, open at once when it empties.
#include "tests/park/ParkTest.h"

#include "platform/core/Time.h"

namespace {
eng::GameObject* Person(const std::string& name) { return eng::GameObject::Create(name); }
}  // namespace

using QueueTest = ParkTest;

TEST_F(QueueTest, PlacesAreTheQueueObjectThenItsTransformsDepthFirstHiddenOnesToo) {
  eng::GameObject* q = eng::GameObject::Create("Queue");
  // Kept inactive while the children are made, so the queue cannot wake before the hierarchy it
  // takes its places from is complete.
  q->SetActive(false);
  q->transform()->SetPosition({1, 0, 1});
  eng::GameObject* a = eng::GameObject::Create("A", q->transform());
  eng::GameObject::Create("A1", a->transform())->SetActive(false);
  eng::GameObject::Create("B", q->transform());
  auto* queue = q->AddComponent<FiniteQueuer>();
  q->SetActive(true);
  ASSERT_EQ(queue->cntPlaces(), 4);
  EXPECT_EQ(queue->_arrPos[0].get(), q->transform());
  EXPECT_EQ(queue->_arrPos[1]->gameObject()->name, "A");
  EXPECT_EQ(queue->_arrPos[2]->gameObject()->name, "A1");
  EXPECT_EQ(queue->_arrPos[3]->gameObject()->name, "B");
}

TEST_F(QueueTest, AFullQueueIsBusyOneLeavingLocksItThreeSecondsAnEmptyOneOpensAtOnce) {
  FiniteQueuer* queue = gateOf("Carousel")->queue();
  ASSERT_EQ(queue->cntPlaces(), 4);
  std::vector<eng::GameObject*> people;
  for (int i = 0; i < 4; ++i) {
    people.push_back(Person("P" + std::to_string(i)));
    ASSERT_TRUE(queue->Append(people.back()));
    // time2Unlock is a moment on the game clock, so the time still to run is its distance from
    // now. The loop never plays any time, so each Append after the first succeeds while the queue
    // is still locked: Append refuses for want of a place, not for the lock.
    const float lock = queue->time2Unlock() - eng::Time::time;
    EXPECT_GE(lock, 1.0f);
    EXPECT_LE(lock, 3.0f);
  }
  EXPECT_FALSE(queue->Append(Person("Fifth"))) << "four places hold four";
  // 4 s outlasts the longest newcomer's lock of 3 s, so only the four taken places can still make
  // the queue busy.
  Play(4);
  EXPECT_TRUE(queue->isBusy()) << "a full queue is busy whatever its timer says";
  EXPECT_EQ(queue->CntFree(), 0);

  queue->Remove(people[1]);  // 3 = places - 1 left
  EXPECT_EQ(queue->FetchPos(people[2]), queue->_arrPos[1].get()) << "the ones behind move up";
  EXPECT_EQ(queue->FetchPos(people[1]), nullptr);
  // 2.9 s and then 0.2 s more bracket the 3 s lock.
  Play(2.9f);
  EXPECT_TRUE(queue->isBusy());
  Play(0.2f);
  EXPECT_FALSE(queue->isBusy());

  queue->Remove(people[0]);  // 2 left: not nearly full, the lock stays as it was
  EXPECT_FALSE(queue->isBusy());
  // Three of four places are now taken, so the busy answer comes from the newcomer's lock and not
  // from a lack of room.
  ASSERT_TRUE(queue->Append(people[0]));
  EXPECT_TRUE(queue->isBusy());
  // people[1] left earlier, so removing it again must do no harm. The others bring the count from
  // 3 over 2 and 1 to 0 while the newcomer's lock is still running.
  for (eng::GameObject* p : people) queue->Remove(p);
  EXPECT_FALSE(queue->isBusy()) << "an empty queue opens at once";
  EXPECT_EQ(queue->time2Unlock(), FiniteQueuer::DELAY_EMPTY);
}

TEST_F(QueueTest, AnObjectAlreadyQueuedIsNotAddedTwice) {
  FiniteQueuer* queue = gateOf("Stall")->queue();
  eng::GameObject* p = Person("P");
  ASSERT_TRUE(queue->Append(p));
  // The second Append also answers true: the result means that the object is in the queue, not
  // that it took a new place.
  ASSERT_TRUE(queue->Append(p));
  EXPECT_EQ(queue->cntHolders(), 1);
}
