#pragma once
// Pieces every character rig is built from.
#include <initializer_list>
#include <string>

#include "platform/audio/audio_device.hpp"
#include "platform/core/scene.hpp"

namespace tt {

class Animator;
class BossFight;
class BoxCollider2D;
class CircleCollider2D;
class Config;
class EnemyStats;
class HeroControllerBase;
class RigidBody2D;
class SoundBank;
class Text;

// The numbers of one section of a data file, by their keys within it ("armor" for "<section>.armor").
struct ConfigSection {
  const Config& cfg;
  std::string section;
  float num(const char* key) const;
  Vec2 vec(const char* key) const;
};

// A child at a local offset, optionally switched off.
GameObject& rigChild(Scene& scene, GameObject& parent, const char* name, Vec2 at, bool active = true);
// An arena marker at a world position under `parent` (null: the top level).
GameObject& rigMarker(Scene& scene, GameObject* parent, const char* name, Vec3 world);
// A solid, frictionless arena wall named and tagged `tag` ("LeftWall", "RightWall"), centred at `world`.
GameObject& rigWall(Scene& scene, GameObject* parent, const char* tag, Vec3 world, Vec2 size);
// A child carrying a trigger box (a sword, a melee area), optionally switched off.
BoxCollider2D& rigTriggerBox(Scene& scene, GameObject& parent, const char* name, Vec2 size, Vec2 offset,
                             bool active = true);
// A child at a local offset carrying a trigger circle (a shield's bubble) and tagged `tag`, optionally off.
CircleCollider2D& rigTriggerBubble(Scene& scene, GameObject& parent, const char* name, const char* tag, Vec2 at,
                                   float radius, bool active = true);
// A character's body on its own object: a RigidBody2D that never turns and a frictionless box hull (no
// sticking to walls mid-jump; the drag does the stopping), from <prefix>.mass, gravityScale, linearDrag,
// bodySize and bodyOffset.
RigidBody2D& rigBody(GameObject& o, const Config& cfg, const std::string& prefix);
// A boss body that its rules move, not forces: a kinematic body that never turns and a frictionless box
// hull from the section's bodySize and bodyOffset. It holds its place against every push and still meets
// the heroes.
RigidBody2D& rigKinematicBody(GameObject& o, const ConfigSection& section);
// A boss's Animator with its own flags declared, "Idle" on.
Animator& rigBossAnimator(GameObject& o, std::initializer_list<const char*> flags);
// A foot trigger child "Foot" at <prefix>.footOffset with radius <prefix>.footRadius; the caller adds the
// step rules.
GameObject& rigFoot(Scene& scene, GameObject& parent, const Config& cfg, const std::string& prefix);
// A named clip, or none without a sound bank (tests build rigs silently).
AudioClip rigClip(const SoundBank* sounds, const char* name);
// What both heroes' rigs begin with, from the hero's section of data/heroes.cfg: the hero object named and
// tagged `name` at `position` (his origin at his feet), a root of his side points that follows his position
// but never turns (so turning him never swaps them), his body and an Animator with the heroes' flags.
struct HeroRigFrame {
  GameObject* hero = nullptr;
  GameObject* sides = nullptr;
  GameObject* leftPoint = nullptr;
  GameObject* rightPoint = nullptr;
  RigidBody2D* body = nullptr;
  Animator* anim = nullptr;
};
HeroRigFrame heroRigFrame(Scene& scene, const Config& cfg, const std::string& prefix, const char* name, Vec3 position,
                          GameObject* parent);
// Wires a hero's controller to his frame (hub, jump, push tuning, body, animator, side points) and gives him
// what both heroes carry: the foot with its steps, the camera point, the damage-number spawn and labels,
// the landing clips and his cry `painClip`. Returns the foot.
GameObject& wireHeroRig(Scene& scene, HeroControllerBase& ctrl, const HeroRigFrame& frame, const ObjRef& cam,
                        const Config& cfg, const std::string& prefix, const SoundBank* sounds, const char* painClip);

// A switched-off damage-number label: each shown copy rises, fades and removes itself shortly after it
// appears.
Text& damageNumberTemplate(Scene& scene, GameObject& parent, const char* name, Color color);

// A boss's stats on its object, from its section: its pace (speed, slowSpeed), its mana (maxMana, the
// value kept when no difficulty preset writes one) and its damage numbers over damageTextOffset.
EnemyStats& rigBossStats(Scene& scene, GameObject& boss, const ObjRef& cam, const ConfigSection& section);
// A boss's fight frame wired to the hub and its arena's ends, with the gold for the three modes of its
// level (rewards.level_N of data/bosses.cfg).
void rigBossFrame(BossFight& boss, const ObjRef& cam, GameObject* leftPoint, GameObject* rightPoint,
                  const Config& bosses, int level);
// A boss rig's last steps: its ObjectOff, off until its level is left, that switches `arena` off with it;
// the boss and its own parts on the boss layer, which its missiles pass through; the boss switched off
// until its level is entered.
void rigBossFinish(Scene& scene, GameObject& boss, GameObject* arena, std::initializer_list<GameObject*> parts);

}  // namespace tt
