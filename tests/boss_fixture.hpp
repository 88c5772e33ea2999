#pragma once
// A tiny fight scene for the boss tests: a hub (ChoesnHero, ToLevel_1, SoundPlay, ReclamRewards), stand-in
// heroes (the shared controller fields plus the real stats), a result panel, and a boss built by the test.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "enemies/boss_fight.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "shell/sound_play.hpp"
#include "shell/reclam_rewards.hpp"
#include "test_support.hpp"

namespace tt::test {

// A hero controller with nothing but the shared fields (enemy, Dead, DamageTaken...), plus the wizard's
// snowstorm, which the boss stats watch.
class StandInHero : public ComponentOf<StandInHero, HeroControllerBase> {
  TT_COMPONENT(StandInHero)
  ObjRef Snowstorm;
  GameObject* slowingArea() const override { return Snowstorm.get(); }
};
inline void StandInHero::reflect(TypeBuilder<StandInHero>& b) { b.field("Snowstorm", &StandInHero::Snowstorm); }

// The smallest boss on the shared frame: a 1 s start delay, a death counter, nothing else.
class TestBoss : public ComponentOf<TestBoss, BossFight> {
  TT_COMPONENT(TestBoss)
  bool Idle = false;
  bool start = false;
  float startTimer = 0;
  int deaths = 0;
  int level = 1;
  bool started = false;  // the start delay ended

  int bossLevel() const override { return level; }
  bool& idleFlag() override { return Idle; }
  bool& startFlag() override { return start; }
  float& startClock() override { return startTimer; }
  void StartFight() { frameStart(true, true); }
  void update() override {
    float dt = engine().time().deltaTime();
    pace();
    sideTest();
    if (stats() && stats()->disabled) stunCountdown(dt);
    if (startDelay(dt, 1.0f)) started = true;
    frameTail(dt);
  }

 protected:
  void deathMethod() override {
    frameDeath();
    ++deaths;
  }
};
inline void TestBoss::reflect(TypeBuilder<TestBoss>& b) {
  reflectResultFields(b, false);
  b.op("ChoseMode", &TestBoss::ChoseMode);
}

inline Text& label(Scene& s, const char* name, GameObject* parent = nullptr) {
  return s.create(name, parent).addComponent<Text>();
}

// The first seed whose first integer draw in [lo, hiExclusive) gives `wanted`.
inline std::uint64_t seedFor(int wanted, int lo = 1, int hiExclusive = 3) {
  for (std::uint64_t s = 1;; ++s) {
    Random r(s);
    if (r.range(lo, hiExclusive) == wanted) return s;
  }
}

// A fight's hub: sound, the hero choice, the level flow and the adverts, as the main camera.
inline GameObject& duelHub(Scene& s) {
  GameObject& hub = s.create("Main Camera");
  hub.addComponent<AudioSource>();
  hub.addComponent<SoundPlay>();
  hub.addComponent<ChoesnHero>();
  hub.addComponent<ToLevel_1>().cam = &hub;
  hub.addComponent<ReclamRewards>();
  s.setMainCamera(&hub);
  return hub;
}

// The names of the flags that are set, joined by "+" in the order given ("none" when none is): a boss's
// move state, as its move tables read it.
inline std::string flagsOn(std::initializer_list<std::pair<const char*, bool>> flags) {
  std::string out;
  for (const auto& [name, on] : flags)
    if (on) out += (out.empty() ? "" : "+") + std::string(name);
  return out.empty() ? "none" : out;
}

// One row of a boss's table of moves and their exits: after `setup`, the state still holds after
// `framesBefore` frames, and after `framesAfter` more it has left for `after`. `draw` is the first integer
// draw the row's seed must give (0: any).
template <class Fixture>
struct MoveRow {
  const char* name;
  int draw;
  std::function<void(Fixture&)> setup;
  int framesBefore;
  const char* before;
  int framesAfter;
  const char* after;
};

class BossScene : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 64;

  std::unique_ptr<testing::TestEngine> te = testing::makeEngine();
  GameObject* hub = nullptr;
  ChoesnHero* heroes = nullptr;
  ToLevel_1* flow = nullptr;
  ReclamRewards* ads = nullptr;
  GameObject* warrior = nullptr;
  StandInHero* warriorCtl = nullptr;
  WarriorStats* warriorStats = nullptr;
  GameObject* wizard = nullptr;
  StandInHero* wizardCtl = nullptr;
  WizardStats* wizardStats = nullptr;

  GameObject* panel = nullptr;
  GameObject* control = nullptr;
  Text* rewardText = nullptr;
  Text* rewardTokens = nullptr;
  Text* winLose = nullptr;
  Text* killCounter = nullptr;
  Button* nextLevel = nullptr;
  Button* mode1Badge = nullptr;

  // The boss, built by the test inside the scene.
  std::function<void(Scene&)> buildBoss;
  bool chooseWarrior = true;

  void build() {
    te->build([this](Scene& s) {
      hub = &duelHub(s);
      heroes = hub->getComponent<ChoesnHero>();
      flow = hub->getComponent<ToLevel_1>();
      ads = hub->getComponent<ReclamRewards>();

      warrior = &s.create("Warrior");
      warriorCtl = &warrior->addComponent<StandInHero>();
      warriorStats = &warrior->addComponent<WarriorStats>();
      wizard = &s.create("Wizard");
      wizardCtl = &wizard->addComponent<StandInHero>();
      wizardStats = &wizard->addComponent<WizardStats>();
      heroes->warrior = warrior;
      heroes->wizard = wizard;
      heroes->Hero = chooseWarrior ? warrior : wizard;

      panel = &s.create("Rewards");
      panel->setActive(false);
      control = &s.create("Control");
      rewardText = &label(s, "RewardText");
      rewardTokens = &label(s, "RewardTokens");
      winLose = &label(s, "WinLose");
      killCounter = &label(s, "Kills");
      killCounter->text = "0/3";
      killCounter->gameObject().setActive(false);
      nextLevel = &s.create("Level_2").addComponent<Button>();
      nextLevel->interactable = false;
      mode1Badge = &s.create("Level_1_Type_1").addComponent<Button>();
      mode1Badge->interactable = false;
      flow->Level[2] = nextLevel;
      flow->Level_Type_1[1] = mode1Badge;
      if (buildBoss) buildBoss(s);
    });
  }

  // Wires the frame fields of a boss to the panel and the hub, and makes it the current hero's target.
  void wireFrame(BossFight& f) {
    f.cam = hub;
    f.control = control;
    f.rewards = panel;
    f.reward_Text = rewardText;
    f.reward_Rewards = rewardTokens;
    f.Win_Lose_Text = winLose;
    f.mode_2_kills_counter = killCounter;
    if (auto* s = f.gameObject().getComponent<EnemyStats>()) s->cam = hub;
    warriorCtl->enemy = &f.gameObject();
    wizardCtl->enemy = &f.gameObject();
  }

  HeroControllerBase* heroCtl() { return heroes->isWarrior() ? warriorCtl : wizardCtl; }
  void killHero() {
    heroCtl()->Dead = true;
    if (heroes->isWarrior()) warriorStats->Health = 0;
    else wizardStats->Health = 0;
  }
  void frames(int n) { te->frames(n, kDt); }
  // A fresh engine and store, for tests that run several fights from scratch.
  void fresh() { te = testing::makeEngine(); }
  // Whole frames of 1/64 s in t seconds.
  static int framesIn(float seconds) { return static_cast<int>(seconds * 64.0f + 0.5f); }

  // Runs a table of moves: each row on a fresh fixture made with a seed whose first draw in [1, drawEnd) is
  // the row's (Fixture::make(seed), Fixture::state()), one frame in.
  template <class Fixture>
  static void runMoves(Fixture& t, const std::vector<MoveRow<Fixture>>& rows, int drawEnd) {
    for (const MoveRow<Fixture>& r : rows) {
      SCOPED_TRACE(r.name);
      t.make(r.draw ? seedFor(r.draw, 1, drawEnd) : 1);
      t.frames(1);  // start-ups; the opening pause has begun
      if (r.setup) r.setup(t);
      t.frames(r.framesBefore);
      EXPECT_EQ(t.state(), r.before);
      t.frames(r.framesAfter);
      EXPECT_EQ(t.state(), r.after);
    }
  }
};

}  // namespace tt::test
