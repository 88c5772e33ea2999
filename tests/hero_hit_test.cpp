/*
 * Checks how a blow on a hero is worked out: which case the touched collider falls into, how much
 * damage gets through and who pays for it. The rounding and the armour curve are tested on their
 * own first, since the later numbers rest on them. The shared setup gives the warrior's shield
 * other resistances than the two bodies, so taking the wrong stats shows up as a wrong loss. The
 * remaining tests cover refused hits, the mana shield's overflow and the damage labels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "heroes/hero_hit.hpp"
#include "hero_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"

namespace tt::test {
namespace {

TEST(HeroNumbers, RoundingSendsHalvesToTheEvenNeighbour) {
  // 96.5 goes down to the even 96, while 37.5 goes up to the even 38. Rounding halves away from
  // zero would give 97, and -3 for -2.5.
  const std::pair<float, float> cases[] = {{96.5f, 96}, {37.5f, 38}, {2.5f, 2}, {-2.5f, -2}, {3.5f, 4},
                                           {92.5f, 92}, {0.4f, 0}, {10.87f, 11}};
  for (auto [in, out] : cases) EXPECT_EQ(roundHalfEven(in), out) << in;
}

TEST(HeroNumbers, ArmourCurveGivesThePercentThatGetsThrough) {
  // The pairs fit 100 x 50 / (50 + armour): 350 gives 5000 / 400 = 12.5. Negative armour lets more
  // than the full damage through, as -4 gives 5000 / 46 = 108.6957.
  const std::pair<float, float> cases[] = {{0, 100}, {50, 50}, {100, 33.3333f}, {350, 12.5f}, {-4, 108.6957f}};
  for (auto [armor, through] : cases) EXPECT_NEAR(damageResistEnd(armor), through, 1e-3f) << armor;
}

class HeroHit : public HeroScene {
 protected:
  WarriorShieldStats* shield = nullptr;

  void SetUp() override {
    withWizard = true;
    build();
    stats->Armor = 50;        // 50 % of physical damage through
    stats->MagicResist = 40;  // 40 % of magic through
    shield = rig.shield->getComponent<WarriorShieldStats>();
    shield->Armor = 100;  // 33.3 % through
    // Magic resist is itself the percentage let through and does not go through the armour curve:
    // 20 turns 30 magic damage into 6.
    shield->MagicResist = 20;
    wizStats->Armor = 50;
    wizStats->MagicResist = 40;
    frames(1);  // derive the factors
    stats->Will = 0;
    audio.clearLog();
  }
  Collider2D& bodyOf(GameObject* o) { return *o->getComponent<BoxCollider2D>(); }
};

TEST_F(HeroHit, EachCaseAndKindTakesItsResistFromTheStruckStats) {
  struct Row {
    HeroHitCase which;
    DamageKind kind;
    float healthLoss;  // from the struck hero's health
    float shieldLoss;  // from the shield's health or the wizard's mana
    const char* sound;
  };
  // Of 30 damage a body lets through 50 % or 40 %, so 15 or 12, and the warrior's shield 33.3 % or
  // 20 %, so 10 or 6. The mana shield pays the full 30 out of 100 mana, whatever the kind.
  const Row rows[] = {
      {HeroHitCase::WarriorShield, DamageKind::Physical, 0, 10, "shield_block"},
      {HeroHitCase::WarriorShield, DamageKind::Magic, 0, 6, "shield_block"},
      {HeroHitCase::Warrior, DamageKind::Physical, 15, 0, "warrior_pain"},
      {HeroHitCase::Warrior, DamageKind::Magic, 12, 0, "warrior_pain"},
      {HeroHitCase::WizardShield, DamageKind::Physical, 0, 30, "mana_shield_block"},
      {HeroHitCase::WizardShield, DamageKind::Magic, 0, 30, "mana_shield_block"},  // always the physical R
      {HeroHitCase::Wizard, DamageKind::Physical, 15, 0, "wizard_pain"},
      {HeroHitCase::Wizard, DamageKind::Magic, 12, 0, "wizard_pain"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.which) * 10 + static_cast<int>(row.kind));
    // A stagger left over from one row would block the next body hit, so both flags are cleared
    // first.
    ctrl->DamageTaken = wiz->DamageTaken = false;
    stats->Health = wizStats->Health = 100;
    stats->Will = 0;
    shield->Health = 100;
    wizStats->Mana = 100;
    audio.clearLog();
    Collider2D* touched = nullptr;
    switch (row.which) {
      case HeroHitCase::WarriorShield: touched = shield->col.get(); break;
      case HeroHitCase::Warrior: touched = &bodyOf(rig.warrior); break;
      case HeroHitCase::WizardShield: touched = &bodyOf(manaShield); break;
      default: touched = &bodyOf(wizard); break;
    }
    HeroHitResult r = heroHit(hub, *touched, 30, row.kind);
    EXPECT_EQ(r.hitCase, row.which);
    EXPECT_TRUE(r.applied);
    EXPECT_NEAR(r.healthLoss, row.healthLoss, 1e-3f);
    EXPECT_NEAR(r.shieldLoss, row.shieldLoss, 1e-3f);
    EXPECT_EQ(played(row.sound), 1);
    const bool warriorSide = row.which == HeroHitCase::WarriorShield || row.which == HeroHitCase::Warrior;
    if (warriorSide) {
      EXPECT_NEAR(100 - stats->Health, row.healthLoss, 1e-3f);
      EXPECT_NEAR(100 - shield->Health, row.shieldLoss, 1e-3f);
      EXPECT_FLOAT_EQ(stats->Will, 5);  // 5 % of MaxWill for a hit taken, body or shield
      // A body hit starts the stagger; a hit the shield takes does not.
      EXPECT_EQ(ctrl->DamageTaken, row.which == HeroHitCase::Warrior);
    } else {
      EXPECT_NEAR(100 - wizStats->Health, row.healthLoss, 1e-3f);
      EXPECT_NEAR(100 - wizStats->Mana, row.shieldLoss, 1e-3f);
      EXPECT_EQ(wiz->DamageTaken, row.which == HeroHitCase::Wizard);
    }
  }
}

TEST_F(HeroHit, BodyHitsNeedTheGuardOpenAndNoStaggerRunning) {
  ctrl->shieldFloat = -1;  // shield fully up: the body is covered
  HeroHitResult covered = heroHit(hub, bodyOf(rig.warrior), 30, DamageKind::Physical);
  EXPECT_EQ(covered.hitCase, HeroHitCase::Warrior);
  EXPECT_FALSE(covered.guardOpen);
  EXPECT_FALSE(covered.applied);
  EXPECT_FLOAT_EQ(stats->Health, 100);

  // Just short of -1 the guard already counts as open, so this time it is the stagger that refuses
  // the hit.
  ctrl->shieldFloat = -0.9f;
  ctrl->DamageTaken = true;
  HeroHitResult staggered = heroHit(hub, bodyOf(rig.warrior), 30, DamageKind::Physical);
  EXPECT_TRUE(staggered.guardOpen);  // a missile still breaks on him
  EXPECT_FALSE(staggered.applied);
  EXPECT_FLOAT_EQ(stats->Health, 100);
  EXPECT_EQ(played("warrior_pain"), 0);

  wiz->DamageTaken = true;
  EXPECT_FALSE(heroHit(hub, bodyOf(wizard), 30, DamageKind::Magic).applied);
  EXPECT_FLOAT_EQ(wizStats->Health, 100);
}

TEST_F(HeroHit, OnlyTheCasesAskedForAreHandled) {
  const unsigned bodiesOnly = heroHitBit(HeroHitCase::Warrior) | heroHitBit(HeroHitCase::Wizard);
  // The mask leaves the shield out. The blow is then dropped, not passed on to the warrior behind
  // it.
  HeroHitResult r = heroHit(hub, *shield->col, 30, DamageKind::Physical, bodiesOnly);
  EXPECT_EQ(r.hitCase, HeroHitCase::None);
  EXPECT_FLOAT_EQ(shield->Health, 100);
  GameObject* ground = engine.scene().find("Ground");
  EXPECT_EQ(heroHit(hub, *ground->getComponent<BoxCollider2D>(), 30, DamageKind::Physical).hitCase,
            HeroHitCase::None);
}

TEST_F(HeroHit, ManaShieldOverflowNeverHeals) {
  struct Row {
    float mana, D;
    float healthAfter, manaAfter;
    const char* bodyText;    // damageText, or "" when untouched
    const char* shieldText;  // damageShieldText, or "" when untouched
  };
  // The blow is Magic, yet the 50 % from Armor decides the overflow. With 5 mana, 20 x 50 % = 10
  // less the 5 paid costs 5 health; the 40 % for magic would cost 3. With 15 mana, 10 - 15 is
  // negative and is held at 0.
  const Row rows[] = {
      {15, 20, 100, 0, "-0", ""},   // 20 x 50 % = 10 is less than the 15 mana: no health lost, none gained
      {5, 20, 95, 0, "-5", ""},     // what mana cannot pay reaches health
      {30, 20, 100, 10, "", "-20"},  // mana pays in full; armour does not reduce what it pays
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.mana);
    wizStats->Health = 100;
    wizStats->Mana = row.mana;
    wiz->DamageTaken = false;
    wiz->damageText->text.clear();
    wiz->damageShieldText->text.clear();
    heroHit(hub, bodyOf(manaShield), row.D, DamageKind::Magic);
    EXPECT_FLOAT_EQ(wizStats->Health, row.healthAfter);
    EXPECT_FLOAT_EQ(wizStats->Mana, row.manaAfter);
    EXPECT_EQ(wiz->damageText->text, row.bodyText);
    EXPECT_EQ(wiz->damageShieldText->text, row.shieldText);
    // The stagger depends on mana falling short of the raw damage, so the first row staggers the
    // wizard although no health is lost.
    EXPECT_EQ(wiz->DamageTaken, row.mana < row.D);
  }
}

TEST_F(HeroHit, DamageNumberIsACopyOfTheLabelUnderTheSpawnsParent) {
  heroHit(hub, bodyOf(rig.warrior), 7, DamageKind::Physical);  // 3.5 lost
  EXPECT_EQ(ctrl->damageText->text, "-4");
  EXPECT_FALSE(ctrl->damageText.object()->activeSelf());  // the template stays off
  EXPECT_EQ(shownCopies(*rig.warrior, "DamageText"), 1);
  GameObject* copy = nullptr;
  for (auto* c : rig.warrior->children())
    if (c->name == "DamageText" && c->activeSelf()) copy = c;
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getComponent<Text>()->text, "-4");
  Vec3 at = copy->position(), spawn = ctrl->damageTextSpawn->position();
  EXPECT_NEAR(at.x, spawn.x, 1e-4f);
  EXPECT_NEAR(at.y, spawn.y, 1e-4f);

  // A missing marker still writes the label but shows no copy.
  ctrl->damageTextSpawn.reset();
  // 2.5 is written as -2 and not -3, because labels use the same half-to-even rounding that turned
  // 3.5 into -4 above.
  showDamageNumber(ctrl->damageShieldText, ctrl->damageTextSpawn, 2.5f);
  EXPECT_EQ(ctrl->damageShieldText->text, "-2");
  EXPECT_EQ(shownCopies(*rig.warrior, "DamageShieldText"), 0);
}

TEST_F(HeroHit, BareObjectsWithHeroTagsAreIgnored) {
  GameObject& stray = engine.scene().create("Stray");
  stray.tag = "Warrior";
  auto& box = stray.addComponent<BoxCollider2D>();
  // The tag alone is not enough: this object has a collider but no hero components, so no case
  // applies. The second call passes an empty hub reference as well.
  EXPECT_EQ(heroHit(hub, box, 30, DamageKind::Physical).hitCase, HeroHitCase::None);
  stray.tag = "WizardShield";
  EXPECT_EQ(heroHit(ObjRef{}, box, 30, DamageKind::Physical).hitCase, HeroHitCase::None);
}

}  // namespace
}  // namespace tt::test
