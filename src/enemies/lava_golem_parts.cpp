/*
 * Ties three helpers to the lava golem's current move. Each looks the controller up afresh in
 * every update and only reads its state here. Without a controller the fist deals no damage, the
 * marker stays put and the body stays solid.
 */
#include "enemies/lava_golem_parts.hpp"

#include <algorithm>

#include "enemies/lava_golem_controller.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "progress/fight_hero.hpp"

namespace tt {

namespace {
LavaGolemController* golemOn(const ObjRef& o) { return o ? o->getComponent<LavaGolemController>() : nullptr; }
}  // namespace

void LavaGolemFist::reflect(TypeBuilder<LavaGolemFist>& b) {
  using F = LavaGolemFist;
  b.field("Golem", &F::Golem).field<bool>("damageDeal", &F::damageDeal).field<bool>("damage", &F::damage);
}
TT_REGISTER(LavaGolemFist)

BossFight* LavaGolemFist::owner() const { return golemOn(Golem); }

void LavaGolemFist::update() {
  // Goes first, so that the clearing below has the last word on damageDeal: at attackTimer 0.5 it
  // is cleared, from 0.6 until 1.0 it is left as it stands.
  BossMeleeArea::update();
  // The arm winds up first: the blow is live only once it comes down.
  LavaGolemController* golem = golemOn(Golem);
  if (!golem || !golem->swingLive()) damageDeal = false;
}

void LavaGolemAim::reflect(TypeBuilder<LavaGolemAim>& b) {
  using A = LavaGolemAim;
  b.field("Golem", &A::Golem).field("use", &A::use).field("minX", &A::minX).field("maxX", &A::maxX);
}
TT_REGISTER(LavaGolemAim)

bool LavaGolemAim::held() const {
  LavaGolemController* golem = golemOn(Golem);
  if (!golem) return false;
  return use == Use::Stone ? golem->Stone : golem->dive;
}

void LavaGolemAim::update() {
  LavaGolemController* golem = golemOn(Golem);
  if (!golem || held()) return;
  const FightHero* hero = golem->heroController();
  // A hero fighting something else doesn't drag the marker along; it keeps its last spot.
  if (!hero || !(hero->enemy == &golem->gameObject())) return;
  const Vec3 at = gameObject().position();
  // std::clamp needs ordered bounds, so swapped ones still work: minX 5 and maxX -5 give -5..5.
  const float x = std::clamp(hero->gameObject().position().x, std::min(minX, maxX), std::max(minX, maxX));
  if (x != at.x) gameObject().setPosition({x, at.y, at.z});
}

void LavaGolemSubmerge::reflect(TypeBuilder<LavaGolemSubmerge>&) {}
TT_REGISTER(LavaGolemSubmerge)

void LavaGolemSubmerge::update() {
  auto* golem = gameObject().getComponent<LavaGolemController>();
  const bool reachable = !(golem && golem->sunk());
  // Triggers and other collider shapes are left alone, and a box is touched only when its state
  // must change.
  for (auto& c : gameObject().components())
    if (auto* box = dynamic_cast<BoxCollider2D*>(c.get());
        box && !box->isTrigger && box->enabled() != reachable)
      box->setEnabled(reachable);
}

}  // namespace tt
