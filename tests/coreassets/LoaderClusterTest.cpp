/*
 * Checks the download queue against a test HTTP server: how many requests run at once, how calls
 * for one URL are merged, cancelled, retried or failed, and what is saved to disk. A test scripts
 * the server's answers, gives Load labelled callbacks, ticks the engine until the work is done,
 * then compares the recorded deliveries with the server's hit counts. Where two URLs run side by
 * side, the records are sorted or filtered first, because their relative order is not fixed.
 */
#include "core/AssetFileUtil.h"
#include "core/LoaderCluster.h"
#include "tests/coreassets/CoreAssetsFixture.h"
#include "tests/net/TestHttpServer.h"

using namespace eng;

namespace {

struct LoaderFixture : CoreAssetsFixture {
  TestHttpServer server;
  // Bound while the fixture is constructed, before SetUp runs, so inst must already point to the
  // loader by then; Init only hands it a host.
  LoaderCluster& loader = *LoaderCluster::inst;
  std::vector<std::string> calls;

  // The base SetUp starts the engine, so it has to run before the host object is created.
  void SetUp() override {
    CoreAssetsFixture::SetUp();
    LoaderCluster::Init(GameObject::Create("PreloadHost")->transform());
  }
  // Records one delivery as label:body, such as "f0:v0". A test that names the same callback
  // twice, to cancel it or register it again, keeps the returned object in a variable.
  calleeBytes2Void Bytes(const std::string& label) {
    return calleeBytes2Void([this, label](const std::vector<uint8_t>& b) {
      calls.push_back(label + ":" + std::string(b.begin(), b.end()));
    });
  }
  // Records the text and the byte count apart, as in "text:abc/3", so a callback given bytes but
  // no text shows up as "text:/3".
  calleeStrBytes2Void Text(const std::string& label) {
    return calleeStrBytes2Void([this, label](const std::string& t, const std::vector<uint8_t>& b) {
      calls.push_back(label + ":" + t + "/" + std::to_string(b.size()));
    });
  }
  // Tests read calls as soon as this turns true, so they rely on the callbacks having run by the
  // time both counts reach zero.
  bool Idle() const { return loader.cntInFlight() == 0 && loader.cntWaiting() == 0; }
};

}  // namespace

TEST_F(LoaderFixture, AtMostTwoInFlightTheRestInOrder) {
  for (int i = 0; i < 5; ++i) server.Set("/f" + std::to_string(i), {200, "v" + std::to_string(i), 120});
  for (int i = 0; i < 5; ++i) loader.Load(server.Url("/f" + std::to_string(i)), Bytes("f" + std::to_string(i)));
  // No frame has run yet: Load itself starts the first two requests and queues the other 5 - 2 =
  // 3.
  EXPECT_EQ(loader.cntInFlight(), 2u);
  EXPECT_EQ(loader.cntWaiting(), 3u);
  EXPECT_TRUE(loader.IsLoading(server.Url("/f0")));
  // A URL that is only waiting does not count as loading.
  EXPECT_FALSE(loader.IsLoading(server.Url("/f2")));
  ASSERT_TRUE(TickUntil([&] { return calls.size() == 5; }));
  EXPECT_EQ(server.maxConcurrent(), 2);
  EXPECT_LE(loader.cntSlots(), 2u);  // slots are reused
  std::sort(calls.begin(), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{"f0:v0", "f1:v1", "f2:v2", "f3:v3", "f4:v4"}));
  EXPECT_EQ(loader.CurProgress(), 0);
}

TEST_F(LoaderFixture, OneUrlAskedTwiceIsOneRequestCallingBackInOrder) {
  server.Set("/busy", {200, "b", 150});
  server.Set("/busy2", {200, "b", 150});
  server.Set("/same", {200, "same"});
  // These two fill both slots, so the requests for /same have to wait and can be seen merging.
  loader.Load(server.Url("/busy"), Bytes("x"));
  loader.Load(server.Url("/busy2"), Bytes("y"));
  auto first = Bytes("first");
  loader.Load(server.Url("/same"), first);
  loader.Load(server.Url("/same"), Bytes("second"));
  loader.Load(server.Url("/same"), first);  // registered once only
  EXPECT_EQ(loader.cntWaiting(), 1u);
  ASSERT_TRUE(TickUntil([&] { return calls.size() == 4; }));
  // A stray second request or callback gets a few more frames to show itself before the counts are
  // read.
  Engine::TickFrames(5);
  EXPECT_EQ(server.Hits("/same"), 1);
  std::vector<std::string> same;
  for (auto& c : calls)
    if (c.rfind("first", 0) == 0 || c.rfind("second", 0) == 0) same.push_back(c);
  EXPECT_EQ(same, (std::vector<std::string>{"first:same", "second:same"}));
}

TEST_F(LoaderFixture, CancelledCallbackIsNotCalled) {
  server.Set("/c", {200, "c", 50});
  auto dropped = Bytes("dropped");
  loader.Load(server.Url("/c"), Bytes("kept1"));
  loader.Load(server.Url("/c"), dropped);
  loader.Load(server.Url("/c"), Bytes("kept2"));
  EXPECT_TRUE(loader.Cancel(server.Url("/c"), dropped));
  // The first cancel already removed the callback, so there is nothing left to find; the request
  // carries on for the other two.
  EXPECT_FALSE(loader.CancelCallee(server.Url("/c"), dropped));
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"kept1:c", "kept2:c"}));
}

TEST_F(LoaderFixture, FirstCallbackChoosesHowAllAreCalled) {
  server.Set("/t1", {200, "abc"});
  server.Set("/t2", {200, "abc"});
  // With the text callback first, both forms are filled: "abc" and 3 bytes. With the bytes
  // callback first, as for /t2, the text callback gets an empty string but still the 3 bytes.
  loader.Load(server.Url("/t1"), Text("text"));
  loader.Load(server.Url("/t1"), Bytes("bytes"));
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  loader.Load(server.Url("/t2"), Bytes("bytes"));
  loader.Load(server.Url("/t2"), Text("text"));
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"text:abc/3", "bytes:abc", "bytes:abc", "text:/3"}));
}

TEST_F(LoaderFixture, CutShortRequestsAreTriedAgainThreeTimes) {
  server.Set("/flaky", {200, std::string(2000, 'f'), 0, 3});    // succeeds on the fourth try
  server.Set("/broken", {200, std::string(2000, 'b'), 0, 99});  // never completes
  loader.Load(server.Url("/flaky"), Bytes("flaky"));
  loader.Load(server.Url("/broken"), Bytes("broken1"));
  loader.Load(server.Url("/broken"), Text("broken2"));
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  // One first try plus three retries makes 4 requests, whether the last one succeeds or not.
  EXPECT_EQ(server.Hits("/flaky"), 4);
  EXPECT_EQ(server.Hits("/broken"), 4);
  ASSERT_EQ(calls.size(), 3u);
  std::sort(calls.begin(), calls.end());  // the two URLs run side by side
  EXPECT_EQ(calls[0], "broken1:");
  EXPECT_EQ(calls[1], "broken2:/0");
  // Exactly 6 + 2000 characters: nothing received in the cut-short tries is left in front of the
  // final body.
  EXPECT_EQ(calls[2].size(), std::string("flaky:").size() + 2000);
}

TEST_F(LoaderFixture, AnErrorIsNotRetriedAndEveryCallbackGetsEmptyBytes) {
  loader.Load(server.Url("/absent"), Bytes("a"));
  loader.Load(server.Url("/absent"), Text("b"));
  loader.Load("http://127.0.0.1:1/refused", Bytes("r"));
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  // Unlike a cut-short answer, an error reply ends the request at the first try.
  EXPECT_EQ(server.Hits("/absent"), 1);
  std::sort(calls.begin(), calls.end());  // the two URLs run side by side
  EXPECT_EQ(calls, (std::vector<std::string>{"a:", "b:/0", "r:"}));
}

TEST_F(LoaderFixture, CallbackAskingForItsUrlAgainStartsANewRequest) {
  server.Set("/again", {200, "z"});
  int rounds = 0;
  // A std::function so that the callback can call it again. Rounds 1 and 2 ask anew and round 3
  // stops, giving 3 hits; the finished request must be released before its callbacks run, or the
  // nested Load would join it.
  std::function<void()> ask = [&] {
    loader.Load(server.Url("/again"), calleeBytes2Void([&](const std::vector<uint8_t>&) {
                  if (++rounds < 3) ask();
                }));
  };
  ask();
  ASSERT_TRUE(TickUntil([&] { return rounds == 3 && Idle(); }));
  EXPECT_EQ(server.Hits("/again"), 3);
}

TEST_F(LoaderFixture, HostGoneMidRequestStillDeliversAndFreesTheSlot) {
  server.Set("/slow", {200, "s", 80});
  server.Set("/next", {200, "n"});
  GameObject* host = GameObject::Create("ShortLivedHost");
  LoaderCluster::Init(host->transform());
  loader.Load(server.Url("/slow"), Bytes("slow"));
  // Destroyed before any frame has run, while the request is still open. No Init follows, so the
  // second Load also shows that the loader works on without its host.
  DestroyImmediate(host);
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  loader.Load(server.Url("/next"), Bytes("next"));
  ASSERT_TRUE(TickUntil([&] { return Idle(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"slow:s", "next:n"}));
}

TEST_F(LoaderFixture, DownloadsSaveToThePersistentFolder) {
  server.Set("/cfg.json", {200, "{\"a\":1}"});
  // Both start with values that no expected answer produces, so the wait below can tell that each
  // callback has run, including the failed one that delivers empty bytes.
  std::string text = "-";
  std::vector<uint8_t> bytes = {1};
  AssetFileUtil::DownloadText(server.Url("/cfg.json"), calleeStr2Void([&](const std::string& t) { text = t; }),
                              "dl/cfg.json");
  AssetFileUtil::DownloadFile(server.Url("/none"), calleeBytes2Void([&](const std::vector<uint8_t>& b) { bytes = b; }),
                              "dl/none");
  ASSERT_TRUE(TickUntil([&] { return Idle() && text != "-" && bytes.empty(); }));
  EXPECT_EQ(text, "{\"a\":1}");
  EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("dl/cfg.json", false, false), "{\"a\":1}");
  EXPECT_FALSE(std::filesystem::exists(AssetFileUtil::PersistentPath("dl/none")));
}
