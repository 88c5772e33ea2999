/*
 * Turns shapes given in a local space into coloured triangles on a canvas. A shape call builds its
 * outline in work_ or outer_, with segmentsFor choosing how many points a curve needs, and the
 * fill, ring and stroke helpers work on it in canvas space. They queue triangles through tri, add
 * a fading edge through fringe, and end with flush, which sends the batch and empties it. The
 * buffers are shared, so a helper must never be handed one that it clears itself: convexFan and
 * ringStrip overwrite canvasPts_, strokeCanvas overwrites work2_, left_ and right_.
 */
#include "platform/render/painter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tt {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Largest gap between a true circle and its polygon, in canvas pixels.
constexpr float kCircleTolerancePx = 0.2f;
// These bounds are for a whole circle. A partial arc takes its share, so a quarter turn gets
// between 2 and 40 segments.
constexpr int kMinSegments = 8;
constexpr int kMaxSegments = 160;
// Joins sharper than this (miter length / half width) are bevelled.
constexpr float kMiterLimit = 2.5f;
// Width of the fading edge that stands in for antialiasing, in canvas pixels.
constexpr float kFringePx = 1.0f;

// Positive when the path o, a, b turns left in y-up terms: (0,0), (1,0), (0,1) gives 1.
// Differences and products are taken in double, because the sign decides what counts as convex or
// inside.
double cross(Vec2 o, Vec2 a, Vec2 b) {
  return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
         (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

// Inclusive test: a reflex vertex touching the candidate ear blocks it.
bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, double sign) {
  return cross(a, b, p) * sign >= 0 && cross(b, c, p) * sign >= 0 && cross(c, a, p) * sign >= 0;
}

// Twice the signed area of a closed polygon: positive for a counter-clockwise walk in y-up terms.
double twiceArea(std::span<const Vec2> pts) {
  double area = 0;
  // The modulo joins the last point to the first. A unit square walked counter-clockwise gives 2,
  // and an empty span gives 0 without reaching the modulo.
  for (std::size_t i = 0; i < pts.size(); ++i) area += cross({0, 0}, pts[i], pts[(i + 1) % pts.size()]);
  return area;
}

// A zero vector stays zero instead of dividing by zero; the join code relies on this when two
// opposite normals cancel.
Vec2 normalized(Vec2 v) {
  float len = v.length();
  return len > 0 ? v * (1.0f / len) : Vec2{};
}

// A quarter turn to the left of v in y-up terms: (1,0) becomes (0,1).
Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

// Clamping comes before the rounding half, so the largest value is 255.5, which truncates to 255
// and cannot wrap.
unsigned char clampByte(float v) { return static_cast<unsigned char>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Points of a circle of radius r around c from angle a0 over sweep (radians), n segments, n + 1 points.
void arcPoints(std::vector<Vec2>& out, Vec2 c, float r, float a0, float sweep, int n) {
  // Both ends are included, so a full turn repeats its first point and callers that need a closed
  // outline pop the last one. n must be at least 1, which segmentsFor guarantees.
  for (int i = 0; i <= n; ++i) {
    float a = a0 + sweep * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}

// A stadium around segment a-b: same point count for any radius, so outlines can be strips.
void stadiumPoints(std::vector<Vec2>& out, Vec2 a, Vec2 b, float r, int halfSegs) {
  Vec2 d = b - a;
  // With a equal to b there is no direction, so any angle serves: the two half circles then form a
  // full one.
  float base = d.length() > 0 ? std::atan2(d.y, d.x) : 0.0f;
  // The cap at b runs from the right side to the left, and the cap at a carries on from there. The
  // straight sides are simply the jumps between the two arcs.
  arcPoints(out, b, r, base - kPi / 2, kPi, halfSegs);
  arcPoints(out, a, r, base + kPi / 2, kPi, halfSegs);
}

void roundedRectPoints(std::vector<Vec2>& out, Vec2 mn, Vec2 mx, float r, int cornerSegs) {
  // A zero radius still emits cornerSegs + 1 points per corner, all at the same place, so an inner
  // and an outer outline can be paired by index.
  r = std::max(0.0f, r);
  arcPoints(out, {mx.x - r, mn.y + r}, r, -kPi / 2, kPi / 2, cornerSegs);
  arcPoints(out, {mx.x - r, mx.y - r}, r, 0, kPi / 2, cornerSegs);
  arcPoints(out, {mn.x + r, mx.y - r}, r, kPi / 2, kPi / 2, cornerSegs);
  arcPoints(out, {mn.x + r, mn.y + r}, r, kPi, kPi / 2, cornerSegs);
}

}  // namespace

Affine2 Affine2::rotation(float deg) {
  float r = deg * kDegToRad;
  float c = std::cos(r), s = std::sin(r);
  return {c, -s, s, c, 0, 0};
}

// The geometric mean of the two stretches, for values such as line widths that need a single
// factor: scaling by (2, 8) gives 4. The absolute value keeps mirrored transforms valid.
float Affine2::uniformScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

bool triangulate(std::span<const Vec2> pts, std::vector<int>& out) {
  // Holds indices into pts rather than points, so the triples still refer to the caller's span
  // after vertices are dropped.
  thread_local std::vector<int> ring;
  ring.clear();
  for (int i = 0; i < static_cast<int>(pts.size()); ++i) {
    if (!ring.empty() && pts[ring.back()] == pts[i]) continue;
    ring.push_back(i);
  }
  while (ring.size() > 1 && pts[ring.front()] == pts[ring.back()]) ring.pop_back();
  if (ring.size() < 3) return false;

  double area = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    area += cross({0, 0}, pts[ring[i]], pts[ring[(i + 1) % ring.size()]]);
  if (area == 0) return false;
  // Multiplying by sign makes a convex corner positive for either winding, so the tests below need
  // only one form.
  const double sign = area > 0 ? 1.0 : -1.0;

  // The tolerance grows with the edge lengths, so tiny shapes are not mistaken for flat ones: two
  // axis-aligned edges of length 10 allow a cross product of 1e-7. A zero-length edge also counts
  // as collinear.
  auto collinear = [&](double cr, Vec2 a, Vec2 b, Vec2 c) {
    double scale = (std::fabs(b.x - a.x) + std::fabs(b.y - a.y)) * (std::fabs(c.x - b.x) + std::fabs(c.y - b.y));
    return std::fabs(cr) <= 1e-9 * scale;
  };

  // Each pass either removes one vertex or leaves the loop, so this limit is only a backstop.
  std::size_t guard = 0;
  while (ring.size() > 3 && guard < 4 * pts.size() * pts.size() + 16) {
    ++guard;
    const std::size_t n = ring.size();
    bool clipped = false;
    // Drop collinear vertices first: they make zero-area ears and confuse the inside tests.
    for (std::size_t i = 0; i < n; ++i) {
      Vec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
      if (collinear(cross(a, b, c), a, b, c)) {
        // The neighbours change after an erase and n is stale, so the scan stops and the outer
        // loop starts afresh.
        ring.erase(ring.begin() + static_cast<long>(i));
        clipped = true;
        break;
      }
    }
    if (clipped) continue;
    for (std::size_t i = 0; i < n && !clipped; ++i) {
      int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
      Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
      if (cross(a, b, c) * sign <= 0) continue;  // reflex
      bool blocked = false;
      for (std::size_t j = 0; j < n && !blocked; ++j) {
        int ip = ring[j];
        if (ip == ia || ip == ib || ip == ic) continue;
        Vec2 p = pts[ip];
        // A different vertex at the same position as a corner would pass the inclusive test and
        // block a valid ear.
        if (p == a || p == b || p == c) continue;
        Vec2 pp = pts[ring[(j + n - 1) % n]], pn = pts[ring[(j + 1) % n]];
        if (cross(pp, p, pn) * sign > 0) continue;  // only reflex vertices can lie inside an ear
        blocked = inTriangle(p, a, b, c, sign);
      }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) {
      // Not simple (self-touching or rounding): clip the first convex vertex so the shape still fills.
      for (std::size_t i = 0; i < n; ++i) {
        int ia = ring[(i + n - 1) % n], ib = ring[i], ic = ring[(i + 1) % n];
        if (cross(pts[ia], pts[ib], pts[ic]) * sign > 0) {
          out.insert(out.end(), {ia, ib, ic});
          ring.erase(ring.begin() + static_cast<long>(i));
          clipped = true;
          break;
        }
      }
      // No convex vertex is left to clip. The triangles found so far stay in out and the result is
      // still true.
      if (!clipped) break;
    }
  }
  if (ring.size() == 3) {
    Vec2 a = pts[ring[0]], b = pts[ring[1]], c = pts[ring[2]];
    if (cross(a, b, c) != 0) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  }
  return true;
}

Painter::Painter(Canvas& canvas, Affine2 base) : canvas_(canvas) { stack_.push_back(base); }

void Painter::push() { stack_.push_back(stack_.back()); }

void Painter::pop() {
  // The base transform is never removed, so transform() stays valid even after unmatched pops.
  if (stack_.size() > 1) stack_.pop_back();
}

// Multiplying on the right makes the newest step act on points first. After translate (10,0) and
// then scale 2, the point (1,0) lands at 12, not 22.
void Painter::translate(Vec2 t) { stack_.back() = stack_.back() * Affine2::translation(t); }
void Painter::rotate(float degrees) { stack_.back() = stack_.back() * Affine2::rotation(degrees); }
void Painter::scale(Vec2 s) { stack_.back() = stack_.back() * Affine2::scaling(s); }

// Adds one colour per vertex, since flush passes a single count for both arrays.
void Painter::tri(Vec2 a, Vec2 b, Vec2 c, Color col) {
  scratch_.insert(scratch_.end(), {a, b, c});
  colors_.insert(colors_.end(), {col, col, col});
}

void Painter::flush() {
  if (!scratch_.empty()) canvas_.triangles(scratch_.data(), colors_.data(), scratch_.size());
  scratch_.clear();
  colors_.clear();
}

int Painter::segmentsFor(float localRadius, float sweepDeg) const {
  const Affine2& t = transform();
  // Largest stretch of the transform, so ellipses and non-uniform scales stay smooth.
  float stretch = std::sqrt(std::max(t.a * t.a + t.c * t.c, t.b * t.b + t.d * t.d));
  float rPx = std::fabs(localRadius) * stretch;
  float fraction = std::clamp(std::fabs(sweepDeg) / 360.0f, 0.0f, 1.0f);
  // Such a radius cannot stray from the circle by more than the tolerance. Leaving here also keeps
  // a zero radius out of the division below.
  if (rPx <= kCircleTolerancePx) return std::max(1, static_cast<int>(std::ceil(kMinSegments * fraction)));
  // A chord over angle step strays from the circle by r * (1 - cos(step / 2)); this solves for the
  // step where that equals the tolerance. A radius of 10 px gives about 0.4 radians, so 16
  // segments for a circle and 4 for a quarter.
  float step = std::acos(std::max(-1.0f, 1.0f - kCircleTolerancePx / rPx)) * 2.0f;
  int full = static_cast<int>(std::ceil(2.0f * kPi / step));
  full = std::clamp(full, kMinSegments, kMaxSegments);
  return std::max(1, static_cast<int>(std::ceil(static_cast<float>(full) * fraction)));
}

void Painter::fringe(std::span<const Vec2> b, bool closed, float side, Color c) {
  const std::size_t n = b.size();
  if (!antialias_ || n < 2 || c.a == 0) return;
  Color clear = withAlpha(c, 0);
  const std::size_t edges = closed ? n : n - 1;
  auto edgeNormal = [&](std::size_t e) { return perp(normalized(b[(e + 1) % n] - b[e])) * side; };
  // Offsets a vertex along the mean of its edge normals, lengthened so the strip keeps its width
  // past a corner. A right angle has cosHalf 0.707 and moves 1.41 px; the floor of 0.5 stops sharp
  // spikes at 2 px. The ends of an open path use their single edge's normal.
  auto vertexOffset = [&](std::size_t i) {
    Vec2 nIn = (closed || i > 0) ? edgeNormal((i + n - 1) % n) : Vec2{};
    Vec2 nOut = (closed || i + 1 < n) ? edgeNormal(i) : Vec2{};
    Vec2 m = normalized(nIn + nOut);
    Vec2 ref = nOut == Vec2{} ? nIn : nOut;
    float cosHalf = m.x * ref.x + m.y * ref.y;
    return m * (kFringePx / std::max(cosHalf, 0.5f));
  };
  Vec2 firstOff = vertexOffset(0), prevOff = firstOff;
  for (std::size_t e = 0; e < edges; ++e) {
    std::size_t j = (e + 1) % n;
    // The closing edge reuses the first offset, so the strip meets itself exactly.
    Vec2 nextOff = j == 0 ? firstOff : vertexOffset(j);
    Vec2 a = b[e], bb = b[j], ao = a + prevOff, bo = bb + nextOff;
    // Vertices on the shape carry its colour and the outer ones the same colour at zero alpha, so
    // the edge fades without changing hue.
    scratch_.insert(scratch_.end(), {a, bb, bo, a, bo, ao});
    colors_.insert(colors_.end(), {c, c, clear, c, clear, clear});
    prevOff = nextOff;
  }
}

void Painter::fringeOutside(std::span<const Vec2> b, Color c) {
  if (!antialias_ || b.size() < 3) return;
  double area = twiceArea(b);
  // Without area there is no winding to tell outside from inside.
  if (area == 0) return;
  // Left of the walk is inside for a positive (counter-clockwise in y-up terms) winding.
  fringe(b, true, area > 0 ? -1.0f : 1.0f, c);
}

// Fans from the first point, which covers the shape correctly only if it is convex. The fringe is
// built after the transform, so it stays one canvas pixel wide at any scale.
void Painter::convexFan(std::span<const Vec2> local, Color fill) {
  if (local.size() < 3) return;
  const Affine2& t = transform();
  canvasPts_.clear();
  for (Vec2 p : local) canvasPts_.push_back(t.apply(p));
  for (std::size_t i = 2; i < canvasPts_.size(); ++i) tri(canvasPts_[0], canvasPts_[i - 1], canvasPts_[i], fill);
  fringeOutside(canvasPts_, fill);
  flush();
}

// Pairs points by index and joins the last pair to the first, so both outlines must start at the
// same angle and not repeat their first point. Only the outer edge is softened here; the inner one
// is left to the caller.
void Painter::ringStrip(std::span<const Vec2> outerLocal, std::span<const Vec2> innerLocal, Color c) {
  std::size_t n = std::min(outerLocal.size(), innerLocal.size());
  if (n < 2) return;
  const Affine2& t = transform();
  canvasPts_.clear();
  for (std::size_t i = 0; i < n; ++i) canvasPts_.push_back(t.apply(outerLocal[i]));
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    Vec2 o0 = canvasPts_[i], o1 = canvasPts_[j];
    Vec2 i0 = t.apply(innerLocal[i]), i1 = t.apply(innerLocal[j]);
    tri(o0, o1, i1, c);
    tri(o0, i1, i0, c);
  }
  fringeOutside(canvasPts_, c);
  flush();
}

void Painter::strokeCanvas(std::span<const Vec2> in, float hw, Color c, bool closed) {
  // Consecutive duplicates have no direction; drop them.
  work2_.clear();
  for (Vec2 p : in)
    if (work2_.empty() || !(work2_.back() == p)) work2_.push_back(p);
  if (closed)
    while (work2_.size() > 1 && work2_.front() == work2_.back()) work2_.pop_back();
  const std::size_t n = work2_.size();
  // A single point, or several at the same place, draws nothing.
  if (n < 2 || hw <= 0) return;
  const std::vector<Vec2>& p = work2_;
  const std::size_t segs = closed ? n : n - 1;

  auto segNormal = [&](std::size_t s) { return perp(normalized(p[(s + 1) % n] - p[s])); };
  // Per vertex: the offset where the incoming segment ends and where the outgoing one starts.
  struct Ends {
    Vec2 inL, inR, outL, outR;
  };
  thread_local std::vector<Ends> ends;
  ends.assign(n, {});
  for (std::size_t i = 0; i < n; ++i) {
    bool hasIn = closed || i > 0, hasOut = closed || i + 1 < n;
    // An open end has one segment, so both normals are the same and the line is cut square.
    Vec2 nIn = hasIn ? segNormal((i + n - 1) % n) : segNormal(i);
    Vec2 nOut = hasOut ? segNormal(i) : nIn;
    Vec2 m = normalized(nIn + nOut);
    float cosHalf = m.x * nOut.x + m.y * nOut.y;
    Ends& e = ends[i];
    // cosHalf is the cosine of half the turn, and 1 / cosHalf is the miter's length in half
    // widths. A right-angle turn needs 1.41 and is mitred; turns beyond about 133 degrees are
    // bevelled. A full reversal cancels the normals, giving 0, and so never reaches the division.
    if (cosHalf > 1.0f / kMiterLimit) {
      Vec2 off = m * (hw / cosHalf);
      e.inL = e.outL = p[i] + off;
      e.inR = e.outR = p[i] - off;
    } else {
      e.inL = p[i] + nIn * hw;
      e.inR = p[i] - nIn * hw;
      e.outL = p[i] + nOut * hw;
      e.outR = p[i] - nOut * hw;
      // One of these wedges fills the gap on the outside of the turn. The other lies on the inner
      // side, so the turn's direction need not be tested.
      tri(p[i], e.inL, e.outL, c);
      tri(p[i], e.inR, e.outR, c);
    }
  }
  // Each segment is a quad from where its start vertex sends it out to where its end vertex takes
  // it in. The wrap to vertex 0 happens only when closed.
  for (std::size_t s = 0; s < segs; ++s) {
    const Ends& a = ends[s];
    const Ends& b = ends[(s + 1) % n];
    tri(a.outL, b.inL, b.inR, c);
    tri(a.outL, b.inR, a.outR, c);
  }
  if (antialias_) {
    left_.clear();
    right_.clear();
    // Collects each side as one path. A mitred vertex adds one point and a bevelled one two; the
    // first vertex of an open line has only an outgoing end, the last only an incoming one.
    for (std::size_t i = 0; i < n; ++i) {
      const Ends& e = ends[i];
      if (closed || i > 0) left_.push_back(e.inL), right_.push_back(e.inR);
      if ((closed || i + 1 < n) && !(e.outL == e.inL && (closed || i > 0))) left_.push_back(e.outL);
      if ((closed || i + 1 < n) && !(e.outR == e.inR && (closed || i > 0))) right_.push_back(e.outR);
    }
    fringe(left_, closed, 1.0f, c);
    fringe(right_, closed, -1.0f, c);
    if (!closed) {
      // Both caps are walked so that the outside lies to the left: right to left at the start,
      // left to right at the end.
      Vec2 startCap[2] = {ends[0].outR, ends[0].outL};
      Vec2 endCap[2] = {ends[n - 1].inL, ends[n - 1].inR};
      fringe(startCap, false, 1.0f, c);
      fringe(endCap, false, 1.0f, c);
    }
  }
  flush();
}

void Painter::fillCanvas(std::span<const Vec2> c, Color fill) {
  index_.clear();
  triangulate(c, index_);
  for (std::size_t i = 0; i + 2 < index_.size(); i += 3) tri(c[index_[i]], c[index_[i + 1]], c[index_[i + 2]], fill);
  // An outline that produced no triangles gets no fringe either, so nothing shows a soft edge
  // without a body.
  if (!index_.empty()) fringeOutside(c, fill);
  flush();
}

void Painter::polygon(std::span<const Vec2> pts, Color fill) {
  if (pts.size() < 3) return;
  const Affine2& t = transform();
  work_.clear();
  for (Vec2 p : pts) work_.push_back(t.apply(p));
  fillCanvas(work_, fill);
}

void Painter::polygonOutlined(std::span<const Vec2> pts, Color fill, Color outline, float width) {
  // One transform of the points serves the fill and the outline.
  const Affine2& t = transform();
  work_.clear();
  for (Vec2 p : pts) work_.push_back(t.apply(p));
  if (pts.size() >= 3) fillCanvas(work_, fill);
  // The fill is already flushed, so the stroke lands on top and covers its soft edge. work_ is
  // still intact because fillCanvas only reads it.
  if (width > 0 && pts.size() >= 2) strokeCanvas(work_, width * 0.5f * t.uniformScale(), outline, true);
}

void Painter::circle(Vec2 centre, float r, Color fill) { ellipse(centre, {r, r}, fill); }

void Painter::circleOutlined(Vec2 centre, float r, Color fill, Color outline, float width) {
  float hw = std::max(0.0f, width * 0.5f);
  // Chosen for the larger radius and used for both circles, so the ring's points pair up. A radius
  // of 10 with width 2 gives a ring from 9 to 11 and a fill of 9.
  int n = segmentsFor(r + hw);
  work_.clear();
  arcPoints(work_, centre, std::max(0.0f, r - hw), 0, 2 * kPi, n);
  work_.pop_back();
  // Outline first: the fill's soft edge then blends onto it instead of showing a stair-stepped seam.
  if (hw > 0) {
    outer_.clear();
    arcPoints(outer_, centre, r + hw, 0, 2 * kPi, n);
    outer_.pop_back();
    ringStrip(outer_, work_, outline);
  }
  convexFan(work_, fill);
}

void Painter::ellipse(Vec2 centre, Vec2 radii, Color fill) {
  int n = segmentsFor(std::max(std::fabs(radii.x), std::fabs(radii.y)));
  work_.clear();
  // Stops before n, so the first point is not repeated.
  for (int i = 0; i < n; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    work_.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
  }
  convexFan(work_, fill);
}

void Painter::rect(Vec2 mn, Vec2 mx, Color fill) { gradientRect(mn, mx, fill, fill); }

void Painter::roundedRect(Vec2 mn, Vec2 mx, float radius, Color fill) {
  if (mx.x < mn.x) std::swap(mn.x, mx.x);
  if (mx.y < mn.y) std::swap(mn.y, mx.y);
  // Corners cannot take more than half the shorter side: a 10 by 4 rectangle with radius 5 gets 2.
  float r = std::clamp(radius, 0.0f, std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f);
  work_.clear();
  roundedRectPoints(work_, mn, mx, r, std::max(1, segmentsFor(r, 90)));
  convexFan(work_, fill);
}

void Painter::roundedRectOutlined(Vec2 mn, Vec2 mx, float radius, Color fill, Color outline, float width) {
  if (mx.x < mn.x) std::swap(mn.x, mx.x);
  if (mx.y < mn.y) std::swap(mn.y, mx.y);
  float hw = std::max(0.0f, width * 0.5f);
  float r = std::clamp(radius, 0.0f, std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f);
  int segs = std::max(1, segmentsFor(r + hw, 90));
  Vec2 off{hw, hw};
  // The inner shape keeps the outer's point count so the ring is a simple strip.
  Vec2 imn = mn + off, imx = mx - off;
  // An outline wider than the rectangle would turn the inner shape inside out, so it collapses to
  // the middle. With a side of 4 and width 6, both inner edges land at 2.
  if (imx.x < imn.x) imn.x = imx.x = (mn.x + mx.x) * 0.5f;
  if (imx.y < imn.y) imn.y = imx.y = (mn.y + mx.y) * 0.5f;
  // Taking hw off here and adding it to the outer radius keeps the corner arcs concentric: radius
  // 5 with hw 1 gives 4 and 6.
  float ir = std::clamp(r - hw, 0.0f, std::min(imx.x - imn.x, imx.y - imn.y) * 0.5f);
  work_.clear();
  roundedRectPoints(work_, imn, imx, ir, segs);
  if (hw > 0) {
    outer_.clear();
    roundedRectPoints(outer_, mn - off, mx + off, r + hw, segs);
    ringStrip(outer_, work_, outline);
  }
  convexFan(work_, fill);
}

void Painter::gradientRect(Vec2 mn, Vec2 mx, Color atMin, Color atMax, bool vertical) {
  const Affine2& t = transform();
  Vec2 p00 = t.apply(mn), p10 = t.apply({mx.x, mn.y}), p11 = t.apply(mx), p01 = t.apply({mn.x, mx.y});
  Color c00 = atMin, c11 = atMax;
  // The colour changes along one axis only, so the two corners that share a coordinate on that
  // axis share a colour.
  Color c10 = vertical ? atMin : atMax;
  Color c01 = vertical ? atMax : atMin;
  scratch_.insert(scratch_.end(), {p00, p10, p11, p00, p11, p01});
  colors_.insert(colors_.end(), {c00, c10, c11, c00, c11, c01});
  // Axis-aligned rectangles stay crisp; turned ones get soft edges like other shapes.
  if (antialias_ && (std::fabs(t.b) > 1e-6f || std::fabs(t.c) > 1e-6f) && atMin == atMax) {
    Vec2 quad[4] = {p00, p10, p11, p01};
    fringeOutside(quad, atMin);
  }
  flush();
}

void Painter::line(Vec2 a, Vec2 b, float width, Color c) {
  Vec2 pts[2] = {a, b};
  polyline(pts, width, c, false);
}

void Painter::polyline(std::span<const Vec2> pts, float width, Color c, bool closed) {
  const Affine2& t = transform();
  work_.clear();
  for (Vec2 p : pts) work_.push_back(t.apply(p));
  // strokeCanvas measures in canvas pixels, so the width is scaled here: width 4 under a scale of
  // 3 becomes a half width of 6.
  strokeCanvas(work_, width * 0.5f * t.uniformScale(), c, closed);
}

void Painter::capsule(Vec2 a, Vec2 b, float radius, Color fill) {
  // At least two segments per cap, so even a tiny capsule has a point at its tip.
  int half = std::max(2, segmentsFor(radius, 180));
  work_.clear();
  stadiumPoints(work_, a, b, std::fabs(radius), half);
  convexFan(work_, fill);
}

void Painter::capsuleOutlined(Vec2 a, Vec2 b, float radius, Color fill, Color outline, float width) {
  float hw = std::max(0.0f, width * 0.5f);
  radius = std::fabs(radius);
  int half = std::max(2, segmentsFor(radius + hw, 180));
  work_.clear();
  stadiumPoints(work_, a, b, std::max(0.0f, radius - hw), half);
  if (hw > 0) {
    outer_.clear();
    stadiumPoints(outer_, a, b, radius + hw, half);
    ringStrip(outer_, work_, outline);
  }
  // Once the outline reaches the centre line the inner stadium has no area, and the ring already
  // covers the whole capsule.
  if (radius > hw) convexFan(work_, fill);
}

void Painter::arc(Vec2 centre, float r, float fromDeg, float toDeg, float width, Color c) {
  float sweep = toDeg - fromDeg;
  if (sweep == 0 || width <= 0) return;
  // A full turn or more is drawn as a closed ring, so no end edges show and fromDeg no longer
  // matters.
  if (std::fabs(sweep) >= 360.0f) {
    float hw = width * 0.5f;
    int n = segmentsFor(r + hw);
    outer_.clear();
    work_.clear();
    arcPoints(outer_, centre, r + hw, 0, 2 * kPi, n);
    arcPoints(work_, centre, std::max(0.0f, r - hw), 0, 2 * kPi, n);
    outer_.pop_back();
    work_.pop_back();
    ringStrip(outer_, work_, c);
    if (antialias_ && r > hw) {
      // The hole needs a soft edge too: a fringe walking the inner circle, facing its centre.
      const Affine2& t = transform();
      canvasPts_.clear();
      for (Vec2 p : work_) canvasPts_.push_back(t.apply(p));
      // The opposite side to the one fringeOutside picks, so the fade runs into the hole.
      fringe(canvasPts_, true, twiceArea(canvasPts_) > 0 ? 1.0f : -1.0f, c);
      flush();
    }
    return;
  }
  // The sweep may be negative. segmentsFor uses its size only, while arcPoints keeps the sign and
  // walks the other way.
  int n = segmentsFor(r + width * 0.5f, sweep);
  std::vector<Vec2>& outer = outer_;
  std::vector<Vec2>& inner = work_;
  outer.clear();
  inner.clear();
  arcPoints(outer, centre, r + width * 0.5f, fromDeg * kDegToRad, sweep * kDegToRad, n);
  arcPoints(inner, centre, std::max(0.0f, r - width * 0.5f), fromDeg * kDegToRad, sweep * kDegToRad, n);
  // Open strip: no wrap-around quad.
  const Affine2& t = transform();
  for (int i = 0; i < n; ++i) {
    Vec2 o0 = t.apply(outer[i]), o1 = t.apply(outer[i + 1]);
    Vec2 i0 = t.apply(inner[i]), i1 = t.apply(inner[i + 1]);
    tri(o0, o1, i1, c);
    tri(o0, i1, i0, c);
  }
  if (antialias_) {
    // Walk the band's boundary: along the outer edge, back along the inner one.
    canvasPts_.clear();
    for (int i = 0; i <= n; ++i) canvasPts_.push_back(t.apply(outer[i]));
    // Going back along the inner edge makes one closed loop, so the two cut ends are softened as
    // well.
    for (int i = n; i >= 0; --i) canvasPts_.push_back(t.apply(inner[i]));
    fringeOutside(canvasPts_, c);
  }
  flush();
}

// Only the anchor and the size follow the transform; rotation is not passed on. Shapes flush
// before they return, so text keeps its place in the drawing order.
void Painter::text(std::string_view utf8, Vec2 pos, float px, Color c, TextAlign align, bool bold) {
  float s = transform().uniformScale();
  if (utf8.empty() || px * s <= 0) return;
  canvas_.text(utf8, transform().apply(pos), px * s, c, align, bold);
}

Vec2 Painter::measureText(std::string_view utf8, float px, bool bold) {
  float s = transform().uniformScale();
  if (s <= 0) return {};
  // Measured at the size text would be drawn, then divided back into the current space's units.
  Vec2 m = canvas_.measureText(utf8, px * s, bold);
  return m * (1.0f / s);
}

Color shade(Color c, float factor) {
  if (factor <= 1.0f) {
    factor = std::max(0.0f, factor);
    return {clampByte(c.r * factor), clampByte(c.g * factor), clampByte(c.b * factor), c.a};
  }
  // Lighter moves towards white, so dark colours lighten too.
  float t = std::min(1.0f, factor - 1.0f);
  return {clampByte(c.r + (255 - c.r) * t), clampByte(c.g + (255 - c.g) * t), clampByte(c.b + (255 - c.b) * t), c.a};
}

Color withAlpha(Color c, unsigned char a) {
  c.a = a;
  return c;
}

// Blends alpha along with the colours. A channel going from 0 to 200 at t 0.25 gives 50.
Color mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto l = [t](unsigned char x, unsigned char y) { return clampByte(x + (static_cast<float>(y) - x) * t); };
  return {l(a.r, b.r), l(a.g, b.g), l(a.b, b.b), l(a.a, b.a)};
}

}  // namespace tt
