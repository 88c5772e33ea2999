/*
 * Tests the boss's EnemyStats: damage, armour and magic resist reductions, mana, stun and slow.
 * SetUp gives the scene a buildBoss callback that wires the boss to its bars, damage text and both
 * heroes, then builds the scene and runs one frame. Tests write fields directly and then strike or
 * let frames pass. Hits and reductions act at once, while rounding, clamping, bar labels and
 * expiry wait for a frame.
 */
#include <gtest/gtest.h>

#include "boss_fixture.hpp"

namespace tt::test {
namespace {

class EnemyStatsTest : public BossScene {
 protected:
  GameObject* boss = nullptr;
  EnemyStats* s = nullptr;
  GameObject* numbers = nullptr;  // parent of the damage-number spawn
  Text* healthBar = nullptr;
  Slider* healthSlider = nullptr;
  Slider* manaSlider = nullptr;
  GameObject* armorEffect = nullptr;

  void SetUp() override {
    // Has to be set before build(), since the tests rely on the pointers it fills in.
    buildBoss = [this](Scene& sc) {
      boss = &sc.create("Boss");
      s = &boss->addComponent<EnemyStats>();
      s->cam = hub;
      numbers = &sc.create("Numbers");
      GameObject& spawn = sc.create("Spawn", numbers);
      spawn.setPosition({4, 5, 0});
      s->damageTextSpawn = &spawn;
      GameObject& tmpl = sc.create("DamageText");
      tmpl.setActive(false);
      s->damageText = &tmpl.addComponent<Text>();
      healthBar = &label(sc, "HealthBar");
      s->HealthBar = healthBar;
      healthSlider = &sc.create("HealthSlider").addComponent<Slider>();
      s->HealthSlider = healthSlider;
      manaSlider = &sc.create("ManaSlider").addComponent<Slider>();
      s->ManaSlider = manaSlider;
      armorEffect = &sc.create("ArmorEffect");
      armorEffect->setActive(false);
      s->ArmorReducedEffect = armorEffect;
      // Both heroes get the boss as enemy, so it stays the current one when a test switches Hero
      // to the wizard.
      warriorCtl->enemy = boss;
      wizardCtl->enemy = boss;
    };
    build();
    frames(1);  // start-ups
  }
};

TEST_F(EnemyStatsTest, BossHitLosesAmountOverHundredTimesFactorAndShowsTheRoundedLoss) {
  struct Case {
    float armor, magicResist, amount;
    DamageKind kind;
    float loss;
    const char* shown;
  };
  // With a = 0.02 * armour, a physical hit loses amount / 100 * (100 - 100 * a / (1 + a)). Armour
  // 50 gives a = 1, a factor of 50 and a loss of 5; armour -4 gives about 108.7 and a loss of
  // 10.87, shown as -11. For magic the resist value is itself the factor, so a higher number means
  // more damage: 25 loses 2.5.
  const Case cases[] = {
      {-4, 30, 10, DamageKind::Physical, 10.0f / 100.0f * (100.0f - 100.0f * (-0.08f / 0.92f)), "-11"},
      {0, 30, 10, DamageKind::Physical, 10, "-10"},
      {50, 30, 10, DamageKind::Physical, 5, "-5"},
      {0, 25, 10, DamageKind::Magic, 2.5f, "-2"},   // an exact half goes to the even neighbour
      {0, 35, 10, DamageKind::Magic, 3.5f, "-4"},
      {0, 75, 10, DamageKind::Magic, 7.5f, "-8"},
  };
  for (const Case& c : cases) {
    s->Armor = c.armor;
    // Setting Armor alone leaves the stored factor as it was; without this call the strike could
    // use the previous case's armour.
    s->refreshResist();
    s->MagicResist = c.magicResist;
    s->Health = 100;
    EnemyStats* hit = bossHit(hub, c.amount, c.kind);
    ASSERT_EQ(hit, s);
    EXPECT_FLOAT_EQ(s->Health, 100 - c.loss) << "armour " << c.armor << " resist " << c.magicResist;
    // This is the template's own text, so it takes the latest loss just as the copy does.
    EXPECT_EQ(s->damageText->text, c.shown);
  }
}

TEST_F(EnemyStatsTest, DamageNumberIsACopyAtTheSpawnUnderItsParentAndTheTemplateStays) {
  size_t before = numbers->children().size();
  bossHit(hub, 10, DamageKind::Physical);
  ASSERT_EQ(numbers->children().size(), before + 1);
  GameObject* copy = numbers->children().back();
  EXPECT_EQ(copy->position(), (Vec3{4, 5, 0}));
  EXPECT_EQ(copy->getComponent<Text>()->text, "-10");
  EXPECT_TRUE(s->damageText);  // the template is still there
}

TEST_F(EnemyStatsTest, FractionalLossIsRoundedAwayAtTheNextFrameAndTheBarShowsTheUnclampedValue) {
  s->Armor = -4;
  frames(1);  // the factor follows the armour
  bossHit(hub, 10, DamageKind::Physical);  // 10.87
  frames(1);
  // 100 - 10.87 is 89.13, and the frame rounds it to 89.
  EXPECT_FLOAT_EQ(s->Health, 89);
  EXPECT_EQ(healthBar->text, "89/100");

  s->Health = 2;
  bossHit(hub, 5, DamageKind::Physical);  // -3.43, rounds to -3 before the label is written
  frames(1);
  EXPECT_EQ(healthBar->text, "-3/100");
  // The clamp to 0 comes after the label is written, which is why the bar still reads -3.
  EXPECT_FLOAT_EQ(s->Health, 0);
}

TEST_F(EnemyStatsTest, OnlyTheCurrentEnemyIsClampedButReductionsCountDownAnyway) {
  // Without an enemy on the current hero the boss skips the clamp, so 150 survives against a
  // maximum of 100. The timer of the armour reduction must run regardless.
  warriorCtl->enemy.reset();
  s->Health = 150;
  s->reduceArmor(50, 0.25f);
  frames(1);
  EXPECT_FLOAT_EQ(s->Health, 150);
  frames(framesIn(0.25f));
  EXPECT_FALSE(s->ArmorReduced);
  EXPECT_FLOAT_EQ(s->Armor, s->StartArmor);
}

// Breaks the chain from hub to boss at three places in turn: the hero's enemy, the hero and the
// hub reference itself. Each must give nullptr rather than a crash.
TEST_F(EnemyStatsTest, NoCurrentBossMakesAHitDoNothing) {
  warriorCtl->enemy.reset();
  EXPECT_EQ(bossHit(hub, 10, DamageKind::Physical), nullptr);
  EXPECT_FLOAT_EQ(s->Health, 100);
  heroes->Hero.reset();
  EXPECT_EQ(bossHit(hub, 10, DamageKind::Physical), nullptr);
  EXPECT_EQ(bossHit(ObjRef(), 10, DamageKind::Physical), nullptr);
}

TEST_F(EnemyStatsTest, ArmourReductionsCompoundAndExpireToTheStartValue) {
  // The start value is set as well, because expiry returns to it and not to the value before the
  // reduction.
  s->Armor = s->StartArmor = 40;
  s->reduceArmor(50, 1);
  EXPECT_FLOAT_EQ(s->Armor, 20);
  EXPECT_FLOAT_EQ(s->damageResistEnd, 100 - 100 * (0.4f / 1.4f));  // the following strike already uses it
  EXPECT_TRUE(armorEffect->activeSelf());
  frames(framesIn(0.5f));
  s->reduceArmor(50, 1);  // restarts the duration, compounds on the reduced value
  EXPECT_FLOAT_EQ(s->Armor, 10);
  // By now 1.25 s have passed since the first reduction, longer than its 1 s, so being still
  // reduced proves that the second call restarted the time. The last 0.25 s completes the second
  // one.
  frames(framesIn(0.75f));
  EXPECT_TRUE(s->ArmorReduced);
  frames(framesIn(0.25f));
  EXPECT_FALSE(s->ArmorReduced);
  EXPECT_FLOAT_EQ(s->Armor, 40);
  EXPECT_FALSE(armorEffect->activeSelf());
}

TEST_F(EnemyStatsTest, MagicResistReductionNeverCompounds) {
  s->MagicResist = s->StartMagicResist = 60;
  s->reduceMagicResist(25, 1);
  s->reduceMagicResist(25, 1);
  // Lowering the resistance raises this field. Each call counts from the start value, so two calls
  // give 60 + 25 = 85 and not 110.
  EXPECT_FLOAT_EQ(s->MagicResist, 85);
  frames(framesIn(1.0f));
  EXPECT_FLOAT_EQ(s->MagicResist, 60);
}

TEST_F(EnemyStatsTest, ManaBurnPaysTheFullShareAndTheNextRefreshClampsTheBoss) {
  s->Mana = 5;
  s->MaxMana = 100;
  // The boss has only 5 mana, yet the full 20 is returned and 5 - 20 = -15 stays in the field
  // until the next frame.
  EXPECT_FLOAT_EQ(s->manaBurn(20), 20);
  EXPECT_FLOAT_EQ(s->Mana, -15);
  frames(1);
  EXPECT_FLOAT_EQ(s->Mana, 0);
}

TEST_F(EnemyStatsTest, ManaBarShowsOnlyWithPositiveMaxMana) {
  frames(1);
  EXPECT_TRUE(manaSlider->gameObject().activeSelf());
  s->MaxMana = 0;
  frames(1);
  EXPECT_FALSE(manaSlider->gameObject().activeSelf());
}

TEST_F(EnemyStatsTest, StartCopiesTheStartValuesAndStunOverwrites) {
  EXPECT_FLOAT_EQ(s->StartArmor, s->Armor);
  EXPECT_FLOAT_EQ(s->StartMagicResist, 30);
  s->stun(2);
  // The shorter stun replaces the longer: durations are neither added nor compared.
  s->stun(0.5f);
  EXPECT_TRUE(s->disabled);
  EXPECT_FLOAT_EQ(s->disabledDuration, 0.5f);
}

TEST_F(EnemyStatsTest, SwitchedOffSnowstormEndsTheSlow) {
  // The storm hangs on the wizard's controller, so he is made the current hero.
  heroes->Hero = wizard;
  GameObject& storm = te->scene().create("Snowstorm");
  storm.setActive(false);
  wizardCtl->Snowstorm = &storm;
  s->Slow = true;
  frames(1);
  EXPECT_FALSE(s->Slow);
  // The counter-check: with the storm active the slow lasts through a frame, so it was the
  // switched-off storm that ended it above.
  storm.setActive(true);
  s->Slow = true;
  frames(1);
  EXPECT_TRUE(s->Slow);
}

}  // namespace
}  // namespace tt::test
