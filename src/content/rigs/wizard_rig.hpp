#pragma once
#include "content/rigs/gear_rig.hpp"
#include "content/rigs/skill_templates.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

class Scene;
class SoundBank;
struct ContentTables;

// The wizard as every scene builds him, with the numbers of data/heroes.cfg and his fireball's of
// data/missiles.cfg:
//   Wizard (tag "Wizard"; PosRot, RigidBody2D, body BoxCollider2D, Animator, WizardStats, WizardController)
//     what he can wear (gear_rig.hpp): Rod_1..15 (in the hand; RodSkillsPosition, each with SkillsPosition,
//     the spell point), Staff_1..15, the other slots' look objects; rod 1 and staff 1 on
//     ManaShield (tag "WizardShield"; trigger CircleCollider2D, ManaShieldContact, ManaShieldView; off until
//       the shield is fully up)
//     Foot (trigger; Steps, StrideFoot), CameraFollow, DamageTextSpawn, DamageText and DamageShieldText
//     (Text templates, off)
//     FireBall (template, off: trigger CircleCollider2D, kinematic body, WizardFireBall, MissileView,
//       ObjectDestroyed) and FireBallBurst (template, off)
//   WizardSides (a root that follows the wizard's position but never turns): leftPoint, RightPoint
//   and his skills' snowstorm, charge glow and templates (skill_templates.hpp)
// Like the warrior, his origin is at his feet and every part of him is on the hero layer; the fireball is on
// the hero projectile layer, so it passes through him and his shield.
struct WizardRig {
  GameObject* wizard = nullptr;
  GameObject* sides = nullptr;
  GameObject* rod = nullptr;  // the starter rod and staff, worn
  GameObject* staff = nullptr;
  HeroGear gear;
  GameObject* manaShield = nullptr;
  GameObject* foot = nullptr;
  GameObject* fireBall = nullptr;  // the template
  WizardSkillParts skills;
};

// The tables default to the data folder's.
WizardRig buildWizard(Scene& scene, const ObjRef& cam, Vec3 position = {}, const SoundBank* sounds = nullptr,
                      GameObject* parent = nullptr, const ContentTables* data = nullptr);

}  // namespace tt
