#include "heroes/hero_controller_base.hpp"

#include <cmath>

#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"

namespace tt {

void HeroControllerBase::animBool(std::string_view name, bool v) {
  if (MHAnim) MHAnim->setBool(name, v);
}
void HeroControllerBase::animFloat(std::string_view name, float v) {
  if (MHAnim) MHAnim->setFloat(name, v);
}
bool HeroControllerBase::animGetBool(std::string_view name) const { return MHAnim && MHAnim->getBool(name); }
float HeroControllerBase::animGetFloat(std::string_view name) const { return MHAnim ? MHAnim->getFloat(name) : 0.0f; }

bool HeroControllerBase::measureDistances() {
  if (!enemy || !leftPoint || !RightPoint) return false;
  distanceToLeft = distance2D(leftPoint->position(), enemy->position());
  distanceToRight = distance2D(RightPoint->position(), enemy->position());
  return true;
}

void HeroControllerBase::faceEnemy() {
  if (!measureDistances()) return;
  Vec3 e = gameObject().eulerAngles();
  if (distanceToRight > distanceToLeft) {
    gameObject().setEulerAngles({e.x, 180, e.z});
    if (runForward) animFloat("RunType", 1);
    if (runBack) animFloat("RunType", 0);
  }
  if (distanceToLeft > distanceToRight) {
    gameObject().setEulerAngles({e.x, 0, e.z});
    if (runForward) animFloat("RunType", 0);
    if (runBack) animFloat("RunType", 1);
  }
}

void HeroControllerBase::jumpHold(float dt) {
  if (!JumpAcceleration) return;
  JumpAccelerationTime += dt;
  if (MHRB) MHRB->setVelocity({JumpVelocity.x, JumpVelocity.y});
  if (JumpAccelerationTime >= JumpAccelerationTimer) {
    JumpAcceleration = false;
    JumpAccelerationTime = 0;
  }
}

void HeroControllerBase::cameraFollow() {
  if (!camFollow || !Cam || !cameraFollowObject) return;
  Vec3 p = cameraFollowObject->position();
  Cam->setPosition({p.x, p.y, -5});
}

void HeroControllerBase::idlePose() {
  animBool("Run", false);
  animBool("Jump", false);
  animBool("Idle", true);
}

bool HeroControllerBase::terrainEnter(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" || tag == "Water") {
    OnGround = true;
    playSound(Cam, tag == "Ground" ? Step : WaterStep);
    idlePose();
    return true;
  }
  if (tag == "RightWall" || tag == "LeftWall") {
    idlePose();
    (tag == "RightWall" ? RightWall : LeftWall) = true;
    return true;
  }
  return false;
}

bool HeroControllerBase::terrainStay(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" || tag == "Water") {
    OnGround = true;
    idlePose();
    return true;
  }
  if (tag == "RightWall") {
    idlePose();
    RightWall = true;
    runForward = false;
    return true;
  }
  if (tag == "LeftWall") {
    idlePose();
    LeftWall = true;
    runBack = false;
    return true;
  }
  return false;
}

bool HeroControllerBase::terrainExit(Collider2D& other) {
  const std::string& tag = other.gameObject().tag;
  if (tag == "Ground" || tag == "Water") {
    OnGround = false;
    animBool("Idle", false);
    animBool("Run", false);
    animBool("Jump", true);
    return true;
  }
  if (tag == "RightWall" || tag == "LeftWall") {
    idlePose();
    (tag == "RightWall" ? RightWall : LeftWall) = false;
    return true;
  }
  return false;
}

void HeroControllerBase::pushBody(float dt) {
  if (!MHRB) return;
  Vec2 f = velocity * (dt * forceScale);
  // Trim the sideways push so that this step cannot carry the body past maxPushSpeed.
  float m = MHRB->mass;
  if (m > 0 && f.x != 0) {
    float vx = MHRB->velocity().x;
    float dir = f.x > 0 ? 1.0f : -1.0f;
    float room = maxPushSpeed - vx * dir;  // speed still allowed in the push direction
    float dv = std::fabs(f.x) / m * dt;
    if (room <= 0) f.x = 0;
    else if (dv > room) f.x = dir * room * m / dt;
  }
  MHRB->addRelativeForce(f);
}

HeroControllerBase* heroControllerOn(GameObject* hero) {
  return hero ? hero->getComponent<HeroControllerBase>() : nullptr;
}

HeroControllerBase* currentHeroController(const ObjRef& cam) {
  auto* choice = hubGet<ChoesnHero>(cam);
  return choice ? heroControllerOn(choice->Hero.get()) : nullptr;
}

}  // namespace tt
