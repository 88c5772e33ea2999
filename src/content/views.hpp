#pragma once
// World drawables: they turn an object's animation flags into the look.
#include "platform/render/drawable.hpp"

namespace tt {

class Animator;

// A hero or a boss drawn from the Animator on its object (or the nearest one above it).
class CharacterView : public ComponentOf<CharacterView, Drawable> {
  TT_COMPONENT(CharacterView)
  enum class Kind { Warrior, Wizard, Boss };
  Kind kind = Kind::Warrior;
  int level = 1;         // for bosses
  float hitFlash = 0;    // decays by itself; raised by whoever lands a hit
  ObjRef weapon, shield; // drawn only while these objects are active (empty = always)
  void update() override;
  void draw(Painter& p) override;
};

// The sky and far layers of a level (0 = the menu), drawn around the main camera.
class BackdropView : public ComponentOf<BackdropView, Drawable> {
  TT_COMPONENT(BackdropView)
  int level = 0;
  void draw(Painter& p) override;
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
