// The 2D layer drawn and read back: fills, clipping, rounded corners, transforms, text and batching.
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Draw2D.h"
#include "platform/render/detail/DrawList2D.h"
#include "platform/render/detail/TextEngine.h"
#include "tests/render/RenderFixture.h"

using namespace eng;
using namespace rendertest;

namespace {

// Draws from a component's LateUpdate, as the UI does, on the black screen of a frame without camera.
struct Painter : Component {
  // May be left empty: LateUpdate then draws nothing.
  std::function<void()> paint;
  void LateUpdate() override {
    if (paint) paint();
  }
};

// Each test hands its draw calls to Paint and probes the returned picture. Picture coordinates are
// those of Draw2D, with the origin at the top left and y growing downwards.
struct Draw2DRender : RenderFixture {
  Image green;
  void SetUp() override {
    RenderFixture::SetUp();
    green = Draw2D::LoadImage("Textures/check_green");
    ASSERT_TRUE(green) << "content/Resources/Textures/check_green.png is missing";
  }
  // Runs f inside exactly one engine frame and reads that frame back. f runs before Paint returns,
  // so the lambdas may capture the test's locals by reference.
  Picture Paint(std::function<void()> f) {
    auto* p = GameObject::Create("painter")->AddComponent<Painter>();
    p->paint = std::move(f);
    Engine::Tick();
    Picture pic = Frame();
    // Without this the painter would live on and draw again in the next Paint call, over a picture
    // that expects only its own draws.
    DestroyImmediate(p->gameObject());
    return pic;
  }
};

const Rgb kBlack{0, 0, 0}, kGreen{40, 200, 80}, kWhite{255, 255, 255};

}  // namespace

TEST_F(Draw2DRender, FillAmountShowsThePartItNames) {
  // Each case probes one point that the fill must cover and one that it must leave black, so a
  // wrong origin or direction fails even where the filled area has the right size. In the radial
  // cases origin 0 starts at the bottom, 1 at the right, 2 at the top and 3 at the left. The last
  // case sweeps 108° from the left over the top: (110, 140) lies about 14° into the sweep, (110,
  // 160) about 14° before its start.
  struct Case {
    const char* what;
    FillMethod fill;
    int origin;
    bool clockwise;
    float amount;
    Vec2 shown, hidden;  // points in the 100 × 100 image at (100, 100)
  };
  const std::vector<Case> cases = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.5f, {125, 150}, {175, 150}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.5f, {175, 150}, {125, 150}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.5f, {150, 175}, {150, 125}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, {150, 125}, {150, 175}},
      {"radial from the top, clockwise", FillMethod::Radial360, 2, true, 0.5f, {175, 150}, {125, 150}},
      {"radial from the top, counter-clockwise", FillMethod::Radial360, 2, false, 0.5f, {125, 150}, {175, 150}},
      {"radial from the bottom, a quarter clockwise", FillMethod::Radial360, 0, true, 0.25f, {125, 175}, {175, 175}},
      {"radial from the right, a quarter clockwise", FillMethod::Radial360, 1, true, 0.25f, {175, 175}, {175, 125}},
      {"radial at 30 % still shows near its start", FillMethod::Radial360, 3, true, 0.3f, {110, 140}, {110, 160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Picture p = Paint([&] {
      ImageStyle s;
      s.fill = c.fill;
      s.fillOrigin = c.origin;
      s.fillClockwise = c.clockwise;
      s.fillAmount = c.amount;
      Draw2D::DrawImage(green, {100, 100, 100, 100}, s);
    });
    EXPECT_COLOR_NEAR(p.At(int(c.shown.x), int(c.shown.y)), kGreen, 2);
    EXPECT_COLOR_NEAR(p.At(int(c.hidden.x), int(c.hidden.y)), kBlack, 2);
  }
  const Picture none = Paint([&] {
    Draw2D::DrawImage(green, {100, 100, 100, 100}, {.fill = FillMethod::Horizontal, .fillAmount = 0});
  });
  // x 101 is just inside the left edge, where a horizontal fill of the smallest width would show
  // first.
  EXPECT_COLOR_NEAR(none.At(101, 150), kBlack, 0) << "an empty fill draws nothing";
}

TEST_F(Draw2DRender, ClipRectsNestAndCutEverything) {
  const Picture p = Paint([&] {
    // The two clips leave x 100..150, y 50..150. The probes below each break one bound: x 80 is
    // outside the second clip, x 160 outside the first, and y 40 is inside the second but above
    // the first.
    Draw2D::PushClip({50, 50, 100, 100});
    Draw2D::PushClip({100, 0, 200, 200});  // meets the first at x 100..150
    Draw2D::DrawRect({0, 0, 400, 400}, {1, 1, 1, 1});
    Draw2D::PopClip();
    Draw2D::DrawImage(green, {0, 160, 300, 100});  // under the first clip only: y 160.. is outside it
    Draw2D::PopClip();
    Draw2D::DrawText("Clip", {300, 300}, 30, {1, 1, 1, 1});  // nothing pushed any more
  });
  EXPECT_COLOR_NEAR(p.At(120, 120), kWhite, 0);
  EXPECT_COLOR_NEAR(p.At(80, 120), kBlack, 0);
  EXPECT_COLOR_NEAR(p.At(160, 120), kBlack, 0);
  EXPECT_COLOR_NEAR(p.At(120, 40), kBlack, 0);
  EXPECT_COLOR_NEAR(p.At(100, 200), kBlack, 0);
  // Glyph shapes depend on the font, so bright pixels are counted in a box around the text instead
  // of probing single points.
  int lit = 0;
  for (int y = 300; y < 340; ++y)
    for (int x = 300; x < 380; ++x) lit += p.At(x, y).r > 128;
  EXPECT_GT(lit, 50) << "the clip stack was emptied";
}

TEST_F(Draw2DRender, RoundedRectanglesCutTheirCorners) {
  // With radius 30 the top left corner turns about (130, 130). (101, 101) is about 41 away from it
  // and so cut off, while (101, 150) lies on the straight part of the side, between y 130 and 170.
  const Picture p = Paint([] { Draw2D::DrawRect({100, 100, 200, 100}, {1, 1, 1, 1}, 30); });
  EXPECT_COLOR_NEAR(p.At(200, 150), kWhite, 0);
  EXPECT_COLOR_NEAR(p.At(101, 101), kBlack, 0);
  EXPECT_COLOR_NEAR(p.At(298, 198), kBlack, 0);
  EXPECT_COLOR_NEAR(p.At(101, 150), kWhite, 0) << "the straight edge stays";
}

// A large box is drawn in parts (a flat middle inside a frame that carries the corners): turned and
// at a fractional place, a half-transparent box still covers every pixel of its inside exactly once.
TEST_F(Draw2DRender, ALargeRoundedBoxShowsNoSeams) {
  // The pivot is the middle of the 540 × 960 screen, so the turned box stays wholly in view. The
  // fractions in the offset and the box keep the inner edges of its parts off whole pixels, where
  // a gap or an overlap would show.
  const Affine2 turn = Affine2::TRS({0.37f, 0.61f}, 30, {1, 1}, {270, 480});
  const Rect box{150.3f, 380.7f, 240, 200};
  const float radius = 24;
  const Picture p = Paint([&] {
    Draw2D::SetTransform(turn);
    Draw2D::DrawRect(box, {1, 1, 1, 0.5f}, radius);
  });
  // Walks the box in its own untransformed coordinates and maps each sample to the screen. The
  // margins keep samples off the rounded corners and the softened outer edge, where partial cover
  // is right. Steps of half a pixel leave no pixel out between samples.
  int wrong = 0, seen = 0;
  for (float y = box.y + radius + 2; y < box.yMax() - radius - 2; y += 0.5f)
    for (float x = box.x + 2; x < box.xMax() - 2; x += 0.5f) {
      const Vec2 at = turn.Apply({x, y});
      const Rgb c = p.At(int(at.x), int(at.y));
      ++seen;
      // Half-transparent white on black gives 128. A pixel covered twice would read about 191, and
      // one not covered at all 0.
      if (std::abs(int(c.r) - 128) > 1) ++wrong;
    }
  // Guards against a loop that checks nothing: about 296 rows of 472 samples are expected.
  EXPECT_GT(seen, 10000);
  EXPECT_EQ(wrong, 0) << "pixels inside the box drawn twice or not at all";
  // One pixel in from both sides is about 32.5 from the corner's centre, beyond the radius of 24.
  EXPECT_COLOR_NEAR(p.At(int(turn.Apply({box.x + 1, box.y + 1}).x), int(turn.Apply({box.x + 1, box.y + 1}).y)), kBlack,
                    0)
      << "the corner is still cut";
}

TEST_F(Draw2DRender, TransformAndAlphaApplyToTheFollowingDraws) {
  const Picture p = Paint([] {
    // A 100 × 20 bar turned 90° about its centre (200, 110): it stands 20 wide and 100 tall.
    Draw2D::SetTransform(Affine2::TRS({0, 0}, 90, {1, 1}, {200, 110}));
    // Turned, the bar covers x 190..210, y 60..160. (200, 70) is reached only by the turned bar,
    // and (160, 110) only by the unturned one.
    Draw2D::DrawRect({150, 100, 100, 20}, {1, 1, 1, 1});
    // The transform stays in force until it is replaced, so the identity must be set before the
    // square or that would turn as well.
    Draw2D::SetTransform({});
    Draw2D::SetAlpha(0.5f);
    Draw2D::DrawRect({300, 300, 50, 50}, {1, 1, 1, 1});
  });
  EXPECT_COLOR_NEAR(p.At(200, 70), kWhite, 0);
  EXPECT_COLOR_NEAR(p.At(160, 110), kBlack, 0);
  EXPECT_COLOR_NEAR(p.At(325, 325), (Rgb{128, 128, 128}), 1);
}

TEST_F(Draw2DRender, EveryScriptHasRealGlyphs) {
  const std::vector<std::pair<const char*, const char*>> samples = {
      {"English", "Fare and Fair"},    {"Chinese", "中文汉字你好"}, {"Japanese", "日本語かなカナ"},
      {"Korean", "한국어 안녕하세요"}, {"Thai", "ภาษาไทย สวัสดี"},    {"Arabic", "العربية مرحبا"},
      {"Cyrillic", "Кириллица Привет"}};
  for (const auto& [script, sample] : samples) {
    SCOPED_TRACE(script);
    const char* text = sample;  // clang 14 cannot capture a structured binding
    // Asked before drawing because the pixel count below can't tell a real glyph from the box a
    // font may draw in its place.
    EXPECT_EQ(Draw2D::CountMissingGlyphs(text), 0)
        << "no installed font draws some of it (fonts-noto-core, fonts-noto-cjk)";
    const Picture p = Paint([&] { Draw2D::DrawText(text, {10, 10}, 32, {1, 1, 1, 1}); });
    const TextMetrics m = Draw2D::MeasureText(text, 32);
    int lit = 0, outside = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 540; ++x) {
        const bool on = p.At(x, y).r > 100;
        // The text starts at (10, 10); two pixels of slack on each side allow for softened edges.
        // Pixels beyond that count as outside, across the whole width of the screen, so a measured
        // width that is too small is noticed.
        const bool inBox = x >= 8 && x < 12 + m.width && y >= 8 && y < 12 + m.height;
        (inBox ? lit : outside) += on;
      }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0) << "the measured box holds the drawn text";
  }
  EXPECT_GT(Draw2D::CountMissingGlyphs("\xF0\x9F\x80\x80\xEE\x80\x80"), 0) << "a private-use character has no glyph";
}

// An Arabic line is set right to left: the number after a word stands to its left, its digits
// still read left to right, and the letters are joined (shaped narrower than standing alone).
TEST_F(Draw2DRender, ArabicLinesRunRightToLeftWithNumbersLeftToRight) {
  const std::string word = "\u0627\u0644\u0645\u0633\u062A\u0648\u0649";  // "the level"
  // The quads come in order from left to right on the line, also for Arabic, so the first one is
  // the leftmost glyph.
  auto quads = [](const std::string& text) { return detail::TextEngine::Get().Shape(text, 32).quads; };
  const auto withOne = quads(word + " 1"), withTwelve = quads(word + " 12"), withTwentyOne = quads(word + " 21");
  ASSERT_FALSE(withOne.empty());
  ASSERT_EQ(withTwelve.size(), withOne.size() + 1);
  // Glyphs of one size share their place in the atlas, so equal texture corners mean the same
  // glyph wherever it stands.
  auto sameGlyph = [](const detail::GlyphQuad& a, const detail::GlyphQuad& b) { return a.u0 == b.u0 && a.v0 == b.v0; };
  EXPECT_TRUE(sameGlyph(withTwelve[0], withOne[0])) << "\"12\" starts with 1 at the far left";
  // Were the digits reversed, "21" would start with the 1 and match here, while "12" would fail
  // the check above.
  EXPECT_FALSE(sameGlyph(withTwentyOne[0], withOne[0]));
  // The word comes after the number, at the right end of the line.
  EXPECT_GT(withTwelve.back().x0, withTwelve[1].x1);
  // Each letter measured alone takes its isolated form, so the sum is the width the word would
  // have without joining.
  float apart = 0;
  for (const char* letter : {"\u0627", "\u0644", "\u0645", "\u0633", "\u062A", "\u0648", "\u0649"})
    apart += Draw2D::MeasureText(letter, 32).width;
  EXPECT_LT(Draw2D::MeasureText(word, 32).width, apart) << "joined letters";
  // A Latin line keeps its order with an Arabic word inside.
  EXPECT_TRUE(sameGlyph(quads("AB " + word)[0], quads("A")[0]));
}

TEST_F(Draw2DRender, MeasuringFollowsLinesAndSize) {
  const TextMetrics one = Draw2D::MeasureText("Hello", 20);
  const TextMetrics two = Draw2D::MeasureText("Hello\nHello there", 20);
  const TextMetrics big = Draw2D::MeasureText("Hello", 40);
  EXPECT_GT(one.width, 20);
  EXPECT_EQ(one.lines, 1);
  EXPECT_EQ(two.lines, 2);
  EXPECT_FLOAT_EQ(two.height, 2 * Draw2D::LineHeight(20));
  // The width is that of the widest line, here "Hello there".
  EXPECT_GT(two.width, one.width);
  EXPECT_NEAR(big.width, 2 * one.width, 2);
  EXPECT_EQ(Draw2D::MeasureText("", 20).width, 0);
}

// Each kind of quad (image, glyph, flat, rounded) has a program of its own.
TEST_F(Draw2DRender, ConsecutiveDrawsOfOneKindAndImageShareADrawCall) {
  const Image other = Draw2D::LoadImage("Textures/check_checker");
  // The picture is not needed: Paint's frame is the last one drawn, and the statistics read below
  // belong to it.
  Paint([&] {
    for (int i = 0; i < 50; ++i) Draw2D::DrawImage(green, {float(i * 10), 0, 10, 10});           // 1
    for (int i = 0; i < 3; ++i) Draw2D::DrawRect({float(i * 30), 20, 20, 10}, {1, 0, 0, 1}, 4);  // 2
    Draw2D::DrawText("label", {0, 40}, 20, {1, 1, 1, 1});                                        // 3
    Draw2D::DrawImage(green, {0, 80, 10, 10});                                                   // 4
    Draw2D::DrawImage(other, {0, 100, 10, 10});                                                  // 5: another image
    Draw2D::DrawText("label", {0, 120}, 20, {1, 1, 1, 1});                                       // 6
  });
  // Draws merge only with the one just before them, since painting order has to hold. The green
  // image in step 4 therefore can't join the batch of step 1, nor the second label the first.
  EXPECT_EQ(Display::stats().drawCalls, 6);
  EXPECT_EQ(Display::stats().glyphs, 10);
  // Each image, each small rounded rectangle and each letter of "label" is one quad, 65 in all.
  EXPECT_EQ(Display::stats().quads2D, 50 + 3 + 5 + 1 + 1 + 5);
}

TEST_F(Draw2DRender, AMissingImageWarnsAndDrawsNothing) {
  LogCapture log;
  const Image none = Draw2D::LoadImage("Textures/no_such_image");
  EXPECT_FALSE(none);
  EXPECT_TRUE(log.Contains("no image 'Textures/no_such_image'"));
  const Picture p = Paint([&] { Draw2D::DrawImage(none, {0, 0, 100, 100}); });
  EXPECT_COLOR_NEAR(p.At(50, 50), kBlack, 0);
}

// No display is opened here, so nothing draws the list and the tick itself has to empty it. If the
// three rectangles of the loop were kept, the count would be 5 instead of 2.
TEST(Draw2DList, WithoutARendererTheListStartsEmptyEveryFrame) {
  Engine::Init();
  for (int i = 0; i < 3; ++i) {
    Engine::Tick();
    Draw2D::DrawRect({0, 0, 10, 10}, {1, 1, 1, 1});
  }
  Engine::Tick();
  Draw2D::DrawRect({0, 0, 10, 10}, {1, 1, 1, 1});
  Draw2D::DrawRect({0, 0, 10, 10}, {1, 1, 1, 1});
  EXPECT_EQ(detail::List2D().quadCount(), 2u);
  Engine::Shutdown();
}
