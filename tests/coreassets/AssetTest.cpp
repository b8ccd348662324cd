/*
 * Checks the ways game data is loaded: resources by name through AssetManager, package and
 * persistent files through AssetFileUtil, and protected bytes through JojoSishimi. The fixture
 * points the content folder at a directory of the test and fills it with small files. Synchronous
 * calls deliver to their callback before they return, while asynchronous and queued ones need
 * frames, which TickUntil runs. The content folder, the streamViaLoader flag and the key setup are
 * shared by the process, so TearDown puts them back.
 */
#include "core/AssetFileUtil.h"
#include "core/AssetManager.h"
#include "core/JojoSishimi.h"
#include "core/LoaderCluster.h"
#include "platform/core/Log.h"
#include "platform/net/Crypto.h"
#include "tests/coreassets/CoreAssetsFixture.h"

using namespace eng;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A mono 16-bit WAV of `samples` silent samples.
std::vector<uint8_t> Wav(uint32_t samples) {
  // The four dots hold the place of the RIFF size, which is known only once the data has been
  // appended.
  std::vector<uint8_t> b = Bytes("RIFF....WAVEfmt ");
  // Appends the low n bytes of v, least significant first, as WAV stores its numbers.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // The format block: 16 bytes long, PCM, one channel, 22050 samples per second, 44100 bytes per
  // second, 2 bytes per sample frame, 16 bits.
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(22050, 4);
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  for (char c : std::string("data")) b.push_back(static_cast<uint8_t>(c));
  put(samples * 2, 4);
  b.resize(b.size() + samples * 2, 0);
  // The RIFF size leaves out the first 8 bytes. For 2205 samples the file has 44 + 4410 = 4454
  // bytes, so 4446 is written over the dots.
  const uint32_t riff = static_cast<uint32_t>(b.size() - 8);
  for (int i = 0; i < 4; ++i) b[4 + static_cast<size_t>(i)] = static_cast<uint8_t>(riff >> (8 * i));
  return b;
}

// The resources, package data and persistent folders of a test of their own.
struct AssetFixture : CoreAssetsFixture {
  std::filesystem::path savedContent;
  void SetUp() override {
    CoreAssetsFixture::SetUp();
    // Remembered before it is changed, so that TearDown can restore it for later tests.
    savedContent = Paths::ContentDir();
    Paths::SetContentDir(dir / "content");
    std::filesystem::create_directories(dir / "content/Scenes");
    // 2205 samples at 22050 per second last 0.1 seconds, the length the synchronous test expects.
    WriteFile(dir / "content/Resources/Sound/ding.wav", Wav(2205));
    WriteFile(dir / "content/Resources/Sound/broken.png", Bytes("\x89PNG not really"));
    WriteFile(dir / "content/Resources/Text/hello.txt", Bytes("hello"));
    LoaderCluster::Init(GameObject::Create("Host")->transform());
  }
  void TearDown() override {
    JojoSishimi::Reset();
    AssetFileUtil::streamViaLoader = false;
    Paths::SetContentDir(savedContent);
    CoreAssetsFixture::TearDown();
  }
};

// Key and initialisation vector have 16 characters each: a valid AES key length and exactly one
// cipher block.
const std::string kKey = "test-key-0123456";  // a key of this test only
const std::string kIv = "test-iv--6543210";
const std::string kMarker = "JOJO";

// Builds a protected file: the marker in plain bytes, followed by the encrypted content.
std::vector<uint8_t> Protect(const std::vector<uint8_t>& plain) {
  std::vector<uint8_t> out = Bytes(kMarker);
  auto sealed = AesCbcEncrypt(Bytes(kKey), Bytes(kIv), plain);
  out.insert(out.end(), sealed.begin(), sealed.end());
  return out;
}

}  // namespace

TEST_F(AssetFixture, SynchronousLoadsCallBackBeforeReturning) {
  std::shared_ptr<AudioClip> clip;
  std::string seenUrl;
  // Spelling out the std::function type picks the overload whose callback also receives the name;
  // the other tests use the one with a single argument.
  AssetManager<AudioClip>::LoadResource("Sound/ding",
                                        std::function<void(std::shared_ptr<AudioClip>, const std::string&)>(
                                            [&](std::shared_ptr<AudioClip> c, const std::string& url) {
                                              clip = c;
                                              seenUrl = url;
                                            }),
                                        false);
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.1f, 1e-4);
  // The callback gets the name as requested, without folder or extension.
  EXPECT_EQ(seenUrl, "Sound/ding");
  std::shared_ptr<TextAsset> text;
  AssetManager<TextAsset>::LoadResource(
      "Text/hello", std::function<void(std::shared_ptr<TextAsset>)>([&](auto t) { text = t; }), false);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "hello");
}

TEST_F(AssetFixture, MissingOrWrongKindGivesEmptyAndTheWarning) {
  LogCapture log;
  int calls = 0;
  // Starts out filled, so an empty clip afterwards proves that the callback delivered a null
  // pointer and was not merely skipped.
  std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>(*AudioClip::FromWav(Wav(10), "x"));
  AssetManager<AudioClip>::LoadResource("Sound/absent", std::function<void(std::shared_ptr<AudioClip>)>([&](auto c) {
                                          clip = c;
                                          ++calls;
                                        }),
                                        false);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(clip);
  EXPECT_TRUE(log.Contains("Failed to load resource   Sound/absent"));
  std::shared_ptr<Texture> tex = std::make_shared<Texture>(1, 1, TextureFormat::Rgb);
  // The file exists and is a valid sound, but asking for it as a texture must end like a missing
  // file.
  AssetManager<Texture>::LoadResource("Sound/ding",
                                      std::function<void(std::shared_ptr<Texture>)>([&](auto t) { tex = t; }), false);
  EXPECT_FALSE(tex);  // a sound is not a texture
  EXPECT_TRUE(log.Contains("Failed to load resource   Sound/ding"));
}

TEST_F(AssetFixture, AsynchronousLoadArrivesInALaterFrame) {
  std::shared_ptr<AudioClip> clip;
  bool called = false, missingCalled = false;
  AssetManager<AudioClip>::LoadResource("Sound/ding", std::function<void(std::shared_ptr<AudioClip>)>([&](auto c) {
                                          clip = c;
                                          called = true;
                                        }),
                                        true);
  AssetManager<AudioClip>::LoadResource("Sound/absent", std::function<void(std::shared_ptr<AudioClip>)>([&](auto c) {
                                          EXPECT_FALSE(c);
                                          missingCalled = true;
                                        }),
                                        true);
  // No frame has run yet, so neither the good nor the missing resource may have reported, even if
  // its outcome is already known.
  EXPECT_FALSE(called);
  EXPECT_FALSE(missingCalled);
  ASSERT_TRUE(TickUntil([&] { return called && missingCalled; }));
  EXPECT_TRUE(clip);
}

// A read still running when the run ends is dropped with it (and freed): its callback never
// reaches into the next run, even once that run's own reads make the queue run again.
TEST_F(AssetFixture, AnAsynchronousLoadCutShortByShutdownNeverCallsBack) {
  bool stale = false, fresh = false;
  AssetManager<AudioClip>::LoadResource(
      "Sound/ding", std::function<void(std::shared_ptr<AudioClip>)>([&](auto) { stale = true; }), true);
  // Ends the run before a single frame has passed, while the first load is still waiting for
  // delivery.
  Engine::Shutdown();
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  AssetManager<AudioClip>::LoadResource(
      "Sound/ding", std::function<void(std::shared_ptr<AudioClip>)>([&](auto) { fresh = true; }), true);
  ASSERT_TRUE(TickUntil([&] { return fresh; }));
  // The condition is never met, so frames keep running up to the limit and a late callback from
  // the old run gets its chance to show. The result is ignored because false is the expected
  // outcome.
  TickUntil([] { return false; }, 20);
  EXPECT_FALSE(stale);
}

TEST_F(AssetFixture, LocalFilesSaveReadAndDelete) {
  // The flag tells a path inside the persistent folder (false) from a full path (true). The
  // folders saves/a do not exist beforehand, so saving has to create them.
  AssetFileUtil::Save2Local("saves/a/b.txt", std::string("text"), false);
  EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("saves/a/b.txt", false, false), "text");
  const std::string full = (dir / "elsewhere.bin").string();
  AssetFileUtil::Save2Local(full, std::vector<uint8_t>{1, 2, 3, 4}, true);
  AssetFileUtil::Save2Local(full, std::vector<uint8_t>{9}, true);  // truncates
  // Without truncation the old tail would remain and the read would give 9, 2, 3, 4.
  EXPECT_EQ(AssetFileUtil::ReadRawBytesFromLocal(full, true, false), (std::vector<uint8_t>{9}));
  AssetFileUtil::DelLocalFile("saves/a/b.txt", false);
  // Deleting a file that was never there must pass quietly.
  AssetFileUtil::DelLocalFile("saves/never.txt", false);
  EXPECT_TRUE(AssetFileUtil::ReadRawBytesFromLocal("saves/a/b.txt", false, false).empty());
  EXPECT_EQ(AssetFileUtil::ReadStrFromLocal("saves/a/b.txt", false, false), "");
}

TEST_F(AssetFixture, Md5WithoutLeadingZeros) {
  // md5("") = d4 1d 8c d9 8f 00 b2 04 e9 80 09 98 ec f8 42 7e
  EXPECT_EQ(AssetFileUtil::FetchMd5({}), "d41d8cd98f0b24e980998ecf8427e");
  // Each byte is written without a leading zero, so 0x01, the second byte of this digest, becomes
  // "1" and the text has 31 characters instead of 32. The empty input above loses three zeros and
  // has 29. Such strings do not match the usual 32-character form.
  EXPECT_EQ(AssetFileUtil::FetchMd5(Bytes("abc")), "90150983cd24fb0d6963f7d28e17f72");
}

TEST_F(AssetFixture, CuisineRoundTripsProtectedBytesAndPassesOthers) {
  // Key, vector and marker have to be set before Cuisine can recognise and decode anything.
  JojoSishimi::InitSushi(kKey, kIv, kMarker);
  const auto plain = Bytes("{\"ui\": \"package\"}");
  EXPECT_EQ(JojoSishimi::Cuisine(Protect(plain)), plain);
  EXPECT_EQ(JojoSishimi::Cuisine(plain), plain);              // no marker
  // Shows that the length is checked before the marker is compared; these two bytes match its
  // beginning but must come back unchanged.
  EXPECT_EQ(JojoSishimi::Cuisine(Bytes("JO")), Bytes("JO"));  // shorter than the marker
  EXPECT_TRUE(JojoSishimi::Cuisine({}).empty());
  // Through the package folder, decoded only when asked.
  WriteFile(dir / "content/StreamingAssets/ui/pack.bin", Protect(plain));
  std::vector<uint8_t> decoded, stored;
  AssetFileUtil::FetchRawBytesInStreamAsync(
      "ui/pack.bin", calleeStrBytes2Void([&](const std::string&, const std::vector<uint8_t>& b) { decoded = b; }),
      true);
  AssetFileUtil::FetchRawBytesInStreamAsync(
      "ui/pack.bin", calleeStrBytes2Void([&](const std::string&, const std::vector<uint8_t>& b) { stored = b; }),
      false);
  // Checked without running a frame: with streamViaLoader off, the package folder is read during
  // the call itself.
  EXPECT_EQ(decoded, plain);
  EXPECT_EQ(stored, Protect(plain));
}

TEST_F(AssetFixture, TruncatedProtectedFileGivesEmptyBytesAndAnError) {
  JojoSishimi::InitSushi(kKey, kIv, kMarker);
  auto sealed = Protect(Bytes(std::string(100, 'z')));
  LogCapture log;
  // The 100 bytes are padded to 112, so the sealed file has 116 with its marker. Cutting one byte
  // leaves 111, which is no whole number of blocks. Cutting 16 leaves 96, which is, so the length
  // alone cannot reveal the damage. The last cut leaves 3 bytes after the marker.
  for (size_t cut : {sealed.size() - 1, sealed.size() - 16, kMarker.size() + 3}) {
    std::vector<uint8_t> part(sealed.begin(), sealed.begin() + static_cast<long>(cut));
    EXPECT_TRUE(JojoSishimi::Cuisine(part).empty()) << cut;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  // Five characters are not an AES key length (16, 24 or 32 bytes), so even an intact file has to
  // give empty bytes and one more error.
  JojoSishimi::InitSushi("short", kIv, kMarker);  // a key AES cannot use
  EXPECT_TRUE(JojoSishimi::Cuisine(sealed).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(AssetFixture, ImagesFromBytes) {
  LogCapture log;
  // Has the signature of a PNG but no image behind it, so the failure occurs in decoding and not
  // in finding the file.
  WriteFile(dir / "content/StreamingAssets/img/bad.png", Bytes("\x89PNG\r\n\x1a\n truncated"));
  bool called = false;
  // A filled pointer again, so that the empty result must come from the callback.
  std::shared_ptr<Texture> got = std::make_shared<Texture>(1, 1, TextureFormat::Rgb);
  AssetFileUtil::FetchTexInStreamAsync("img/bad.png", calleeTex2Void([&](std::shared_ptr<Texture> t) {
                                         got = t;
                                         called = true;
                                       }));
  EXPECT_TRUE(called);
  EXPECT_FALSE(got);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  AssetFileUtil::FetchTexInStreamAsync("img/none.png", calleeTex2Void([&](std::shared_ptr<Texture> t) { got = t; }));
  EXPECT_TRUE(log.Contains("Fail 2 load"));
  // A good image in the persistent folder is found after the package folder comes up empty.
  const std::vector<uint8_t> png = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
                                    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
                                    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
                                    0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff, 0x89, 0x99,
                                    0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  AssetFileUtil::Save2Local("img/one.png", png, false);
  // The same relative name does not exist in the package folder, so only the second place can
  // supply it.
  AssetFileUtil::FetchTexInLocalAsync("img/one.png", calleeTex2Void([&](std::shared_ptr<Texture> t) { got = t; }));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->width, 1);
  EXPECT_EQ(got->format, AssetFileUtil::FORMAT_NO_ALPHA);
}

TEST_F(AssetFixture, PackageFilesThroughTheRequestQueue) {
  AssetFileUtil::streamViaLoader = true;  // the phone's way
  WriteFile(dir / "content/StreamingAssets/cfg/a.txt", Bytes("alpha"));
  std::string path;
  // Starts with one byte, so that being empty later shows the callback ran with no data.
  std::vector<uint8_t> got = {1};
  bool missingDone = false;
  std::string text;
  AssetFileUtil::FetchRawBytesInStreamAsync(
      "cfg/missing.txt", calleeStrBytes2Void([&](const std::string& p, const std::vector<uint8_t>& b) {
        path = p;
        got = b;
        missingDone = true;
      }),
      true);
  AssetFileUtil::FetchStringInStreamAsync("cfg/a.txt", calleeStr2Void([&](const std::string& s) { text = s; }), false);
  // Through the queue even a missing file is reported only in a later frame, unlike the direct
  // read.
  EXPECT_FALSE(missingDone);
  // The string callback sets no flag of its own; text becoming non-empty serves as its sign of
  // completion.
  ASSERT_TRUE(TickUntil([&] { return missingDone && !text.empty(); }));
  // The callback gets the relative path that was asked for, not the full location, so callers can
  // match answers to requests.
  EXPECT_EQ(path, "cfg/missing.txt");
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(text, "alpha");
}
