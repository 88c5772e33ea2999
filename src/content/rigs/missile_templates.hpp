#pragma once
#include <string>

#include "content/missile_views.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/core/game_object.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

class Config;
class Scene;

// The tunable numbers of one missile template (a section of data/missiles.cfg).
struct MissileShape {
  std::string name;            // the section, also the template object's name
  float radius = 0.5f;         // world units
  float gravity = 0;           // body gravity scale; 0 flies straight
  float lifetime = 5;          // seconds before a missile that met nothing removes itself
  StoneDestroyed::Type damageType = StoneDestroyed::Type::Physical;
  float damage = 0;            // StoneDamage until a difficulty preset writes it
  MissileView::Kind look = MissileView::Kind::Stone;
  bool drawn = true;  // false ("look = none"): its thrower gives it a look of its own
  MissileView::Kind breakLook = MissileView::Kind::StoneShards;  // by default a spirit bolt's wisps, else shards
  float spin = 0;              // degrees per second, for the look only
  bool solid = false;          // a solid body (lands and rolls) instead of a trigger
  float duration = 0;          // electric burst: seconds of stun
  float speed = 0;             // units per second: a cogwheel or a flown stone along its own right axis, an
                               // aimed shot along its forward axis
  float soundCycle = 0;        // cogwheel: seconds between whirs
};

// A damage kind field ("Physical" or "Magic"); throws DataError naming the file and field otherwise.
StoneDestroyed::Type parseDamageType(const Config& cfg, const std::string& key);

// Reads one section; throws DataError naming the file and field when a value is missing or out of range.
MissileShape missileShape(const Config& cfg, const std::string& section);
MissileShape missileShape(const std::string& section);  // from data/missiles.cfg

// Every builder makes switched-off template objects (they never run; creators switch their copies on)
// under `parent` when one is given. Each missile template carries a body, a circle collider tagged
// "Missile", its missile component, a MissileView and an ObjectDestroyed lifetime that is counting, plus
// a separate break-effect template that its `stoneDestroyed` names. All of them sit on the boss-missile
// layer (world/collision_layers.hpp): they pass through bosses and meet heroes, shields and terrain.

// A short-lived effect: a MissileView of the given look that removes itself after `lifetime`.
GameObject& buildBreakEffectTemplate(Scene& scene, const std::string& name, MissileView::Kind look, float radius,
                                     float lifetime, GameObject* parent = nullptr);
// A thrower with a break effect of its own hands it in; otherwise the stone breaks into shards.
GameObject& buildStoneTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, const MissileShape& shape,
                               GameObject* parent = nullptr, GameObject* breakEffect = nullptr);
// A stone that flies along its own forward axis at `shape.speed`, wherever its thrower's rotation points it
// (a gun that looks at the hero), its look kept flat to the view along its flight.
GameObject& buildAimedShotTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, const MissileShape& shape,
                                   GameObject* parent = nullptr);
// The stunning burst: a trigger (not a "Missile": nothing shoots it down) with ElectricBombExp.
GameObject& buildElectricBurstTemplate(Scene& scene, const ObjRef& cam, AudioClip sound, const MissileShape& shape,
                                       GameObject* parent = nullptr);
// The electric bomb with its own burst template (built from `burst`).
GameObject& buildBombTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, AudioClip burstSound,
                              const MissileShape& bomb, const MissileShape& burst, GameObject* parent = nullptr);
GameObject& buildCogwheelTemplate(Scene& scene, const ObjRef& cam, AudioClip breakSound, AudioClip rollSound,
                                  const MissileShape& shape, GameObject* parent = nullptr);

// A chain of thorns along the ground: two templates raising each other (a thorn's next-thorn template must
// lie outside its own tree, or a copy would copy itself), each a trigger of `<section>.size` standing on
// its base that raises the next one `<section>.spacing` in front of it (along its own +x) and sinks back
// after `<section>.lifetime`, with a copy of `damage` where each rises when one is given. `cam` is carried
// by the templates, so every raised thorn is heard. Drawn as a plain spike unless `drawn` is false (its
// thrower gives it a look of its own). Returns the first.
GameObject& buildThornTemplate(Scene& scene, const ObjRef& cam, const AudioClip& sound, const Config& cfg,
                               const std::string& section, GameObject* parent = nullptr, GameObject* damage = nullptr,
                               bool drawn = true);

}  // namespace tt
