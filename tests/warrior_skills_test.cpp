// The warrior's six skills in a level-1 fight on the real game: what each does to the golem and to his
// will, when it is paid, its cooldown, and the level flow putting them back.
#include <gtest/gtest.h>

#include <string>

#include "skill_fight.hpp"
#include "skills/warrior_skill_buttons.hpp"
#include "skills/warrior_skill_effects.hpp"
#include "world/small_components.hpp"

namespace tt {
namespace {

using test::SkillFight;

// A level fight with the warrior as hero and the given skill numbers in his slots, all at one
// level. ctrl() and stats() look their component up on each call and need the hero to be there.
struct Warrior : SkillFight {
  explicit Warrior(std::initializer_list<int> slotted, int level = 1) : SkillFight(false, slotted, level) {}
  WarriorController& ctrl() { return *hero->getComponent<WarriorController>(); }
  WarriorStats& stats() { return *hero->getComponent<WarriorStats>(); }
  // Frames until the skill's swing is back at rest (at most two seconds).
  void untilRest(const bool& use) {
    // The flag comes by reference, so the loop sees the controller clear it; a copy would run all
    // 128 frames. Running out of frames does not fail by itself, the checks after it do.
    for (int i = 0; i < 128 && use; ++i) frames(1);
  }
  // damageResistEnd is the percentage that gets through, not the part held back: at 80, a blow of
  // 10 does 8.
  float physical(float amount) { return amount / 100 * boss->damageResistEnd; }
  // MagicResist works the same way, so a higher value means more magic damage taken.
  float magic(float amount) { return amount / 100 * boss->MagicResist; }
  // The boss rounds its health every frame.
  static constexpr float kRounding = 0.51f;
};

TEST(WarriorSkill, TheStunningStrikeStunsAndIsPaidAtTheStrikeNotAtThePress) {
  Warrior g({1});
  g.golemAt(3);
  g.stats().Will = 50;
  g.frames(1);
  const float before = g.boss->Health;
  ASSERT_TRUE(g.use(1));
  // Two frames of drain cost about 0.03 will, so anything below 49 would mean the 20 was taken at
  // the press.
  g.frames(2);
  EXPECT_GT(g.stats().Will, 49) << "nothing is paid while the blade rises";
  EXPECT_FALSE(g.skill(1).On_cooldown);
  // Stops on the frame the stun lands, so that the time left is read before it has run down by
  // more than a frame or two.
  for (int i = 0; i < 64 && !g.boss->disabled; ++i) g.frames(1);
  ASSERT_TRUE(g.boss->disabled);
  EXPECT_NEAR(g.boss->disabledDuration, 1.2f, 2 * SkillFight::kDt) << "stunned for the skill's time";
  g.untilRest(g.ctrl().Skill_1_Use);
  EXPECT_NEAR(before - g.boss->Health, g.physical(10 * 1.0f), Warrior::kRounding);
  EXPECT_NEAR(g.stats().Will, 50 + 10 - 20, 1.01f) << "10 % won by the hit, 20 paid at the strike, a second's drain";
  EXPECT_TRUE(g.skill(1).On_cooldown);
  EXPECT_TRUE(g.skill(1).cooldown_Text->gameObject().activeSelf());
}

TEST(WarriorSkill, TheArmourBreakerLowersTheArmourForItsTimeAndStrikesThroughIt) {
  Warrior g({5});
  g.golemAt(3);
  // The skill takes its 80 % from an armour of 40; current and starting armour are set alike so
  // that both give 32.
  g.boss->Armor = g.boss->StartArmor = 40;
  g.stats().Will = 100;
  g.frames(1);
  const float before = g.boss->Health;
  ASSERT_TRUE(g.use(5));
  g.untilRest(g.ctrl().Skill_5_Use);
  EXPECT_TRUE(g.boss->ArmorReduced);
  EXPECT_FLOAT_EQ(g.boss->Armor, 32) << "80 % of 40";
  EXPECT_NEAR(g.boss->ArmorReducedDuration, 5, 1.1f);
  // Armour 32 gives 0.64, so 100 - 39.0 = 61.0 % gets through and 12 damage does 7.32. At the full
  // 40 it would be 6.67, which is further off than kRounding allows, so the check tells the two
  // apart.
  const float throughLowered = 10 * 1.2f / 100 * (100 - 100 * 0.64f / 1.64f);
  EXPECT_NEAR(before - g.boss->Health, throughLowered, Warrior::kRounding);
}

TEST(WarriorSkill, TheLifeStrikeHealsItsShareOfTheDamageDealt) {
  Warrior g({6});
  g.golemAt(3);
  // Armour 50 lets half through, so 40 damage does 20 and a heal of 50 % gives 10. The whole
  // numbers leave nothing to round, hence the tight tolerance.
  g.boss->Armor = g.boss->StartArmor = 50;
  g.stats().Damage = 40;
  g.skillButton(6)->getComponent<WarriorSkill_6>()->Heal = 50;
  g.stats().Health = 50;
  g.stats().Will = 100;
  g.frames(1);
  const float before = g.boss->Health;
  ASSERT_TRUE(g.use(6));
  g.untilRest(g.ctrl().Skill_6_Use);
  EXPECT_NEAR(before - g.boss->Health, 20, 0.01f);
  EXPECT_NEAR(g.stats().Health, 60, 0.01f);
}

TEST(WarriorSkill, TheDaggerFliesToTheBossHitsOnceAndEarnsWill) {
  Warrior g({2});
  // At 12 the golem is beyond the sword, so the damage must come from the dagger.
  g.golemAt(12);
  g.stats().Will = 100;
  g.frames(1);
  const float before = g.boss->Health;
  ASSERT_TRUE(g.use(2));
  // The first half second covers the throw and its payment of 15, the second the flight and the
  // hit that earns 10.
  g.seconds(0.5f);
  EXPECT_NEAR(g.stats().Will, 100 - 15, 1) << "paid as the dagger left the hand";
  g.seconds(0.5f);
  EXPECT_NEAR(before - g.boss->Health, g.physical(10), Warrior::kRounding);
  EXPECT_NEAR(g.stats().Will, 100 - 15 + 10, 1.5f);
  EXPECT_EQ(g.f.scene().find("Skill_2_Dagger"), nullptr) << "it ends where it hits";
}

TEST(WarriorSkill, TheFlaskLeavesAFireThatStrikesTheBossOnceWhenItWalksIn) {
  Warrior g({3});
  // The golem starts away from where the flask lands, so that the fire is first entered by the
  // move below.
  g.golemAt(14);
  g.stats().Will = 100;
  g.frames(1);
  ASSERT_TRUE(g.use(3));
  g.seconds(1.2f);
  GameObject* fire = g.f.scene().find("Skill_3_Fire");
  ASSERT_NE(fire, nullptr) << "the flask broke on the ground into a fire";
  const float before = g.boss->Health;
  const float will = g.stats().Will;
  g.golemObj->setPosition({fire->position().x, g.golemObj->position().y, 0});
  g.frames(3);
  EXPECT_NEAR(before - g.boss->Health, g.magic(20), Warrior::kRounding);
  EXPECT_NEAR(g.stats().Will, will + 10, 0.2f);
  EXPECT_TRUE(fire->getComponent<WarriorSkill_3_Fire>()->struck());
  // Stepping out and back in makes a new contact with the same fire. The loss is still measured
  // from the first value, so it must not grow.
  g.golemAt(14);
  g.golemObj->setPosition({fire->position().x, g.golemObj->position().y, 0});
  g.frames(3);
  EXPECT_NEAR(before - g.boss->Health, g.magic(20), Warrior::kRounding) << "a fire strikes once";
  g.seconds(1);
  EXPECT_EQ(g.f.scene().find("Skill_3_Fire"), nullptr) << "and dies down";
}

TEST(WarriorSkill, TheAxesAreChosenByLevelPaidOnceAndStartTheCountdownWhenTheLastHasStruck) {
  Warrior g({4}, 9);
  g.golemAt(6);
  // Ten axes of 19 take up to 190 health, so the boss needs enough to outlive them all.
  g.boss->MaxHealth = g.boss->Health = 1000;
  g.stats().MaxWill = 300;  // level 9 costs more will than the warrior has without equipment
  g.stats().Will = 300;
  g.frames(1);
  const float before = g.boss->Health;
  const float will = g.stats().Will;
  ASSERT_TRUE(g.use(4));
  auto& skill = *g.skillButton(4)->getComponent<WarriorSkill_4>();
  // The set for level n is axes[n - 1].
  GameObject* set = skill.axes[8].get();
  EXPECT_TRUE(set->activeSelf()) << "level 9 sends the ninth set";
  EXPECT_FLOAT_EQ(g.fill(4), 1);
  EXPECT_NEAR(g.stats().Will, will - 110, 0.01f) << "paid at the press";
  g.frames(2);
  g.use(4);
  g.frames(1);
  EXPECT_NEAR(g.stats().Will, will - 110, 0.5f) << "a second press while the axes fly pays nothing";
  EXPECT_FALSE(skill.On_cooldown) << "the countdown waits for the last axe";
  for (int i = 0; i < 192 && set->activeSelf(); ++i) g.frames(1);
  EXPECT_FALSE(set->activeSelf());
  // Each axe is a hit of its own and the boss may round after each, so the tolerance grows with
  // their number.
  EXPECT_NEAR(before - g.boss->Health, 10 * g.physical(10 * 1.9f), 10 * Warrior::kRounding) << "ten axes";
  EXPECT_TRUE(skill.On_cooldown);
  for (auto& axe : set->getComponent<Skill_4_AxesActive>()->axes_level_1) EXPECT_TRUE(axe->activeSelf()) << "ready again";
  // Counted from the last strike and not from the press, the countdown must be over after 12.1 s.
  g.seconds(12.1f);
  EXPECT_FALSE(skill.On_cooldown);
  EXPECT_FLOAT_EQ(g.fill(4), 0);
}

TEST(WarriorSkill, EachAxeThatStrikesEarnsTwiceTheWillOfAnyOtherStrike) {
  Warrior g({4});
  g.golemAt(5);
  // The sum ends near 75, under the maximum of 100, so the cap cannot hide part of what the axes
  // earn.
  g.stats().Will = 60;
  g.frames(1);
  ASSERT_TRUE(g.use(4));
  GameObject* set = g.skillButton(4)->getComponent<WarriorSkill_4>()->axes[0].get();
  for (int i = 0; i < 128 && set->activeSelf(); ++i) g.frames(1);
  EXPECT_FALSE(set->activeSelf()) << "both axes of level 1 struck";
  EXPECT_NEAR(g.stats().Will, 60 - 25 + 2 * 20, 1.01f) << "20 % of the most will per axe, less a second's drain";
}

TEST(WarriorSkill, AxesOfALevelTheGameDoesNotHaveRefuseThePressAndTakeNothing) {
  // Level 0 has no set of axes. The press itself still goes through, so use() gives true, and the
  // skill has to turn it down before it takes will or fills the button.
  Warrior g({4}, 0);  // slotted but never learned
  g.stats().Will = 100;
  g.frames(1);
  EXPECT_TRUE(g.use(4));
  g.frames(1);
  EXPECT_GT(g.stats().Will, 99) << "no will taken";
  EXPECT_FALSE(g.ctrl().Skill_4_Use);
  EXPECT_FLOAT_EQ(g.fill(4), 0);
  EXPECT_FALSE(g.skill(4).cooldownShown());
}

TEST(WarriorSkill, ACooldownStandsStillWhilePausedAndEndsOnTheFrameItsFillEmpties) {
  Warrior g({2});
  g.golemAt(12);
  g.stats().Will = 100;
  g.frames(1);
  ASSERT_TRUE(g.use(2));
  g.seconds(0.5f);
  ASSERT_TRUE(g.skill(2).On_cooldown);
  // Frames go on running at time scale 0 but no game time passes, so fill and number must match
  // exactly.
  g.f.engine.time().setTimeScale(0);
  const float fill = g.fill(2);
  const float left = g.skill(2).cooldown_On_Text;
  g.seconds(3);
  EXPECT_EQ(g.fill(2), fill);
  EXPECT_EQ(g.skill(2).cooldown_On_Text, left);
  EXPECT_TRUE(g.skill(2).SkillCollider->gameObject().activeSelf()) << "blocked while it cools";
  g.f.engine.time().setTimeScale(1);
  int frames = 0;
  // The limit of 2000 frames, about 31 s, turns a countdown that never ends into a failure instead
  // of a hang.
  while (g.skill(2).On_cooldown && frames < 2000) {
    g.frames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * SkillFight::kDt, 10 * fill, 2 * SkillFight::kDt) << "the rest of the 10 s";
  EXPECT_FLOAT_EQ(g.fill(2), 0);
  EXPECT_FALSE(g.skill(2).cooldown_Text->gameObject().activeSelf());
  // The blocker goes one frame after the countdown ends, so it is checked separately.
  g.frames(1);
  EXPECT_FALSE(g.skill(2).SkillCollider->gameObject().activeSelf()) << "ready: the blocker is gone";
}

TEST(WarriorSkill, RetryAndTheMenuEmptyTheFillsAndPutTheAxesBackWithoutACountdown) {
  for (bool toMenu : {false, true}) {
    Warrior g({2, 4});
    g.golemAt(40);  // far out of reach: the axes are still on their way
    g.stats().Will = 100;
    g.frames(1);
    ASSERT_TRUE(g.use(2));
    // The dagger has to be thrown and its countdown running before the axes go, so that leaving
    // the fight meets one skill cooling and one still in flight.
    g.seconds(1.1f);  // the throw is over
    g.stats().Will = 100;
    g.frames(1);
    ASSERT_TRUE(g.use(4));
    g.frames(2);
    auto& axes = *g.skillButton(4)->getComponent<WarriorSkill_4>();
    GameObject* set = axes.axes[0].get();
    ASSERT_TRUE(set->activeSelf());
    std::string why;
    ASSERT_TRUE(g.click("Canvas/Fight/Pause", why)) << why;
    g.frames(1);
    ASSERT_TRUE(g.click(toMenu ? "Canvas/PauseCollider/Menu" : "Canvas/PauseCollider/Retry", why)) << why;
    g.seconds(0.6f);
    EXPECT_FALSE(set->activeSelf()) << toMenu;
    for (auto& axe : set->getComponent<Skill_4_AxesActive>()->axes_level_1) EXPECT_TRUE(axe->activeSelf());
    // A set that goes off after its last strike starts the countdown; one put away by leaving the
    // fight must not.
    EXPECT_FALSE(axes.On_cooldown) << "put away, not spent";
    EXPECT_FLOAT_EQ(g.fill(4), 0);
    EXPECT_FLOAT_EQ(g.fill(2), 0);
    // A running countdown ends with its fill on the next frame its bar is up: at once after a retry,
    // at the next fight after the menu.
    if (!toMenu) {
      EXPECT_FALSE(g.skill(2).On_cooldown);
      EXPECT_FALSE(g.skill(2).cooldownShown());
    }
  }
}

}  // namespace
}  // namespace tt
