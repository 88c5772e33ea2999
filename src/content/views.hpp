#pragma once
// World drawables: they turn an object's animation flags into the look.
#include <array>
#include <cstdint>

#include "content/look/gear.hpp"
#include "platform/anim/anim_state.hpp"
#include "platform/render/drawable.hpp"

namespace tt {

class Animator;
class Engine;

// The screen's width over its height: how much wider than high a camera's view is.
float screenAspect(const Engine& e);

// A hero or a boss drawn from the Animator on its object (or the nearest one above it).
class CharacterView : public ComponentOf<CharacterView, Drawable> {
  TT_COMPONENT(CharacterView)
  enum class Kind { Warrior, Wizard, Boss };
  Kind kind = Kind::Warrior;
  int level = 1;         // for bosses
  float hitFlash = 0;    // decays by itself; raised when the health on this object drops (or by a caller)
  ObjRef dagger, flask;  // the warrior's hand: what he is about to throw, while these objects are active
  // A hero's gear: each slot's pieces by number (index 0 is piece 1), the Item object of each; the piece
  // whose object is on (its own flag) is the one worn, and drawn.
  static constexpr int kGearSlots = 7;
  static constexpr int kGearPieces = 15;
  std::array<std::array<ObjRef, kGearPieces>, kGearSlots> gear{};
  // The number of the piece worn in a slot (0: none), and in every slot.
  int wornIn(int slot) const;
  look::WornGear wornGear() const;
  void update() override;
  void draw(Painter& p) override;

 private:
  mutable std::array<std::uint8_t, kGearSlots> lastWorn_{};  // where to look first
  float lastHealth_ = -1;  // < 0: not read yet
  double frozenAt_ = -1;   // the pose's time: the scene's, held while the animator is switched off
  AnimState shown_;        // the flags with what a boss shows besides them, kept to be reused each frame
};

// The wizard's mana shield, drawn round its object while that is up. It brightens for a moment when a hit
// lands on it, which the wizard's mana (or health) dropping tells.
class ManaShieldView : public ComponentOf<ManaShieldView, Drawable> {
  TT_COMPONENT(ManaShieldView)
  float radius = 2;
  float flash = 0;  // 1 at a hit, decaying
  void onEnable() override { lastPaid_ = -1; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float lastPaid_ = -1;  // mana + health when last seen; < 0: not read yet
};

// A damage number in the world: the Text on its object, rising and fading over `life` seconds (the copy
// removes itself by its own lifetime). World labels have no layout rectangle, so this is what shows them.
class DamageNumberView : public ComponentOf<DamageNumberView, Drawable> {
  TT_COMPONENT(DamageNumberView)
  float life = 0.8f;   // seconds from full to gone
  float rise = 1.5f;   // world units climbed over the life
  float height = 0.9f; // letter height, world units
  float age() const { return age_; }
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
};

// Lifts a foot trigger off the ground between footfalls while the Animator above it says "Run", so the
// step sounds (played when a foot enters the ground) come in time with the drawn stride. Standing, the
// trigger rests where it was put.
class StrideFoot : public ComponentOf<StrideFoot> {
  TT_COMPONENT(StrideFoot)
  float cycles = 1.6f;      // run cycles per second, two footfalls each
  float backCycles = 1.3f;  // the same while "RunType" says back-pedalling
  float lift = 0.8f;        // how far the trigger rises between footfalls
  void start() override;
  void update() override;

 private:
  Vec3 rest_;
};

// The sky and far layers of a level (0 = the menu), drawn around the main camera while the camera is
// within the level's stretch of the world.
class BackdropView : public ComponentOf<BackdropView, Drawable> {
  TT_COMPONENT(BackdropView)
  int level = 0;
  void draw(Painter& p) override;
};

// The view's shake: while the "Bash" flag of the Animator on the camera's object is up, the camera's view
// wobbles, hardest as the flag rises and settling into a tremor while it stays up; still when it is down or
// the game is paused. It moves only what is drawn.
class CameraShake : public ComponentOf<CameraShake> {
  TT_COMPONENT(CameraShake)
  float amplitude = 0.45f;  // world units at the blow: about 2 % of a fight camera's height
  float settle = 0.3f;      // seconds over which the blow's jolt settles into the tremor
  float tremor = 0.25f;     // what is left of the amplitude while the flag stays up
  void update() override;
};

// Arena pieces in world units relative to the object.
class GroundView : public ComponentOf<GroundView, Drawable> {
  TT_COMPONENT(GroundView)
  int level = 1;
  float width = 40, top = 0;
  enum class Kind { Ground, Wall, Water, Lava } kind = Kind::Ground;
  float height = 10;
  void draw(Painter& p) override;
};

}  // namespace tt
