#include "platform/physics/physics_world.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <type_traits>

#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/physics_limits.hpp"
#include "platform/physics/rigid_body_2d.hpp"

namespace tt {
namespace detail {

struct BodyRec {
  RigidBody2D* comp = nullptr;  // null: the implicit static body of the body-less colliders on `owner`
  GameObject* owner = nullptr;
  b2Body* body = nullptr;
  std::uint64_t syncedVersion = 0;
  int users = 0;  // attached colliders; an implicit body goes with its last one
  // The configuration last given to Box2D.
  BodyType type = BodyType::Static;
  float mass = 1, gravityScale = 1, linearDrag = 0, angularDrag = 0;
  bool fixedRotation = true;
  bool massDirty = true;
};

// A collider's shape in its body's space.
struct Geometry {
  bool circle = false;
  Vec2 centre, axisX, axisY;  // box: centre and half-extent axes
  float radius = 0;
};

struct ColliderRec {
  std::uint64_t id = 0;
  Collider2D* comp = nullptr;
  GameObject* obj = nullptr;
  BodyRec* body = nullptr;
  GameObject* owner = nullptr;  // the body's object when last attached; kept after the body goes
  b2Fixture* fixture = nullptr;
  bool needsResolve = true;
  std::uint64_t placedVersion = 0;
  // What the body-space geometry was last computed from (see inputsOf).
  struct Inputs {
    std::uint64_t shape = 0;
    unsigned moves = 0;
    float angle = 0;
    const BodyRec* body = nullptr;
    bool valid = false;
    bool operator==(const Inputs&) const = default;
  } inputs;
  b2AABB bounds{};  // of the fixture where its trigger pairs were last tested
  b2Transform testedAt{};  // its body's transform then
  bool retest = true;      // the fixture or its layer changed since
  bool moved = false;      // during this step's trigger pass: its pairs are tested anew
  // What the fixture was built from.
  ColliderShape shape;
  Geometry geo;
  bool isTrigger = false;
  float friction = 0, bounciness = 0;
  int layer = 0;
};

}  // namespace detail

namespace {

using detail::BodyRec;
using detail::ColliderRec;
using detail::Geometry;

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kMinHalfExtent = 0.005f;  // Box2D refuses polygons thinner than its linear slop
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr std::size_t kWalkAllColliders = 64;
constexpr std::size_t kWalkTriggers = 16;

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  return b2_staticBody;
}

int clampLayer(int l) {
  return l < 0 ? 0 : (l >= PhysicsWorld::kLayerCount ? PhysicsWorld::kLayerCount - 1 : l);
}

// Every number handed to Box2D goes through these: it asserts on some values out of range (negative
// friction, degenerate polygons, zero inertia) and turns others into NaN positions that spread.
using Limits = PhysicsLimits;
b2Vec2 coordinate(Vec2 v) { return {Limits::kCoordinate.clamp(v.x, 0), Limits::kCoordinate.clamp(v.y, 0)}; }
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
float finiteAngle(float a) { return std::isfinite(a) ? a : 0.0f; }
Vec2 bounded(Vec2 v, const ValueRange& r) { return {r.clamp(v.x, 0), r.clamp(v.y, 0)}; }

// The angle of an object's up axis in the view plane: a facing turn of 180 degrees about y leaves it 0.
float inPlaneAngle(const GameObject& o) {
  Vec3 u = o.up();
  return atan2Same(-u.x, u.y);
}

bool isMirrored(const GameObject& o) {
  Vec3 r = o.right(), u = o.up();
  return r.x * u.y - r.y * u.x < 0;
}

void teleport(BodyRec& b) {
  Vec3 p = b.owner->position();
  const float angle = finiteAngle(inPlaneAngle(*b.owner));
  const b2Vec2 to = coordinate(p.xy());
  // Game code writes the same place and facing again every frame: that is no move, and telling Box2D of
  // one would make it refresh every fixture of the body.
  const b2Vec2& at = b.body->GetPosition();
  if (at.x != to.x || at.y != to.y || b.body->GetAngle() != angle) b.body->SetTransform(to, angle);
  b.body->SetAwake(true);
  b.syncedVersion = b.owner->transformVersion();
}

// Game code may have moved the object since the last step; queries on the body see the new place.
BodyRec& fresh(BodyRec& b) {
  if (b.owner->transformVersion() != b.syncedVersion) teleport(b);
  return b;
}

// Box2D 2.4 has no const accessor for the user data.
ColliderRec* recOf(const b2Fixture* f) {
  return reinterpret_cast<ColliderRec*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }
bool sameGeometry(const Geometry& a, const Geometry& b) {
  return a.circle == b.circle && near(a.centre, b.centre) && near(a.axisX, b.axisX) &&
         near(a.axisY, b.axisY) && std::fabs(a.radius - b.radius) < 1e-5f;
}

Vec3 rotScale(const GameObject& o, Vec3 v) {
  Vec3 s = o.localScale();
  return o.localRotation() * Vec3{v.x * s.x, v.y * s.y, v.z * s.z};
}

// A point of the collider object's space in the space of its body, through the whole hierarchy (facing
// included), without ever going through world coordinates (which would lose precision far from 0).
Vec2 toBodySpace(const GameObject& obj, const BodyRec& body, Vec3 p) {
  const GameObject* o = &obj;
  for (; o && o != body.owner; o = o->parent()) p = rotScale(*o, p) + o->localPosition();
  if (!o) {  // not below its body (only possible mid-reparenting): go through the world
    Vec3 bp = body.owner->position();
    p = Vec3{p.x - bp.x, p.y - bp.y, 0};
  } else {
    for (const GameObject* a = body.owner; a; a = a->parent()) p = rotScale(*a, p);
  }
  float ang = body.body->GetAngle();
  float c = std::cos(ang), s = std::sin(ang);
  return {c * p.x + s * p.y, -s * p.x + c * p.y};
}

Geometry computeGeometry(const ColliderRec& r, const ColliderShape& given) {
  ColliderShape s = given;
  s.offset = bounded(s.offset, Limits::kOffset);
  s.size = bounded(s.size, {-Limits::kSize.max, Limits::kSize.max});
  s.radius = Limits::kSize.clamp(std::fabs(s.radius), 0);
  Geometry g;
  Vec3 o{s.offset.x, s.offset.y, 0};
  g.centre = toBodySpace(*r.obj, *r.body, o);
  if (s.kind == ColliderShape::Kind::Circle) {
    g.circle = true;
    Vec2 ux = toBodySpace(*r.obj, *r.body, o + Vec3{1, 0, 0}) - g.centre;
    Vec2 uy = toBodySpace(*r.obj, *r.body, o + Vec3{0, 1, 0}) - g.centre;
    g.radius = std::fabs(s.radius) * std::max(ux.length(), uy.length());
  } else {
    float hx = std::fabs(s.size.x) * 0.5f, hy = std::fabs(s.size.y) * 0.5f;
    g.axisX = toBodySpace(*r.obj, *r.body, o + Vec3{hx, 0, 0}) - g.centre;
    g.axisY = toBodySpace(*r.obj, *r.body, o + Vec3{0, hy, 0}) - g.centre;
  }
  // The hierarchy's scales and places can still carry it out of bounds.
  const ValueRange extent{-Limits::kSize.max, Limits::kSize.max};
  g.centre = bounded(g.centre, Limits::kOffset);
  g.axisX = bounded(g.axisX, extent);
  g.axisY = bounded(g.axisY, extent);
  g.radius = Limits::kSize.clamp(g.radius, 0);
  return g;
}

// The body-space geometry depends only on the rotations and scales of the collider's object and its
// ancestors, on the moves of the objects between it and its body, and on the body's angle: a body moved,
// by the world or by game code, leaves it as it is.
ColliderRec::Inputs inputsOf(const ColliderRec& r) {
  ColliderRec::Inputs in;
  in.shape = r.obj->shapeVersion();
  in.angle = r.body->body->GetAngle();
  in.body = r.body;
  const GameObject* o = r.obj;
  for (; o && o != r.body->owner; o = o->parent()) in.moves += o->ownMoves();
  in.valid = o != nullptr;  // not below its body: placed through world positions, so always recomputed
  return in;
}

Vec2 atLeast(Vec2 axis, Vec2 fallback) {
  float len = axis.length();
  if (len >= kMinHalfExtent) return axis;
  if (len < 1e-9f) return fallback * kMinHalfExtent;
  return axis * (kMinHalfExtent / len);
}

void makePolygon(const Geometry& g, b2PolygonShape& poly) {
  Vec2 ax = atLeast(g.axisX, {1, 0});
  Vec2 ay = atLeast(g.axisY, {0, 1});
  float cross = ax.x * ay.y - ax.y * ay.x;
  if (std::fabs(cross) < kMinHalfExtent * kMinHalfExtent) {  // flattened to a line: keep a tiny box
    poly.SetAsBox(kMinHalfExtent, kMinHalfExtent, b2Vec2(g.centre.x, g.centre.y), 0);
    return;
  }
  float dot = ax.x * ay.x + ax.y * ay.y;
  if (std::fabs(dot) < 1e-6f) {
    poly.SetAsBox(ax.length(), ay.length(), b2Vec2(g.centre.x, g.centre.y), atan2Same(ax.y, ax.x));
    return;
  }
  Vec2 c = g.centre;
  b2Vec2 pts[4] = {{c.x + ax.x + ay.x, c.y + ax.y + ay.y},
                   {c.x - ax.x + ay.x, c.y - ax.y + ay.y},
                   {c.x - ax.x - ay.x, c.y - ax.y - ay.y},
                   {c.x + ax.x - ay.x, c.y + ax.y - ay.y}};
  // Box2D asserts on a hull it cannot make: corners that rounding merged or laid on one line.
  const float weld = 4 * b2_linearSlop * b2_linearSlop;
  for (int i = 0; i < 4; ++i)
    for (int j = i + 1; j < 4; ++j)
      if (b2DistanceSquared(pts[i], pts[j]) < weld) {
        poly.SetAsBox(ax.length(), ay.length(), b2Vec2(c.x, c.y), atan2Same(ax.y, ax.x));
        return;
      }
  if (std::fabs(b2Cross(pts[1] - pts[0], pts[2] - pts[0])) < weld) {
    poly.SetAsBox(ax.length(), ay.length(), b2Vec2(c.x, c.y), atan2Same(ax.y, ax.x));
    return;
  }
  poly.Set(pts, 4);
}

// b2TestOverlap's answer (the shapes, skins included, closer than a hair), found without its distance
// search where the answer is plain; within a millimetre of the boundary Box2D decides.
constexpr float kPlainly = 1e-3f;

// The largest gap between the two polygons along an edge normal of `a`: positive means apart on that
// axis (the distance is at least that), all negative means the cores overlap. Also the distance from that
// edge to b's vertex deepest along its normal, in a's frame: an upper bound of the distance between them.
struct Separation {
  float gap = -b2_maxFloat;
  float reach = b2_maxFloat;
};

float segmentDistance(b2Vec2 p, b2Vec2 a, b2Vec2 b);

Separation maxSeparation(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b,
                         const b2Transform& xb) {
  b2Transform x = b2MulT(xa, xb);  // b's frame in a's
  b2Vec2 vb[b2_maxPolygonVertices];
  for (int j = 0; j < b.m_count; ++j) vb[j] = b2Mul(x, b.m_vertices[j]);
  Separation best;
  int edge = 0, vertex = 0;
  for (int i = 0; i < a.m_count; ++i) {
    const b2Vec2 n = a.m_normals[i];
    const b2Vec2 v = a.m_vertices[i];
    float least = b2_maxFloat;
    int deepest = 0;
    for (int j = 0; j < b.m_count; ++j)
      if (float d = b2Dot(n, vb[j] - v); d < least) {
        least = d;
        deepest = j;
      }
    if (least > best.gap) {
      best.gap = least;
      edge = i;
      vertex = deepest;
    }
  }
  best.reach = segmentDistance(vb[vertex], a.m_vertices[edge], a.m_vertices[(edge + 1) % a.m_count]);
  return best;
}

float segmentDistance(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
  b2Vec2 ab = b - a;
  float len2 = b2Dot(ab, ab);
  float t = len2 > 0 ? std::clamp(b2Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return b2Distance(p, a + t * ab);
}

// The distance from a point outside a convex polygon to it (both in the polygon's frame).
float polygonDistance(b2Vec2 p, const b2PolygonShape& poly) {
  float best = b2_maxFloat;
  for (int i = 0; i < poly.m_count; ++i)
    best = std::min(best, segmentDistance(p, poly.m_vertices[i], poly.m_vertices[(i + 1) % poly.m_count]));
  return best;
}

// The distance between two polygons known to be apart: a vertex of one is always nearest.
float apartDistance(const b2PolygonShape& a, const b2Transform& xa, const b2PolygonShape& b,
                    const b2Transform& xb) {
  b2Transform ba = b2MulT(xa, xb), ab = b2MulT(xb, xa);
  float best = b2_maxFloat;
  for (int j = 0; j < b.m_count; ++j) best = std::min(best, polygonDistance(b2Mul(ba, b.m_vertices[j]), a));
  for (int i = 0; i < a.m_count; ++i) best = std::min(best, polygonDistance(b2Mul(ab, a.m_vertices[i]), b));
  return best;
}

bool shapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
  const float skins = a.m_radius + b.m_radius;
  // The distance between the cores, when it can be told plainly: cores that overlap are at 0.
  float d = -1;
  if (a.GetType() == b2Shape::e_circle && b.GetType() == b2Shape::e_circle) {
    d = b2Distance(b2Mul(xa, static_cast<const b2CircleShape&>(a).m_p),
                   b2Mul(xb, static_cast<const b2CircleShape&>(b).m_p));
  } else if (a.GetType() == b2Shape::e_polygon && b.GetType() == b2Shape::e_polygon) {
    const auto& pa = static_cast<const b2PolygonShape&>(a);
    const auto& pb = static_cast<const b2PolygonShape&>(b);
    Separation ab = maxSeparation(pa, xa, pb, xb);
    if (ab.gap > skins + kPlainly) return false;  // the distance is at least the gap
    Separation ba = maxSeparation(pb, xb, pa, xa);
    float gap = std::max(ab.gap, ba.gap);
    if (gap > skins + kPlainly) return false;
    if (gap < -kPlainly) return true;
    // Resting on a face, the deepest vertex over it is the nearest point: its distance decides.
    if (gap > kPlainly && std::min(ab.reach, ba.reach) < skins - kPlainly) return true;
    if (gap > kPlainly) d = apartDistance(pa, xa, pb, xb);
  } else if (a.GetType() == b2Shape::e_polygon || b.GetType() == b2Shape::e_polygon) {
    bool polyFirst = a.GetType() == b2Shape::e_polygon;
    const auto& poly = static_cast<const b2PolygonShape&>(polyFirst ? a : b);
    const auto& circle = static_cast<const b2CircleShape&>(polyFirst ? b : a);
    b2Vec2 c = b2MulT(polyFirst ? xa : xb, b2Mul(polyFirst ? xb : xa, circle.m_p));
    float gap = -b2_maxFloat;
    for (int i = 0; i < poly.m_count; ++i) gap = std::max(gap, b2Dot(poly.m_normals[i], c - poly.m_vertices[i]));
    if (gap > skins + kPlainly) return false;
    if (gap < -kPlainly) return true;  // the centre is inside
    if (gap > kPlainly) d = polygonDistance(c, poly);
  }
  if (d >= 0 && d > skins + kPlainly) return false;
  if (d >= 0 && d < skins - kPlainly) return true;
  return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

enum class Phase { Enter, Stay, Exit };

// A touching pair of colliders, ids ordered a < b. Only pairs of colliders still in the world are kept.
struct Pair {
  std::uint64_t a = 0, b = 0;
  bool trigger = false;
  ColliderRec* ra = nullptr;
  ColliderRec* rb = nullptr;
  // Whether each side has been told of the enter: a side never told gets no exit either.
  bool toldA = true, toldB = true;
  bool reported = false;  // in the set the last step reported
  bool now = true;        // touching as of this step
  bool operator<(const Pair& o) const { return std::tie(a, b, trigger) < std::tie(o.a, o.b, o.trigger); }
  bool operator==(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
};

// One side of a contact as it was when seen: enough to report it after its collider left the world.
struct Side {
  Collider2D* collider = nullptr;
  GameObject* owner = nullptr;
  std::uint64_t id = 0;
};

Side sideOf(const ColliderRec& r) { return {r.comp, r.owner, r.id}; }

struct Event {
  Phase phase;
  bool trigger;
  Side self, other;
  bool selfIsA = true;  // which side of the pair (a, b ordered by id) self is
};

// A pair that ended because one of its colliders left the world; reported at the next step. The objects
// around both sides are held in memory until then so that the callbacks can still read the other collider.
struct PendingExit {
  bool trigger = false;
  Side a, b;
  bool toldA = true, toldB = true;
};

// The hook bit of an event, rows solid / trigger, columns in Phase order.
unsigned hookOf(const Event& e) {
  static constexpr unsigned kBits[2][3] = {{kCollisionEnterHook, kCollisionStayHook, kCollisionExitHook},
                                           {kTriggerEnterHook, kTriggerStayHook, kTriggerExitHook}};
  return kBits[e.trigger ? 1 : 0][static_cast<int>(e.phase)];
}

void call(Component& c, const Event& e, Collider2D& other) {
  using Hook = void (Component::*)(Collider2D&);
  // Rows solid / trigger, columns in Phase order.
  static constexpr Hook kHooks[2][3] = {
      {&Component::onCollisionEnter, &Component::onCollisionStay, &Component::onCollisionExit},
      {&Component::onTriggerEnter, &Component::onTriggerStay, &Component::onTriggerExit}};
  (c.*kHooks[e.trigger ? 1 : 0][static_cast<int>(e.phase)])(other);
}

}  // namespace

// --- body access for RigidBody2D ---

namespace detail {
Vec2 bodyVelocity(BodyRec& b) {
  b2Vec2 v = b.body->GetLinearVelocity();
  return {v.x, v.y};
}
void setBodyVelocity(BodyRec& b, Vec2 v) { b.body->SetLinearVelocity(finite(v) ? coordinate(v) : b2Vec2(0, 0)); }
void pushBody(BodyRec& rec, Vec2 v, bool relative, bool impulse) {
  if (!finite(v)) return;
  BodyRec& b = fresh(rec);
  b2Vec2 w = coordinate(v);
  if (relative) w = b.body->GetWorldVector(w);
  if (impulse)
    b.body->ApplyLinearImpulseToCenter(w, true);
  else
    b.body->ApplyForceToCenter(w, true);
}
Vec2 bodyPosition(BodyRec& b) {
  b2Vec2 p = fresh(b).body->GetPosition();
  return {p.x, p.y};
}
float bodyAngleDegrees(BodyRec& b) { return fresh(b).body->GetAngle() / kDegToRad; }
}  // namespace detail

// --- the world ---

struct PhysicsWorld::Impl {
  explicit Impl(Scene& s) : scene(s), world(b2Vec2(0, -9.81f)) {
    // Sleeping bodies would miss a static collider teleported into them or a floor taken away.
    world.SetAllowSleeping(false);
    matrix.fill(static_cast<std::uint16_t>(kAllLayers));
    solidContacts.w = this;
    world.SetContactListener(&solidContacts);
  }
  // Held objects are not released here: the scene frees every object before its physics world goes.

  Scene& scene;
  b2World world;
  std::array<std::uint16_t, kLayerCount> matrix{};
  std::vector<std::unique_ptr<BodyRec>> bodies;  // creation order keeps runs deterministic
  std::vector<std::unique_ptr<ColliderRec>> colliders;
  // Records of bodies and colliders that left, reused by the next ones to join.
  std::vector<std::unique_ptr<BodyRec>> spareBodies;
  std::vector<std::unique_ptr<ColliderRec>> spareColliders;
  std::uint64_t nextId = 1;
  bool resolveAll = false;
  bool refilterAll = false;
  std::uint64_t hierarchySeen = 0;
  // Sorted; kept from step to step, each pair marked as Box2D or the trigger pass finds it begin or end.
  std::vector<Pair> touching;
  std::vector<PendingExit> pendingExits, exitsNow;
  std::vector<GameObject*> held, heldNow;  // objects held for pendingExits / exitsNow
  // Box2D's begin and end of each solid contact, as it finds them.
  struct SolidContacts : b2ContactListener {
    Impl* w = nullptr;
    void BeginContact(b2Contact* k) override { w->solidContact(*k, true); }
    void EndContact(b2Contact* k) override { w->solidContact(*k, false); }
  } solidContacts;
  // Per-step scratch, kept for its capacity so that a settled scene steps without allocating.
  std::vector<ColliderRec*> moving, spanning, wild;
  // The colliders with fixtures in the order of their boxes' left edges, and the membership count it was
  // made at (bumped whenever a collider comes, goes, or gains or loses its fixture).
  std::vector<ColliderRec*> sweep;
  std::uint64_t sweepVersion = 0, membership = 1;
  std::vector<Event> events;
  std::vector<Component*> recipients;
  std::vector<GameObject*> walk;
  std::vector<ColliderRec*> queryHits;

  bool collide(int a, int b) const { return (matrix[clampLayer(a)] >> clampLayer(b)) & 1u; }

  b2Filter filterFor(const ColliderRec& c) const {
    b2Filter f;
    f.categoryBits = static_cast<std::uint16_t>(1u << c.layer);
    // Trigger overlaps are found by the engine; Box2D need not pair them at all.
    f.maskBits = c.isTrigger ? 0 : matrix[c.layer];
    return f;
  }

  void eraseBody(BodyRec* b) {
    world.DestroyBody(b->body);
    auto it = std::find_if(bodies.begin(), bodies.end(), [b](auto& p) { return p.get() == b; });
    spareBodies.push_back(std::move(*it));
    bodies.erase(it);
  }

  std::unique_ptr<BodyRec> newBodyRec() {
    if (spareBodies.empty()) return std::make_unique<BodyRec>();
    std::unique_ptr<BodyRec> r = std::move(spareBodies.back());
    spareBodies.pop_back();
    *r = BodyRec{};
    return r;
  }

  // Holds the whole tree around an object: objects point at their parents and children without owning
  // them, so a callback walking from the other collider must not meet a freed one.
  void holdTree(GameObject* o) {
    if (!o) return;
    while (o->parent()) o = o->parent();
    walk.clear();
    walk.push_back(o);
    while (!walk.empty()) {
      GameObject* g = walk.back();
      walk.pop_back();
      scene.hold(*g);
      held.push_back(g);
      for (auto* c : g->children()) walk.push_back(c);
    }
  }

  // Takes the collider's fixture off its body; the last collider of an implicit body takes the body too.
  void detach(ColliderRec& r) {
    if (!r.body) return;
    BodyRec* b = r.body;
    if (r.fixture) {
      b->body->DestroyFixture(r.fixture);
      r.fixture = nullptr;
      b->massDirty = true;
      ++membership;
    }
    r.body = nullptr;
    if (--b->users == 0 && !b->comp) eraseBody(b);
  }

  BodyRec* implicitBodyFor(GameObject& o) {
    for (auto& b : bodies)
      if (!b->comp && b->owner == &o) return b.get();
    auto rec = newBodyRec();
    rec->owner = &o;
    b2BodyDef def;
    def.type = b2_staticBody;
    Vec3 p = o.position();
    def.position = coordinate(p.xy());
    def.angle = finiteAngle(inPlaneAngle(o));
    rec->body = world.CreateBody(&def);
    rec->syncedVersion = o.transformVersion();
    bodies.push_back(std::move(rec));
    return bodies.back().get();
  }

  void resolve(ColliderRec& r) {
    r.needsResolve = false;
    RigidBody2D* rb = r.comp->attachedRigidbody();
    BodyRec* target = rb ? rb->rec_.get() : nullptr;
    if (!target && r.body && !r.body->comp && r.body->owner == r.obj) return;  // already on its own
    if (!target) target = implicitBodyFor(*r.obj);
    if (target == r.body) return;
    detach(r);
    r.body = target;
    r.owner = target->owner;
    ++target->users;
  }

  void rebuild(ColliderRec& r) {
    b2Body* body = r.body->body;
    if (r.fixture) body->DestroyFixture(r.fixture);
    b2PolygonShape poly;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (r.geo.circle) {
      circle.m_p.Set(r.geo.centre.x, r.geo.centre.y);
      circle.m_radius = std::max(r.geo.radius, kMinHalfExtent);
      fd.shape = &circle;
    } else {
      makePolygon(r.geo, poly);
      fd.shape = &poly;
    }
    fd.density = 0;  // applyMass weighs the solid fixtures: Box2D's own mass pass never runs on them
    fd.friction = Limits::kFriction.clamp(r.friction, 0.4f);
    fd.restitution = Limits::kBounciness.clamp(r.bounciness, 0);
    fd.isSensor = r.isTrigger;
    fd.filter = filterFor(r);
    fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
    r.fixture = body->CreateFixture(&fd);
    ++membership;
    r.retest = true;
    r.body->massDirty = true;
  }

  // Brings the collider's fixture in line with its component, its object and its place in the hierarchy.
  // A changed fixture is rebuilt in place: the pair bookkeeping is by collider, so contacts carry on.
  void place(ColliderRec& r) {
    std::uint64_t v = r.obj->transformVersion();
    bool moved = v != r.placedVersion;
    // The body only changes with the hierarchy or the bodies in it, never with a move.
    if (r.needsResolve || resolveAll) resolve(r);
    const Collider2D& c = *r.comp;
    ColliderShape s = c.shape();
    int layer = clampLayer(r.obj->layer);
    bool params = !r.fixture || !(s == r.shape) || c.isTrigger != r.isTrigger || c.friction != r.friction ||
                  c.bounciness != r.bounciness;
    ColliderRec::Inputs in;
    if (params || moved) in = inputsOf(r);
    if (params || (moved && !(in.valid && in == r.inputs))) {
      Geometry g = computeGeometry(r, s);
      r.inputs = in;
      if (params || !sameGeometry(g, r.geo)) {
        r.shape = s;
        r.geo = g;
        r.isTrigger = c.isTrigger;
        r.friction = c.friction;
        r.bounciness = c.bounciness;
        r.layer = layer;
        rebuild(r);
      }
    }
    if (layer != r.layer || refilterAll) {
      r.layer = layer;
      r.fixture->SetFilterData(filterFor(r));
      r.retest = true;
    }
    r.placedVersion = v;
  }

  void applyConfig(BodyRec& b) {
    const RigidBody2D& rb = *b.comp;
    if (rb.bodyType != b.type) {
      b.type = rb.bodyType;
      b.body->SetType(toB2(b.type));
      b.massDirty = true;
    }
    if (rb.fixedRotation != b.fixedRotation) {
      b.fixedRotation = rb.fixedRotation;
      b.body->SetFixedRotation(b.fixedRotation);
      b.massDirty = true;
    }
    const float mass = Limits::kMass.clamp(rb.mass, 1);
    if (mass != b.mass) {
      b.mass = mass;
      b.massDirty = true;
    }
    const float gravityScale = Limits::kGravityScale.clamp(rb.gravityScale, 1);
    const float linearDrag = Limits::kDrag.clamp(rb.linearDrag, 0);
    const float angularDrag = Limits::kDrag.clamp(rb.angularDrag, 0);
    if (gravityScale != b.gravityScale) b.body->SetGravityScale(b.gravityScale = gravityScale);
    if (linearDrag != b.linearDrag) b.body->SetLinearDamping(b.linearDrag = linearDrag);
    if (angularDrag != b.angularDrag) b.body->SetAngularDamping(b.angularDrag = angularDrag);
  }

  // The body weighs its configured mass whatever its fixtures; they only set the centre and the inertia.
  // Summed here rather than by Box2D's own pass, which asserts when rounding leaves a small shape far from
  // its body with no inertia about its centre (see rebuild: the fixtures have no density of their own).
  void applyMass(BodyRec& b) {
    b.massDirty = false;
    if (!b.comp || b.body->GetType() != b2_dynamicBody) return;
    float area = 0, inertia = 0;  // at unit density; the inertia about the body's origin
    b2Vec2 moment(0, 0);
    for (b2Fixture* f = b.body->GetFixtureList(); f; f = f->GetNext()) {
      if (recOf(f)->isTrigger) continue;  // triggers do not weigh
      b2MassData fm;
      f->GetShape()->ComputeMass(&fm, 1.0f);
      area += fm.mass;
      moment += fm.mass * fm.center;
      inertia += fm.I;
    }
    const float m = Limits::kMass.clamp(b.mass, 1);
    b2MassData md;
    md.mass = m;
    md.center.SetZero();
    md.I = m * 0.1f;
    if (area > 0 && std::isfinite(area) && std::isfinite(inertia)) {
      md.center = (1.0f / area) * moment;
      const float offCentre = m * b2Dot(md.center, md.center);
      const float own = std::max((inertia / area) * m - offCentre, m * 1e-4f);
      md.I = own + offCentre;
      if (!(md.I - offCentre > 0)) md.I = offCentre * 1.001f + own;
    }
    if (b.fixedRotation) md.I = 0;
    b.body->SetMassData(&md);
  }

  void sync() {
    if (scene.hierarchyVersion() != hierarchySeen) {
      hierarchySeen = scene.hierarchyVersion();
      resolveAll = true;
    }
    for (auto& b : bodies)
      if (b->comp) applyConfig(*b);
    for (auto& b : bodies)
      if (b->owner->transformVersion() != b->syncedVersion) teleport(*b);
    // place() may add or remove implicit bodies, never colliders.
    for (auto& c : colliders) place(*c);
    for (auto& b : bodies)
      if (b->massDirty) applyMass(*b);
    resolveAll = false;
    refilterAll = false;
  }

  void writeBack() {
    for (auto& b : bodies) {
      if (!b->comp || b->body->GetType() == b2_staticBody) continue;
      GameObject& o = *b->owner;
      b2Vec2 p = b->body->GetPosition();
      Vec3 cur = o.position();
      if (cur.x != p.x || cur.y != p.y) o.setPosition({p.x, p.y, cur.z});
      if (!b->fixedRotation) {
        float a = b->body->GetAngle();
        if (std::fabs(std::remainder(a - inPlaneAngle(o), kTwoPi)) > 1e-6f) {
          Vec3 e = o.eulerAngles();
          float deg = std::remainder(a, kTwoPi) / kDegToRad;
          e.z = isMirrored(o) ? -deg : deg;
          o.setEulerAngles(e);
        }
      }
    }
    // These writes are the world's own: they must not read as game code moving things next step.
    for (auto& b : bodies) b->syncedVersion = b->owner->transformVersion();
    for (auto& c : colliders) c->placedVersion = c->obj->transformVersion();
  }

  static b2AABB boundsOf(const ColliderRec& r) {
    b2AABB box;
    r.fixture->GetShape()->ComputeAABB(&box, r.body->body->GetTransform(), 0);
    return box;
  }

  template <class F>
  void queryAabb(const b2AABB& box, F&& f) const {
    using Fn = std::remove_reference_t<F>;
    struct Cb : b2QueryCallback {
      Fn* fn;
      bool ReportFixture(b2Fixture* fx) override {
        (*fn)(*recOf(fx));
        return true;
      }
    } cb;
    cb.fn = &f;
    world.QueryAABB(&cb, box);
  }

  // Marks the pair touching or not as of now; a pair not yet in the set joins it.
  void mark(ColliderRec* x, ColliderRec* y, bool trigger, bool on) {
    if (x->id > y->id) std::swap(x, y);
    Pair key;
    key.a = x->id;
    key.b = y->id;
    key.trigger = trigger;
    auto it = std::lower_bound(touching.begin(), touching.end(), key);
    if (it != touching.end() && *it == key) {
      it->now = on;
      return;
    }
    if (!on) return;
    key.ra = x;
    key.rb = y;
    touching.insert(it, key);
  }

  void solidContact(b2Contact& k, bool on) {
    const b2Fixture* fa = k.GetFixtureA();
    const b2Fixture* fb = k.GetFixtureB();
    if (fa->IsSensor() || fb->IsSensor()) return;
    mark(recOf(fa), recOf(fb), false, on);
  }

  static bool sameTransform(const b2Transform& x, const b2Transform& y) {
    return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
  }

  // Tests one pair of colliders in the world for a trigger overlap, as of now: the trigger first; of two
  // triggers, the older.
  void testTriggerPair(ColliderRec& x, ColliderRec& y) {
    if (x.body == y.body || (!x.isTrigger && !y.isTrigger)) return;
    if (!b2TestOverlap(x.bounds, y.bounds)) return;
    ColliderRec* t = &x;
    ColliderRec* u = &y;
    if (!t->isTrigger || (u->isTrigger && u->id < t->id)) std::swap(t, u);
    if (!((matrix[t->layer] >> u->layer) & 1u)) return;  // recorded layers are in range
    if (!shapesOverlap(*t->fixture->GetShape(), t->body->body->GetTransform(), *u->fixture->GetShape(),
                       u->body->body->GetTransform()))
      return;
    mark(t, u, true, true);
  }

  static bool plainBounds(const b2AABB& b) {
    return std::isfinite(b.lowerBound.x) && std::isfinite(b.upperBound.x) && std::isfinite(b.lowerBound.y) &&
           std::isfinite(b.upperBound.y);
  }

  // Trigger overlaps are tested here rather than left to Box2D, which pairs nothing without a dynamic
  // body (zones must see static walls, kinematic bosses and other triggers too) and decides a sensor's
  // touching only at the start of the next step. Only pairs with a side that moved, or whose fixture
  // changed, are tested again: the others keep what they were. The candidates come from one sweep along
  // x over the colliders kept in order of their boxes' left edges (nearly sorted from step to step).
  void updateTriggers() {
    moving.clear();
    bool anyTrigger = false;
    for (auto& r : colliders) {
      r->moved = false;
      if (!r->fixture) {
        r->moved = true;  // its pairs end; it is tested anew once it has a fixture again
        r->retest = true;
        continue;
      }
      anyTrigger = anyTrigger || r->isTrigger;
      const b2Transform& xf = r->body->body->GetTransform();
      if (!r->retest && sameTransform(xf, r->testedAt)) continue;
      r->retest = false;
      r->moved = true;
      r->testedAt = xf;
      r->bounds = boundsOf(*r);
      moving.push_back(r.get());
    }
    for (auto& p : touching)
      if (p.trigger && (p.ra->moved || p.rb->moved)) p.now = false;
    if (!anyTrigger || moving.empty()) return;
    // The order, made again when colliders came or went or lost their fixtures, else kept and mended.
    if (sweepVersion != membership) {
      sweepVersion = membership;
      sweep.clear();
      for (auto& r : colliders)
        if (r->fixture) sweep.push_back(r.get());
    }
    std::size_t plain = 0;  // colliders whose box is not a number are tested against all others
    wild.clear();
    for (ColliderRec* r : sweep) {
      if (plainBounds(r->bounds))
        sweep[plain++] = r;
      else
        wild.push_back(r);
    }
    sweep.resize(plain);
    auto before = [](const ColliderRec* a, const ColliderRec* b) {
      return a->bounds.lowerBound.x < b->bounds.lowerBound.x ||
             (a->bounds.lowerBound.x == b->bounds.lowerBound.x && a->id < b->id);
    };
    for (std::size_t i = 1; i < sweep.size(); ++i)
      for (std::size_t j = i; j > 0 && before(sweep[j], sweep[j - 1]); --j) std::swap(sweep[j], sweep[j - 1]);
    spanning.clear();  // those whose boxes reach the current left edge
    for (ColliderRec* c : sweep) {
      const float left = c->bounds.lowerBound.x;
      std::size_t k = 0;
      for (ColliderRec* a : spanning)
        if (a->bounds.upperBound.x >= left) spanning[k++] = a;
      spanning.resize(k);
      for (ColliderRec* a : spanning)
        if (a->moved || c->moved) testTriggerPair(*a, *c);
      spanning.push_back(c);
    }
    for (ColliderRec* w : wild) {
      for (auto& o : colliders)
        if (o.get() != w && o->fixture && (w->moved || o->moved) && (plainBounds(o->bounds) || o->id < w->id))
          testTriggerPair(*w, *o);
      sweep.push_back(w);  // kept in the order, to be sorted in when its box is a number again
    }
  }

  // Ends the collider's pairs at once; their exits are reported at the next step.
  void dropPairsOf(const ColliderRec& r) {
    bool report = scene.isLive();
    auto gone = [&](const Pair& p) { return p.ra == &r || p.rb == &r; };
    if (report)
      for (auto& p : touching)
        if (gone(p) && p.reported) {
          PendingExit e;
          e.trigger = p.trigger;
          e.a = sideOf(*p.ra);
          e.b = sideOf(*p.rb);
          e.toldA = p.toldA;
          e.toldB = p.toldB;
          holdTree(p.ra->obj);
          holdTree(p.rb->obj);
          pendingExits.push_back(e);
        }
    touching.erase(std::remove_if(touching.begin(), touching.end(), gone), touching.end());
  }

  static bool stillIn(const Side& s) { return s.collider->rec_.get() && s.collider->rec_.get()->id == s.id; }

  void markTold(const Event& e) {
    Pair key;
    key.a = std::min(e.self.id, e.other.id);
    key.b = std::max(e.self.id, e.other.id);
    key.trigger = e.trigger;
    auto it = std::lower_bound(touching.begin(), touching.end(), key);
    if (it == touching.end() || !(*it == key)) return;
    (e.selfIsA ? it->toldA : it->toldB) = true;
  }

  // Whether any component would hear a callback of this collider with the hook `bit`, as deliver finds
  // them: on its object or, for a solid contact of a child collider, on its body's object (a component
  // not started yet counts, as deliver starts it), or the trigger's forward target.
  static bool hears(const ColliderRec& r, bool trigger, unsigned bit) {
    auto may = [bit](const GameObject& o) { return (o.componentHooks() & bit) || !o.allStarted(); };
    const GameObject& own = r.comp->gameObject();
    if (may(own)) return true;
    if (!trigger) return r.owner && r.owner != &own && may(*r.owner);
    const Component* f = r.comp->triggerForwardTarget();
    return f && &f->gameObject() != &own;
  }

  void deliver(const Event& e) {
    if (e.phase != Phase::Exit && (!stillIn(e.self) || !stillIn(e.other))) return;
    if (e.phase == Phase::Enter) markTold(e);
    GameObject& own = e.self.collider->gameObject();
    const unsigned bit = hookOf(e);
    std::vector<Component*>& to = recipients;  // reused: dispatch never nests
    to.clear();
    // A started component without the hook would do nothing; one not started yet still counts, since
    // meeting it runs the pending start-ups first.
    auto addFrom = [&](const GameObject& o) {
      if (!(o.componentHooks() & bit) && o.allStarted()) return;
      for (auto& c : o.components())
        if ((c->typeInfo().hooks & bit) || !c->started()) to.push_back(c.get());
    };
    addFrom(own);
    // Solid contacts of a child collider are its body's too; trigger contacts stay with the child.
    if (!e.trigger && e.self.owner && e.self.owner != &own) addFrom(*e.self.owner);
    if (e.trigger)
      if (Component* f = e.self.collider->triggerForwardTarget(); f && &f->gameObject() != &own)
        to.push_back(f);
    for (Component* c : to) {
      // Callbacks may destroy, deactivate or switch off anything: check right before each call.
      if (e.phase != Phase::Exit && (!stillIn(e.self) || !stillIn(e.other))) return;
      if (!c->isActiveAndEnabled()) continue;
      if (!c->started()) {
        scene.flushStarts();
        if (!c->started()) continue;
      }
      if (!(c->typeInfo().hooks & bit)) continue;  // the base hook does nothing
      call(*c, e, *e.other.collider);
    }
  }

  // Reports what began, lasted and ended since the last step; the pairs no longer touching leave the set.
  void dispatch() {
    // Exits of colliders that left since the last step; callbacks below may queue more for the next one.
    exitsNow.clear();
    exitsNow.swap(pendingExits);
    heldNow.clear();
    heldNow.swap(held);
    events.clear();
    auto exits = [&](bool trigger, const Side& a, const Side& b, bool toldA, bool toldB) {
      if (toldA) events.push_back({Phase::Exit, trigger, a, b, true});
      if (toldB) events.push_back({Phase::Exit, trigger, b, a, false});
    };
    for (auto& p : exitsNow) exits(p.trigger, p.a, p.b, p.toldA, p.toldB);
    for (auto& p : touching)
      if (p.reported && !p.now) exits(p.trigger, sideOf(*p.ra), sideOf(*p.rb), p.toldA, p.toldB);
    const unsigned stayBits[2] = {kCollisionStayHook, kTriggerStayHook};
    for (auto& p : touching) {
      if (!p.now) continue;
      Side a = sideOf(*p.ra), b = sideOf(*p.rb);
      if (!p.reported) {
        p.toldA = p.toldB = false;
        events.push_back({Phase::Enter, p.trigger, a, b, true});
        events.push_back({Phase::Enter, p.trigger, b, a, false});
      }
      // A pair at rest is told again every step, but only to a side that would hear it.
      const unsigned stay = stayBits[p.trigger ? 1 : 0];
      if (hears(*p.ra, p.trigger, stay)) events.push_back({Phase::Stay, p.trigger, a, b, true});
      if (hears(*p.rb, p.trigger, stay)) events.push_back({Phase::Stay, p.trigger, b, a, false});
    }
    touching.erase(std::remove_if(touching.begin(), touching.end(), [](const Pair& p) { return !p.now; }),
                   touching.end());
    for (auto& p : touching) p.reported = true;
    for (auto& e : events) deliver(e);
    for (GameObject* g : heldNow) scene.release(*g);
    heldNow.clear();
  }

  std::vector<Collider2D*> overlapping(const b2Shape& shape, const b2Transform& xf, std::uint32_t mask,
                                       bool triggers) {
    sync();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<ColliderRec*>& found = queryHits;
    found.clear();
    queryAabb(box, [&](ColliderRec& r) {
      if (!((mask >> r.layer) & 1u) || (r.isTrigger && !triggers)) return;
      if (b2TestOverlap(&shape, 0, r.fixture->GetShape(), 0, xf, r.body->body->GetTransform()))
        found.push_back(&r);
    });
    return sorted(found);
  }

  static std::vector<Collider2D*> sorted(std::vector<ColliderRec*>& found) {
    std::sort(found.begin(), found.end(), [](auto* x, auto* y) { return x->id < y->id; });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider2D*> out;
    out.reserve(found.size());
    for (auto* r : found) out.push_back(r->comp);
    return out;
  }
};

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float dt) {
  Impl& w = *impl_;
  w.sync();
  w.world.Step(dt, kVelocityIterations, kPositionIterations);
  w.writeBack();
  w.updateTriggers();
  w.dispatch();
}

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
  if (finite(g)) impl_->world.SetGravity(coordinate(g));
}

void PhysicsWorld::setLayerCollision(int a, int b, bool on) {
  a = clampLayer(a);
  b = clampLayer(b);
  auto set = [&](int row, int col) {
    if (on)
      impl_->matrix[row] = static_cast<std::uint16_t>(impl_->matrix[row] | (1u << col));
    else
      impl_->matrix[row] = static_cast<std::uint16_t>(impl_->matrix[row] & ~(1u << col));
  };
  set(a, b);
  set(b, a);
  impl_->refilterAll = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->collide(a, b); }

std::vector<Collider2D*> PhysicsWorld::overlapPoint(Vec2 p, std::uint32_t layerMask, bool includeTriggers) {
  if (!finite(p)) return {};
  Impl& w = *impl_;
  w.sync();
  b2Vec2 q(p.x, p.y);
  b2AABB box;
  box.lowerBound = q - b2Vec2(1e-4f, 1e-4f);
  box.upperBound = q + b2Vec2(1e-4f, 1e-4f);
  std::vector<ColliderRec*>& found = w.queryHits;
  found.clear();
  w.queryAabb(box, [&](ColliderRec& r) {
    if (!((layerMask >> r.layer) & 1u) || (r.isTrigger && !includeTriggers)) return;
    if (r.fixture->TestPoint(q)) found.push_back(&r);
  });
  return Impl::sorted(found);
}

std::vector<Collider2D*> PhysicsWorld::overlapBox(Vec2 centre, Vec2 size, std::uint32_t layerMask,
                                                  bool includeTriggers) {
  if (!finite(centre) || !finite(size)) return {};
  b2PolygonShape box;
  box.SetAsBox(std::max(Limits::kSize.clamp(std::fabs(size.x), 0) * 0.5f, kMinHalfExtent),
               std::max(Limits::kSize.clamp(std::fabs(size.y), 0) * 0.5f, kMinHalfExtent), coordinate(centre), 0);
  b2Transform id;
  id.SetIdentity();
  return impl_->overlapping(box, id, layerMask, includeTriggers);
}

std::vector<Collider2D*> PhysicsWorld::overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask,
                                                     bool includeTriggers) {
  if (!finite(centre) || !std::isfinite(radius)) return {};
  b2CircleShape c;
  c.m_p = coordinate(centre);
  c.m_radius = std::max(Limits::kSize.clamp(std::fabs(radius), 0), kMinHalfExtent);
  b2Transform id;
  id.SetIdentity();
  return impl_->overlapping(c, id, layerMask, includeTriggers);
}

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                                  std::uint32_t layerMask, bool includeTriggers) {
  float len = direction.length();
  if (!finite(origin) || !std::isfinite(len) || len < 1e-9f || !(maxDistance > 0)) return std::nullopt;
  origin = bounded(origin, Limits::kCoordinate);
  maxDistance = std::min(maxDistance, 2 * Limits::kCoordinate.max);
  Impl& w = *impl_;
  w.sync();
  Vec2 d = direction * (1.0f / len);
  b2Vec2 p1(origin.x, origin.y), p2(origin.x + d.x * maxDistance, origin.y + d.y * maxDistance);
  struct Cb : b2RayCastCallback {
    std::uint32_t mask;
    bool triggers;
    ColliderRec* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;
    float ReportFixture(b2Fixture* f, const b2Vec2& pt, const b2Vec2& n, float frac) override {
      ColliderRec& r = *recOf(f);
      if (!((mask >> r.layer) & 1u) || (r.isTrigger && !triggers)) return -1;  // ignore it
      // Equal fractions keep the older collider, so the answer does not depend on the tree's order.
      if (best && frac == fraction && r.id > best->id) return fraction;
      best = &r;
      point = pt;
      normal = n;
      fraction = frac;
      return frac;
    }
  } cb;
  cb.mask = layerMask;
  cb.triggers = includeTriggers;
  w.world.RayCast(&cb, p1, p2);
  if (!cb.best) return std::nullopt;
  return RaycastHit2D{
      cb.best->comp, {cb.point.x, cb.point.y}, {cb.normal.x, cb.normal.y}, cb.fraction * maxDistance};
}

int PhysicsWorld::bodyCount() const { return impl_->world.GetBodyCount(); }

void* PhysicsWorld::nativeWorld() { return &impl_->world; }

int PhysicsWorld::fixtureCount() const {
  int n = 0;
  for (auto& c : impl_->colliders) n += c->fixture ? 1 : 0;
  return n;
}

// --- components joining and leaving ---

void PhysicsWorld::addBody(RigidBody2D& rb) {
  if (rb.rec_.get()) return;
  Impl& w = *impl_;
  auto rec = w.newBodyRec();
  rec->comp = &rb;
  rec->owner = &rb.gameObject();
  b2BodyDef def;
  def.type = toB2(rb.bodyType);
  Vec3 p = rec->owner->position();
  def.position = coordinate(p.xy());
  def.angle = finiteAngle(inPlaneAngle(*rec->owner));
  def.linearVelocity = finite(rb.velocity_) ? coordinate(rb.velocity_) : b2Vec2(0, 0);
  def.fixedRotation = rb.fixedRotation;
  def.gravityScale = Limits::kGravityScale.clamp(rb.gravityScale, 1);
  def.linearDamping = Limits::kDrag.clamp(rb.linearDrag, 0);
  def.angularDamping = Limits::kDrag.clamp(rb.angularDrag, 0);
  rec->body = w.world.CreateBody(&def);
  rec->type = rb.bodyType;
  rec->mass = Limits::kMass.clamp(rb.mass, 1);
  rec->gravityScale = def.gravityScale;
  rec->linearDrag = def.linearDamping;
  rec->angularDrag = def.angularDamping;
  rec->fixedRotation = rb.fixedRotation;
  rec->syncedVersion = rec->owner->transformVersion();
  w.applyMass(*rec);
  rec->massDirty = true;
  rb.rec_.set(rec.get());
  w.bodies.push_back(std::move(rec));
  w.resolveAll = true;  // colliders below it now move with it
}

void PhysicsWorld::removeBody(RigidBody2D& rb) {
  BodyRec* rec = rb.rec_.get();
  if (!rec) return;
  rb.rec_.set(nullptr);
  Impl& w = *impl_;
  for (auto& c : w.colliders)
    if (c->body == rec) {
      c->body = nullptr;
      c->fixture = nullptr;  // destroyed with the body
      ++w.membership;
      c->needsResolve = true;
    }
  w.eraseBody(rec);
}

void PhysicsWorld::addCollider(Collider2D& c) {
  if (c.rec_.get()) return;
  Impl& w = *impl_;
  std::unique_ptr<ColliderRec> rec;
  if (w.spareColliders.empty()) {
    rec = std::make_unique<ColliderRec>();
  } else {
    rec = std::move(w.spareColliders.back());
    w.spareColliders.pop_back();
    *rec = ColliderRec{};
  }
  rec->id = w.nextId++;
  rec->comp = &c;
  rec->obj = &c.gameObject();
  c.rec_.set(rec.get());
  w.colliders.push_back(std::move(rec));
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  ColliderRec* rec = c.rec_.get();
  if (!rec) return;
  c.rec_.set(nullptr);
  Impl& w = *impl_;
  w.detach(*rec);
  w.dropPairsOf(*rec);
  auto it = std::find_if(w.colliders.begin(), w.colliders.end(), [rec](auto& p) { return p.get() == rec; });
  w.spareColliders.push_back(std::move(*it));
  w.colliders.erase(it);
  ++w.membership;
}

}  // namespace tt
