#pragma once
// What a boss looks like, everywhere it shows: its figure in the fight (and asleep in its level before its
// fight exists), its emblem on the level card, and its level's place (the backdrop and the ground's colours).
#include "content/look/look.hpp"

namespace tt::look {

namespace backdrop {
struct View;
}

struct BossLook {
  // The figure, feet (or base) at (0, 0) facing +x, in world units, posed by its own animation flags.
  void (*draw)(Painter&, const AnimState&, const PoseInput&) = nullptr;
  // The level card's emblem, designed y-up in a unit box round (0, 0).
  void (*emblem)(Painter&) = nullptr;
  // The level's sky and far layers filling the view, in world units.
  void (*backdrop)(Painter&, const backdrop::View&, float time) = nullptr;
  // The arena's floor and walls: the lit top edge and the earth.
  Color groundTop{120, 110, 100, 255};
  Color groundBody{80, 72, 66, 255};
  // How long a "Spell" pose plays on after its flag falls (a throw whose flag drops as the missile
  // leaves the hand): 0 none.
  float spellFollowThrough = 0;
};

}  // namespace tt::look
