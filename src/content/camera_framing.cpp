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

Vec3 worldScale(const GameObject& o) {
  Vec3 s = o.localScale();
  for (const GameObject* a = o.parent(); a; a = a->parent())
    s = {s.x * a->localScale().x, s.y * a->localScale().y, s.z * a->localScale().z};
  return s;
}

void addBodies(const GameObject& o, Vec2& lo, Vec2& hi, bool& any) {
  if (!o.activeSelf() || o.destroyed()) return;
  for (const auto& c : o.components()) {
    auto* col = dynamic_cast<const Collider2D*>(c.get());
    if (!col || col->isTrigger || !col->enabled()) continue;
    const ColliderShape sh = col->shape();
    Vec2 half = sh.kind == ColliderShape::Kind::Box ? sh.size * 0.5f : Vec2{sh.radius, sh.radius};
    const Vec3 sc = worldScale(o);
    for (float cx : {-1.0f, 1.0f})
      for (float cy : {-1.0f, 1.0f}) {
        Vec3 p = o.transformPoint({(sh.offset.x + cx * half.x), (sh.offset.y + cy * half.y), 0});
        if (sh.kind == ColliderShape::Kind::Circle) {
          // A circle grows with the larger scale, not along each axis.
          const float r = sh.radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
          Vec3 c0 = o.transformPoint({sh.offset.x, sh.offset.y, 0});
          p = {c0.x + cx * r, c0.y + cy * r, 0};
        }
        if (!any) lo = hi = {p.x, p.y};
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        any = true;
      }
  }
  for (const GameObject* ch : o.children()) addBodies(*ch, lo, hi, any);
}

}  // namespace

bool bodyBounds(const GameObject& o, Vec2& lo, Vec2& hi) {
  bool any = false;
  addBodies(o, lo, hi, any);
  return any;
}

void CameraFraming::update() {
  GameObject* me = hero.get();
  FightHero* fighter = fightHeroOn(me);
  if (!me || !fighter) return;
  const Vec3 h = me->position();
  const float y = h.y + offset.y;
  GameObject* boss = fighter->enemy.get();
  if (!fighter->camFollow || !boss || !boss->activeInHierarchy()) {
    framing_ = false;
    x_ = h.x + offset.x;
    gameObject().setPosition({x_, y, h.z});
    return;
  }
  GameObject* camObj = scene().mainCamera();
  auto* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
  if (!cam) return;
  const Vec2 half = cam->halfExtents(screenAspect(engine()));
  const UiScreen screen{engine().screenWidth(), engine().screenHeight()};
  // The clear middle of the view, in world units: the whole width less the thumb buttons' on both sides.
  const float unitsPerPixel = 2.0f * half.y / screen.referenceHeight();
  const float clear = std::max(half.x * 0.25f, half.x - clearEdge * unitsPerPixel);
  Vec2 lo, hi;
  if (!bodyBounds(*boss, lo, hi)) lo = hi = {boss->position().x, boss->position().y};
  const float heroX = h.x + offset.x;
  // Where the view may stand with both in the clear middle; when there is no such place, the hero at its
  // edge away from the boss.
  float from = std::max(heroX, hi.x) - clear, to = std::min(heroX, lo.x) + clear;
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
    x_ += (aim - x_) * (1.0f - std::exp(-ease * dt));
  }
  // However it eases, the hero never leaves the clear middle.
  x_ = std::clamp(x_, heroX - clear, heroX + clear);
  gameObject().setPosition({x_, y, h.z});
}

}  // namespace tt
