// The level-5 gnome: its moves and their exits, its three weapons on their timers, the gun's aim, what a
// stun and a defeat do to it, each of its missiles on each part of both heroes, and whole fights in the
// real game (a win through the result panel, three kills, one health point, the bots).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/autoplay.hpp"
#include "content/bosses/gnome_rig.hpp"
#include "content/content_tables.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "enemies/difficulty_level.hpp"
#include "enemies/gnome_controller.hpp"
#include "game_scene.hpp"
#include "hero_fixture.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/console/console.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "progress/to_level_1.hpp"
#include "world/cogwheel.hpp"
#include "world/small_components.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

// Steps the gnome in three settings and checks what it does frame by frame. GnomeScene builds it
// beside the fixture's hero; its make() has to come first, since it fills the pointers the tests
// use, and run() then steps the scene and notes new missiles by the object names listed here.
// GnomeAndHeroes adds the real hero rigs, looks up templates and presets by these same names and
// calls touch() by hand, so no flight is needed for a hit. GnomeGame loads the whole game over
// saved keys and plays it through console lines.
const char* const kShots[] = {"gnomeBullet", "gnomeBomb", "gnomeWheel"};

// Holds one fight at a time: make() replaces the rig and the pointers g and s, so a test may start
// several fights in a row.
class GnomeScene : public BossScene {
 public:  // the move table's rows reach in through a reference
  using BossScene::frames;
  using BossScene::heroes;
  using BossScene::killHero;
  using BossScene::warriorCtl;
  GnomeRig rig;
  GnomeController* g = nullptr;
  EnemyStats* s = nullptr;

  // buildBoss has to be set before build(), which is what fills rig, g and s; the wiring and the
  // sounds after it need g.
  void make(std::uint64_t seed = 1) {
    fresh();
    shots.clear();
    clock = 0;
    buildBoss = [this](Scene& sc) {
      fightGround(sc);
      BossRigOptions o;
      o.cam = hub;
      rig = buildGnome(sc, o);
      rig.gnome->setActive(true);
      g = rig.controller;
      s = rig.stats;
    };
    build();
    wireFrame(*g);
    // Three differently named clips let the audio log tell which weapon sounded.
    g->Fire = namedClip("fire");
    g->BombFire = namedClip("bomb_fire");
    g->CogsSpawning = namedClip("cogs");
    heroAt(10);
    g->WizardStartFight();
    g->ChoseMode(1);
    // Seeded last, so the fight's draws depend on the seed alone and not on any made while
    // building and starting.
    te->engine.random().seed(seed);
  }
  void heroAt(float dx) { warrior->setPosition(rig.gnome->position() + Vec3{dx, 0, 0}); }
  std::string state() {
    // Checked before the move, so a fallen gnome reads as Down whatever move it holds.
    if (g->deadPlay) return "Down";
    switch (g->gnomeMove()) {
      case GnomeController::Move::Intro: return "Intro";
      case GnomeController::Move::Firing: return "Firing";
      case GnomeController::Move::Held: return "Held";
      case GnomeController::Move::None: break;
    }
    return "None";
  }
  // Skips the start delay, which would otherwise take 64 frames.
  void firing() { g->enter(GnomeController::Move::Firing); }
  bool anim(const char* flag) { return g->Anim->getBool(flag); }

  // The copies the weapons let go, as each frame shows them.
  struct Shot {
    std::string name;
    float at;  // seconds since the fight's start
    Vec2 velocity;
    // The reference empties when its object ends, so a later copy at the same address is not taken
    // for this one.
    ObjRef copy;
  };
  std::vector<Shot> shots;
  float clock = 0;
  // Looks through the scene after every single frame, so a shot's time is the end of the frame it
  // first appears in. Calling frames() directly records nothing and leaves clock where it was.
  void run(float seconds) {
    for (int i = 0; i < framesIn(seconds); ++i) {
      frames(1);
      clock += kDt;
      for (auto& o : te->scene().objects()) {
        // The name alone does not make a missile: only live, switched-on objects at the root of
        // the scene count.
        if (o->destroyed() || o->parent() || !o->activeSelf()) continue;
        bool known = false;
        for (const Shot& k : shots) known = known || k.copy.get() == o.get();
        for (const char* name : kShots)
          if (!known && o->name == name) {
            auto* rb = o->getComponent<RigidBody2D>();
            // This is the velocity at first sight, and later changes in flight are not followed. A
            // copy without a body is noted with zero.
            shots.push_back({name, clock, rb ? rb->velocity() : Vec2{}, o.get()});
          }
      }
    }
  }
  // The times come out ascending, as shots are appended while clock grows, so neighbours can be
  // subtracted to get a weapon's rhythm.
  std::vector<float> times(const std::string& name) const {
    std::vector<float> out;
    for (const Shot& k : shots)
      if (k.name == name) out.push_back(k.at);
    return out;
  }
};

// Each move, what it is left by, and where it goes.
TEST_F(GnomeScene, MovesAndTheirExits) {
  // A row gives the setup, the frames after which the first state must still hold, and the further
  // frames that must bring the second. The stun row waits 200 frames, about 3.1 s, to go past the
  // 2 s it asked for.
  const std::vector<MoveRow<GnomeScene>> rows = {
      // The first frame was the first of the delay: 64 frames in all.
      {"the start delay lasts 1 s", 0, nullptr, 62, "Intro", 1, "Firing"},
      {"held idle stops every weapon", 0, [](GnomeScene& t) { t.firing(); t.g->idle = true; }, 0, "Firing", 1,
       "Held"},
      {"a hero without a target puts the idle pose back", 0,
       [](GnomeScene& t) { t.firing(); t.warriorCtl->enemy.reset(); }, 0, "Firing", 1, "None"},
      // With no hero at all only the idle flag rises; the pose comes back with a hero.
      {"no hero only raises the idle flag", 0, [](GnomeScene& t) { t.firing(); t.heroes->Hero.reset(); }, 1,
       "Firing", 0, "Firing"},
      {"the hero's death holds it idle", 0, [](GnomeScene& t) { t.firing(); t.killHero(); }, 1, "Firing", 1, "Held"},
      {"a stun changes nothing", 0, [](GnomeScene& t) { t.firing(); t.s->stun(2); }, 1, "Firing", 200, "Firing"},
      {"its death stops everything", 0, [](GnomeScene& t) { t.firing(); t.s->Health = 0; }, 0, "Firing", 1, "Down"},
  };
  runMoves<GnomeScene>(*this, rows, 4);
}

TEST_F(GnomeScene, TheStartDelayArmsEveryWeaponAndStopsItsAnimationAndDeathStartsItAgain) {
  make();
  frames(64);
  ASSERT_EQ(state(), "Firing");
  EXPECT_TRUE(g->Bullets && g->Bombs && g->Cogs);
  // The gnome fires with its animator switched off, so death has to switch it on again before the
  // fall can play.
  EXPECT_FALSE(g->Anim->enabled());
  // Set as the delay ends, then counted down in the same frame: the first bomb after 3 s, the wheel after 4.
  EXPECT_FLOAT_EQ(g->BombTimer, 3.0f - kDt);
  EXPECT_FLOAT_EQ(g->CogTimer, 4.0f - kDt);
  // Health is written directly, with no hit involved: the controller finds it at zero in its next
  // frame.
  s->Health = 0;
  frames(1);
  EXPECT_TRUE(g->Anim->enabled());
  EXPECT_TRUE(anim("Dead"));
  EXPECT_FALSE(anim("Idle"));
  EXPECT_FALSE(g->start || g->Bullets || g->Bombs || g->Cogs);
  frames(framesIn(1.0f));
  EXPECT_EQ(winLose->text, "Победа");
  // The whole purse is compared, so the hero must start with no gold. The amount is mode 1's
  // because make() chose that mode.
  EXPECT_EQ(warriorStats->Gold, bossRewards(5).mode1);
}

TEST_F(GnomeScene, EachWeaponKeepsItsOwnRhythmWhateverItsRotationAndThroughAStun) {
  std::map<int, int> firstBullet;
  // Eight seeds are run to bring up all three possible first delays of the bullet; the map's size
  // is checked after the loop.
  for (std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    make(seed);
    // It never turns, but the bombs and wheels fly toward +x in world axes whatever its rotation.
    rig.gnome->setEulerAngles({0, 180, 0});
    // Uses up the start delay, so the stun that follows covers every shot counted below; the
    // earliest bullet comes at 2 s.
    run(1.0f);
    s->stun(30);
    run(25.0f);
    EXPECT_TRUE(s->disabled) << "nothing counts its stun down";
    const auto bullets = times("gnomeBullet"), bombs = times("gnomeBomb"), cogs = times("gnomeWheel");
    // The bounds follow from the slowest rhythm over 26 s. Bullets at 4, 8.1, 12.2, 16.3, 20.4 and
    // 24.5 s make six, bombs from 4 s at 3.4 s apart make seven, and wheels at 5, 10, 15, 20 and
    // 25 s make five, so each bound has one to spare.
    ASSERT_GE(bullets.size(), 5u);
    ASSERT_GE(bombs.size(), 6u);
    ASSERT_GE(cogs.size(), 4u);
    // Shots are seen at frame ends, so a time may be one frame off; the small extra takes up float
    // rounding.
    const float frame = kDt + 1e-4f;
    // First shots: the bullet after a whole 1, 2 or 3 s, the bomb after 3 s, the wheel after 4 s.
    const float first = bullets[0] - 1.0f;
    // A bullet seen at 3.0 s gives 2.0 here and is counted under 2; one at 2.5 s would lie half a
    // second from a whole number and fail.
    EXPECT_NEAR(first, std::round(first), frame);
    firstBullet[static_cast<int>(std::round(first))]++;
    // The 1 s start delay plus the bomb's own 3 s; the wheel's 5 s is made up the same way from 1
    // and 4.
    EXPECT_NEAR(bombs[0], 4.0f, frame);
    EXPECT_NEAR(cogs[0], 5.0f, frame);
    for (size_t i = 1; i < bullets.size(); ++i) {
      EXPECT_GE(bullets[i] - bullets[i - 1], 2.5f - frame);
      EXPECT_LE(bullets[i] - bullets[i - 1], 4.1f + frame);
    }
    for (size_t i = 1; i < bombs.size(); ++i) {
      EXPECT_GE(bombs[i] - bombs[i - 1], 2.3f - frame);
      EXPECT_LE(bombs[i] - bombs[i - 1], 3.4f + frame);
    }
    for (size_t i = 1; i < cogs.size(); ++i) EXPECT_NEAR(cogs[i] - cogs[i - 1], 5.0f, frame);
    for (const Shot& k : shots) {
      if (k.name == "gnomeBomb") {
        EXPECT_EQ(k.velocity.y, 20);
        EXPECT_GE(k.velocity.x, 5);
        EXPECT_LE(k.velocity.x, 29);
        // A value equal to its own rounding is whole, so with the two bounds the throw must be one
        // of 5, 6 and so on up to 29.
        EXPECT_EQ(k.velocity.x, std::round(k.velocity.x));
      }
      if (k.name == "gnomeWheel") {
        EXPECT_EQ(k.velocity, (Vec2{25, -40}));
      }
    }
    // One sound for every shot, each weapon its own.
    auto heard = [&](const std::string& clip) {
      int n = 0;
      for (auto& p : te->audio.log()) n += p.clip == clip;
      return n;
    };
    // These counts can match only if the log starts empty with each make(), since shots holds the
    // current seed's missiles alone.
    EXPECT_EQ(heard("fire"), static_cast<int>(bullets.size()));
    EXPECT_EQ(heard("bomb_fire"), static_cast<int>(bombs.size()));
    EXPECT_EQ(heard("cogs"), static_cast<int>(cogs.size()));
  }
  EXPECT_EQ(firstBullet.size(), 3u) << "the first bullet comes after 1, 2 or 3 s";
}

TEST_F(GnomeScene, TheGunLooksAtTheMiddleOfTheHeroAndItsBulletFliesThereCarryingTheHub) {
  make();
  // The gun aims at the middle of this box. It is 3 high and raised by 1.5, so it spans 0 to 3
  // above the hero's position and its centre is 1.5 up.
  auto& body = warrior->addComponent<BoxCollider2D>();
  body.size = {1.2f, 3};
  body.offset = {0, 1.5f};
  for (Vec3 offset : {Vec3{9, 0, 0}, Vec3{4, 0, 0}, Vec3{6, 5, 0}}) {
    SCOPED_TRACE(offset.x + offset.y);
    warrior->setPosition(rig.gnome->position() + offset);
    frames(1);
    const Vec3 target = warrior->position() + Vec3{0, 1.5f, 0};
    const Vec3 from = rig.gun->position();
    const Vec3 aim = rig.gun->forward();
    // Dividing by the 2D distance gives a direction of length 1, which can be set against
    // forward() directly.
    const float len = distance2D(target, from);
    EXPECT_NEAR(aim.x, (target.x - from.x) / len, 1e-3f);
    EXPECT_NEAR(aim.y, (target.y - from.y) / len, 1e-3f);
  }
  shots.clear();
  // Three frames have passed, far short of the start delay's 64, so the move is entered by hand.
  g->enter(GnomeController::Move::Firing);
  // With half a frame left, the next step takes the timer past zero and the bullet leaves in that
  // one frame.
  g->BulletTimer = kDt / 2;
  run(kDt);
  ASSERT_EQ(times("gnomeBullet").size(), 1u);
  GameObject* bullet = shots[0].copy.get();
  EXPECT_EQ(bullet->getComponent<StoneDestroyed>()->cam, hub);
  const Vec3 start = bullet->position();
  frames(8);
  const Vec3 target = warrior->position() + Vec3{0, 1.5f, 0};
  const Vec3 moved = bullet->position() - start, wanted = target - start;
  // The cross product is zero for parallel vectors, but for opposite ones too, which the dot
  // product below rules out: moved (1, 0) against wanted (-2, 0) gives 0 here and -2 there.
  EXPECT_NEAR(moved.x * wanted.y - moved.y * wanted.x, 0, 0.05f) << "it flies straight at the hero";
  EXPECT_GT(moved.x * wanted.x + moved.y * wanted.y, 0);
}

TEST_F(GnomeScene, AfterADefeatItStaysFrozenUntilItDiesInALaterFight) {
  make();
  frames(64);
  ASSERT_FALSE(g->Anim->enabled());
  killHero();
  frames(framesIn(1.1f));
  ASSERT_EQ(winLose->text, "Поражение");
  EXPECT_EQ(state(), "Held");
  // Another try: back at full health, it comes out of its start delay still frozen.
  warriorCtl->Dead = false;
  // The hero must be alive again before the restart, since a dead one sends the gnome back to
  // Held.
  warriorStats->Health = 100;
  g->resetFight(false);
  g->WizardStartFight();
  // Goes past the 64 frames of the start delay. The Idle flag is up by then, yet the animator that
  // would show it is still off.
  frames(70);
  EXPECT_EQ(state(), "Firing");
  EXPECT_FALSE(g->Anim->enabled());
  EXPECT_TRUE(anim("Idle"));
  s->Health = 0;
  frames(1);
  EXPECT_TRUE(g->Anim->enabled());
  EXPECT_TRUE(anim("Dead"));
}

TEST_F(GnomeScene, AMissingTemplateOrMarkerSkipsOnlyItsShot) {
  make();
  // The bullet loses its template and the wheel its marker, two different ways for a shot to fail.
  // With Anim gone as well, the anim() helper cannot be used in this test.
  g->Bullet.reset();
  g->CogSpawn.reset();
  g->Gun_1.reset();
  g->Anim.reset();
  // Covers a first round of every weapon: the bullet by 4 s at the latest, the bomb at 4 s and the
  // wheel at 5 s.
  run(7.0f);
  EXPECT_TRUE(times("gnomeBullet").empty());
  EXPECT_TRUE(times("gnomeWheel").empty());
  EXPECT_FALSE(times("gnomeBomb").empty());
  int fired = 0;
  for (auto& p : te->audio.log()) fired += p.clip == "fire";
  EXPECT_GT(fired, 0) << "the gun still goes off on its timer";
  s->Health = 0;
  // The victory has to arrive even with no animator to play the fall.
  run(1.1f);
  EXPECT_EQ(winLose->text, "Победа");
}

// ---------------------------------------------------------------------------------------------------------

// The real heroes next to the real gnome, with its missiles at the normal preset.
class GnomeAndHeroes : public ::testing::Test {
 protected:
  testing::TestEngine te{3};
  GameObject* hub = nullptr;
  WarriorRig warrior;
  WizardRig wizard;
  GnomeRig rig;

  // Both heroes are built before the hub's choice is pointed at them. The preset damage is written
  // into the templates, so that copies made later carry it.
  void SetUp() override {
    te.build([this](Scene& s) {
      hub = &fightHub(s);
      fightGround(s);
      warrior = buildWarrior(s, hub, {-10, 0, 0});
      wizard = buildWizard(s, hub, {10, 0, 0});
      auto* choice = hub->getComponent<ChoesnHero>();
      choice->warrior = warrior.warrior;
      choice->wizard = wizard.wizard;
      choice->Hero = warrior.warrior;
      BossRigOptions o;
      o.cam = hub;
      o.arenaCentre = {0, -40, 0};
      rig = buildGnome(s, o);
    });
    for (const char* row : kShots)
      rigTemplate(row)->getComponent<EnemyAttack>()->StoneDamage =
          presetValue(row, "StoneDamage", difficultyLevel::kNormal);
    te.frames(8);
  }
  // A name other than the first two yields the wheel's template, so a new entry in kShots needs
  // its own branch here.
  GameObject* rigTemplate(const std::string& row) {
    return row == "gnomeBullet" ? rig.bulletTemplate : row == "gnomeBomb" ? rig.bombTemplate : rig.cogTemplate;
  }
};

TEST_F(GnomeAndHeroes, EachMissileHitsEachHeroPartOncePhysicallyAndBreaks) {
  auto* ws = warrior.warrior->getComponent<WarriorStats>();
  auto* shield = warrior.shield->getComponent<WarriorShieldStats>();
  auto* wzs = wizard.wizard->getComponent<WizardStats>();
  auto* wc = warrior.warrior->getComponent<WarriorController>();
  auto* zc = wizard.wizard->getComponent<WizardController>();
  // paid reads the owner's pool afresh at each call, while percent is a copy taken when the table
  // is built.
  struct Part {
    const char* name;
    Collider2D* collider;
    std::function<float()> paid;  // what the part's owner has lost so far
    float percent;                // of D that it loses
  };
  const std::vector<Part> parts = {
      {"warrior", warrior.warrior->getComponent<BoxCollider2D>(), [&] { return 100 - ws->Health; },
       ws->damageResistEnd},
      {"warrior's shield", warrior.shield->getComponent<BoxCollider2D>(), [&] { return 100 - shield->Health; },
       shield->damageResistEnd},
      {"wizard", wizard.wizard->getComponent<BoxCollider2D>(), [&] { return 100 - wzs->Health; }, wzs->damageResistEnd},
      // The mana shield pays D from mana while mana lasts.
      {"mana shield", wizard.manaShield->getComponent<CircleCollider2D>(), [&] { return wzs->MaxMana - wzs->Mana; },
       100},
  };
  for (const char* row : kShots)
    for (const Part& part : parts) {
      SCOPED_TRACE(std::string(row) + " on the " + part.name);
      // No frame runs inside these loops, so the pools and flags are put back by hand. The health
      // pools must be exactly 100, because paid measures the loss from there.
      ws->Health = wzs->Health = shield->Health = 100;
      wzs->Mana = wzs->MaxMana;
      wc->DamageTaken = zc->DamageTaken = false;
      GameObject& copy = te.scene().instantiate(*rigTemplate(row), {0, -30, 0}, {});
      copy.setActive(true);
      auto* attack = copy.getComponent<EnemyAttack>();
      attack->cam = hub;
      const float D = attack->StoneDamage;
      // The missiles do not share one contact component: a copy without StoneDestroyed is expected
      // to carry a Cogwheel.
      auto touch = [&](Collider2D& c) {
        if (auto* stone = copy.getComponent<StoneDestroyed>()) return stone->touch(c);
        return copy.getComponent<Cogwheel>()->touch(c);
      };
      EXPECT_TRUE(touch(*part.collider));
      EXPECT_TRUE(copy.destroyed());
      // With a D of 40 and a part that loses 75 percent, the owner must be 30 down.
      EXPECT_NEAR(part.paid(), D * part.percent / 100, 0.01f);
      // Touched again with no frame in between, as when two contacts fall in one step; the payment
      // checked next must not have grown.
      EXPECT_FALSE(touch(*part.collider)) << "a broken missile hurts no more";
      EXPECT_NEAR(part.paid(), D * part.percent / 100, 0.01f);
    }
}

// ---------------------------------------------------------------------------------------------------------

// The whole game over an in-memory store in which levels 1 to 4 are won, driven through the console.
struct GnomeGame : testing::GameScene {
  Console console{f.engine, 1.0f / 64, {}};
  explicit GnomeGame(testing::SavedKeys keys = {})
      : GameScene(withEarlierLevels(std::move(keys)), 0) {
    content.attachConsole(f.engine, console);
  }
  // Static because it runs before the base class is constructed. The caller's keys stay in front
  // and the mode 1 wins of the earlier levels are added behind them.
  static testing::SavedKeys withEarlierLevels(testing::SavedKeys keys) {
    for (int n = 1; n <= 4; ++n) keys.push_back({levelKey(n, 1), 1});
    keys.push_back({"DLevelChose", 1});
    keys.push_back({"difLevel", 1});
    return keys;
  }
  // The prefix keeps a refused line from passing for a value or for an answer that starts with
  // "ok".
  std::string run(const std::string& line) {
    std::string answer;
    return console.run(line, answer) ? answer : "refused: " + answer;
  }
  // A console line that must be taken.
  void step(const std::string& line) {
    const std::string answer = run(line);
    // rfind from position 0 tests the start of the answer. A failed ASSERT leaves step() alone, so
    // enter() still sends its remaining lines.
    ASSERT_EQ(answer.rfind("ok", 0), 0u) << line << ": " << answer;
  }
  // Walks the menus as a player would, in the order the screens open. Mode 3, for example, clicks
  // Level_5_Type_3_Chose before Play.
  void enter(int mode, const char* card = "WarriorCard") {
    for (std::string line : {std::string("click Canvas/DefaultQuality"), std::string("wait 0.2"),
                             std::string("click Canvas/Menu/Play"), "click Canvas/HeroChoice/" + std::string(card),
                             std::string("click Canvas/HeroChoice/ToLevels"),
                             std::string("click Canvas/LevelSelect/Level_5"),
                             "click Canvas/Level_5_Type/Level_5_Type_" + std::to_string(mode) + "_Chose",
                             std::string("click Canvas/Level_5_Type/Play"), std::string("wait 1.6")})
      step(line);
  }
  // A missing object or one without a Text gives "(none)", so a wrong path fails the comparison
  // instead of crashing.
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->getComponent<Text>() ? o->getComponent<Text>()->text : "(none)";
  }
  const char* gnome = "hub:ToLevel_1.Level_5_Enemy";
};

TEST(GnomeFight, ModeThreeEndsAtTheFirstShotThatReachesTheHero) {
  {
    GnomeGame game({{levelKey(5, 1), 1}});
    game.enter(3);
    // One health point means that the first hit to get through ends the fight.
    EXPECT_EQ(game.run("get hub:ChoesnHero.Hero WarriorStats.Health"), "1");
    // The hero stands where he entered; the first shot that reaches him ends it.
    game.step("wait 12");
    EXPECT_EQ(game.text("Canvas/Rewards/Win_Lose_Text"), "Поражение");
    EXPECT_EQ(game.f.store.getInt("WarriorGold"), 0);
    // Asks for the absence of the key, not for a zero: a defeat must leave this mode unrecorded.
    EXPECT_FALSE(game.f.store.hasKey(levelKey(5, 3)));
  }
}

}  // namespace
}  // namespace tt::test
