/*
 * Draws through the canvas of an offscreen host and checks the pixels that come back, then the
 * host's services that need no canvas. The fixture gives every test a fresh 320 by 200 host
 * cleared to one colour. A test draws, calls grab() to copy the picture into pixels_, and only
 * then reads it with at() or lightPixels(), since both look at the copy and not at the canvas. The
 * later tests stand alone: they write to the temporary folder or change environment variables for
 * a moment through ScopedEnv.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/painter.hpp"
#include "platform/sdl/render_to_png.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_host.hpp"

namespace tt::sdl {
namespace {

// Red and green are 0, far under the 150 that lightPixels() asks for, so a cleared pixel never
// counts as light.
constexpr Color kBackground{0, 0, 40, 255};

class Offscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    host_ = SdlHost::createOffscreen(320, 200, error);
    // A fatal failure in SetUp keeps the test body from running, so the tests use host_ without
    // checking it.
    ASSERT_TRUE(host_) << error;
    host_->canvas().clear(kBackground);
  }
  void grab() { ASSERT_TRUE(host_->readPixels(pixels_, w_, h_)); }
  Color at(int x, int y) const {
    // Four bytes a pixel, rows packed without padding: at(5, 2) in a 320 wide picture starts at
    // byte (2 * 320 + 5) * 4 = 2580. There is no bounds check, so the caller keeps x and y inside
    // the picture.
    const unsigned char* p = &pixels_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  // Pixels in a box brighter than the background by a clear margin.
  int lightPixels(int x0, int y0, int x1, int y1) const {
    int n = 0;
    // The box is cut to the picture and leaves out x1 and y1, so boxes that share an edge count no
    // pixel twice.
    for (int y = std::max(0, y0); y < std::min(h_, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w_, x1); ++x)
        if (at(x, y).r > 150 && at(x, y).g > 150) ++n;
    return n;
  }
  // The texture counters are reached through SdlCanvas. A canvas of another type makes this cast
  // throw.
  SdlCanvas& sdlCanvas() { return dynamic_cast<SdlCanvas&>(host_->canvas()); }

  std::unique_ptr<SdlHost> host_;
  std::vector<unsigned char> pixels_;
  // Zero until the first grab(), so lightPixels() finds nothing before it.
  int w_ = 0, h_ = 0;
};

TEST_F(Offscreen, CanvasIsTheRequestedSize) {
  EXPECT_EQ(host_->canvas().width(), 320);
  EXPECT_EQ(host_->canvas().height(), 200);
  EXPECT_TRUE(host_->isOffscreen());
}

TEST_F(Offscreen, TriangleCentreIsRedAndCornersKeepTheBackground) {
  Painter p(host_->canvas());
  Vec2 tri[] = {{100, 40}, {220, 40}, {160, 160}};
  p.polygon(tri, {255, 0, 0, 255});
  grab();
  // A third of the way down, at y = 80, the sides stand at x = 120 and x = 200, so x = 160 is well
  // inside.
  EXPECT_EQ(at(160, 80), (Color{255, 0, 0, 255}));
  EXPECT_EQ(at(5, 5), kBackground);
  EXPECT_EQ(at(300, 190), kBackground);
}

TEST_F(Offscreen, TranslucentShapesBlend) {
  Painter p(host_->canvas());
  p.rect({0, 0}, {100, 100}, {255, 255, 255, 128});
  grab();
  Color c = at(50, 50);
  EXPECT_NEAR(c.r, 128, 3);
  // Alpha 128 is about half: blue goes from 40 to about 40 + 107 = 147. The margin of 3 allows for
  // rounding in the blend.
  EXPECT_NEAR(c.b, 40 + (255 - 40) / 2, 3);
}

TEST_F(Offscreen, ClipRestrictsDrawingUntilRemoved) {
  Canvas& c = host_->canvas();
  Painter p(c);
  c.clip(0, 0, 160, 200);
  p.rect({0, 0}, {320, 100}, {0, 255, 0, 255});
  // A clip of no width and no height removes the clip. The blue pixel at x = 250, beyond the old
  // edge at 160, proves it.
  c.clip(0, 0, 0, 0);
  p.rect({0, 100}, {320, 200}, {0, 0, 255, 255});
  grab();
  EXPECT_EQ(at(50, 50), (Color{0, 255, 0, 255}));
  EXPECT_EQ(at(250, 50), kBackground);
  EXPECT_EQ(at(250, 150), (Color{0, 0, 255, 255}));
}

TEST_F(Offscreen, TextRendersInsideItsMeasuredBox) {
  struct Case {
    const char* text;
    bool bold;
  };
  for (Case tc : {Case{"Hello", false}, Case{"Победа", false}, Case{"Победа", true}}) {
    SCOPED_TRACE(tc.text);
    // The last check counts light pixels over the whole picture, so the previous case's text has
    // to go first.
    host_->canvas().clear(kBackground);
    Vec2 m = host_->canvas().measureText(tc.text, 32, tc.bold);
    EXPECT_GT(m.x, 40);
    EXPECT_GT(m.y, 20);
    host_->canvas().text(tc.text, {20, 30}, 32, {255, 255, 255, 255}, TextAlign::Left, tc.bold);
    grab();
    const int inside = lightPixels(20, 30, 20 + static_cast<int>(m.x), 30 + static_cast<int>(m.y));
    EXPECT_GT(inside, 60);
    EXPECT_EQ(lightPixels(0, 0, w_, h_), inside) << "text drew outside its measured box";
  }
}

TEST_F(Offscreen, TextAlignmentAnchorsCentreAndRight) {
  Canvas& c = host_->canvas();
  Vec2 m = c.measureText("Mid", 24, false);
  c.text("Mid", {160, 10}, 24, {255, 255, 255, 255}, TextAlign::Center, false);
  c.text("End", {310, 100}, 24, {255, 255, 255, 255}, TextAlign::Right, false);
  grab();
  const int half = static_cast<int>(m.x / 2);
  EXPECT_GT(lightPixels(160 - half, 10, 160, 40), 10);
  EXPECT_GT(lightPixels(160, 10, 160 + half + 1, 40), 10);
  // The half width is cut to a whole number, so one spare column is left beside the text before
  // the picture must be empty.
  EXPECT_EQ(lightPixels(0, 10, 160 - half - 1, 40), 0);
  EXPECT_GT(lightPixels(250, 100, 311, 130), 10);
  EXPECT_EQ(lightPixels(311, 100, 320, 130), 0);
}

TEST_F(Offscreen, RedrawnTextReusesItsTextureAndTheCacheStaysBounded) {
  SdlCanvas& c = sdlCanvas();
  for (int frame = 0; frame < 50; ++frame) c.text("Score 100", {0, 0}, 20, {255, 255, 255, 255}, TextAlign::Left, false);
  // A different colour is a tint of the same texture.
  c.text("Score 100", {0, 0}, 20, {255, 0, 0, 128}, TextAlign::Left, false);
  EXPECT_EQ(c.texturesCreated(), 1u);
  // More different strings than the cache holds, so old ones have to leave. The last one drawn is
  // kMaxCachedTexts + 19, which is asked for again below.
  for (std::size_t i = 0; i < SdlCanvas::kMaxCachedTexts + 20; ++i)
    c.text(std::to_string(i), {0, 0}, 12, {255, 255, 255, 255}, TextAlign::Left, false);
  EXPECT_LE(c.cachedTextCount(), SdlCanvas::kMaxCachedTexts);
  const std::size_t before = c.texturesCreated();
  c.text(std::to_string(SdlCanvas::kMaxCachedTexts + 19), {0, 0}, 12, {255, 255, 255, 255}, TextAlign::Left, false);
  EXPECT_EQ(c.texturesCreated(), before) << "the most recent string was evicted";
}

TEST_F(Offscreen, ScreenshotWritesAPng) {
  auto path = (std::filesystem::temp_directory_path() / "tt_offscreen_shot.png").string();
  ASSERT_TRUE(host_->screenshot(path));
  std::ifstream f(path, std::ios::binary);
  char sig[8] = {};
  f.read(sig, 8);
  // In a PNG signature the three letters follow one leading byte, hence sig + 1.
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
  EXPECT_GT(std::filesystem::file_size(path), 50u);
  std::filesystem::remove(path);
}

TEST(RenderToPng, DrawsAFrameToAFile) {
  auto path = (std::filesystem::temp_directory_path() / "tt_render_to_png.png").string();
  std::string error;
  bool drawn = false;
  ASSERT_TRUE(renderToPng(64, 32, [&](Canvas& c) {
    // Stays false if the callback is never called, so a file written without drawing fails the
    // test.
    drawn = c.width() == 64 && c.height() == 32;
    Painter(c).circle({32, 16}, 10, {255, 255, 0, 255});
  }, path, error)) << error;
  EXPECT_TRUE(drawn);
  EXPECT_TRUE(std::filesystem::exists(path));
  std::filesystem::remove(path);
}

TEST(SdlHostServices, OpenUrlRefusesAnythingButAbsoluteHttps) {
  for (const char* url : {"", "http://example.com", "file:///etc/passwd", "https://", "https:///path",
                          "https://example.com/a b", "https://example.com/\"; rm -rf ~", "javascript:alert(1)",
                          "HTTPS//example.com"})
    EXPECT_FALSE(SdlHost::openUrl(url)) << url;
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv gave. had_
    // tells a variable that was empty from one that was not set, so the destructor can restore
    // either.
    if (const char* old = std::getenv(name)) old_ = old, had_ = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (had_) setenv(name_, old_.c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

TEST(SdlHostServices, SystemLanguageIsTheLanguageCodeOfTheLocale) {
  {
    ScopedEnv lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(SdlHost::systemLanguage(), "ru");
  }
  {
    ScopedEnv lang("LANG", "C.UTF-8");
    // Emptied so that a value from the surrounding environment cannot supply a language the C
    // locale lacks.
    ScopedEnv language("LANGUAGE", "");
    EXPECT_EQ(SdlHost::systemLanguage(), "");
  }
}

TEST(SdlHostServices, PrefPathIsUnderTheUserDataFolder) {
  auto dir = std::filesystem::temp_directory_path() / "tt_prefpath_test";
  // Removed first, so that finding the folder afterwards shows prefPath() made it.
  std::filesystem::remove_all(dir);
  ScopedEnv xdg("XDG_DATA_HOME", dir.c_str());
  std::string p = SdlHost::prefPath();
  EXPECT_EQ(p, (dir / "TenTrials" / "TenTrials").string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(p));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tt::sdl
