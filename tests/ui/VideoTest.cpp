// The game's clip decoded and played into a render texture, and shown in the stand-in ad.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/render/detail/DrawList2D.h"
#include "platform/services/AdService.h"
#include "services/AdSceneName.h"
#include "services/AdScreen.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/UIVideoPlayer.h"
#include "ui/UIVideoPlayerWrapper.h"

namespace {

// The pixel at (x, y) of an image by name.
std::array<uint8_t, 4> PixelOf(const std::string& name, int x, int y) {
  std::array<uint8_t, 4> px{};
  EXPECT_TRUE(eng::Draw2D::ReadImagePixel(eng::Draw2D::LoadImage(name), x, y, px.data())) << name;
  return px;
}

using Video = UIFixture;

// Images the renderer is given a texture for.
size_t LiveImages() {
  const auto& records = eng::detail::ImageStore::Get().records();
  return size_t(std::count_if(records.begin(), records.end(), [](const auto& r) { return r.alive; }));
}

TEST_F(Video, PlaysTheShippedClipFrameByFrameIntoItsTextureAndLoops) {
  for (const char* frame : {"Video/busdrive/000", "Video/busdrive/001"})  // compared with below
    ASSERT_TRUE(eng::Draw2D::LoadImage(frame));
  const size_t imagesBefore = LiveImages();
  std::optional<UIVideoPlayer> held;
  UIVideoPlayer& player = held.emplace();
  ASSERT_TRUE(player.Open(UIVideoPlayerWrapper::AD_CLIP));
  ASSERT_EQ(player.frameCount(), 6);
  // Its frames are its own: the renderer gets the one texture they are copied into, and nothing is
  // left once the player is gone.
  EXPECT_EQ(LiveImages(), imagesBefore + 1);
  EXPECT_EQ(player.width(), 540);
  EXPECT_EQ(player.height(), 960);
  // A point of the road where the frames differ (hearts fly there as passengers board).
  int x = -1, y = 0;
  for (int yy = 200; yy < 760 && x < 0; yy += 4)
    for (int xx = 40; xx < 500; xx += 4)
      if (PixelOf("Video/busdrive/000", xx, yy) != PixelOf("Video/busdrive/001", xx, yy)) {
        x = xx;
        y = yy;
        break;
      }
  ASSERT_GE(x, 0) << "the first two frames are the same picture";
  EXPECT_EQ(PixelOf(player.textureName(), x, y), PixelOf("Video/busdrive/000", x, y)) << "opens on its first frame";
  player.Play();
  player.Advance(1.0f / player.fps() + 1e-3f);
  EXPECT_EQ(player.frameShown(), 1);
  EXPECT_EQ(PixelOf(player.textureName(), x, y), PixelOf("Video/busdrive/001", x, y)) << "the texture shows frame 1";
  player.Advance(5.0f / player.fps());
  EXPECT_EQ(player.frameShown(), 0) << "a looping clip starts again";
  EXPECT_TRUE(player.playing());
  UIVideoPlayer missing;
  EXPECT_FALSE(missing.Open("Video/none"));
  EXPECT_FALSE(missing.isOpen());
  held.reset();
  EXPECT_EQ(LiveImages(), imagesBefore);
}

using AdVideo = BusScreensFixture;

TEST_F(AdVideo, TheStandInAdPlaysTheClipInItsCardUntilItCloses) {
  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
  eng::AdService::inst().Show(AdSceneName::SCN_VIDEO_RECOVER, [](bool) {});
  ASSERT_NE(AdScreen::showing, nullptr);
  UIVideoPlayerWrapper* video = nullptr;
  for (eng::UIObject* o : AdScreen::showing->children())
    if (auto* v = dynamic_cast<UIVideoPlayerWrapper*>(o)) video = v;
  ASSERT_NE(video, nullptr) << "the ad's card shows the clip";
  EXPECT_TRUE(video->player().playing());
  EXPECT_EQ(video->loader()->url(), video->player().textureName());
  EXPECT_FLOAT_EQ(video->height(), 360);
  EXPECT_FLOAT_EQ(video->width(), 360.f * 540 / 960) << "upright, not stretched";
  EXPECT_EQ(video->loader()->size(), video->size()) << "the loader keeps its holder's size";
  Seconds(0.5f);
  EXPECT_GE(video->player().frameShown(), 3) << "it plays on the UI's clock";
  FinishAd(true);
}

}  // namespace
