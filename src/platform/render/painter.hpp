#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/canvas.hpp"

namespace tt {

// 2D affine map: p' = (a*x + b*y + tx, c*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  static Affine2 translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2 scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  static Affine2 rotation(float deg);
  float uniformScale() const;  // sqrt(|det|)
};

// Vector shapes on a canvas through a transform stack. Coordinates are in the current transform's space
// (world units for the scene, reference pixels for the interface); every shape ends as canvas triangles.
class Painter {
 public:
  explicit Painter(Canvas& canvas, Affine2 base = {});
  Canvas& canvas() { return canvas_; }

  void push();
  void pop();
  void translate(Vec2 t);
  void rotate(float degrees);  // counter-clockwise in a y-up space
  void scale(Vec2 s);
  void concat(const Affine2& m) { stack_.back() = stack_.back() * m; }  // applies m before the current map
  const Affine2& transform() const { return stack_.back(); }
  // Soft one-pixel edges on shapes (on by default); off for the low quality setting.
  void setAntialias(bool on) { antialias_ = on; }

  // Outline widths are centred on the shape's edge, in the current space's units.
  void polygon(std::span<const Vec2> pts, Color fill);  // simple polygon, convex or not, either winding
  void polygonOutlined(std::span<const Vec2> pts, Color fill, Color outline, float width);
  void circle(Vec2 centre, float r, Color fill);
  void circleOutlined(Vec2 centre, float r, Color fill, Color outline, float width);
  void ellipse(Vec2 centre, Vec2 radii, Color fill);
  void rect(Vec2 min, Vec2 max, Color fill);
  void roundedRect(Vec2 min, Vec2 max, float radius, Color fill);
  void roundedRectOutlined(Vec2 min, Vec2 max, float radius, Color fill, Color outline, float width);
  void gradientRect(Vec2 min, Vec2 max, Color atMin, Color atMax, bool vertical = true);
  void line(Vec2 a, Vec2 b, float width, Color c);
  void polyline(std::span<const Vec2> pts, float width, Color c, bool closed = false);
  void capsule(Vec2 a, Vec2 b, float radius, Color fill);  // a limb: a thick segment with round ends
  void capsuleOutlined(Vec2 a, Vec2 b, float radius, Color fill, Color outline, float width);
  void arc(Vec2 centre, float r, float fromDeg, float toDeg, float width, Color c);
  // Text anchored at pos (transformed); px is in the current space's units.
  void text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align = TextAlign::Left,
            bool bold = false);
  Vec2 measureText(std::string_view utf8, float px, bool bold = false);

 private:
  void tri(Vec2 a, Vec2 b, Vec2 c, Color col);  // canvas-space points
  void fillCanvas(std::span<const Vec2> canvasPts, Color fill);  // any simple polygon, already in canvas space
  void flush();
  int segmentsFor(float localRadius, float sweepDeg = 360.0f) const;
  // Fill a convex ring or fan in local space (points already on the outline, in order).
  void convexFan(std::span<const Vec2> local, Color fill);
  void ringStrip(std::span<const Vec2> outerLocal, std::span<const Vec2> innerLocal, Color c);
  void strokeCanvas(std::span<const Vec2> canvasPts, float halfWidthPx, Color c, bool closed);
  // A fading strip outside a canvas-space boundary; side +1 is left of the walking direction.
  void fringe(std::span<const Vec2> boundary, bool closed, float side, Color c);
  void fringeOutside(std::span<const Vec2> closedBoundary, Color c);

  Canvas& canvas_;
  std::vector<Affine2> stack_;
  std::vector<Vec2> scratch_;
  std::vector<Color> colors_;
  // Scratch kept between shapes so drawing does not allocate once warmed up.
  std::vector<Vec2> work_, work2_, outer_, canvasPts_, left_, right_;
  std::vector<int> index_;
  bool antialias_ = true;
};

// Ear-clipping triangulation of a simple polygon (either winding; duplicate and collinear points allowed).
// Appends index triples into pts to out; returns false when the polygon has no area.
bool triangulate(std::span<const Vec2> pts, std::vector<int>& out);

// Colour helpers for the two-tone look.
Color shade(Color c, float factor);  // factor < 1 darker, > 1 lighter; alpha kept
Color withAlpha(Color c, unsigned char a);
Color mix(Color a, Color b, float t);

}  // namespace tt
