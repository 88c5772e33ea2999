/*
 * Drives the warrior's controller through a built hero scene and checks its state after exact
 * numbers of frames. Each test calls start(), which builds the scene and lets the hero land, then
 * presses controls or sets fields, steps time with frames() and reads the controller, the stats
 * and the sound log. A frame is 1/64 s, so most limits are checked one frame before and on the
 * frame they fall due. One shared value, shieldFloat, carries both moves: it rises above 0 in a
 * swing and falls to -1 or below behind a raised shield.
 */
#include <gtest/gtest.h>

#include "hero_fixture.hpp"
#include "heroes/hero_hit.hpp"
#include "heroes/sword_damage.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"

namespace tt::test {
namespace {

class Warrior : public HeroScene {
 protected:
  // Set bossAt before calling this, because build() places everything. The log is cleared last, so
  // played() counts only sounds made after the landing.
  void start(bool boss = true) {
    withBoss = boss;
    build();
    frames(8);  // settle on the ground
    audio.clearLog();
  }
  GameObject* addBlock(const char* name, const char* tag, Vec3 at, Vec2 size) {
    GameObject& o = engine.scene().create(name);
    o.tag = tag;
    o.setPosition(at);
    o.addComponent<BoxCollider2D>().size = size;
    return &o;
  }
  float x() const { return rig.warrior->position().x; }
  float y() const { return rig.warrior->position().y; }
  float vx() const { return ctrl->MHRB->velocity().x; }
};

// A step of 3/64 is exact in binary, so the sums hit 1.5 and 0 without drift. After 31 frames
// shieldFloat is 1.453; frame 32 touches 1.5 and steps back to 1.453 at once.
TEST_F(Warrior, SwingRisesHalfASecondAndFallsHalfASecondAtAttackSpeedThree) {
  start(false);
  ASSERT_FLOAT_EQ(stats->AttackSpeed, 3);
  ctrl->attacking();
  frames(31);
  EXPECT_LT(ctrl->shieldFloat, 1.5f);
  EXPECT_EQ(played("sword_swipe"), 0);
  frames(1);  // 32 x 3/64 = 1.5: the peak, and the first step down in the same frame
  EXPECT_EQ(played("sword_swipe"), 1);
  EXPECT_FLOAT_EQ(ctrl->animGetFloat("AttackType"), 3);
  // With the step already taken at the peak this makes 31 steps down, leaving 3/64, so the swing
  // is still on.
  frames(30);
  EXPECT_TRUE(ctrl->attack);
  frames(1);  // 32 steps down land exactly on 0, which ends the swing
  EXPECT_FALSE(ctrl->attack);
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, 0);
  EXPECT_FLOAT_EQ(ctrl->animGetFloat("AttackType"), 0);
  ctrl->attacking();  // and the next swing starts
  frames(1);
  EXPECT_GT(ctrl->shieldFloat, 0);
}

// A swing takes 63 frames, so 70 cover it with a short rest. The blade overlaps the boss for many
// of them, yet the damage of 10 may land only once until the next swing.
TEST_F(Warrior, SwordHitsOncePerSwingEvenWhenHeldInsideTheBoss) {
  bossAt = {2, 1.5f, 0};  // inside the sword's reach, clear of the body
  start();
  auto* sword = rig.sword->getComponent<SwordDamage>();
  const float before = bossStats->Health;
  stats->Will = 20;
  ctrl->attacking();
  frames(70);  // a whole swing and back to rest
  EXPECT_FLOAT_EQ(before - bossStats->Health, 10);  // Damage 10 against armour 0
  EXPECT_EQ(played("sword_slice"), 1);
  EXPECT_NEAR(stats->Will, 20 + 10 - 1, 1);  // +10 % of MaxWill, then about a second of drain
  EXPECT_FALSE(sword->damage);
  ctrl->attacking();
  frames(70);
  EXPECT_FLOAT_EQ(before - bossStats->Health, 20);  // the next swing hits again
}

TEST_F(Warrior, SwordWithoutABossDoesNothing) {
  bossAt = {2, 1.5f, 0};
  start();
  // The boss stays within the sword's reach and only the controller's reference is emptied, so the
  // missing hit comes from that reference and not from distance.
  ctrl->enemy.reset();
  ctrl->attacking();
  frames(70);
  EXPECT_FLOAT_EQ(bossStats->Health, 100);
  EXPECT_EQ(played("sword_slice"), 0);
}

TEST_F(Warrior, ShieldComesUpInAboutATenthAndDropsAtSevenPerSecond) {
  start();
  auto* col = rig.shield->getComponent<WarriorShieldStats>()->col.get();
  ctrl->shield();
  frames(6);  // 6 x 10/64 = 0.94: not yet fully up
  EXPECT_GT(ctrl->shieldFloat, -1);
  EXPECT_FALSE(col->enabled());
  // The seventh step gives 7 x 10/64 = 1.094, the first value past -1, and the collider comes on
  // with it.
  frames(1);
  EXPECT_LE(ctrl->shieldFloat, -1);
  EXPECT_TRUE(col->enabled());
  // A body hit now finds the body covered.
  EXPECT_FALSE(heroHit(hub, *rig.warrior->getComponent<BoxCollider2D>(), 20, DamageKind::Physical).applied);
  const float low = ctrl->shieldFloat;
  frames(5);
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, low);  // holds just past -1
  ctrl->shieldOff();
  // Two steps of 7/64 bring -1.094 to -0.875. The cover ends as soon as the value is above -1,
  // well before the shield is back at rest.
  frames(2);
  EXPECT_GT(ctrl->shieldFloat, -1);
  EXPECT_FALSE(col->enabled());
  frames(8);  // about 0.16 s in all back to rest
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, 0);
}

TEST_F(Warrior, BrokenShieldCannotBeRaised) {
  start();
  auto* shield = rig.shield->getComponent<WarriorShieldStats>();
  shield->Health = 0;
  frames(1);
  EXPECT_FALSE(rig.shield->activeSelf());
  EXPECT_TRUE(shield->shieldDestroyed->activeSelf());
  ctrl->shield();
  EXPECT_FALSE(ctrl->shielding);
  // An emptied reference must refuse the shield just as a broken one does.
  ctrl->Shield.reset();
  ctrl->shield();
  EXPECT_FALSE(ctrl->shielding);
}

TEST_F(Warrior, StaggerLastsThirtyFiveHundredthsAndKnocksBackAwayFromTheBoss) {
  start();
  ctrl->camFollow = true;
  const float x0 = x();
  heroHit(hub, *rig.warrior->getComponent<BoxCollider2D>(), 10, DamageKind::Physical);
  ASSERT_TRUE(ctrl->DamageTaken);
  ctrl->attacking();  // refused while staggered
  EXPECT_FALSE(ctrl->attack);
  frames(22);  // 22/64 = 0.34 s
  EXPECT_TRUE(ctrl->DamageTaken);
  EXPECT_TRUE(ctrl->animGetBool("DamageTaken"));
  EXPECT_LE(std::fabs(vx()), ctrl->maxPushSpeed + 0.5f);
  // The 23rd frame makes 0.359 s, the first past 0.35.
  frames(1);
  EXPECT_FALSE(ctrl->DamageTaken);
  frames(64);
  // The boss stands at +x: thrown toward -x, a few units, not off the map.
  EXPECT_LT(x(), x0 - 3);
  EXPECT_GT(x(), x0 - 12);
}

TEST_F(Warrior, StunHoldsForItsDurationAndAStaggerClearsIt) {
  start();
  ctrl->Disabled = true;
  ctrl->DisabledDuration = 0.5f;
  ctrl->attacking();
  ctrl->RunForward();
  EXPECT_FALSE(ctrl->attack);
  EXPECT_FALSE(ctrl->runForward);
  frames(31);
  EXPECT_TRUE(ctrl->Disabled);
  EXPECT_TRUE(ctrl->animGetBool("Disabled"));
  frames(1);
  EXPECT_FALSE(ctrl->Disabled);
  EXPECT_TRUE(ctrl->animGetBool("Idle"));

  ctrl->Disabled = true;
  // Five seconds would be 320 frames, so an end after one frame can come only from the stagger.
  ctrl->DisabledDuration = 5;
  ctrl->DamageTaken = true;
  frames(1);
  EXPECT_FALSE(ctrl->Disabled);
  EXPECT_FLOAT_EQ(ctrl->DisabledDuration, 0);
}

TEST_F(Warrior, AHitDuringASwingCancelsIt) {
  start();
  ctrl->attacking();
  frames(20);
  // Twenty frames of 3/64 give about 0.94, so the swing is still rising when the hit lands.
  ASSERT_GT(ctrl->shieldFloat, 0.5f);
  ctrl->DamageTaken = true;
  frames(1);
  EXPECT_FALSE(ctrl->attack);
  EXPECT_FLOAT_EQ(ctrl->shieldFloat, 0);
  EXPECT_FALSE(rig.sword->getComponent<SwordDamage>()->dmg);
}

TEST_F(Warrior, RunIsQuickAndOpposedRunsCancel) {
  start(false);
  const float x0 = x();
  ctrl->RunForward();
  frames(32);
  EXPECT_GT(vx(), 6);  // most of the top speed within half a second
  EXPECT_TRUE(ctrl->animGetBool("Run"));
  EXPECT_GT(x(), x0 + 2);
  ctrl->RunForwardUp();
  frames(64);
  EXPECT_NEAR(vx(), 0, 0.3f);

  // Neither run is released here: both are held together, and the hero must stay within 0.05 of
  // where he stood.
  const float x1 = x();
  ctrl->RunForward();
  ctrl->RunBack();
  frames(32);
  EXPECT_NEAR(x(), x1, 0.05f);
  EXPECT_FALSE(ctrl->animGetBool("Run"));
}

TEST_F(Warrior, HoldingJumpGoesHigherThanATap) {
  start(false);
  // Presses jump, lets go before frame number holdFrames and returns the greatest height above the
  // start over 90 frames. With 90 the release never comes, since i stops at 89.
  auto apex = [this](int holdFrames) {
    const float ground = y();
    ctrl->Jump();
    float top = ground;
    for (int i = 0; i < 90; ++i) {
      if (i == holdFrames) ctrl->JumpingOff();
      frames(1);
      top = std::max(top, y());
    }
    return top - ground;
  };
  const float tap = apex(1);
  // A jump needs ground contact, so the hero gets time to settle before the second one.
  frames(30);
  ASSERT_TRUE(ctrl->OnGround);
  const float full = apex(90);
  EXPECT_GT(tap, 0.3f);
  EXPECT_GT(full, tap + 1.5f);
  EXPECT_TRUE(ctrl->OnGround);  // back down within the 1.4 s
  ctrl->OnGround = false;
  ctrl->Jump();  // no jump from the air
  EXPECT_FALSE(ctrl->jumpHeld());
}

TEST_F(Warrior, WallsStopTheRunTowardThem) {
  start(false);
  // The wall is 1 wide around x = 4, so its near face is at 3.5. The controller tells walls apart
  // by their tag.
  addBlock("Right", "RightWall", {4, 2, 0}, {1, 6});
  ctrl->RunForward();
  frames(96);
  EXPECT_TRUE(ctrl->RightWall);
  EXPECT_FALSE(ctrl->runForward);
  ctrl->RunForward();
  EXPECT_FALSE(ctrl->runForward);  // refused against the wall
  ctrl->RunBack();
  EXPECT_TRUE(ctrl->runBack);
  frames(32);
  EXPECT_FALSE(ctrl->RightWall);
}

TEST_F(Warrior, LavaKillsOnTheNextFrameWhateverTheGuard) {
  start(false);
  // The block reaches from -0.1 to 0.3 in height. The hero stays in it for ten frames, but the
  // landing sound must play once.
  addBlock("Lava", "Lava", {0, 0.1f, 0}, {4, 0.4f});  // rises under the feet
  ctrl->shield();
  frames(10);
  EXPECT_EQ(played("lava_landing"), 1);
  EXPECT_TRUE(ctrl->Dead);
  EXPECT_TRUE(ctrl->animGetBool("Dead"));
  ctrl->attacking();
  EXPECT_FALSE(ctrl->attack);
  ctrl->RunForward();
  EXPECT_FALSE(ctrl->runForward);
}

TEST_F(Warrior, TurnsTowardTheBossWithoutFlickering) {
  bossAt = {-6, 1.5f, 0};
  start();
  EXPECT_FLOAT_EQ(rig.warrior->eulerAngles().y, 180);
  // Checked after each frame, because a flip that is undone a frame later would not show at the
  // end.
  for (int i = 0; i < 10; ++i) {
    frames(1);
    EXPECT_FLOAT_EQ(rig.warrior->eulerAngles().y, 180);
  }
  boss->setPosition({6, 1.5f, 0});
  frames(2);
  EXPECT_FLOAT_EQ(rig.warrior->eulerAngles().y, 0);
}

TEST_F(Warrior, BossBodyContactHurtsOnlyWhileTheFightIsOn) {
  bossAt = {1.2f, 1.5f, 0};  // touching the body
  start();
  // No fight screen (no will bar on the hub): the contact is ignored.
  EXPECT_FLOAT_EQ(stats->Health, 100);
  EXPECT_FALSE(ctrl->DamageTaken);
}

TEST_F(Warrior, StatsRoundClampAndDrainEachFrame) {
  start(false);
  stats->Armor = 50;
  // damageResistEnd follows Armor only after a frame; at 50 armour it is 50, so the 7 below costs
  // 3.5.
  frames(1);
  stats->Will = 3;
  stats->Health -= 7 * stats->damageResistEnd / 100;  // 96.5
  // 96.5 becomes 96 and later 92.5 becomes 92, so rounding halves up would fail here.
  frames(1);
  EXPECT_FLOAT_EQ(stats->Health, 96);
  stats->Health -= 3.5f;
  frames(1);
  EXPECT_FLOAT_EQ(stats->Health, 92);
  stats->MaxHealth = 80;
  frames(1);
  EXPECT_FLOAT_EQ(stats->Health, 80);
  // 196 frames are 3.06 s, enough to drain 3 will at about one a second and to show that it stops
  // at 0.
  frames(64 * 3 + 4);
  EXPECT_FLOAT_EQ(stats->Will, 0);
  stats->Will = 150;
  frames(1);
  EXPECT_FLOAT_EQ(stats->Will, 100);
}

}  // namespace
}  // namespace tt::test
