// The browser build's store sync: one sync in flight, later writes ride on the next one, and a
// write counts as kept only when a sync that started after it has finished.
#include <gtest/gtest.h>

#include "platform/core/StoreSync.h"

namespace {

struct FakeStorage {
  int started = 0;
  eng::StoreSync sync{[this] { ++started; }};
};

TEST(StoreSync, WritesDuringASyncJoinTheNextOne) {
  FakeStorage s;
  s.sync.Written();
  EXPECT_EQ(s.started, 1);
  s.sync.Written();
  s.sync.Written();
  EXPECT_EQ(s.started, 1) << "a second sync started while one was in flight";
  EXPECT_EQ(s.sync.acknowledged(), 0u);
  s.sync.Completed(true);
  EXPECT_EQ(s.sync.acknowledged(), 1u) << "only the write made before the sync started is kept";
  EXPECT_EQ(s.started, 2) << "the writes made meanwhile did not start the next sync";
  s.sync.Completed(true);
  EXPECT_EQ(s.sync.acknowledged(), 3u);
  EXPECT_FALSE(s.sync.inFlight());
  EXPECT_EQ(s.started, 2);
}

TEST(StoreSync, AFailedSyncAcknowledgesNothingUntilRetried) {
  FakeStorage s;
  s.sync.Written();
  s.sync.Completed(false);
  EXPECT_EQ(s.sync.acknowledged(), 0u);
  EXPECT_EQ(s.sync.failures(), 1);
  EXPECT_FALSE(s.sync.inFlight());
  s.sync.Retry();
  EXPECT_EQ(s.started, 2);
  s.sync.Completed(true);
  EXPECT_EQ(s.sync.acknowledged(), 1u);
  s.sync.Retry();
  EXPECT_EQ(s.started, 2) << "nothing was left to carry";
}

TEST(StoreSync, ACompletionWithNothingInFlightIsIgnored) {
  FakeStorage s;
  s.sync.Completed(true);
  EXPECT_EQ(s.sync.acknowledged(), 0u);
  s.sync.Written();
  s.sync.Completed(true);
  s.sync.Completed(true);
  EXPECT_EQ(s.sync.acknowledged(), 1u);
  EXPECT_EQ(s.started, 1);
}

}  // namespace
