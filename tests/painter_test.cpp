/*
 * Exercises a 2D painter and a PNG writer by measuring what they produce instead of comparing
 * stored images. Painter calls end in an in-memory canvas that keeps the triangles and text it
 * receives, and the tests compare their areas, corner positions and alpha with values worked out
 * independently from the input shape. The PNG tests write real files, then read them back, walking
 * the chunks and inflating the pixels with zlib in the round-trip case. Each test builds its own
 * canvas or files, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "platform/render/painter.hpp"
#include "platform/render/png_writer.hpp"
#include "store_temp_folder.hpp"

namespace tt {
namespace {

constexpr double kPi = std::numbers::pi;

struct Tri {
  Vec2 p[3];
  Color c[3];
  // Half the cross product of two edges. The absolute value makes winding irrelevant, so mirrored
  // triangles count as positive and overlapping ones add up instead of cancelling.
  double area() const {
    return 0.5 * std::fabs((p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x));
  }
  // Lies strictly inside a non-degenerate triangle, which makes it a better probe for inside tests
  // than the corners, which may sit on the outline.
  Vec2 centroid() const { return {(p[0].x + p[1].x + p[2].x) / 3, (p[0].y + p[1].y + p[2].y) / 3}; }
  // One corner with alpha 0 is enough to class a triangle as fringe; any other alpha counts as
  // solid. Tests that pass {} as the colour and expect area rely on a default Color having
  // non-zero alpha.
  bool opaque() const { return c[0].a > 0 && c[1].a > 0 && c[2].a > 0; }
};

struct TextCall {
  std::string s;
  Vec2 pos;
  float px;
};

class RecordingCanvas final : public Canvas {
 public:
  int width() const override { return 800; }
  int height() const override { return 600; }
  void clear(Color) override {}
  // Points arrive as a plain list, three per triangle with no indices. A failed ASSERT returns
  // from this function only, so a malformed batch is not recorded while the calling test carries
  // on.
  void triangles(const Vec2* pts, const Color* colors, std::size_t n) override {
    ASSERT_EQ(n % 3, 0u);
    for (std::size_t i = 0; i < n; i += 3)
      tris.push_back({{pts[i], pts[i + 1], pts[i + 2]}, {colors[i], colors[i + 1], colors[i + 2]}});
  }
  void text(std::string_view s, Vec2 pos, float px, Color, TextAlign, bool) override {
    texts.push_back({std::string(s), pos, px});
  }
  // A made-up but predictable font: every character is half as wide as the text size, so "Hi" at
  // 30 px measures 30 by 30.
  Vec2 measureText(std::string_view s, float px, bool) override {
    return {static_cast<float>(s.size()) * px * 0.5f, px};
  }
  // Ignored, so recorded triangles keep their full area whatever clip is set.
  void clip(float, float, float, float) override {}

  // Sums areas without merging them, so a region covered twice counts twice. The area checks use
  // this to notice overlap as well as gaps.
  double opaqueArea() const {
    double a = 0;
    for (const Tri& t : tris)
      if (t.opaque()) a += t.area();
    return a;
  }
  std::vector<Tri> tris;
  std::vector<TextCall> texts;
};

// Polygon area from the cross products of neighbouring points, with the modulo closing the loop.
// The 4 x 4 square gives 0 + 16 + 16 + 0 = 32, halved to 16. It holds for outlines that do not
// cross themselves, in either winding.
double shoelace(const std::vector<Vec2>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2& u = p[i];
    const Vec2& v = p[(i + 1) % p.size()];
    a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
  }
  return std::fabs(a) * 0.5;
}

// Even-odd test: counts the edges crossed by a ray from q towards +x. The two strict comparisons
// must differ, so a horizontal edge is skipped before the division by its zero height, and a
// vertex level with q is not counted twice. An empty polygon yields false.
bool insidePolygon(Vec2 q, const std::vector<Vec2>& p) {
  bool in = false;
  for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    if ((p[i].y > q.y) != (p[j].y > q.y) &&
        q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
      in = !in;
  }
  return in;
}

// Alternates outer and inner radius, starting with an outer point at angle 0. Five points give 10
// vertices, 36 degrees apart.
std::vector<Vec2> star(int points, float outer, float inner) {
  std::vector<Vec2> s;
  for (int i = 0; i < points * 2; ++i) {
    float a = static_cast<float>(i) * 180.0f / static_cast<float>(points) * kDegToRad;
    float r = i % 2 ? inner : outer;
    s.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return s;
}

struct PolygonCase {
  const char* name;
  std::vector<Vec2> pts;
};

// The antialias test picks the L shape by index 1, so keep the order or change that test too.
std::vector<PolygonCase> polygonCases() {
  return {
      {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
      {"L shape", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 4}, {0, 4}}},
      {"five point star", star(5, 5, 2)},
      {"collinear and duplicate points", {{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}, {3, 2}, {3, 3}, {0, 3}, {0, 1.5f}}},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}},
      {"arrow head (reflex vertex on the ear's edge line)", {{0, 0}, {4, 2}, {0, 4}, {2, 2}}},
  };
}

struct TransformCase {
  const char* name;
  Affine2 t;
};

TEST(PainterPolygon, FillsExactlyTheAreaInBothWindingsAndUnderAnyTransform) {
  // The y-up and mirrored entries flip the winding on screen, and together with the reversed point
  // lists this exercises both orientations.
  const TransformCase transforms[] = {
      {"identity", {}},
      {"world y-up to screen", Affine2::translation({400, 300}) * Affine2::scaling({40, -40})},
      {"rotated and stretched", Affine2::rotation(33) * Affine2::scaling({3, 7})},
      {"mirrored x", Affine2::scaling({-10, 10})},
  };
  for (const PolygonCase& pc : polygonCases()) {
    for (bool reversed : {false, true}) {
      std::vector<Vec2> pts = pc.pts;
      if (reversed) std::reverse(pts.begin(), pts.end());
      for (const TransformCase& tc : transforms) {
        SCOPED_TRACE(std::string(pc.name) + (reversed ? ", reversed, " : ", ") + tc.name);
        RecordingCanvas canvas;
        Painter painter(canvas, tc.t);
        // Without the soft edge every triangle belongs to the fill, so the loop below can sum them
        // all without looking at alpha.
        painter.setAntialias(false);
        painter.polygon(pts, {255, 0, 0, 255});

        std::vector<Vec2> screen;
        for (Vec2 p : pts) screen.push_back(tc.t.apply(p));
        const double expected = shoelace(screen);
        double sum = 0;
        for (const Tri& t : canvas.tris) {
          sum += t.area();
          // Slivers are skipped because their centroid sits practically on an edge, where rounding
          // decides the inside test.
          if (t.area() > 1e-6) {
            EXPECT_TRUE(insidePolygon(t.centroid(), screen)) << "a triangle lies outside";
          }
        }
        // The tolerance is relative because the transforms multiply areas by anything from 1 to
        // 1600.
        EXPECT_NEAR(sum, expected, expected * 1e-4);
      }
    }
  }
}

TEST(PainterPolygon, DegenerateInputDrawsNothing) {
  RecordingCanvas canvas;
  Painter painter(canvas);
  std::vector<Vec2> line = {{0, 0}, {1, 1}, {2, 2}, {3, 3}};
  std::vector<Vec2> twoPoints = {{0, 0}, {5, 5}};
  // Antialiasing is left at its default here, and the check covers solid area only, so triangles
  // with a clear corner would not count.
  painter.polygon(line, {});
  painter.polygon(twoPoints, {});
  EXPECT_DOUBLE_EQ(canvas.opaqueArea(), 0.0);
}

TEST(PainterAntialias, SoftEdgeLiesOutsideTheShapeAndFadesToClear) {
  // Flipping y reverses the winding, and with it the side of each edge that is outside.
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "y-up" : "y-down");
    RecordingCanvas canvas;
    Painter painter(canvas, Affine2::translation({200, 200}) * Affine2::scaling({10, flip ? -10.0f : 10.0f}));
    std::vector<Vec2> l = polygonCases()[1].pts;
    painter.polygon(l, {10, 20, 30, 255});
    std::vector<Vec2> screen;
    for (Vec2 p : l) screen.push_back(painter.transform().apply(p));
    // The solid part keeps its exact area: the fringe adds to the outside, never eats into the shape.
    EXPECT_NEAR(canvas.opaqueArea(), shoelace(screen), 1e-2);
    // Guards against an empty pass: with no fringe at all, the inside check in the loop would
    // never run.
    bool sawClear = false;
    for (const Tri& t : canvas.tris)
      for (int i = 0; i < 3; ++i)
        if (t.c[i].a == 0) {
          sawClear = true;
          EXPECT_FALSE(insidePolygon(t.p[i], screen)) << "a fading vertex is inside the shape";
        }
    EXPECT_TRUE(sawClear);
  }
}

TEST(PainterCircle, IsSmoothAtEveryScreenSizeAndCheapWhenSmall) {
  int smallTris = 0;
  for (float screenRadius : {2.0f, 12.0f, 60.0f, 300.0f}) {
    SCOPED_TRACE(screenRadius);
    RecordingCanvas canvas;
    // Radius 1 in world units, scaled to the screen size, y flipped.
    Painter painter(canvas, Affine2::translation({400, 300}) * Affine2::scaling({screenRadius, -screenRadius}));
    painter.setAntialias(false);
    painter.circle({0, 0}, 1, {});
    // Rim vertices in angle order; the gap between the true circle and each chord's midpoint is the error.
    std::vector<double> angles;
    for (const Tri& t : canvas.tris)
      for (const Vec2& p : t.p) {
        // Every corner must be on the rim, so a fan around a centre point would fail here.
        EXPECT_NEAR((p - Vec2{400, 300}).length(), screenRadius, 1e-3);
        angles.push_back(std::atan2(p.y - 300, p.x - 400));
      }
    // Neighbouring triangles share corners, so the same angle turns up several times. Sorting must
    // come first because unique only drops adjacent repeats.
    std::sort(angles.begin(), angles.end());
    angles.erase(std::unique(angles.begin(), angles.end(), [](double a, double b) { return b - a < 1e-9; }),
                 angles.end());
    ASSERT_GE(angles.size(), 8u);
    // Repeats the first angle one turn later, so the chord that closes the circle is measured too.
    angles.push_back(angles.front() + 2 * kPi);
    double worstGap = 0;
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
      worstGap = std::max(worstGap, screenRadius * (1 - std::cos((angles[i + 1] - angles[i]) / 2)));
    // A chord spanning angle d misses the arc by r * (1 - cos(d / 2)). At radius 300, staying
    // below 0.35 takes at least 66 segments.
    EXPECT_LT(worstGap, 0.35);
    // The missing area is at most the rim times the gap.
    EXPECT_NEAR(canvas.opaqueArea(), kPi * screenRadius * screenRadius, 2 * kPi * screenRadius * worstGap + 1e-3);
    if (screenRadius == 2.0f) smallTris = static_cast<int>(canvas.tris.size());
  }
  // A polygon with n rim points and no centre splits into n - 2 triangles, so 12 triangles allow
  // up to 14 points.
  EXPECT_LE(smallTris, 12);
}

TEST(PainterOutline, RingAndFillCoverTheShapeWithoutOverlap) {
  RecordingCanvas canvas;
  Painter painter(canvas);
  painter.setAntialias(false);
  // The ring spans radii 37 to 43. If the fill ran on to 40 beneath it, the sum would grow by
  // about 12 percent, far beyond the 1 percent allowed for the polygonal rim.
  painter.circleOutlined({100, 100}, 40, {255, 255, 255, 255}, {0, 0, 0, 255}, 6);
  // Outline centred on the edge: the whole disc reaches r + width / 2.
  EXPECT_NEAR(canvas.opaqueArea(), kPi * 43 * 43, 0.01 * kPi * 43 * 43);

  RecordingCanvas cap;
  Painter capPainter(cap, Affine2::scaling({10, -10}));
  capPainter.setAntialias(false);
  capPainter.capsuleOutlined({0, 0}, {4, 3}, 1, {}, {}, 0.4f);
  const double r = 12, len = 50;  // screen units: radius 1.2 x 10, length 5 x 10
  // The two round ends make one full disc, and the middle is a rectangle 2r wide and len long.
  EXPECT_NEAR(cap.opaqueArea(), kPi * r * r + 2 * r * len, 0.01 * (kPi * r * r + 2 * r * len));
}

TEST(PainterStroke, PolylineCoversSegmentsWithMiteredJoins) {
  RecordingCanvas canvas;
  Painter painter(canvas);
  painter.setAntialias(false);
  // The miter adds on the outer side of the corner what the bands share on the inner side: 105 x
  // 10 plus 95 x 10 is 2000.
  std::vector<Vec2> corner = {{0, 0}, {100, 0}, {100, 100}};
  painter.polyline(corner, 10, {});
  // Two 100 x 10 bands meeting in a right-angle miter: 2 * 100 * 10 exactly.
  EXPECT_NEAR(canvas.opaqueArea(), 2000.0, 1e-3);

  RecordingCanvas sharp;
  Painter sharpPainter(sharp);
  sharpPainter.setAntialias(false);
  // The path turns back at an angle of about 3 degrees. A full miter at half width 2 would reach
  // roughly 80 units past x = 100.
  std::vector<Vec2> spike = {{0, 0}, {100, 0}, {0, 5}};
  sharpPainter.polyline(spike, 4, {});
  // A near-reversal is bevelled, so nothing pokes far past the turning point.
  for (const Tri& t : sharp.tris)
    for (const Vec2& p : t.p) EXPECT_LT(p.x, 104.5f);
}

TEST(PainterTransform, StackRestoresAndComposesInOrder) {
  RecordingCanvas canvas;
  Painter painter(canvas, Affine2::translation({10, 20}));
  painter.push();
  painter.translate({5, 0});
  painter.rotate(90);  // counter-clockwise in a y-up space: +x goes to +y
  // The latest call acts on the point first: (1, 0) rotates to (0, 1), moves to (5, 1), and the
  // base takes it to (15, 21).
  Vec2 p = painter.transform().apply({1, 0});
  EXPECT_NEAR(p.x, 15, 1e-5);
  EXPECT_NEAR(p.y, 21, 1e-5);
  painter.push();
  painter.scale({2, 2});
  EXPECT_NEAR(painter.transform().uniformScale(), 2, 1e-5);
  painter.pop();
  EXPECT_NEAR(painter.transform().uniformScale(), 1, 1e-5);
  painter.pop();
  painter.pop();  // extra pops keep the base
  Vec2 q = painter.transform().apply({0, 0});
  EXPECT_EQ(q, Vec2(10, 20));
}

TEST(PainterText, PositionFollowsTheTransformAndSizeItsScale) {
  RecordingCanvas canvas;
  Painter painter(canvas, Affine2::translation({100, 500}) * Affine2::scaling({20, -20}));
  painter.text("Hi", {2, 3}, 1.5f, {});
  ASSERT_EQ(canvas.texts.size(), 1u);
  // x is 100 + 20 * 2 = 140 and y is 500 - 20 * 3 = 440; the size grows from 1.5 to 30 px.
  EXPECT_EQ(canvas.texts[0].pos, Vec2(140, 440));
  EXPECT_FLOAT_EQ(canvas.texts[0].px, 30);
  // Measured back in the caller's units.
  Vec2 m = painter.measureText("Hi", 1.5f);
  // The canvas reports 30 by 30 px, and dividing by the scale of 20 gives 1.5 each way.
  EXPECT_FLOAT_EQ(m.x, 1.5f);
  EXPECT_FLOAT_EQ(m.y, 1.5f);
}

TEST(PainterColor, ShadeMixAndAlpha) {
  EXPECT_EQ(shade({200, 100, 50, 77}, 0.5f), (Color{100, 50, 25, 77}));
  // Half of the way from 0 to 255 is 127.5, rounded to 128. A plain multiplication would leave
  // black at 0.
  EXPECT_EQ(shade({0, 0, 0, 255}, 1.5f), (Color{128, 128, 128, 255}));  // lighter works on black too
  EXPECT_EQ(shade({10, 20, 30, 40}, 1.0f), (Color{10, 20, 30, 40}));
  EXPECT_EQ(mix({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), (Color{128, 128, 128, 128}));
  // A weight above 1 is held at the second colour.
  EXPECT_EQ(mix({0, 0, 0, 0}, {255, 255, 255, 255}, 2.0f), (Color{255, 255, 255, 255}));
  EXPECT_EQ(withAlpha({1, 2, 3, 4}, 9), (Color{1, 2, 3, 9}));
}

// PNG stores its integers with the high byte first. Widening each byte before the shift keeps
// values of 128 and up out of a signed int's sign bit.
std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

TEST(PngWriter, RoundTripsThroughZlibWithValidChunks) {
  const int w = 5, h = 3;
  std::vector<unsigned char> rgba(w * h * 4);
  // 37 is odd, so all 60 bytes differ even after wrapping at 256, and swapped channels, pixels or
  // rows would show up.
  for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<unsigned char>(i * 37 + 11);
  auto path = (std::filesystem::temp_directory_path() / "tt_png_writer_test.png").string();
  ASSERT_TRUE(writePng(path, w, h, rgba.data()));

  std::ifstream f(path, std::ios::binary);
  std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), {});
  // The bytes are already in memory, so removing the file here means a later failed assertion
  // leaves nothing behind.
  std::filesystem::remove(path);
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  ASSERT_GE(d.size(), 8u);
  ASSERT_TRUE(std::equal(sig, sig + 8, d.begin()));

  std::vector<std::string> order;
  std::vector<unsigned char> idat;
  // A chunk is a 4-byte length, a 4-byte type, n data bytes and a 4-byte CRC, hence the 12 bytes
  // of overhead. IHDR holds 13 bytes, so the second chunk starts at 8 + 25 = 33.
  for (std::size_t pos = 8; pos + 12 <= d.size();) {
    std::uint32_t n = be32(&d[pos]);
    // Must come before the CRC and data reads, since a wrong length would send them past the end
    // of the buffer.
    ASSERT_LE(pos + 12 + n, d.size());
    std::string type(d.begin() + static_cast<long>(pos) + 4, d.begin() + static_cast<long>(pos) + 8);
    // The CRC covers the type and the data but not the length field, hence n + 4 bytes from pos +
    // 4.
    uLong crc = crc32(0, &d[pos + 4], n + 4);
    EXPECT_EQ(crc, be32(&d[pos + 8 + n])) << type;
    if (type == "IHDR") {
      EXPECT_EQ(be32(&d[pos + 8]), static_cast<std::uint32_t>(w));
      EXPECT_EQ(be32(&d[pos + 12]), static_cast<std::uint32_t>(h));
      EXPECT_EQ(d[pos + 16], 8);  // bit depth
      EXPECT_EQ(d[pos + 17], 6);  // RGBA
    }
    if (type == "IDAT") idat.insert(idat.end(), d.begin() + static_cast<long>(pos) + 8, d.begin() + static_cast<long>(pos + 8 + n));
    order.push_back(type);
    pos += 12 + n;
  }
  EXPECT_EQ(order, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

  // Each row is one filter byte plus its pixels: (5 * 4 + 1) * 3 = 63 bytes. uncompress reads
  // rawLen as the capacity and overwrites it with the real size, so both too much and too little
  // data are caught.
  std::vector<unsigned char> raw((w * 4 + 1) * h);
  uLongf rawLen = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &rawLen, idat.data(), idat.size()), Z_OK);
  ASSERT_EQ(rawLen, raw.size());
  for (int y = 0; y < h; ++y) {
    // Filter 0 stores the pixels unchanged, which is what lets the next check compare them
    // directly.
    EXPECT_EQ(raw[y * (w * 4 + 1)], 0) << "row filter";
    EXPECT_TRUE(std::equal(rgba.begin() + y * w * 4, rgba.begin() + (y + 1) * w * 4, raw.begin() + y * (w * 4 + 1) + 1));
  }
}

TEST(PngWriter, RefusesBadInput) {
  testing::StoreTempFolder dir;
  const std::string file = dir.file("a-file");
  testing::writeBytes(file, "x");
  unsigned char px[4] = {};
  EXPECT_FALSE(writePng(file + "/x.png", 1, 1, px)) << "no folder can be made under a file";
  EXPECT_FALSE(writePng((std::filesystem::temp_directory_path() / "tt_zero.png").string(), 0, 1, px));
}

TEST(PngWriter, MakesTheFoldersOfAPathThatAreNotThereYet) {
  testing::StoreTempFolder dir;
  const std::string shot = dir.file("out/screens/x.png");
  unsigned char px[4] = {10, 20, 30, 255};
  ASSERT_TRUE(writePng(shot, 1, 1, px));
  // Byte 0 of the signature is 0x89, so the readable letters start at 1.
  EXPECT_EQ(testing::readBytes(shot).substr(1, 3), "PNG");
}

TEST(PngWriter, ASymlinkAtTheNameIsReplacedNeverFollowed) {
  testing::StoreTempFolder dir;
  const std::string victim = dir.file("precious.txt"), shot = dir.file("shot.png");
  testing::writeBytes(victim, "not to be overwritten");
  // The link sits at the output name and points to the other file; simply opening that name for
  // writing would overwrite the target.
  std::filesystem::create_symlink(victim, shot);
  unsigned char px[4] = {10, 20, 30, 255};
  ASSERT_TRUE(writePng(shot, 1, 1, px));
  EXPECT_EQ(testing::readBytes(victim), "not to be overwritten");
  EXPECT_FALSE(std::filesystem::is_symlink(shot));
  EXPECT_EQ(testing::readBytes(shot).substr(1, 3), "PNG");
  int files = 0;
  // is_regular_file looks through links, which is why the link check above is needed as well. The
  // two expected files are the target and the new image.
  for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 2) << "no temporary file left beside it";
}

}  // namespace
}  // namespace tt
