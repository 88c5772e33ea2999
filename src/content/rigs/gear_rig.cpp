/*
 * Builds the child objects through which a hero shows and uses his equipment, and records them in
 * a HeroGear grid indexed by slot, piece number minus one, and part. Both builders walk the same
 * slots: slots 1 and 2 are built in place, with the components and positions they need, and the
 * remaining slots go through one shared helper that makes picture-only objects. Object names join
 * the slot's word and the piece number, so they follow the spelling of the save keys.
 */
#include "content/rigs/gear_rig.hpp"

#include <string>

#include "content/equipment_tables.hpp"
#include "content/rigs/rig_parts.hpp"
#include "heroes/rod_skills_position.hpp"
#include "heroes/sword_damage.hpp"
#include "heroes/warrior_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/core/scene.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "progress/save_keys.hpp"

namespace tt {

namespace {

bool pair(int slot) { return slot >= 4; }  // shoulder guards, boots, bracers

std::string name(bool wizard, int slot, int n) {
  // The slot's word as the keys spell it, the helm's and hat's included.
  return std::string(keys::equipmentSlotWord(wizard, slot)) + "_" + std::to_string(n);
}

// The objects that only show a piece: one, or a front and a back one.
void lookObjects(Scene& scene, GameObject& hero, bool wizard, int slot, HeroGear& gear) {
  // Pieces are numbered from 1 but stored from 0, so piece 7 lands at index 6. Everything made
  // here starts off, piece 1 included, unlike the weapons and shields.
  for (int n = 1; n <= HeroGear::kPieces; ++n) {
    auto& objs = gear.objects[static_cast<std::size_t>(slot)][static_cast<std::size_t>(n - 1)];
    const std::string base = name(wizard, slot, n);
    if (pair(slot)) {
      objs[0] = &rigChild(scene, hero, (base + "_Front").c_str(), {0, 0}, false);
      objs[1] = &rigChild(scene, hero, (base + "_Back").c_str(), {0, 0}, false);
    } else {
      objs[0] = &rigChild(scene, hero, base.c_str(), {0, 0}, false);
    }
  }
}

}  // namespace

HeroGear buildWarriorGear(Scene& scene, GameObject& w, const ObjRef& cam, const Config& heroes,
                          const GearTable& table, const SoundBank* sounds, GameObject& broken) {
  const ConfigSection me{heroes, "warrior"};
  HeroGear gear;
  for (int slot = 0; slot < HeroGear::kSlots; ++slot) {
    if (slot == 1) {
      for (int n = 1; n <= HeroGear::kPieces; ++n) {
        GameObject& sword =
            rigTriggerBox(scene, w, name(false, 1, n).c_str(), me.vec("swordSize"), me.vec("swordOffset"), n == 1)
                .gameObject();
        sword.addComponent<SwordDamage>().warrior = &w;
        gear.objects[1][static_cast<std::size_t>(n - 1)][0] = &sword;
      }
    } else if (slot == 2) {
      for (int n = 1; n <= HeroGear::kPieces; ++n) {
        const GearPiece& piece = table.piece(2, n);
        GameObject& shield = rigChild(scene, w, name(false, 2, n).c_str(), {0, 0}, n == 1);
        shield.tag = "WarriorShield";
        auto& box = shield.addComponent<BoxCollider2D>();
        box.size = me.vec("shieldSize");
        box.offset = me.vec("shieldOffset");
        box.friction = 0;
        // Being worn and blocking are separate states: shield 1's object is on from the start,
        // while its collider still waits to be enabled.
        box.setEnabled(false);
        auto& stats = shield.addComponent<WarriorShieldStats>();
        stats.cam = cam;
        stats.shieldDestroyed = &broken;
        stats.col = &box;
        // Both values come from the table, so a piece with shieldHealth 80 starts full, at 80 of
        // 80.
        stats.MaxHealth = stats.Health = piece.shieldHealth;
        stats.Armor = piece.shieldArmor;
        stats.MagicResist = piece.shieldMagicResist;
        stats.ShieldBlock = rigClip(sounds, "shield_block");
        gear.objects[2][static_cast<std::size_t>(n - 1)][0] = &shield;
      }
    } else {
      lookObjects(scene, w, false, slot, gear);
    }
  }
  return gear;
}

HeroGear buildWizardGear(Scene& scene, GameObject& w, const Config& heroes) {
  const ConfigSection me{heroes, "wizard"};
  HeroGear gear;
  // The rod is held in the hand: the rod casts leave from it, the fireball and the other missiles from the
  // spell point at the top of a cast (given from the feet).
  const Vec2 hand = me.vec("rodOffset");
  for (int slot = 0; slot < HeroGear::kSlots; ++slot) {
    if (slot == 1) {
      for (int n = 1; n <= HeroGear::kPieces; ++n) {
        GameObject& rod = rigChild(scene, w, name(true, 1, n).c_str(), hand, n == 1);
        // The spell point is configured from the feet but its object hangs under the rod, so the
        // hand offset is taken off. With the hand at (0.5, 1) and the spell point at (0.75, 2.5),
        // the child sits at (0.25, 1.5) from the rod.
        rod.addComponent<RodSkillsPosition>().SkillsPosition =
            &rigChild(scene, rod, "SkillsPosition", me.vec("spellPoint") - hand);
        gear.objects[1][static_cast<std::size_t>(n - 1)][0] = &rod;
      }
    } else if (slot == 2) {
      // These get no component and sit at the hero's origin; only the first starts on.
      for (int n = 1; n <= HeroGear::kPieces; ++n)
        gear.objects[2][static_cast<std::size_t>(n - 1)][0] = &rigChild(scene, w, name(true, 2, n).c_str(), {0, 0}, n == 1);
    } else {
      lookObjects(scene, w, true, slot, gear);
    }
  }
  return gear;
}

}  // namespace tt
