// The level-10 god: its moves and their exits, its picks, what each spell does and pays, how a slide ends,
// and the closing titles its victory rolls once per saved progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/bosses/god_rig.hpp"
#include "enemies/god_controller.hpp"
#include "enemies/god_parts.hpp"
#include "game_scene.hpp"
#include "hero_fixture.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/ui/image.hpp"
#include "progress/save_keys.hpp"
#include "world/small_components.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

using G = GodController;

// The god at its place on the left of its arena (centred on 0), the stand-in warrior `at` units to its
// right with a body, and his shield in front of him when asked.
class GodScene : public BossScene {
 public:  // the move table's rows reach in through a reference
  using BossScene::frames;
  using BossScene::warrior;
  using BossScene::warriorStats;
  GodRig rig;
  G* g = nullptr;
  EnemyStats* s = nullptr;
  GameObject* shield = nullptr;

  void make(std::uint64_t seed = 1, float at = 18) {
    fresh();
    buildBoss = [this](Scene& sc) {
      fightGround(sc);
      BossRigOptions o;
      o.cam = hub;
      rig = buildGod(sc, o);
      rig.god->setActive(true);
      g = rig.controller;
      s = rig.stats;
      s->MaxMana = s->Mana = 2000;
      s->Damage = 300;
      g->Swipe = namedClip("swipe");
      g->SlideSound = namedClip("slide");
      g->Spell_1_Sound = namedClip("fan");
      g->Spell_3_Sound = namedClip("pillar");
      g->Dead = namedClip("dead");
    };
    build();
    wireFrame(*g);
    // A body the god's contacts and its pillar can meet.
    warrior->tag = "Warrior";
    auto& rb = warrior->addComponent<RigidBody2D>();
    rb.fixedRotation = true;
    rb.gravityScale = 6;
    auto& hull = warrior->addComponent<BoxCollider2D>();
    hull.size = {1.2f, 3};
    hull.offset = {0, 1.5f};
    warriorStats->MaxHealth = warriorStats->Health = 1000;
    heroAt(at);
    g->StartFight();
    g->ChoseMode(1);
    te->engine.random().seed(seed);
  }
  void heroAt(float dx, float dy = 0) { warrior->setPosition(rig.god->position() + Vec3{dx, dy, 0}); }
  void raiseShield(float dx) {
    shield = &te->scene().create("Shield", warrior);
    shield->tag = "WarriorShield";
    shield->setLocalPosition({-dx, 0, 0});
    auto& box = shield->addComponent<BoxCollider2D>();
    box.size = {0.5f, 2.4f};
    box.offset = {0, 1.7f};
  }
  std::string state() const {
    if (s->disabled) return "Stunned";
    switch (g->godMove()) {
      case G::Move::Intro: return "start";
      case G::Move::Run: return "Run";
      case G::Move::Strike: return "Attack";
      case G::Move::Slide: return "Slide";
      case G::Move::Spell1: return "Spell_1";
      case G::Move::Spell2: return "Spell_2";
      case G::Move::Spell3: return "Spell_3";
      case G::Move::Pause: return "Cooldown";
      case G::Move::None: break;
    }
    return "none";
  }
  void only(G::Move m) {
    g->start = false;
    g->begin(m);
  }
  // Live copies of a template (they keep its name), oldest first.
  std::vector<GameObject*> copiesOf(const GameObject* tmpl) const {
    std::vector<GameObject*> out;
    for (auto& o : te->scene().objects())
      if (!o->destroyed() && o.get() != tmpl && o->name == tmpl->name && o->activeSelf()) out.push_back(o.get());
    return out;
  }
  int played(const std::string& name) const {
    return static_cast<int>(std::count_if(te->audio.log().begin(), te->audio.log().end(),
                                          [&](const auto& p) { return p.clip == name; }));
  }
};

// The first seed whose first integer draw in [1, 6) is `draw` (one of the five moves).
std::uint64_t seedForMove(int draw) { return seedFor(draw, 1, 6); }

TEST_F(GodScene, MovesAndTheirExits) {
  using Row = MoveRow<GodScene>;
  const std::vector<Row> rows = {
      {"the opening pause lasts 1.5 s, then a run at a hero out of reach", 1, {}, 94, "start", 1, "Run"},
      {"...or a slide", 2, {}, 94, "start", 1, "Slide"},
      {"...or the fan", 3, {}, 94, "start", 1, "Spell_1"},
      {"...or the star", 4, {}, 94, "start", 1, "Spell_2"},
      {"...or the pillar", 5, {}, 94, "start", 1, "Spell_3"},
      {"a run at a hero within 12.5 is a strike at once", 0,
       [](GodScene& t) {
         t.heroAt(11);
         t.only(G::Move::Run);
       },
       0, "Run", 1, "Attack"},
      {"...and so it is over or under him", 0,
       [](GodScene& t) {
         t.heroAt(2, 30);
         t.only(G::Move::Run);
       },
       0, "Run", 1, "Attack"},
      {"a run goes on while he is farther", 0, [](GodScene& t) { t.only(G::Move::Run); }, 30, "Run", 0, "Run"},
      {"the strike lasts 0.3 s, then a pause", 0, [](GodScene& t) { t.only(G::Move::Strike); }, 18, "Attack", 2,
       "Cooldown"},
      {"the fan leaves at 0.25 s", 0, [](GodScene& t) { t.only(G::Move::Spell1); }, 15, "Spell_1", 1, "Cooldown"},
      {"the star leaves at 0.25 s", 0, [](GodScene& t) { t.only(G::Move::Spell2); }, 15, "Spell_2", 1, "Cooldown"},
      {"the pillar's spell lasts 1 s", 0, [](GodScene& t) { t.only(G::Move::Spell3); }, 63, "Spell_3", 1,
       "Cooldown"},
      {"the pause lasts 1.3 s, then a pick", 3, [](GodScene& t) { t.only(G::Move::Pause); }, 83, "Cooldown", 1,
       "Spell_1"},
      {"a slide with nobody in its way ends at the far wall", 0, [](GodScene& t) { t.only(G::Move::Slide); }, 20,
       "Slide", 200, "Cooldown"},
      {"a stun clears every move, the strike too, and its end starts the pause", 0,
       [](GodScene& t) {
         t.only(G::Move::Strike);
         t.s->stun(0.25f);
       },
       15, "Stunned", 1, "Cooldown"},
      {"held idle clears everything, the strike too", 0,
       [](GodScene& t) {
         t.only(G::Move::Strike);
         t.g->Idle = true;
       },
       0, "Attack", 1, "none"},
  };
  runMoves<GodScene>(*this, rows, 6);
}

// The god picks from five moves with the mana for a spell (the draw from 1 to 5 reaches each of them), and
// only runs without it; its opening pick short of mana runs on one draw in five and does nothing otherwise.
TEST_F(GodScene, PicksReachFiveMovesAndShortOfManaOnlyARun) {
  struct Row {
    bool opening;
    float mana;
    int draw;
    const char* state;
  };
  const Row rows[] = {{false, 75, 1, "Run"},     {false, 75, 2, "Slide"},   {false, 75, 3, "Spell_1"},
                      {false, 75, 4, "Spell_2"}, {false, 75, 5, "Spell_3"}, {false, 74, 3, "Run"},
                      {true, 74, 1, "Run"},      {true, 74, 4, "none"},     {true, 2000, 5, "Spell_3"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.opening ? "opening" : "pause") + " draw " + std::to_string(r.draw));
    make();
    frames(1);
    g->start = false;
    s->Mana = r.mana;
    te->engine.random().seed(seedForMove(r.draw));
    if (r.opening) g->introPick();
    else g->pausePick();
    EXPECT_EQ(state(), r.state);
  }
}

// Each spell pays its 75 mana as it goes: the slide as it sets off, the fan and the star as they leave, the
// pillar's spell at its end; the run and the strike cost nothing.
TEST_F(GodScene, EachSpellPaysItsManaAsItGoes) {
  struct Row {
    G::Move move;
    int framesBefore;  // still unpaid after these...
    int framesAfter;   // ...paid after these more
  };
  const Row rows[] = {{G::Move::Slide, 19, 1}, {G::Move::Spell1, 15, 1}, {G::Move::Spell2, 15, 1},
                      {G::Move::Spell3, 63, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.move));
    make();
    frames(1);
    only(r.move);
    frames(r.framesBefore);
    EXPECT_FLOAT_EQ(s->Mana, 2000);
    frames(r.framesAfter);
    EXPECT_FLOAT_EQ(s->Mana, 1925);
  }
  make(1, 11);
  frames(1);
  only(G::Move::Run);
  frames(40);
  EXPECT_FLOAT_EQ(s->Mana, 2000) << "a run and its strike are free";
}

// The fan: the first bolt turned as the god is, two more 20 degrees up and down, all flying along their own
// right axes away from the nearer end; at equal distances from both ends only the first.
TEST_F(GodScene, TheFanIsThreeBoltsFlyingAwayFromTheNearerEndAndOneWhenCentred) {
  struct Case {
    float x;  // the god's place
    float y;  // the facing the fan flies along
    std::size_t bolts;
  };
  for (const Case& c : {Case{-9, 0, 3}, Case{9, 180, 3}, Case{0, 0, 1}}) {
    SCOPED_TRACE(c.x);
    make();
    rig.god->setPosition({c.x, 0, 0});
    frames(1);
    only(G::Move::Spell1);
    frames(17);
    const std::vector<GameObject*> bolts = copiesOf(rig.bolt);
    ASSERT_EQ(bolts.size(), c.bolts);
    std::vector<float> tilts;
    for (GameObject* b : bolts) {
      EXPECT_NEAR(b->eulerAngles().y, c.y, 0.01f);
      tilts.push_back(std::round(b->eulerAngles().z));
    }
    if (c.bolts == 3) {
      EXPECT_EQ(tilts, (std::vector<float>{0, -20, 20}));
    }
    EXPECT_EQ(played("fan"), 1);
    EXPECT_EQ(played("swipe"), 1);
    // They fly on, the lower one coming down, and end.
    const float vx = c.y == 0 ? 1.0f : -1.0f;
    const Vec3 was = bolts[0]->position();
    frames(8);
    EXPECT_GT((bolts[0]->position().x - was.x) * vx, 1.5f);
    frames(64 * 3);
    EXPECT_TRUE(copiesOf(rig.bolt).empty()) << "every bolt has broken or run out of its lifetime";
  }
}

// The star drifts along the god's facing and sheds a spark at its marker every SpawnTime, each spark
// carrying the star's own damage and falling, until the star's lifetime ends it.
TEST_F(GodScene, TheStarShedsASparkEverySpawnTimeWithItsDamageUntilItEnds) {
  make();
  frames(1);
  rig.star->getComponent<StoneDestroyed>()->StoneDamage = 123;  // as a difficulty would write it
  only(G::Move::Spell2);
  frames(17);
  const std::vector<GameObject*> stars = copiesOf(rig.star);
  ASSERT_EQ(stars.size(), 1u);
  ObjRef star(stars[0]);
  auto* spawning = star->getComponent<Spell_2_Spawning>();
  ASSERT_NE(spawning, nullptr);
  EXPECT_EQ(spawning->cam.get(), hub);
  const float every = spawning->SpawnTime;
  const Vec3 from = star->position();
  frames(static_cast<int>(every * 64) - 2);
  EXPECT_TRUE(copiesOf(rig.spark).empty());
  frames(3);
  std::vector<GameObject*> sparks = copiesOf(rig.spark);
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_FLOAT_EQ(sparks[0]->getComponent<StoneDestroyed>()->StoneDamage, 123);
  EXPECT_NEAR(sparks[0]->position().x, spawning->Spawn->position().x, 0.2f);
  EXPECT_LT(sparks[0]->position().y, star->position().y) << "shed under the star";
  EXPECT_GT(star->position().x, from.x) << "it drifts away from the nearer end";
  const float fell = sparks[0]->position().y;
  frames(16);
  EXPECT_LT(sparks[0]->position().y, fell - 0.25f) << "a spark falls";
  frames(64 * 4);
  EXPECT_FALSE(star) << "the star ends";
  const std::size_t shed = copiesOf(rig.spark).size();
  frames(64);
  EXPECT_EQ(copiesOf(rig.spark).size(), shed) << "no spark without its star";
}

// The pillar is marked where the hero stands as the spell begins, switched on only as it comes down, hurts
// a hero in it once with the god's Damage as magic, and misses one who stepped out.
TEST_F(GodScene, ThePillarComesDownWhereTheHeroStoodAndHurtsOnlyTheOneStillInIt) {
  for (bool stepsOut : {false, true}) {
    SCOPED_TRACE(stepsOut ? "stepped out" : "stayed");
    make(1, 8);
    warriorStats->MagicResist = 50;
    frames(60);  // on the ground
    only(G::Move::Spell3);
    frames(2);
    auto* column = rig.pillar->getComponent<GodSpell_3>();
    EXPECT_TRUE(column->marked());
    EXPECT_NEAR(rig.pillar->position().x, warrior->position().x, 0.01f);
    EXPECT_FALSE(rig.pillar->getComponent<BoxCollider2D>()->enabled()) << "not yet come down";
    if (stepsOut) heroAt(5);
    const float health = warriorStats->Health;
    frames(GodScene::framesIn(column->lands) + 2);
    EXPECT_TRUE(rig.pillar->getComponent<BoxCollider2D>()->enabled());
    EXPECT_EQ(played("pillar"), 1) << "its thunder at 0.67 s";
    frames(8);
    EXPECT_FLOAT_EQ(warriorStats->Health, stepsOut ? health : health - 150) << "300 magic through 50 %, once";
    frames(20);
    EXPECT_FALSE(column->marked()) << "gone with the spell";
    EXPECT_FALSE(rig.pillar->getComponent<BoxCollider2D>()->enabled());
  }
}

// A slide ends on contact with a wall, the wizard or the warrior, his raised shield too (it would pin him
// to the wall for good otherwise); a wall touched by a god that is not sliding starts no pause (it would
// never leave the wall).
TEST_F(GodScene, ASlideEndsOnTheWarriorOrHisShieldAndAWallStopsOnlyASlide) {
  for (bool withShield : {false, true}) {
    SCOPED_TRACE(withShield ? "shield" : "body");
    make(1, 8);
    if (withShield) raiseShield(0.9f);
    frames(60);
    only(G::Move::Slide);
    int n = 0;
    while (g->Slide && n++ < 200) frames(1);
    EXPECT_TRUE(g->Cooldown);
    EXPECT_LT(rig.god->position().x, warrior->position().x) << "stopped at him, not past him";
  }
  make(1, 8);
  rig.god->setPosition({11.8f, 0, 0});  // against the right wall
  frames(30);
  only(G::Move::Spell3);
  frames(20);
  EXPECT_EQ(state(), "Spell_3") << "standing against the wall, its spell goes on";
}

// With no hero the god's run measures nothing and ends nothing; it is held idle.
TEST_F(GodScene, WithNoHeroItMeasuresNothingAndIsHeldIdle) {
  make(1, 8);
  frames(1);
  heroes->Hero.reset();
  only(G::Move::Run);
  g->distanceWithHeroAndEnemy = -1;
  frames(1);
  EXPECT_FLOAT_EQ(g->distanceWithHeroAndEnemy, -1);
  EXPECT_TRUE(g->Idle);
  EXPECT_EQ(state(), "none");
}

// ---- The closing titles, through the real game.

struct LevelTen : testing::GameScene {
  explicit LevelTen(testing::SavedKeys keys) : GameScene(withLevels(std::move(keys))) { f.frames(2, kDt); }
  static constexpr float kDt = 1.0f / 64;
  static testing::SavedKeys withLevels(testing::SavedKeys keys) {
    keys.push_back({"DLevelChose", 1});
    for (const auto& [n, m] : winsOpening(10)) keys.push_back({levelKey(n, m), 1});
    return keys;
  }
  void press(const std::string& path) {
    std::string why;
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
    f.frames(1, kDt);
  }
  ToLevel_1& flow() { return *f.scene().mainCamera()->getComponent<ToLevel_1>(); }
  G& god() { return *flow().Level_Enemy[10]->getComponent<G>(); }
  GameObject& titles() { return god().Titles->gameObject(); }
  bool result() { return find("Canvas/Rewards")->activeSelf(); }
  void enter(int mode) {
    press("Canvas/Menu/Play");
    press("Canvas/HeroChoice/WarriorCard");
    press("Canvas/HeroChoice/ToLevels");
    press("Canvas/LevelSelect/Level_10");
    press("Canvas/Level_10_Type/Level_10_Type_" + std::to_string(mode) + "_Chose");
    press("Canvas/Level_10_Type/Play");
    f.frames(64, kDt);
  }
  // Its health run out (three times in mode 2), before its opening pause is over.
  void win(int mode) {
    for (int k = 0; k < (mode == 2 ? 3 : 1); ++k) {
      god().stats()->Health = 0;
      f.frames(2, kDt);
    }
  }
  float seconds(const std::function<bool()>& until, float limit) {
    int n = 0;
    while (!until() && n < limit * 64) {
      f.frames(1, kDt);
      ++n;
    }
    return static_cast<float>(n) / 64;
  }
};

// The win that completes the third mode (whichever it is) pays at 3.5 s; the titles come 3 s after that
// reward panel, run 10 s, commit "Titles" = 1 and return to the menu, which switches them off. The next win
// rolls none, and erasing the levels' progress makes them due again.
TEST(GodTitles, RollOnceAfterTheRewardOfTheWinThatCompletesTheThirdModeAndReturnToTheMenu) {
  for (int last : {3, 2}) {
    SCOPED_TRACE("mode " + std::to_string(last) + " won last");
    LevelTen g({{levelKey(10, 1), 1}, {levelKey(10, last == 3 ? 2 : 3), 1}});
    g.enter(last);
    g.win(last);
    EXPECT_NEAR(g.seconds([&] { return g.result(); }, 5), 3.5f, 0.05f) << "the god's longer victory pause";
    EXPECT_EQ(g.f.store.getInt(levelKey(10, last)), 1);
    EXPECT_FALSE(g.titles().activeSelf());
    EXPECT_NEAR(g.seconds([&] { return g.titles().activeSelf(); }, 5), 3.0f, 0.05f);
    EXPECT_TRUE(g.titles().getComponent<Animator>()->getBool("go"));
    EXPECT_EQ(g.f.store.getInt(keys::kTitles), 0);
    EXPECT_NEAR(g.seconds([&] { return g.f.store.getInt(keys::kTitles) == 1; }, 12), 10.0f, 0.05f);
    EXPECT_EQ(g.f.store.crashed().getInt(keys::kTitles), 1) << "committed";
    EXPECT_FALSE(g.find("Canvas/Fight")->activeSelf()) << "the controls off";
    g.f.frames(64, g.kDt);
    EXPECT_FALSE(g.titles().activeSelf()) << "the way back to the menu switches them off";
    EXPECT_TRUE(g.find("Canvas/Menu")->activeInHierarchy() || g.find("Canvas/LevelSelect")->activeInHierarchy());

    // Once per saved progress: the next win pays and stays.
    g.f.frames(64 * 2, g.kDt);
    g.enter(1);
    g.win(1);
    g.f.frames(64 * 12, g.kDt);
    EXPECT_TRUE(g.result());
    EXPECT_FALSE(g.titles().activeSelf());
    EXPECT_EQ(g.f.store.getInt(keys::kTitles), 1);
    g.flow().DeleteLevels();
    EXPECT_EQ(g.f.store.crashed().getInt(keys::kTitles), 0);
  }
}

// The first outcome of a fight stands, the god's victory step too: a hero who falls after the god's fall
// changes nothing (the titles roll), and a god that falls after the hero pays nothing and rolls none.
TEST(GodTitles, TheFirstOutcomeStandsThroughTheGodsLongerPause) {
  for (bool godFirst : {true, false}) {
    SCOPED_TRACE(godFirst ? "the god falls first" : "the hero falls first");
    LevelTen g({{levelKey(10, 1), 1}, {levelKey(10, 2), 1}});
    g.enter(3);
    auto* hero = g.f.scene().mainCamera()->getComponent<ChoesnHero>()->Hero->getComponent<HeroControllerBase>();
    auto* stats = hero->gameObject().getComponent<HeroStats>();
    auto fallHero = [&] {
      hero->Dead = true;
      stats->Health = 0;
    };
    if (godFirst) {
      g.win(3);
      g.f.frames(64, g.kDt);
      fallHero();
    } else {
      fallHero();
      g.f.frames(4, g.kDt);
      g.win(3);
    }
    g.f.frames(64 * 8, g.kDt);
    EXPECT_EQ(g.find("Canvas/Rewards/Win_Lose_Text")->getComponent<Text>()->text, godFirst ? "Победа" : "Поражение");
    EXPECT_EQ(g.f.store.getInt(levelKey(10, 3)), godFirst ? 1 : 0);
    EXPECT_EQ(g.titles().activeSelf(), godFirst);
  }
}

}  // namespace
}  // namespace tt::test
