/*
 * Checks hashing, AES decryption, image decoding, web requests and haptic pulses. The crypto and
 * texture tests work directly on bytes in memory, while the fixture tests start the engine first,
 * because a request's result is handed over only during a tick. A request test therefore sends,
 * ticks until the request is finished and then reads its outcome. The HTTP tests talk to a server
 * local to the test body, which is gone before the engine shuts down.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/Crypto.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/Texture.h"
#include "platform/net/WebRequest.h"
#include "platform/services/Haptics.h"
#include "tests/net/TestHttpServer.h"

using namespace eng;

namespace {

struct NetFixture : ::testing::Test {
  void SetUp() override { Engine::Init(); }
  void TearDown() override { Engine::Shutdown(); }
  // Ticks (waiting a little real time between frames) until `done` or about five seconds.
  template <class F>
  static bool TickUntil(F done) {
    // The condition is tested before each tick and once more after the loop, so one met by the
    // very last tick still counts.
    for (int i = 0; i < 1000 && !done(); ++i) {
      Engine::Tick();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
  }
};

// A 2×1 PNG: one red pixel, one half-transparent blue one.
const std::vector<uint8_t> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
    0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0xf4, 0x22, 0x7f, 0x8a, 0x00, 0x00, 0x00,
    0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03,
    0x7e, 0x77, 0xe9, 0x7f, 0x97, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

}  // namespace

TEST(Crypto, Md5KnownDigest) {
  const std::string s = "The quick brown fox jumps over the lazy dog";
  const auto d = Md5(reinterpret_cast<const uint8_t*>(s.data()), s.size());
  EXPECT_EQ(d[0], 0x9e);
  EXPECT_EQ(d[15], 0xd6);
}

TEST(Crypto, AesRoundTripAndBadInput) {
  const std::vector<uint8_t> key(16, 7), iv(16, 9), plain = {1, 2, 3, 4, 5};
  const auto sealed = AesCbcEncrypt(key, iv, plain);
  // Padding fills the five bytes up to one whole AES block of 16.
  ASSERT_EQ(sealed.size(), 16u);
  auto dec = AesCbcDecryptor::Make(key, iv);
  ASSERT_TRUE(dec);
  std::vector<uint8_t> out;
  EXPECT_TRUE(dec->Decrypt(sealed.data(), sealed.size(), out));
  EXPECT_EQ(out, plain);
  EXPECT_TRUE(dec->Decrypt(sealed.data(), sealed.size(), out));  // reusable
  EXPECT_FALSE(dec->Decrypt(sealed.data(), 15, out));            // cut short
  // The buffer still held the five bytes of the call before, so this shows that a failed
  // decryption empties it.
  EXPECT_TRUE(out.empty());
  auto wrong = AesCbcDecryptor::Make(std::vector<uint8_t>(16, 8), iv);
  // Padding decrypted with the wrong key can look valid by chance, so success alone is allowed;
  // success with the original text is not.
  EXPECT_FALSE(wrong->Decrypt(sealed.data(), sealed.size(), out) && out == plain);
  // AES takes keys of 16, 24 or 32 bytes, so 15 yields no decryptor at all.
  EXPECT_FALSE(AesCbcDecryptor::Make(std::vector<uint8_t>(15, 1), iv));
}

TEST(TextureDecode, PngAndCorruptBytes) {
  Texture tex(2, 2, TextureFormat::Rgb);
  ASSERT_TRUE(tex.LoadImage(kPng.data(), kPng.size()));
  EXPECT_EQ(tex.width, 2);
  EXPECT_EQ(tex.height, 1);
  EXPECT_EQ(tex.rgba[0], 255);
  // Four bytes a pixel: the second pixel starts at index 4, so its blue is 6 and its alpha 7. The
  // alpha reads 255 although the source pixel is half transparent, because the texture is Rgb.
  EXPECT_EQ(tex.rgba[6], 255);  // blue
  EXPECT_EQ(tex.rgba[7], 255);  // no alpha kept
  std::vector<uint8_t> corrupt(kPng.begin(), kPng.begin() + 40);
  Texture broken(2, 2, TextureFormat::Rgb);
  EXPECT_FALSE(broken.LoadImage(corrupt.data(), corrupt.size()));
  EXPECT_EQ(broken.width, 2);
}

TEST_F(NetFixture, FileReadCompletesInTheFrameLoop) {
  const auto file = std::filesystem::temp_directory_path() / ("ff_net_test_" + std::to_string(::getpid()) + ".bin");
  // The stream is a temporary, closed at the end of this statement, so the bytes are on file
  // before the request reads them.
  std::ofstream(file, std::ios::binary) << "hello";
  auto req = WebRequest::Get(file.string());
  int calls = 0;
  req->Send([&](WebRequest& r) { ++calls; });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(req->finished());  // the worker is done, but only a frame hands it over
  ASSERT_TRUE(TickUntil([&] { return req->finished(); }));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->text(), "hello");
  auto missing = WebRequest::Get(file.string() + ".absent");
  missing->Send();
  ASSERT_TRUE(TickUntil([&] { return missing->finished(); }));
  // Done means that the outcome is final, not that it is good: a missing file is done, with an
  // error and no bytes.
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->error().empty());
  EXPECT_TRUE(missing->bytes().empty());
  std::filesystem::remove(file);
}

TEST_F(NetFixture, HttpOutcomes) {
  TestHttpServer server;
  server.Set("/ok", {200, "payload"});
  // Dropped once: the header promises 4000 bytes, 2000 arrive and the connection closes.
  server.Set("/cut", {200, std::string(4000, 'x'), 0, 1});
  auto ok = WebRequest::Get(server.Url("/ok"));
  auto notFound = WebRequest::Get(server.Url("/nothing"));
  auto cut = WebRequest::Get(server.Url("/cut"));
  auto refused = WebRequest::Get("http://127.0.0.1:1/x");
  for (auto& r : {ok, notFound, cut, refused}) r->Send();
  ASSERT_TRUE(
      TickUntil([&] { return ok->finished() && notFound->finished() && cut->finished() && refused->finished(); }));
  EXPECT_TRUE(ok->isDone());
  EXPECT_EQ(ok->text(), "payload");
  EXPECT_TRUE(notFound->isDone());
  EXPECT_EQ(notFound->status(), 404);
  EXPECT_FALSE(notFound->error().empty());
  // The server does send a body with its 404, but the request keeps none of it.
  EXPECT_TRUE(notFound->bytes().empty());
  EXPECT_FALSE(cut->isDone());  // cut short: no error, worth another try
  EXPECT_TRUE(cut->error().empty());
  EXPECT_TRUE(refused->isDone());
  EXPECT_FALSE(refused->error().empty());
}

TEST_F(NetFixture, AbortedRequestNeverFinishes) {
  TestHttpServer server;
  server.Set("/slow", {200, "late", 300});
  auto req = WebRequest::Get(server.Url("/slow"));
  bool called = false;
  req->Send([&](WebRequest&) { called = true; });
  req->Abort();
  // 80 rounds of 5 ms last at least 400 ms, longer than the route's 300 ms delay, so a late reply
  // would have had time to show up.
  for (int i = 0; i < 80; ++i) {
    Engine::Tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(called);
  EXPECT_FALSE(req->finished());
}

TEST_F(NetFixture, HapticsRecordAndFlash) {
  Haptics::Clear();
  LogCapture log;
  int flashes = 0;
  Haptics::SetFlashHook([&](HapticPulse) { ++flashes; });
  Haptics::Play(HapticPulse::MediumImpact);
  Haptics::Play(HapticPulse::Failure);
  ASSERT_EQ(Haptics::Recorded().size(), 2u);
  EXPECT_EQ(Haptics::Recorded()[0].pulse, HapticPulse::MediumImpact);
  EXPECT_EQ(flashes, 2);
  EXPECT_TRUE(log.Contains("haptic pulse: failure"));
  // The hook holds a reference to the local counter, so it must be removed before the test
  // returns.
  Haptics::SetFlashHook(nullptr);
}
