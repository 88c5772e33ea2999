// What a fight's skill button tells a player: whether the hero can pay yet, the seconds left as a countdown
// reads, a charge filling, and a skill a hit broke off.
#include <gtest/gtest.h>

#include <string>

#include "content/skill_views.hpp"
#include "skill_fight.hpp"

namespace tt {
namespace {

using test::SkillFight;

// The tests here change a fighting hero's stats or flags, run whole frames and read what the skill
// button then shows. These helpers fetch the view and the cost text from the button's "State" and
// "Cost" children, with skills numbered from 1. A new value has to be followed by at least one
// frame before it is read back.
SkillButtonView& viewOf(SkillFight& g, int n) { return *g.skillButton(n)->findChild("State")->getComponent<SkillButtonView>(); }
Text& costOf(SkillFight& g, int n) { return *g.skillButton(n)->findChild("Cost")->getComponent<Text>(); }

TEST(SkillButtonView, AButtonTheHeroCannotPayYetShowsHowMuchIsGatheredAndItsCostInRed) {
  SkillFight g(false, {2});
  auto& will = g.hero->getComponent<WarriorStats>()->Will;
  will = 0;
  g.frames(2);
  EXPECT_FLOAT_EQ(viewOf(g, 2).gathered(), 0);
  EXPECT_FALSE(g.skillButton(2)->getComponent<Button>()->interactable);
  const Color red = costOf(g, 2).color;
  will = g.skill(2).cost / 2;
  g.frames(1);
  // At level 1 the cost is 15, so half of it is stored as 7 and the share is 7/15, about 0.467,
  // inside the tolerance.
  EXPECT_NEAR(viewOf(g, 2).gathered(), 0.5f, 0.05f);  // will is kept whole
  will = g.skill(2).cost;
  g.frames(1);
  EXPECT_FLOAT_EQ(viewOf(g, 2).gathered(), 1);
  EXPECT_NE(costOf(g, 2).color, red) << "the cost turns back from red once it can be paid";
}

TEST(SkillButtonView, TheCooldownCountsDownInWholeSecondsRoundedUpUncoveredByTheBusyCover) {
  SkillFight g(false, {2, 3});
  g.golemAt(6);
  g.hero->getComponent<WarriorStats>()->Will = 100;
  g.frames(1);
  ASSERT_TRUE(g.use(2));
  g.frames(2);
  Image* busy = g.skill(3).SkillCollider.get();
  ASSERT_TRUE(busy && busy->gameObject().activeInHierarchy()) << "the hero is throwing";
  EXPECT_GT(busy->color.a, 0) << "a skill that is not cooling is darkened while the hero is busy";
  for (int i = 0; i < 200 && !g.skill(2).On_cooldown; ++i) g.frames(1);
  ASSERT_TRUE(g.skill(2).On_cooldown);
  auto seconds = [&] { return g.skill(2).cooldown_Text->text; };
  g.frames(2);
  Image* cover = g.skill(2).SkillCollider.get();
  ASSERT_TRUE(cover && cover->gameObject().activeInHierarchy()) << "the cover still takes the presses";
  EXPECT_EQ(cover->color.a, 0) << "and draws nothing over the seconds";
  // One frame is added back before rounding up, so with exactly 9 seconds left the expected text
  // is 10.
  EXPECT_EQ(seconds(), std::to_string(static_cast<int>(std::ceil(g.skill(2).cooldown_On_Text + SkillFight::kDt))));
  // 768 frames are 12 seconds, enough to outlast the 10-second cooldown of level 1, so the text is
  // checked down to its end.
  for (int i = 0; i < 64 * 12 && g.skill(2).On_cooldown; ++i) {
    g.frames(1);
    const std::string s = seconds();
    EXPECT_EQ(s.find('.'), std::string::npos) << s;
  }
}

TEST(SkillButtonView, AChargeFillsAndAHitThatBreaksItOffSaysSo) {
  SkillFight g(true, {2});
  g.golemAt(10);
  g.hero->getComponent<WizardStats>()->Mana = 100;
  g.frames(1);
  ASSERT_TRUE(g.use(2));
  g.seconds(1.5f);
  auto said = [&] { return g.skillButton(2)->findChild("Said")->getComponent<Text>()->text; };
  EXPECT_EQ(said(), "");
  // The flag is set by hand because the golem is held idle and lands no hit.
  g.hero->getComponent<WizardController>()->DamageTaken = true;
  g.frames(2);
  EXPECT_TRUE(viewOf(g, 2).interrupted());
  EXPECT_EQ(said(), "Interrupted!");
  g.seconds(1.5f);
  EXPECT_EQ(said(), "") << "the word goes after a moment";
}

}  // namespace
}  // namespace tt
