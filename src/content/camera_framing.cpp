/*
 * Moves a follow point sideways just far enough to keep the hero and his boss in view, and keeps
 * its height tied to the hero alone. Collider boxes are merged into one world box, either through
 * BodyBox, which remembers the colliders, or through bodyBounds, which searches afresh.
 * CameraFraming turns the boss's box into the span of x where the view may stand and eases x_ into
 * it, with framing_ carrying over whether the last frame was already part of a fight.
 */
#include "content/camera_framing.hpp"

#include <algorithm>
#include <cmath>

#include "content/views.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/rect_transform.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

void CameraFraming::reflect(TypeBuilder<CameraFraming>& b) {
  b.field("hero", &CameraFraming::hero)
      .field("offset", &CameraFraming::offset)
      .field("clearEdge", &CameraFraming::clearEdge)
      .field("ease", &CameraFraming::ease);
}
TT_REGISTER(CameraFraming)

namespace {

// Multiplies the local scales up the parent chain. Signs survive, so a mirrored object gives a
// negative scale and grow takes absolute values.
Vec3 worldScale(const GameObject& o) {
  Vec3 s = o.localScale();
  for (const GameObject* a = o.parent(); a; a = a->parent())
    s = {s.x * a->localScale().x, s.y * a->localScale().y, s.z * a->localScale().z};
  return s;
}

void grow(const Collider2D& col, Vec2& lo, Vec2& hi, bool& any) {
  const GameObject& o = col.gameObject();
  const ColliderShape sh = col.shape();
  const Vec3 sc = worldScale(o);
  const Vec3 at = o.transformPoint({sh.offset.x, sh.offset.y, 0});
  Vec2 half;
  if (sh.kind == ColliderShape::Kind::Circle) {
    // A circle grows with the larger scale, not along each axis.
    const float r = sh.radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
    half = {r, r};
  } else {
    // A box turned with its object: the half extents of its four corners about its centre.
    const Vec3 rx = o.right() * (sh.size.x * 0.5f * sc.x), uy = o.up() * (sh.size.y * 0.5f * sc.y);
    half = {std::fabs(rx.x) + std::fabs(uy.x), std::fabs(rx.y) + std::fabs(uy.y)};
  }
  const Vec2 a{at.x - half.x, at.y - half.y}, b{at.x + half.x, at.y + half.y};
  // The first box replaces whatever lo and hi held, so callers may pass them uninitialised.
  if (!any) {
    lo = a;
    hi = b;
  }
  lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
  hi = {std::max(hi.x, b.x), std::max(hi.y, b.y)};
  any = true;
}

// Visits switched-off colliders too, so callers filter with shown. A destroyed object is skipped
// along with its children.
template <class F>
void eachSolid(const GameObject& o, F&& f) {
  if (o.destroyed()) return;
  for (const auto& c : o.components())
    if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && !col->isTrigger) f(*col);
  for (const GameObject* ch : o.children()) eachSolid(*ch, f);
}

bool shown(const Collider2D& col) { return col.enabled() && col.gameObject().activeInHierarchy(); }

}  // namespace

// Keeps the first kMost colliders in walk order and ignores the rest. Switched-off ones are kept
// as well, since they may come on later.
void BodyBox::find(const GameObject& o) {
  count_ = 0;
  of_ = const_cast<GameObject*>(&o);
  eachSolid(o, [this](Collider2D& col) {
    if (count_ < kMost) colliders_[static_cast<std::size_t>(count_++)] = &col;
  });
}

// Leaves lo and hi untouched when it returns false.
bool BodyBox::bounds(Vec2& lo, Vec2& hi) const {
  bool any = false;
  for (int i = 0; i < count_; ++i)
    if (const Collider2D* col = colliders_[static_cast<std::size_t>(i)].get(); col && shown(*col)) grow(*col, lo, hi, any);
  return any;
}

bool bodyBounds(const GameObject& o, Vec2& lo, Vec2& hi) {
  bool any = false;
  eachSolid(o, [&](Collider2D& col) {
    if (shown(col)) grow(col, lo, hi, any);
  });
  return any;
}

void CameraFraming::update() {
  GameObject* me = hero.get();
  if (!me) return;
  if (!fighter_ || &fighter_->gameObject() != me) fighter_ = fightHeroOn(me);
  FightHero* fighter = fighter_.get();
  if (!fighter) return;
  const Vec3 h = me->position();
  const float y = h.y + offset.y;
  const float heroX = h.x + offset.x;
  GameObject* boss = fighter->enemy.get();
  auto place = [&](float x) {
    const Vec3 at{x, y, h.z};
    if (gameObject().position() != at) gameObject().setPosition(at);
  };
  // Clearing framing_ here makes the next fight start with a jump instead of easing from an old
  // x_.
  if (!fighter->camFollow || !boss || !boss->activeInHierarchy()) {
    framing_ = false;
    x_ = heroX;
    place(x_);
    return;
  }
  if (!camera_)
    if (GameObject* camObj = scene().mainCamera()) camera_ = camObj->getComponent<Camera>();
  if (!camera_) return;
  // The object tree is walked only when the boss changes; which colliders are on is asked every
  // frame.
  if (boss_.of() != boss) boss_.find(*boss);
  const Vec2 half = camera_->halfExtents(screenAspect(engine()));
  const UiScreen screen{engine().screenWidth(), engine().screenHeight()};
  // The clear middle of the view, in world units: the whole width less the thumb buttons' on both sides.
  const float unitsPerPixel = 2.0f * half.y / screen.referenceHeight();
  const float clear = std::max(half.x * 0.25f, half.x - clearEdge * unitsPerPixel);
  // A boss with no collider switched on counts as a box of no size at its position.
  Vec2 lo, hi;
  if (!boss_.bounds(lo, hi)) lo = hi = {boss->position().x, boss->position().y};
  // Where the view may stand with both in the clear middle; when there is no such place, the hero at its
  // edge away from the boss.
  float from = std::max(heroX, hi.x) - clear, to = std::min(heroX, lo.x) + clear;
  // With clear 6, the hero at 0 and a boss from 4 to 8, the span is 2 to 6. A boss from 14 to 16
  // gives 10 to 6, which is empty, so the view stands at 6.
  if (from > to) {
    const float side = (lo.x + hi.x) * 0.5f >= heroX ? 1.0f : -1.0f;
    from = to = heroX + side * clear;
  }
  if (!framing_) {
    framing_ = true;
    x_ = std::clamp(heroX, from, to);
  } else {
    const float aim = std::clamp(x_, from, to);
    const float dt = engine().time().deltaTime();
    // The exponential makes the easing independent of frame rate: at ease 5 and a step of 0.02 s
    // it covers about 9.5% of the gap.
    if (aim != x_) x_ += (aim - x_) * (1.0f - std::exp(-ease * dt));
  }
  // However it eases, the hero never leaves the clear middle.
  x_ = std::clamp(x_, heroX - clear, heroX + clear);
  place(x_);
}

}  // namespace tt
