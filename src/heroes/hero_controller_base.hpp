#pragma once
#include <string_view>

#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Animator;
class Collider2D;
class RigidBody2D;
class Text;

// What both hero controllers share: the movement requests, the combat phase value, the hit and stun
// flags, the side points, the damage-number labels and the terrain contacts. Bosses, level flow, the hit
// rules and the footsteps read a hero through this, whichever hero is current.
class HeroControllerBase : public Component {
 public:
  ObjRef cameraFollowObject;
  ObjRef Cam;
  bool camFollow = false;
  float Speed = 150;
  Vec3 JumpVelocity;  // x, y used; z ignored
  float JumpAccelerationTimer = 0;
  Ref<RigidBody2D> MHRB;
  Ref<Animator> MHAnim;
  bool sneak = false;
  bool runForward = false;
  bool runBack = false;
  bool OnGround = true;
  bool RightWall = false;
  bool LeftWall = false;
  bool shielding = false;
  float shieldFloat = 0;
  bool attack = false;
  ObjRef enemy;
  ObjRef leftPoint;
  ObjRef RightPoint;
  bool DamageTaken = false;
  float DamageTakenTime = 0;
  bool Dead = false;
  bool Disabled = false;
  float DisabledDuration = 0;
  Ref<Text> damageText;
  Ref<Text> damageShieldText;
  ObjRef damageTextSpawn;
  AudioClip pain;
  AudioClip Step;
  AudioClip WaterStep;
  AudioClip LavaLanding;
  bool Skill_1_Use = false;
  bool Skill_2_Use = false;
  bool Skill_3_Use = false;
  bool Skill_4_Use = false;
  bool Skill_5_Use = false;
  bool Skill_6_Use = false;

  // The clip the hit rules play when this hero's own shield takes a hit that has no clip of its own
  // (the wizard's ManaShieldBlock); none by default.
  virtual AudioClip manaShieldBlockClip() const { return {}; }
  // Whether this hero's mana shield object is up (the wizard's ManaShield); never for the warrior.
  virtual bool manaShieldActive() const { return false; }

  // Animation flag helpers; silent without an animator.
  void animBool(std::string_view name, bool v);
  void animFloat(std::string_view name, float v);
  bool animGetBool(std::string_view name) const;
  float animGetFloat(std::string_view name) const;

  // Tuning of the pushes (our own, not scene fields): forces are velocity * step * forceScale, and no
  // push drives the body faster than maxPushSpeed sideways, so the run and the far stronger knock-back
  // both stay playable on the same body.
  float forceScale = 1;
  float maxPushSpeed = 1e9f;

  float distanceLeft() const { return distanceToLeft; }
  float distanceRight() const { return distanceToRight; }
  bool jumpHeld() const { return JumpAcceleration; }
  Vec2 forceVector() const { return velocity; }

 protected:
  HeroControllerBase() = default;
  HeroControllerBase(const HeroControllerBase&) = default;

  // Both distances from the side points to the boss; false (and unchanged) without a boss or points.
  bool measureDistances();
  // Turns the hero by the side the boss stands on and sets "RunType".
  void faceEnemy();
  // Jump hold: the body's velocity is JumpVelocity until the hold ends or runs out.
  void jumpHold(float dt);
  void cameraFollow();
  // Ground, water and wall contacts shared by both heroes. Return true when the tag was theirs.
  bool terrainEnter(Collider2D& other);
  bool terrainStay(Collider2D& other);
  bool terrainExit(Collider2D& other);
  // Adds velocity * step as a force in the body's own frame.
  void pushBody(float dt);
  void idlePose();  // "Run", "Jump" false, "Idle" true

  Vec2 velocity;
  bool JumpAcceleration = false;
  float JumpAccelerationTime = 0;
  float attackFloat = 0;
  bool attackFor = true;
  float distanceToLeft = 0;
  float distanceToRight = 0;
};

// The controller on a hero object (either hero), or null.
HeroControllerBase* heroControllerOn(GameObject* hero);
// The current hero's controller through the hub's ChoesnHero, or null with no hub, no hero or no controller.
HeroControllerBase* currentHeroController(const ObjRef& cam);

}  // namespace tt
