#include "content/views.hpp"

#include "content/look/backdrops.hpp"
#include "content/look/look.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"

namespace tt {

void CharacterView::reflect(TypeBuilder<CharacterView>& b) {
  b.field("kind", &CharacterView::kind).field("level", &CharacterView::level).field("hitFlash", &CharacterView::hitFlash);
}
TT_REGISTER(CharacterView)

void CharacterView::update() {
  if (hitFlash > 0) hitFlash = std::max(0.0f, hitFlash - engine().time().deltaTime() * 4.0f);
}

void CharacterView::draw(Painter& p) {
  static const AnimState kNone;
  Animator* a = gameObject().getComponentInParent<Animator>();
  const AnimState& st = a ? a->state() : kNone;
  look::PoseInput in;
  in.time = static_cast<float>(engine().time().time());
  in.hitFlash = hitFlash;
  in.hasWeapon = !weapon.get() ? true : weapon->activeSelf();
  in.hasShield = !shield.get() ? true : shield->activeSelf();
  switch (kind) {
    case Kind::Warrior: look::drawWarrior(p, st, in); break;
    case Kind::Wizard: look::drawWizard(p, st, in); break;
    case Kind::Boss: look::drawBoss(p, level, st, in); break;
  }
}

void BackdropView::reflect(TypeBuilder<BackdropView>& b) { b.field("level", &BackdropView::level); }
TT_REGISTER(BackdropView)

void BackdropView::draw(Painter& p) {
  GameObject* camObj = scene().mainCamera();
  Camera* cam = camObj ? camObj->getComponent<Camera>() : nullptr;
  if (!cam) return;
  float aspect = static_cast<float>(engine().screenWidth()) / static_cast<float>(std::max(1, engine().screenHeight()));
  Vec3 c = camObj->position();
  Vec3 me = gameObject().position();
  // The painter is placed at this object; the backdrop is drawn in world coordinates.
  p.push();
  p.translate({-me.x, -me.y});
  look::drawLevelBackdrop(p, level, {c.x, c.y}, cam->orthographicSize, aspect, static_cast<float>(engine().time().time()));
  p.pop();
}

void GroundView::reflect(TypeBuilder<GroundView>& b) {
  b.field("level", &GroundView::level).field("width", &GroundView::width).field("top", &GroundView::top);
}
TT_REGISTER(GroundView)

void GroundView::draw(Painter& p) {
  float t = static_cast<float>(engine().time().time());
  switch (kind) {
    case Kind::Ground: look::drawGround(p, -width * 0.5f, width * 0.5f, top, level); break;
    case Kind::Wall: look::drawWall(p, 0, top - height, top, level); break;
    case Kind::Water: look::drawLiquid(p, -width * 0.5f, width * 0.5f, top, height, false, t); break;
    case Kind::Lava: look::drawLiquid(p, -width * 0.5f, width * 0.5f, top, height, true, t); break;
  }
}

}  // namespace tt
