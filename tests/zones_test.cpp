// The lasting areas in tiny scenes: the thorn chain against a wall and with none, the snowstorm and the
// lava pool against a boss that turns them aside, and the pool's life.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/content_tables.hpp"
#include "content/rigs/missile_templates.hpp"
#include "enemies/enemy_stats.hpp"
#include "hero_fixture.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/text.hpp"
#include "progress/fight_boss.hpp"
#include "test_support.hpp"
#include "world/lava_enter.hpp"
#include "world/snowstorm_enter.hpp"
#include "world/stone_destroyed.hpp"
#include "world/thorn.hpp"
#include "world/zone_skill.hpp"

namespace tt {

// A boss's fight that turns lasting areas aside while asked to (the enemy wizard's shield).
class ZoneTurner : public ComponentOf<ZoneTurner, FightBoss> {
  TT_COMPONENT(ZoneTurner)
  bool turning = false;
  void startFight() override {}
  void ChoseMode(int) override {}
  void resetFight(bool) override {}
  void leaveLater(bool) override {}
  // Only the lasting-area attack is turned aside, and only while the test has turning set; other
  // attacks get false here.
  bool blocksHit(HeroAttack a) const override { return turning && a == HeroAttack::Zone; }
};
void ZoneTurner::reflect(TypeBuilder<ZoneTurner>&) {}
TT_REGISTER(ZoneTurner)

// The skill behind a zone: a fixed amount per burn and a life.
class FixedZoneSkill : public ComponentOf<FixedZoneSkill>, public ZoneSkill {
  TT_COMPONENT(FixedZoneSkill)
  float amount = 10;
  float life = 5;
  // The boss in these scenes lets 30% of a magic hit through, so the 10 given here costs it 3
  // health.
  float zoneDamage() const override { return amount; }
  float zoneDuration() const override { return life; }
};
void FixedZoneSkill::reflect(TypeBuilder<FixedZoneSkill>&) {}
TT_REGISTER(FixedZoneSkill)

namespace {

constexpr float kDt = 1.0f / 64;

// Counts the thorns standing right now. A destroyed or switched-off object is passed over, so the
// inactive template does not add to the count.
int liveThorns(Scene& s) {
  int n = 0;
  for (auto& o : s.objects())
    if (!o->destroyed() && o->activeSelf() && o->getComponent<Thorn>()) ++n;
  return n;
}

struct ThornScene {
  testing::TestEngine te;
  GameObject* hub = nullptr;
  GameObject* tmpl = nullptr;
  GameObject* hurt = nullptr;  // what each thorn raises where it stands, when the chain hurts
  int raised = 0;  // thorns heard rising

  explicit ThornScene(bool wall, float startX = 0, bool hurts = false) {
    te.build([&](Scene& s) {
      hub = &test::fightHub(s);
      test::fightGround(s);
      if (wall) {
        GameObject& w = s.create("RightWall");
        w.tag = "RightWall";
        w.setPosition({5.5f, 5, 0});
        w.addComponent<BoxCollider2D>().size = {1, 10};
      }
      if (hurts) {
        hurt = &s.create("Hurt");
        hurt->addComponent<StoneDestroyed>();
        hurt->setActive(false);
      }
      tmpl = &buildThornTemplate(s, hub, test::namedClip("thorn_rise"), ContentTables::dataFolder().skills, "thorn",
                                 nullptr, hurt);
    });
    GameObject& first = te.scene().instantiate(*tmpl, {startX, 0, 0}, {});
    first.setActive(true);
  }
  int heard() const {
    int n = 0;
    for (auto& p : te.audio.log())
      if (p.clip == "thorn_rise") ++n;
    return n;
  }
};

TEST(ThornChain, RunsAlongTheGroundOneThornAtATimeAndStopsAtAWall) {
  ThornScene g(true);
  g.te.frames(10);  // 0.156 s: the second thorn has risen
  EXPECT_EQ(liveThorns(g.te.scene()), 2);
  g.te.frames(64);
  // Thorns at 0, 1.2, 2.4, 3.6 and 4.8: the fifth touches the wall (from 5) and raises no more.
  EXPECT_EQ(g.heard(), 5) << "each thorn is heard as it rises";
  // Another second with no new sound shows that the chain has ended and is not merely between two
  // thorns.
  g.te.frames(64);
  EXPECT_EQ(g.heard(), 5);
  g.te.frames(64);
  EXPECT_EQ(liveThorns(g.te.scene()), 0) << "each sinks back after its life";
}

TEST(ThornChain, EveryThornItRaisesBringsItsOwnHurtWhereItRises) {
  ThornScene g(true, 0, true);
  g.te.frames(48);  // the fifth has risen at the wall, none has sunk back yet
  std::vector<float> thornsAt, hurtsAt;
  for (auto& o : g.te.scene().objects()) {
    if (o->destroyed() || !o->activeSelf()) continue;
    if (o->getComponent<Thorn>()) thornsAt.push_back(o->position().x);
    if (auto* a = o->getComponent<StoneDestroyed>()) {
      hurtsAt.push_back(o->position().x);
      EXPECT_EQ(a->cam.get(), g.hub) << "handed the hub of the thorn that raised it";
    }
  }
  // The first thorn's hurt is its creator's to place; each thorn after it brings its own.
  ASSERT_EQ(thornsAt.size(), 5u);
  thornsAt.erase(std::min_element(thornsAt.begin(), thornsAt.end()));
  std::sort(thornsAt.begin(), thornsAt.end());
  std::sort(hurtsAt.begin(), hurtsAt.end());
  EXPECT_EQ(hurtsAt, thornsAt);
}

TEST(ThornChain, AThornRaisedTouchingAWallRaisesNothing) {
  ThornScene g(true, 4.8f);
  // Half a second is ample: in the test above, the second thorn is up within 10 frames.
  g.te.frames(32);
  EXPECT_EQ(g.heard(), 1);
}

TEST(ThornChain, AChainThatMeetsNoWallEndsAfterItsLongestRunAndLeavesNothing) {
  ThornScene g(false);
  int most = 0;
  // Stepping one frame at a time lets the peak be sampled on each frame of the ten seconds.
  for (int i = 0; i < 64 * 10; ++i) {
    g.te.frames(1);
    most = std::max(most, liveThorns(g.te.scene()));
  }
  EXPECT_EQ(g.heard(), Thorn::kMaxLinks);
  EXPECT_LE(most, 10) << "never more than its lifetime's worth at once";
  EXPECT_EQ(liveThorns(g.te.scene()), 0);
}

// A wizard stand-in whose boss stands in the snowstorm or the lava.
class Zones : public test::HeroScene {
 protected:
  ZoneTurner* turner = nullptr;
  FixedZoneSkill* skill = nullptr;
  GameObject* area = nullptr;

  void buildWith(bool lava, float life = 5) {
    withBoss = true;
    withWizard = true;
    // The fixture runs this from build(), when boss, hub and wizard exist. lava and life are
    // captured by value, and the life is set before the area that reads it is made.
    extra = [this, lava, life](Scene& s) {
      turner = &boss->addComponent<ZoneTurner>();
      GameObject& button = s.create("SkillButton");
      skill = &button.addComponent<FixedZoneSkill>();
      skill->life = life;
      area = &s.create(lava ? "Lava" : "Snowstorm");
      // The area is centred on the boss, so the boss is inside it from the start.
      area->setPosition(bossAt);
      auto& box = area->addComponent<BoxCollider2D>();
      box.isTrigger = true;
      box.size = {4, 4};
      if (lava) {
        auto& l = area->addComponent<LavaEnter>();
        l.cam = hub;
        l.Wizard = wizard;
        l.WizardSkill_3 = &button;
      } else {
        auto& z = area->addComponent<SnowstormEnter>();
        z.cam = hub;
        z.Wizard = wizard;
        z.WizardSkill_1 = &button;
      }
    };
    build();
    wiz->enemy = boss;
    GameObject& label = engine.scene().create("BossDamageText");
    label.setActive(false);
    bossStats->damageText = &label.addComponent<Text>();
  }
};

TEST_F(Zones, AShieldedBossInTheSnowstormTakesNoBurnAndIsNotSlowed) {
  buildWith(false);
  turner->turning = true;
  // Three shielded seconds and the two below add up to the storm's default life of 5, so
  // lengthening either part would outlive the storm.
  frames(64 * 3);
  EXPECT_EQ(bossStats->Health, 100);
  EXPECT_FALSE(bossStats->Slow);
  turner->turning = false;
  frames(64 * 2);
  EXPECT_LT(bossStats->Health, 100) << "burnt once the shield is down";
  EXPECT_TRUE(bossStats->Slow);
}

TEST_F(Zones, AShieldedBossInTheLavaTakesNoBurn) {
  buildWith(true);
  turner->turning = true;
  frames(64 * 3);
  EXPECT_EQ(bossStats->Health, 100);
  turner->turning = false;
  frames(64);
  EXPECT_LT(bossStats->Health, 100);
  EXPECT_FALSE(bossStats->Slow) << "lava never slows";
}

TEST_F(Zones, TheLavaBurnsOnItsFirstFrames) {
  buildWith(true);
  frames(3);
  // One burn leaves 97 and a second would leave 94, so the tolerance admits exactly one.
  EXPECT_NEAR(bossStats->Health, 100 - 10 * 0.3f, 0.51f) << "a magic hit through MagicResist 30";
}

TEST_F(Zones, TheSnowstormsFirstBurnComesUpToASecondAfterTheBossEnters) {
  buildWith(false);
  frames(3);
  EXPECT_EQ(bossStats->Health, 100);
  // 67 frames are about 1.05 seconds in total, room for the first burn but not for a second.
  frames(64);
  EXPECT_NEAR(bossStats->Health, 97, 0.01f);
}

TEST_F(Zones, ABurnOfABossWithNoMagicResistDealsNothingAndSaysSo) {
  buildWith(true);
  // Both values are cleared, so the result does not depend on which of them the hit reads.
  bossStats->MagicResist = bossStats->StartMagicResist = 0;
  frames(3);
  EXPECT_EQ(bossStats->Health, 100);
  EXPECT_EQ(bossStats->damageText->text, "-0");
}

TEST_F(Zones, APoolWithNoLifeGoesOnItsFirstFrameWithoutBurning) {
  buildWith(true, 0);
  // The reference turns false once the object is destroyed, while the plain area pointer must not
  // be used after that.
  ObjRef pool(area);
  frames(1);
  EXPECT_FALSE(pool);
  EXPECT_EQ(bossStats->Health, 100);
}

}  // namespace
}  // namespace tt
