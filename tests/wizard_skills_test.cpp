// The wizard's six skills in a level-1 fight on the real game: the held snowstorm, the charged missile,
// the lava pool, the stunning blast, the mana burn and the magic-resistance missile; when each is paid,
// what a hit does to a cast, and the level flow putting them back.
#include <gtest/gtest.h>

#include <string>

#include "skill_fight.hpp"
#include "skills/wizard_skill_buttons.hpp"
#include "world/lava_enter.hpp"
#include "world/snowstorm_enter.hpp"

namespace tt {
namespace {

using test::SkillFight;

struct Wizard : SkillFight {
  explicit Wizard(std::initializer_list<int> slotted, int level = 1) : SkillFight(true, slotted, level) {
    stats().ManaRegeneration = 0;  // mana moves only by what the skills do
    stats().Mana = 100;
  }
  WizardController& ctrl() { return *hero->getComponent<WizardController>(); }
  WizardStats& stats() { return *hero->getComponent<WizardStats>(); }
  float magic(float amount) { return amount / 100 * boss->MagicResist; }
  static constexpr float kRounding = 0.51f;  // the boss rounds its health every frame
  void untilRest(const bool& use) {
    for (int i = 0; i < 400 && use; ++i) frames(1);
  }
};

TEST(WizardSkill, TheSnowstormIsPaidAtThePressSlowsAndBurnsWhileHeldAndCoolsFromTheRelease) {
  Wizard g({1});
  g.golemAt(5);
  std::string why;
  ASSERT_TRUE(g.press(1, why)) << why;
  g.frames(1);
  EXPECT_FLOAT_EQ(g.stats().Mana, 75) << "25 mana at the press";
  EXPECT_FLOAT_EQ(g.fill(1), 1);
  g.seconds(0.4f);
  GameObject* storm = g.ctrl().Snowstorm.get();
  ASSERT_TRUE(storm->activeSelf()) << "up once the cast has risen";
  EXPECT_TRUE(g.boss->Slow);
  const float before = g.boss->Health;
  g.seconds(2.05f);
  EXPECT_NEAR(before - g.boss->Health, 2 * g.magic(10 * 0.4f), 2 * Wizard::kRounding) << "a burn each second";
  EXPECT_FALSE(g.skill(1).On_cooldown) << "no countdown while held";
  EXPECT_FLOAT_EQ(g.fill(1), 1);
  EXPECT_FLOAT_EQ(g.stats().Mana, 75) << "no mana comes back while it is held";
  ASSERT_TRUE(g.release(1));
  g.frames(2);
  EXPECT_FALSE(storm->activeSelf());
  EXPECT_FALSE(g.boss->Slow);
  EXPECT_FALSE(storm->getComponent<SnowstormEnter>()->Damage);
  EXPECT_TRUE(g.skill(1).On_cooldown);
  g.seconds(7.1f);
  EXPECT_FALSE(g.skill(1).On_cooldown);
  EXPECT_FALSE(g.skill(1).cooldownShown());
}

TEST(WizardSkill, TheSlotKeysPressTheButtonsInTheirSlotsAsAThumbDoes) {
  Wizard g({1, 5});  // the snowstorm in slot 1, the mana burn in slot 2, slot 3 empty
  g.golemAt(5);
  g.key(Key::Slot1, true);
  EXPECT_FLOAT_EQ(g.stats().Mana, 75) << "paid at the key's press, as at a thumb's";
  g.seconds(0.4f);
  ASSERT_TRUE(g.ctrl().Snowstorm->activeSelf()) << "held while the key is";
  g.key(Key::Slot1, false);
  g.frames(2);
  EXPECT_FALSE(g.ctrl().Snowstorm->activeSelf());
  EXPECT_TRUE(g.skill(1).On_cooldown);
  g.seconds(1);
  const float before = g.stats().Mana;
  g.key(Key::Slot2, true);
  g.key(Key::Slot2, false);
  g.seconds(1);
  EXPECT_LT(g.stats().Mana, before) << "a tap of 2 casts the skill in slot 2";
  const float after = g.stats().Mana;
  g.key(Key::Slot3, true);
  g.key(Key::Slot3, false);
  g.seconds(1);
  EXPECT_FLOAT_EQ(g.stats().Mana, after) << "an empty slot's key does nothing";

  // A key held while the bar hides lets go of its button.
  g.seconds(7);
  g.stats().Mana = 100;
  g.frames(1);
  ASSERT_FALSE(g.skill(1).On_cooldown);
  g.key(Key::Slot1, true);
  Button* storm = g.skillButton(1)->getComponent<Button>();
  ASSERT_TRUE(g.f.scene().ui().isHeld(*storm));
  g.find("Canvas/Fight/WizardSkills")->setActive(false);
  g.frames(1);
  EXPECT_FALSE(g.f.scene().ui().isHeld(*storm));
}

TEST(WizardSkill, AHitBreaksTheSnowstormOffAndStartsItsCountdown) {
  Wizard g({1});
  g.golemAt(5);
  std::string why;
  ASSERT_TRUE(g.press(1, why)) << why;
  g.seconds(0.5f);
  ASSERT_TRUE(g.ctrl().Snowstorm->activeSelf());
  g.ctrl().DamageTaken = true;
  g.frames(2);
  EXPECT_FALSE(g.ctrl().Skill_1_Use);
  EXPECT_FALSE(g.ctrl().Snowstorm->activeSelf());
  EXPECT_TRUE(g.skill(1).On_cooldown) << "the hit starts it, the release need not";
  g.release(1);
}

TEST(WizardSkill, TheChargedMissileChargesThreeSecondsAndIsPaidAtTheRelease) {
  Wizard g({2});
  g.golemAt(10);
  const float before = g.boss->Health;
  ASSERT_TRUE(g.use(2));
  g.frames(1);
  EXPECT_TRUE(g.ctrl().AccumulationPureEnergy->activeSelf());
  g.seconds(2.9f);
  EXPECT_FLOAT_EQ(g.stats().Mana, 100) << "nothing paid while charging";
  EXPECT_FALSE(g.ctrl().Skill_2_Forward);
  g.seconds(0.3f);
  EXPECT_TRUE(g.ctrl().Skill_2_Forward);
  EXPECT_FALSE(g.ctrl().AccumulationPureEnergy->activeSelf());
  EXPECT_FLOAT_EQ(g.stats().Mana, 85) << "15 mana as the missile leaves";
  EXPECT_TRUE(g.skill(2).On_cooldown);
  g.seconds(0.6f);
  EXPECT_NEAR(before - g.boss->Health, g.magic(10 * 1.5f), Wizard::kRounding);
  g.untilRest(g.ctrl().Skill_2_Forward);
  // A hit as the missile leaves does not keep the next charge from releasing its own.
  g.seconds(8);
  ASSERT_TRUE(g.use(2));
  g.seconds(3.15f);
  ASSERT_TRUE(g.ctrl().Skill_2_Forward);
  g.ctrl().DamageTaken = true;
  g.seconds(0.5f);
  g.seconds(8);
  const float second = g.boss->Health;
  ASSERT_TRUE(g.use(2));
  g.seconds(3.8f);
  EXPECT_LT(g.boss->Health, second) << "the next charge releases a missile";
}

TEST(WizardSkill, TheLavaPoolBurnsAtOnceThenEachSecondAndGoesAfterItsDuration) {
  Wizard g({3});
  g.golemAt(4.5f);
  const float before = g.boss->Health;
  ASSERT_TRUE(g.use(3));
  g.seconds(0.5f);
  GameObject* pool = g.ctrl().Lava.get();
  ASSERT_NE(pool, nullptr) << "the flask left its pool as the wizard's Lava";
  EXPECT_FLOAT_EQ(g.stats().Mana, 75);
  // Over the pool: a burn on the first frame that finds the golem in it, then one a second.
  g.golemObj->setPosition({pool->position().x, g.golemObj->position().y, 0});
  g.frames(3);
  const float burn = g.magic(10 * 1.0f);
  EXPECT_NEAR(before - g.boss->Health, burn, Wizard::kRounding);
  g.seconds(1.0f);
  EXPECT_NEAR(before - g.boss->Health, 2 * burn, 2 * Wizard::kRounding);
  g.seconds(2.2f);
  EXPECT_FALSE(g.ctrl().Lava) << "gone after its 3 s";
}

TEST(WizardSkill, TheBlastStunsTheManaMissileBurnsAndTheResistMissileOpensTheBossToMagic) {
  Wizard g({4, 5, 6});
  g.golemAt(9);
  g.boss->MaxMana = g.boss->Mana = 100;
  ASSERT_TRUE(g.use(4));
  g.seconds(0.9f);
  EXPECT_TRUE(g.boss->disabled);
  EXPECT_NEAR(g.boss->disabledDuration, 2.5f, 0.5f) << "the blast's stun, counted down by the golem";
  g.stats().Mana = 100;
  ASSERT_TRUE(g.use(5));
  g.seconds(0.9f);
  EXPECT_NEAR(g.boss->Mana, 85, 0.01f) << "15 % of its most mana burnt";
  EXPECT_NEAR(g.stats().Mana, 100 - 60 + 15, 0.01f) << "and given to the wizard";
  const float resist = g.boss->StartMagicResist;
  for (int i = 0; i < 2; ++i) {
    g.stats().Mana = 100;
    ASSERT_TRUE(g.use(6)) << i;
    g.seconds(0.9f);
    EXPECT_FLOAT_EQ(g.boss->MagicResist, resist + 7) << "twice in a row does not compound";
    EXPECT_TRUE(g.boss->MagicResistReduced);
    EXPECT_NEAR(g.boss->MagicResistReducedDuration, 7, 0.6f);
    g.seconds(20);
  }
}

TEST(WizardSkill, RetryDestroysTheLavaAndTheMenuAlsoEndsTheSnowstorm) {
  for (bool toMenu : {false, true}) {
    Wizard g({1, 3});
    g.golemAt(5);
    ASSERT_TRUE(g.use(3));
    g.seconds(0.8f);
    ASSERT_TRUE(g.ctrl().Lava) << toMenu;
    GameObject* pool = g.ctrl().Lava.get();
    std::string why;
    ASSERT_TRUE(g.press(1, why)) << why;  // held through the pause: its release comes after the bar is gone
    g.seconds(0.5f);
    ASSERT_TRUE(g.click("Canvas/Fight/Pause", why)) << why;
    g.frames(1);
    ASSERT_TRUE(g.click(toMenu ? "Canvas/PauseCollider/Menu" : "Canvas/PauseCollider/Retry", why)) << why;
    g.seconds(0.6f);
    EXPECT_TRUE(!g.ctrl().Lava && pool->destroyed()) << toMenu;
    EXPECT_FLOAT_EQ(g.fill(3), 0);
    if (toMenu) {
      EXPECT_FALSE(g.ctrl().Snowstorm->activeSelf());
    }
    ASSERT_TRUE(g.release(1)) << "the release still reaches the hidden button";
    g.frames(1);
    EXPECT_FALSE(g.ctrl().Skill_1_Use);
    EXPECT_TRUE(g.skill(1).On_cooldown) << "so its countdown runs out once the bar is back";
    if (!toMenu) {
      g.seconds(0.5f);  // back in the level: the emptied fill ends it at once
      EXPECT_FALSE(g.skill(1).cooldownShown());
    }
  }
}

}  // namespace
}  // namespace tt
