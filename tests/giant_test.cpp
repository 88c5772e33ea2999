// The level-9 giant: its moves and their exits, the stomps' thuds, strides and shake, its blows' areas on the
// heroes' parts, the quake's stones over the arena, a series with no hero to stride to, and what its
// forecast tells against what then happens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "content/bosses/giant_rig.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "content/rigs/wizard_rig.hpp"
#include "enemies/giant_controller.hpp"
#include "enemies/giant_damage_area.hpp"
#include "hero_fixture.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "world/stone_destroyed.hpp"
#include "world/threat_forecast.hpp"

namespace tt::test {
namespace {

class GiantScene : public BossScene {
 public:  // the move table's rows reach in through a reference
  using BossScene::frames;
  using BossScene::heroes;
  using BossScene::warriorCtl;
  GiantRig rig;
  WarriorRig knight;  // the real heroes, for the blows' areas
  WizardRig mage;
  GiantController* g = nullptr;
  EnemyStats* s = nullptr;
  Animator* bash = nullptr;

  // Events of a run, by the time since its start.
  struct Event {
    std::string what;
    float at;
    float x = 0;
  };
  std::vector<Event> events;
  float clock = 0;

  void make(std::uint64_t seed = 1, bool realHeroes = false) {
    fresh();
    events.clear();
    clock = 0;
    buildBoss = [this, realHeroes](Scene& sc) {
      hub->addComponent<Animator>().addBool("Bash");
      fightGround(sc);
      BossRigOptions o;
      o.cam = hub;
      rig = buildGiant(sc, o);
      rig.giant->setActive(true);
      g = rig.controller;
      s = rig.stats;
      if (realHeroes) {
        knight = buildWarrior(sc, hub, {-10, 0, 0});
        mage = buildWizard(sc, hub, {-30, 0, 0});
      }
    };
    build();
    bash = hub->getComponent<Animator>();
    wireFrame(*g);
    g->Hit = namedClip("hit");
    if (realHeroes) {
      heroes->warrior = knight.warrior;
      heroes->wizard = mage.wizard;
      heroes->Hero = knight.warrior;
      for (GameObject* h : {knight.warrior, mage.wizard}) h->getComponent<HeroControllerBase>()->enemy = rig.giant;
      s->Damage = 75;
    }
    heroAt(-10);
    g->StartFight();
    g->ChoseMode(1);
    te->engine.random().seed(seed);
  }
  GameObject& hero() { return *heroes->Hero; }
  void heroAt(float dx) { hero().setPosition(rig.giant->position() + Vec3{dx, 0, 0}); }
  std::string state() {
    if (g->deadPlay) return "Down";
    switch (g->giantMove()) {
      case GiantController::Move::Intro: return "Intro";
      case GiantController::Move::Stomps: return "Stomps";
      case GiantController::Move::Weight: return "Weight";
      case GiantController::Move::Quake: return "Quake";
      case GiantController::Move::Pause: return "Pause";
      case GiantController::Move::Held: return "Held";
      case GiantController::Move::None: break;
    }
    return "None";
  }
  void attack(int draw) {
    g->start = false;
    g->Hitting = draw == GiantController::kStomps;
    g->Weight = draw == GiantController::kWeight;
    g->Stones = draw == GiantController::kQuake;
  }
  // Runs `seconds` of frames of `dt`, noting the thuds, the strides, the shake, the areas and the stones.
  void run(float seconds, float dt = kDt) {
    const int n = static_cast<int>(seconds / dt + 0.5f);
    bool shaking = bash->getBool("Bash"), stompOpen = rig.stompArea->activeSelf();
    bool weightOpen = rig.weightArea->activeSelf();
    std::size_t heard = te->audio.log().size();
    for (int i = 0; i < n; ++i) {
      const int counter = g->HitCounter;
      const bool hitting = g->Hitting;
      std::vector<GameObject*> before;
      for (auto& o : te->scene().objects())
        if (o->name == "giantStones" && o->activeSelf()) before.push_back(o.get());
      te->frames(1, dt);
      clock += dt;
      for (; heard < te->audio.log().size(); ++heard)
        if (te->audio.log()[heard].clip == "hit") events.push_back({"hit", clock});
      if (bash->getBool("Bash") != shaking) events.push_back({(shaking = !shaking) ? "bash" : "still", clock});
      if (rig.stompArea->activeSelf() && !stompOpen) events.push_back({"stomp", clock});
      if (rig.weightArea->activeSelf() && !weightOpen) events.push_back({"slam", clock});
      stompOpen = rig.stompArea->activeSelf();
      weightOpen = rig.weightArea->activeSelf();
      // A stride ends each stomp, even one onto where it stands already.
      if (g->HitCounter > counter || (hitting && !g->Hitting)) events.push_back({"stride", clock, rig.giant->position().x});
      for (auto& o : te->scene().objects())
        if (o->name == "giantStones" && o->activeSelf() && !o->destroyed() &&
            std::find(before.begin(), before.end(), o.get()) == before.end())
          events.push_back({"stone", clock, o->position().x});
    }
  }
  std::vector<Event> of(const std::string& what) const {
    std::vector<Event> out;
    for (const Event& e : events)
      if (e.what == what) out.push_back(e);
    return out;
  }
};

// Each move, what it is left by, and where it goes.
TEST_F(GiantScene, MovesAndTheirExits) {
  using G = GiantController;
  const std::vector<MoveRow<GiantScene>> rows = {
      // The first frame was the first of the delay: 96 frames in all; draw 1 stomps.
      {"the start delay lasts 1.5 s and draws the stomps", G::kStomps, nullptr, 94, "Intro", 1, "Stomps"},
      {"draw 2 swings the weight", G::kWeight, nullptr, 94, "Intro", 1, "Weight"},
      {"draw 3 shakes the stones down", G::kQuake, nullptr, 94, "Intro", 1, "Quake"},
      {"three stomps last 4.5 s", 0, [](GiantScene& t) { t.attack(G::kStomps); }, 287, "Stomps", 1, "Pause"},
      {"the weight lasts 0.8 s", 0, [](GiantScene& t) { t.attack(G::kWeight); }, 51, "Weight", 1, "Pause"},
      {"the quake lasts 3 s", 0, [](GiantScene& t) { t.attack(G::kQuake); }, 191, "Quake", 1, "Pause"},
      {"the pause lasts 1.65 s, then the next draw", G::kWeight,
       [](GiantScene& t) { t.attack(0), t.g->Cooldown = true; }, 105, "Pause", 1, "Weight"},
      {"a stun never takes hold", 0, [](GiantScene& t) { t.attack(G::kStomps), t.s->stun(5); }, 1, "Stomps", 0,
       "Stomps"},
      {"held idle stops every attack", 0, [](GiantScene& t) { t.attack(G::kQuake), t.g->Idle = true; }, 1, "Held",
       0, "Held"},
      {"a hero without a target puts the idle pose back", 0,
       [](GiantScene& t) { t.attack(G::kWeight), t.warriorCtl->enemy.reset(); }, 1, "None", 0, "None"},
      // With no hero only the pause is undone: a stomp series runs on (with nowhere to stride to).
      {"no hero leaves a stomp series running", 0, [](GiantScene& t) { t.attack(G::kStomps), t.heroes->Hero.reset(); },
       100, "Stomps", 0, "Stomps"},
      {"no hero undoes a pause", 0, [](GiantScene& t) { t.attack(0), t.g->Cooldown = true, t.heroes->Hero.reset(); },
       1, "Held", 0, "Held"},
      {"its death stops everything", 0, [](GiantScene& t) { t.attack(G::kStomps), t.s->Health = 0; }, 1, "Down", 0,
       "Down"},
  };
  runMoves<GiantScene>(*this, rows, G::kDrawEnd);
  make();
  attack(GiantController::kStomps);
  s->stun(5);
  frames(1);
  EXPECT_FALSE(s->disabled);
  EXPECT_EQ(s->disabledDuration, 0);
}

TEST_F(GiantScene, StompsThudTwiceEachShakingFromTheFirstStrideOntoTheHeroAndEndBackAtTheirPlace) {
  make();
  const Vec3 place = rig.place->position();
  frames(1);
  attack(GiantController::kStomps);
  // The hero moves between the strides: each one finds him where he stands at the moment.
  run(1.4f);
  heroAt(-8);
  const float first = hero().position().x;
  run(1.5f);
  heroAt(-5);
  const float second = hero().position().x;
  run(1.7f);
  const float frame = kDt + 1e-4f;
  const auto hits = of("hit"), stomps = of("stomp"), strides = of("stride"), shakes = of("bash"), stills = of("still");
  ASSERT_EQ(hits.size(), 6u);
  ASSERT_EQ(stomps.size(), 6u) << "each thud opens the shock's area";
  for (int k = 0; k < 3; ++k) {
    const float t0 = 1.5f * static_cast<float>(k);
    EXPECT_NEAR(hits[2 * k].at, t0 + 0.25f, frame);
    EXPECT_NEAR(hits[2 * k + 1].at, t0 + 0.75f, frame);
    EXPECT_NEAR(stomps[2 * k].at, hits[2 * k].at, 1e-4f);
    EXPECT_NEAR(stomps[2 * k + 1].at, hits[2 * k + 1].at, 1e-4f);
    ASSERT_GT(shakes.size(), static_cast<std::size_t>(k));
    ASSERT_GT(stills.size(), static_cast<std::size_t>(k));
    EXPECT_NEAR(shakes[static_cast<std::size_t>(k)].at, t0 + 0.25f, frame) << "the camera shakes from the first thud";
    EXPECT_NEAR(stills[static_cast<std::size_t>(k)].at, t0 + 1.5f, frame) << "...to the stride";
  }
  ASSERT_EQ(strides.size(), 3u);
  EXPECT_NEAR(strides[0].at, 1.5f, frame);
  EXPECT_FLOAT_EQ(strides[0].x, first);
  EXPECT_NEAR(strides[1].at, 3.0f, frame);
  EXPECT_FLOAT_EQ(strides[1].x, second);
  // The third ends on the hero and back at its place in the same frame.
  EXPECT_NEAR(strides[2].at, 4.5f, frame);
  EXPECT_FLOAT_EQ(strides[2].x, place.x);
  EXPECT_FLOAT_EQ(rig.giant->position().y, place.y) << "its height never changes";
  EXPECT_EQ(rig.giant->eulerAngles(), (Vec3{0, 180, 0})) << "it never turns, whichever side the hero is on";
  EXPECT_EQ(state(), "Pause");
  EXPECT_FALSE(bash->getBool("Bash"));

  // Its death in the middle of a stomp stops the shake with it.
  make();
  frames(1);
  attack(GiantController::kStomps);
  run(0.5f);
  ASSERT_TRUE(bash->getBool("Bash"));
  s->Health = 0;
  frames(1);
  EXPECT_FALSE(bash->getBool("Bash"));
}

TEST_F(GiantScene, WithNoHeroToStrideToAStompSeriesRunsOnInPlace) {
  make();
  frames(1);
  attack(GiantController::kStomps);
  run(0.5f);
  heroes->Hero.reset();
  const float x = rig.giant->position().x;
  run(4.2f);
  ASSERT_EQ(of("stride").size(), 3u) << "each stomp still ends";
  for (const Event& e : of("stride")) EXPECT_FLOAT_EQ(e.x, x) << "in place: there is no hero's place to read";
  EXPECT_EQ(of("hit").size(), 6u);
  EXPECT_EQ(state(), "Held") << "the series ended into its pause, which the missing hero undid";
}

// Each blow on each part of both heroes: the shock of a thud low along the ground in front of its foot,
// the stone coming down farther out; one physical hit of its Damage, once per opening.
TEST_F(GiantScene, EachBlowLandsOnceOnWhatStandsInItsArea) {
  struct Row {
    const char* name;
    int draw;
    float at;       // the hero's distance in front of the front foot
    bool shielded;  // the warrior raises his shield first (the wizard his mana shield)
    bool wizard;
    bool hurt;      // the hero (his body, or what guards it) takes the blow
  };
  const std::vector<Row> rows = {
      {"a thud on the warrior at its foot", GiantController::kStomps, 0.5f, false, false, true},
      {"a thud on his raised shield", GiantController::kStomps, 0.5f, true, false, true},
      {"a thud on the wizard", GiantController::kStomps, 2.5f, false, true, true},
      {"a thud on the mana shield", GiantController::kStomps, 2.5f, true, true, true},
      {"a thud does not reach 6 units out", GiantController::kStomps, 6.0f, false, false, false},
      {"the stone on the warrior 4 units out", GiantController::kWeight, 4.0f, false, false, true},
      {"the stone on the mana shield", GiantController::kWeight, 4.0f, true, true, true},
      {"the stone misses a warrior against the giant's body", GiantController::kWeight, 0.1f, false, false, false},
      {"the stone misses the wizard 9 units out", GiantController::kWeight, 9.0f, false, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    make(1, true);
    if (r.wizard) heroes->Hero = mage.wizard;
    // The giant faces -x: in front of it is toward -x.
    heroAt(-r.at);
    auto* ctrl = hero().getComponent<HeroControllerBase>();
    frames(8);
    if (r.shielded) ctrl->shield();
    frames(16);
    auto* ws = knight.warrior->getComponent<WarriorStats>();
    auto* shield = knight.shield->getComponent<WarriorShieldStats>();
    auto* zs = mage.wizard->getComponent<WizardStats>();
    zs->ManaRegeneration = 0;
    zs->MaxMana = zs->Mana = 200;  // the mana shield pays a blow in full
    auto kept = [&] { return r.wizard ? zs->Health + zs->Mana : ws->Health + shield->Health; };
    const float before = kept();
    attack(r.draw);
    run(r.draw == GiantController::kStomps ? 0.45f : 0.7f);
    const float lost = before - kept();
    if (!r.hurt) {
      EXPECT_EQ(lost, 0);
      continue;
    }
    // What the part lets through of the giant's 75: the warrior's and his shield's armour, the wizard's;
    // the mana shield pays it in full.
    float through = 75;
    if (!r.wizard) through *= (r.shielded ? shield->damageResistEnd : ws->damageResistEnd) / 100;
    else if (!r.shielded) through *= zs->damageResistEnd / 100;
    // The stats keep whole numbers.
    EXPECT_NEAR(lost, through, 0.51f) << "one hit, however long it stands in the open area";
    EXPECT_EQ(of(r.draw == GiantController::kStomps ? "stomp" : "slam").size(), 1u);
  }
}

TEST_F(GiantScene, TheQuakeBringsItsStonesDownOverTheArenaInTurnForThreeSeconds) {
  float gaps = 0;
  int counted = 0;
  for (std::uint64_t seed : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(seed);
    make(seed);
    frames(1);
    attack(GiantController::kQuake);
    run(4.0f);
    const float frame = kDt + 1e-4f;
    const auto stones = of("stone");
    ASSERT_GE(stones.size(), 5u);
    ASSERT_LE(stones.size(), 10u);
    EXPECT_GE(stones.front().at, 0.3f - frame);
    EXPECT_LE(stones.back().at, 3.0f + frame) << "only in its first three seconds";
    for (std::size_t i = 1; i < stones.size(); ++i) {
      const float gap = stones[i].at - stones[i - 1].at;
      EXPECT_GE(gap, 0.3f - frame);
      EXPECT_LE(gap, 0.65f + frame);
      gaps += gap;
      ++counted;
    }
    // Each from the next of the drops, which spread over the arena.
    const auto& drops = rig.stonesSpawn->children();
    ASSERT_GE(drops.size(), 8u);
    for (std::size_t i = 0; i < stones.size(); ++i) EXPECT_FLOAT_EQ(stones[i].x, drops[i]->position().x);
    EXPECT_NEAR(of("hit").at(0).at, 0.25f, frame);
    EXPECT_NEAR(of("bash").at(0).at, 0.25f, frame);
    EXPECT_NEAR(of("still").at(0).at, 0.4f + kDt, frame) << "shaken from 0.25 s to 0.4 s";
  }
  // A gap drawn afresh every frame comes out short more often than one drawn once per stone would.
  EXPECT_LT(gaps / static_cast<float>(counted), 0.44f);
  // Each stone carries the hub and falls to the ground under its drop.
  make();
  frames(1);
  attack(GiantController::kQuake);
  run(0.8f);
  for (auto& o : te->scene().objects())
    if (o->name == "giantStones" && o->activeSelf() && !o->destroyed()) {
      EXPECT_EQ(o->getComponent<StoneDestroyed>()->cam, hub);
      EXPECT_LT(o->getComponent<RigidBody2D>()->velocity().y, 0);
    }
  // Frames of a tenth of a second: at most one stone each.
  make();
  frames(1);
  attack(GiantController::kQuake);
  run(3.0f, 0.1f);
  const auto stones = of("stone");
  for (std::size_t i = 1; i < stones.size(); ++i) EXPECT_GT(stones[i].at - stones[i - 1].at, 0.05f);
}

// What it tells is what it does: a hero standing in a blow's area, or where it strides, is told of that blow
// before it lands, at the moment it lands, and its body is told where it stands.
TEST_F(GiantScene, ItsForecastTellsEachBlowWhereAndWhenItLands) {
  make(3);
  heroAt(-1);
  Forecast f;
  g->forecast(f);
  const BoxCollider2D* body = nullptr;
  for (auto& c : rig.giant->components())
    if (auto* b = dynamic_cast<BoxCollider2D*>(c.get()); b && !b->isTrigger) body = b;
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(f.bodyX, rig.giant->transformPoint({body->offset.x, body->offset.y, 0}).x, 1e-4f);
  EXPECT_LT(f.meleeReach, 0) << "no melee area: its blows are told where they land";
  // Over 40 s of fighting, each blow that landed where the hero stands (which its strides come onto) and
  // far from him was told 0.3 s before: an area before it opens, a stride onto him before it comes, a stone
  // before it breaks loose.
  const float fall = g->stoneFall(*rig.stonesSpawn);
  const float me = hero().position().x;
  std::vector<float> spots = {me, me - 14.0f};
  std::vector<std::vector<float>> told(spots.size()), landed(spots.size());
  std::vector<std::vector<bool>> stone(spots.size());
  for (int i = 0; i < 64 * 40; ++i) {
    g->forecast(f);
    for (std::size_t k = 0; k < spots.size(); ++k)
      told[k].push_back(clock + firstBlowOn(f, spots[k] - 0.6f, spots[k] + 0.6f));
    const std::size_t seen = events.size();
    run(kDt);
    for (std::size_t e = seen; e < events.size(); ++e) {
      const Event& ev = events[e];
      const GameObject* area = ev.what == "stomp" ? rig.stompArea : ev.what == "slam" ? rig.weightArea : nullptr;
      for (std::size_t k = 0; k < spots.size(); ++k) {
        bool covers = ev.what == "stone" && std::abs(ev.x - spots[k]) < 1.3f;
        if (ev.what == "stride") covers = std::abs(ev.x - spots[k]) < 0.01f;
        if (area) {
          auto* box = area->getComponent<BoxCollider2D>();
          const float cx = area->transformPoint({box->offset.x, box->offset.y, 0}).x;
          covers = std::abs(cx - spots[k]) < box->size.x * 0.5f + 0.6f;
        }
        if (!covers) continue;
        landed[k].push_back(ev.at);
        stone[k].push_back(ev.what == "stone");
      }
    }
  }
  int checked = 0;
  for (std::size_t k = 0; k < spots.size(); ++k)
    for (std::size_t b = 0; b < landed[k].size(); ++b) {
      const float at = landed[k][b];
      const auto before = static_cast<std::size_t>(std::max(0.0f, (at - 0.3f) * 64));
      if (before >= told[k].size()) continue;
      // A stone is told until it breaks loose (then it tells its own fall), no later than it can land.
      if (stone[k][b]) {
        EXPECT_LE(told[k][before], at + fall + 2 * kDt) << "spot " << k << ", a stone loose at " << at;
        continue;
      }
      // Any other blow at the moment it lands, unless one that lands before it (or a stone) was told first.
      float first = at;
      bool stoneNear = false;
      for (std::size_t o = 0; o < landed[k].size(); ++o) {
        const bool soon = landed[k][o] >= at - 0.3f - 2 * kDt && landed[k][o] <= at;
        if (soon && !stone[k][o]) first = std::min(first, landed[k][o]);
        stoneNear = stoneNear || (stone[k][o] && soon);
      }
      EXPECT_LE(told[k][before], at + 2 * kDt) << "spot " << k << ", the blow at " << at;
      if (!stoneNear) {
        EXPECT_NEAR(told[k][before], first, 2 * kDt + 1e-3f) << "spot " << k << ", the blow at " << at;
      }
      ++checked;
    }
  EXPECT_GT(checked, 10);
  EXPECT_FALSE(landed[1].empty()) << "the stones reach far from the giant too";
}

}  // namespace
}  // namespace tt::test
