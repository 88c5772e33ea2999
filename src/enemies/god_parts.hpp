#pragma once
// The god's own parts beside its rules: what its strike, its third spell and its slide do to the world.
#include "enemies/boss_parts.hpp"

namespace tt {

class GodController;

// The sweep of light the staff sends out in front of the god: open from `lands` into the strike until the
// strike ends or a hit lands (the physical hero hit of the god's Damage, once per strike).
class GodStrikeArea : public ComponentOf<GodStrikeArea, BossMeleeArea> {
  TT_COMPONENT(GodStrikeArea)
  ObjRef God;
  float lands = 0.15f;  // seconds into the strike

  void update() override;

 protected:
  BossFight* owner() const override;
};

// The pillar of light of the god's third spell. As the spell begins it marks the ground where the hero
// stands; from `lands` (after the spell's sound calls it) to the spell's end it hurts what stands in it (the magic hero hit of the god's
// Damage, once per spell). Its trigger is switched on only while the spell is cast; the god's forecast
// tells where it stands.
class GodSpell_3 : public ComponentOf<GodSpell_3> {
  TT_COMPONENT(GodSpell_3)
  ObjRef God;
  float width = 2;     // world units: the column as it is marked and told (what hurts, its trigger, is its core)
  float lands = 0.8f;  // seconds into the spell: it comes down, and hurts until the spell ends

  void update() override;
  void onTriggerStay(Collider2D& other) override;
  // Marked (the spell under way), and hurting (past its sound).
  bool marked() const { return marked_; }
  bool live() const;
  // Seconds since the mark appeared.
  float age() const { return age_; }

 private:
  GodController* god() const;
  void mark(bool on);
  bool marked_ = false;
  bool landed_ = false;
  float age_ = 0;
};

// Keeps the god's body low while it slides (a hero can jump the slide) and tall otherwise.
class GodSlideHull : public ComponentOf<GodSlideHull> {
  TT_COMPONENT(GodSlideHull)
  Vec2 standSize{2, 6}, standOffset{0, 3};
  Vec2 slideSize{3, 2.4f}, slideOffset{0, 1.2f};

  void update() override;
};

}  // namespace tt
