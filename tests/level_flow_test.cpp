// Level entry, retry, pause and the return to the menu on the real game scene: what the black screen,
// the hero, the golem, the interface and the music do, frame by frame, after each press.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "enemies/enemy_stats.hpp"
#include "enemies/golem_controller.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/render/drawable.hpp"
#include "game_scene.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "world/small_components.hpp"

namespace tt {
namespace {

// Frames are 1/64 s, so half a second is exactly 32 of them.
constexpr float kDt = 1.0f / 64.0f;
constexpr int kHalfSecond = 32;

class LevelFlow : public ::testing::Test, protected testing::GameScene {
 protected:
  LevelFlow()
      : GameScene({{"DLevelChose", 1},        // no first-run difficulty panel over the menu
                   {"Level_1_Type_1", 1}}) {}  // every mode of level 1 open

  ToLevel_1* flow = nullptr;
  ChoesnHero* heroes = nullptr;
  GameObject* warrior = nullptr;
  WarriorController* hero = nullptr;
  WarriorStats* heroStats = nullptr;
  GameObject* golemObj = nullptr;
  GolemController* golem = nullptr;
  EnemyStats* golemStats = nullptr;

  void SetUp() override {
    f.frames(2);
    GameObject* hub = f.scene().mainCamera();
    flow = hub->getComponent<ToLevel_1>();
    heroes = hub->getComponent<ChoesnHero>();
    warrior = heroes->warrior.get();
    hero = warrior->getComponent<WarriorController>();
    heroStats = warrior->getComponent<WarriorStats>();
    golemObj = flow->Level_Enemy[1].get();
    golem = golemObj->getComponent<GolemController>();
    golemStats = golemObj->getComponent<EnemyStats>();
  }

  void frames(int n) { f.frames(n, kDt); }
  // Presses a button as the player does, between frames; the next frame is the test's to run.
  void press(const std::string& path) {
    ASSERT_TRUE(button(path)) << path;
    std::string why;
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
  }
  // The hero on the card (the warrior by default), level 1, the given mode, up to the press of the play
  // button (not yet run).
  void chooseLevelOne(int mode, const std::string& card = "WarriorCard") {
    for (std::string p : {std::string("Canvas/Menu/Play"), "Canvas/HeroChoice/" + card,
                          std::string("Canvas/HeroChoice/ToLevels"), std::string("Canvas/LevelSelect/Level_1")}) {
      press(p);
      frames(1);
    }
    press("Canvas/Level_1_Type/Level_1_Type_" + std::to_string(mode) + "_Chose");
    frames(1);
  }
  // Into the fight, black screen gone.
  void enterLevelOne(int mode = 1) {
    chooseLevelOne(mode);
    press("Canvas/Level_1_Type/Play");
    frames(2 * kHalfSecond);
    ASSERT_TRUE(flow->blackScreenAnim->getBool("Hidden"));
  }

  void expectBlack(bool in) const {
    EXPECT_EQ(flow->blackScreenAnim->getBool("UnHidden"), in);
    EXPECT_EQ(flow->blackScreenAnim->getBool("Hidden"), !in);
  }
  bool shown(const ObjRef& o) const { return o && o->activeSelf(); }
  // Placed there: the same x, and standing on the ground below the marker at most a step away.
  bool at(const GameObject* o, const ObjRef& place) const {
    return o && place && std::fabs(o->position().x - place->position().x) < 1e-3f &&
           std::fabs(o->position().y - place->position().y) < 1.5f;
  }
  float cameraSize() { return f.scene().mainCamera()->getComponent<Camera>()->orthographicSize; }
  const std::string& music() const { return f.audio.looping(); }
  int musicStarts(const std::string& clip) const {
    int n = 0;
    for (auto& p : f.audio.log())
      if (p.loop && p.clip == clip) ++n;
    return n;
  }
  void expectInMenu() {
    EXPECT_TRUE(at(warrior, flow->characterMenuPlace));
    EXPECT_FALSE(hero->enemy);
    EXPECT_FALSE(golemObj->activeSelf());
    EXPECT_TRUE(shown(flow->Level_Chose));
    EXPECT_FALSE(shown(flow->control));
    EXPECT_EQ(cameraSize(), 9);
    EXPECT_EQ(music(), "menu_music");
  }
  // The level-1 fight as the entry leaves it.
  void expectInLevel(float heroHealth) {
    EXPECT_TRUE(at(warrior, flow->level_place[1]));
    EXPECT_EQ(hero->enemy.get(), golemObj);
    EXPECT_TRUE(golemObj->activeSelf());
    EXPECT_TRUE(shown(flow->LEVEL[1]));
    EXPECT_FALSE(shown(flow->Level_Chose));
    EXPECT_FALSE(shown(flow->Level_Type[1]));
    EXPECT_TRUE(shown(flow->control));
    EXPECT_TRUE(flow->control_Anim->getBool("UnHidden"));
    EXPECT_EQ(cameraSize(), 12);
    EXPECT_TRUE(hero->camFollow);
    EXPECT_EQ(music(), "level_1_music");
    EXPECT_TRUE(shown(flow->Will));
    EXPECT_TRUE(shown(flow->ShieldHealth));
    EXPECT_TRUE(golem->StartGolem) << "the golem's start delay runs";
    EXPECT_FALSE(golem->idleGolem);
    EXPECT_FALSE(golem->attackGolem);
    EXPECT_EQ(heroStats->Health, heroHealth);
  }
  // What the retry and the return both reset behind the black screen.
  void expectFightReset() {
    EXPECT_EQ(heroStats->Health, heroStats->MaxHealth);
    EXPECT_EQ(heroStats->Will, 0);
    EXPECT_FALSE(hero->Dead);
    EXPECT_FALSE(hero->DamageTaken);
    EXPECT_EQ(hero->DamageTakenTime, 0);
    EXPECT_FALSE(hero->Disabled);
    EXPECT_EQ(hero->DisabledDuration, 0);
    EXPECT_EQ(warrior->eulerAngles().y, 0);
    EXPECT_TRUE(hero->MHAnim->getBool("Idle"));
    EXPECT_FALSE(hero->MHAnim->getBool("Dead"));
    EXPECT_EQ(golemStats->Health, golemStats->MaxHealth);
    EXPECT_EQ(golemStats->ArmorReducedDuration, 0);
    EXPECT_EQ(golemStats->MagicResistReducedDuration, 0);
    EXPECT_TRUE(at(golemObj, golem->GolemPlace));
    EXPECT_TRUE(golem->idleGolem);
    EXPECT_FALSE(shown(flow->PauseCollider));
    EXPECT_FALSE(shown(flow->ShieldHealth));
    EXPECT_FALSE(shown(flow->rewards));
  }
  // Messes up a fight in progress: both hurt, moved, the hero staggered, the golem mid-swing.
  void roughUpTheFight() {
    heroStats->Health = heroStats->MaxHealth * 0.3f;
    heroStats->Will = 40;
    hero->DamageTaken = true;
    hero->DamageTakenTime = 0.1f;
    hero->Disabled = true;
    hero->DisabledDuration = 1;
    warrior->setEulerAngles({0, 180, 0});
    golemStats->Health = golemStats->MaxHealth * 0.2f;
    golemStats->ArmorReducedDuration = 3;
    golemStats->MagicResistReducedDuration = 3;
    golem->attackGolem = true;
    golemObj->setPosition({golem->GolemPlace->position().x - 9, golemObj->position().y, 0});
  }
};

// One row of a timeline: frames after the press, and what must hold then.
struct Moment {
  int frame;
  const char* what;
  std::function<void()> check;  // EXPECTs of its own
};

void checkTimeline(const std::vector<Moment>& moments, const std::function<void(int)>& frames) {
  int now = 0;
  for (const Moment& m : moments) {
    frames(m.frame - now);
    now = m.frame;
    SCOPED_TRACE("at frame " + std::to_string(m.frame) + " (" + std::to_string(m.frame * kDt) +
                 " s): " + m.what);
    m.check();
  }
}

TEST_F(LevelFlow, EntryFadesInSwitchesAtHalfASecondAndFadesOutHalfASecondLater) {
  chooseLevelOne(1);
  ASSERT_EQ(music(), "menu_music");
  expectBlack(false);
  press("Canvas/Level_1_Type/Play");
  float full = heroStats->MaxHealth;
  checkTimeline({{0, "the press fades the screen in at once, nothing else moves",
                  [&] {
                    expectBlack(true);
                    expectInMenu();
                  }},
                 {kHalfSecond - 1, "still the menu just before half a second",
                  [&] {
                    expectBlack(true);
                    expectInMenu();
                  }},
                 {kHalfSecond, "at half a second the level is entered behind the black screen",
                  [&] {
                    expectBlack(true);
                    expectInLevel(full);
                  }},
                 {2 * kHalfSecond - 2, "black for another half second", [&] { expectBlack(true); }},
                 {2 * kHalfSecond - 1, "then it fades out (the delay counts from the frame of the switch)",
                  [&] {
                    expectBlack(false);
                    EXPECT_EQ(warrior->eulerAngles().y, 0);
                  }}},
                [&](int n) { frames(n); });
  EXPECT_EQ(musicStarts("level_1_music"), 1);
  EXPECT_EQ(heroStats->Will, 0) << "mode 1 refills the hero and empties the will";
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(shown(flow->WarSkill_Col[k])) << k;
    EXPECT_FALSE(shown(flow->WizSkill_Col[k])) << k;
  }
}

TEST_F(LevelFlow, ModeThreeEntersWithOneHealthAndKeepsTheWill) {
  heroStats->Will = 30;
  enterLevelOne(3);
  EXPECT_EQ(heroStats->Health, 1);
  EXPECT_GT(heroStats->Will, 20) << "kept, less what a second of waiting drains";
  EXPECT_EQ(flow->ChosingMode, 3);
}

TEST_F(LevelFlow, PauseStopsTimeAndResumeRestoresIt) {
  enterLevelOne();
  frames(64 * 4);  // past the golem's start delay
  press("Canvas/Fight/Pause");
  frames(1);
  EXPECT_EQ(f.engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(shown(flow->PauseCollider));
  Vec3 golemAt = golemObj->position(), heroAt = warrior->position();
  double clock = f.engine.time().time();
  frames(64);
  EXPECT_EQ(golemObj->position(), golemAt) << "nothing moves while paused";
  EXPECT_EQ(warrior->position(), heroAt);
  EXPECT_EQ(f.engine.time().time(), clock);
  press("Canvas/PauseCollider/Resume");
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(shown(flow->PauseCollider));
  frames(1);
  EXPECT_GT(f.engine.time().time(), clock);
}

// Retry from the pause panel: the time scale returns to 1 at once so the black screen runs; at half a
// second the retry resets hero and golem and starts the entry, which enters again half a second later.
class LevelFlowRetry : public LevelFlow, public ::testing::WithParamInterface<int> {};

TEST_P(LevelFlowRetry, DuringAFightResetsHeroAndGolemAndEntersAgain) {
  int mode = GetParam();
  enterLevelOne(mode);
  frames(64 * 4);
  roughUpTheFight();
  press("Canvas/Fight/Pause");
  frames(1);
  ASSERT_EQ(f.engine.time().timeScale(), 0.0f);
  f.audio.clearLog();
  press("Canvas/PauseCollider/Retry");
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f) << "retry undoes the pause at once";
  expectBlack(true);
  float entryHealth = mode == 3 ? 1.0f : heroStats->MaxHealth;
  checkTimeline(
      {{kHalfSecond - 1, "the fight is untouched before half a second",
        [&] {
          expectBlack(true);
          EXPECT_LT(golemStats->Health, golemStats->MaxHealth);
        }},
       {kHalfSecond, "the retry resets hero and golem",
        [&] {
          expectBlack(true);
          expectFightReset();
        }},
       {2 * kHalfSecond - 2, "black while the entry counts", [&] { expectBlack(true); }},
       {2 * kHalfSecond - 1, "the retry's own fade-out comes one frame before the entry",
        [&] {
          expectBlack(false);
          EXPECT_TRUE(golem->idleGolem);
        }},
       {2 * kHalfSecond, "the entry runs half a second after the retry", [&] { expectInLevel(entryHealth); }},
       {3 * kHalfSecond - 1, "the entry's fade-out once more", [&] { expectBlack(false); }}},
      [&](int n) { frames(n); });
  EXPECT_EQ(musicStarts("level_1_music"), 1) << "the level tune starts again from the top";
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelFlowRetry, ::testing::Values(1, 3),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "Mode" + std::to_string(i.param);
                         });

TEST_F(LevelFlow, RetryAfterADefeatClearsTheResultAndShowsTheControlsAgain) {
  enterLevelOne();
  frames(64 * 4);
  heroStats->Health = 0;
  frames(64 + 8);
  ASSERT_TRUE(hero->Dead);
  ASSERT_TRUE(shown(flow->rewards));
  ASSERT_FALSE(shown(flow->control)) << "the defeat takes the fight controls away";
  press("Canvas/Rewards/Again");
  frames(2 * kHalfSecond);
  expectInLevel(heroStats->MaxHealth);
  EXPECT_FALSE(shown(flow->rewards));
  EXPECT_FALSE(hero->Dead);
  EXPECT_FALSE(flow->mode_2_kills_counter->gameObject().activeSelf());
  EXPECT_EQ(flow->mode_2_kills_counter->text, "0/3");
}

TEST_F(LevelFlow, TheWizardFightsUnderHisManaBarCastsFromTheFightButtonAndComesBackRefilled) {
  GameObject* wizard = heroes->wizard.get();
  auto* mage = wizard->getComponent<WizardController>();
  auto* mageStats = wizard->getComponent<WizardStats>();
  mageStats->Mana = 20;
  chooseLevelOne(1, "WizardCard");
  press("Canvas/Level_1_Type/Play");
  frames(2 * kHalfSecond);
  EXPECT_TRUE(at(wizard, flow->level_place[1]));
  EXPECT_EQ(mage->enemy.get(), golemObj);
  EXPECT_TRUE(mage->camFollow);
  EXPECT_TRUE(shown(flow->Mana));
  EXPECT_FALSE(shown(flow->Will));
  EXPECT_FALSE(shown(flow->ShieldHealth));
  EXPECT_EQ(mageStats->Mana, mageStats->MaxMana) << "mode 1 refills the mana";

  frames(kHalfSecond);  // the black screen slides away
  press("Canvas/Fight/Attack");
  frames(64);  // the cast, and the fireball's flight to the golem during its opening pause
  EXPECT_LT(golemStats->Health, golemStats->MaxHealth);

  mageStats->Mana = 10;
  press("Canvas/Fight/Pause");
  frames(1);
  press("Canvas/PauseCollider/Menu");
  frames(2 * kHalfSecond);
  EXPECT_FALSE(shown(flow->Mana));
  EXPECT_FALSE(mage->enemy);
  EXPECT_FALSE(mage->camFollow);
  EXPECT_EQ(mageStats->Mana, mageStats->MaxMana);
  EXPECT_TRUE(at(wizard, flow->characterMenuPlace));
}

TEST_F(LevelFlow, ReturnToTheMenuResetsAtHalfASecondPlacesTheHeroFromATenthAndFadesOut) {
  enterLevelOne();
  frames(64 * 4);
  roughUpTheFight();
  press("Canvas/Fight/Pause");
  frames(1);
  Vec3 menuPlace = flow->characterMenuPlace->position();
  f.audio.clearLog();
  press("Canvas/PauseCollider/Menu");
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
  expectBlack(true);
  GameObject* hub = f.scene().mainCamera();
  auto offSwitch = [&] { return golemObj->getComponent<ObjectOff>()->enabled(); };
  auto menuReset = [&] {
    expectFightReset();
    EXPECT_FALSE(hero->camFollow);
    EXPECT_EQ(hub->position(), (Vec3{0, 0, -5}));
    EXPECT_EQ(cameraSize(), 9);
    EXPECT_EQ(music(), "menu_music");
    EXPECT_FALSE(shown(flow->Will));
    EXPECT_TRUE(shown(flow->HeroBackground));
    // Left on the menu, the fight buttons would cover it and their pause would freeze the next entry.
    EXPECT_FALSE(shown(flow->control));
    EXPECT_TRUE(flow->control_Anim->getBool("Hidden"));
  };
  checkTimeline(
      {{kHalfSecond - 1, "still in the fight",
        [&] {
          expectBlack(true);
          EXPECT_EQ(cameraSize(), 12);
        }},
       {kHalfSecond, "the fight is reset behind the black screen, the hero not yet moved",
        [&] {
          expectBlack(true);
          menuReset();
          EXPECT_FALSE(at(warrior, flow->characterMenuPlace));
          EXPECT_TRUE(hero->enemy);
        }},
       {kHalfSecond + 5, "still in place just before a tenth of a second",
        [&] {
          EXPECT_FALSE(at(warrior, flow->characterMenuPlace));
          EXPECT_TRUE(hero->enemy);
          EXPECT_FALSE(offSwitch());
        }},
       {kHalfSecond + 6, "from a tenth on the hero is at the menu place, the golem set to switch off",
        [&] {
          EXPECT_EQ(warrior->position(), menuPlace);  // this very frame, before physics
          EXPECT_EQ(warrior->eulerAngles().y, 0);
          EXPECT_FALSE(hero->enemy);
          EXPECT_TRUE(offSwitch());
          EXPECT_TRUE(golemObj->activeSelf());
        }},
       {2 * kHalfSecond - 2, "black until half a second after the switch", [&] { expectBlack(true); }},
       {2 * kHalfSecond - 1, "then it fades out on the menu",
        [&] {
          expectBlack(false);
          EXPECT_TRUE(at(warrior, flow->characterMenuPlace));
          EXPECT_EQ(cameraSize(), 9);
          EXPECT_EQ(music(), "menu_music");
        }}},
      [&](int n) { frames(n); });
  EXPECT_EQ(musicStarts("menu_music"), 1);
  // The golem and its level switch themselves off two seconds after the switch was turned on (frame 38;
  // the switch's own first count may fall in that frame or the next).
  frames(kHalfSecond + 6 + 2 * 64 - 2 - (2 * kHalfSecond - 1));
  EXPECT_TRUE(golemObj->activeSelf());
  EXPECT_TRUE(shown(flow->LEVEL[1]));
  frames(3);
  EXPECT_FALSE(golemObj->activeSelf());
  EXPECT_FALSE(shown(flow->LEVEL[1]));
}

TEST_F(LevelFlow, EnteringAgainWithinTwoSecondsOfTheReturnKeepsTheLevel) {
  enterLevelOne();
  frames(kHalfSecond);  // the black screen has faded away and no longer covers the pause button
  press("Canvas/Fight/Pause");
  frames(1);
  press("Canvas/PauseCollider/Menu");
  frames(2 * kHalfSecond + 8);
  ASSERT_TRUE(golemObj->getComponent<ObjectOff>()->enabled());
  ASSERT_TRUE(golemObj->activeSelf());
  // Back through the menus as soon as the black screen has gone, while the golem's switch-off counts.
  frames(kHalfSecond);
  chooseLevelOne(1);
  press("Canvas/Level_1_Type/Play");
  frames(2 * kHalfSecond + 3 * 64);
  EXPECT_FALSE(golemObj->getComponent<ObjectOff>()->enabled());
  EXPECT_TRUE(golemObj->activeSelf());
  EXPECT_TRUE(shown(flow->LEVEL[1]));
  EXPECT_EQ(hero->enemy.get(), golemObj);
}

// The flow is one state: a move asked for while another's black screen is still coming in is refused
// (the one under way goes on), and a move asked for after a switch first finishes what that switch
// still had to do. Each row starts from a state reached the way a player gets there.
using State = ToLevel_1::State;
enum class Ask { Enter, Retry, Return };
struct FlowMove {
  const char* name;
  State from;
  Ask ask;
  State now;      // right after the request
  State settled;  // two seconds later
};

class LevelFlowMoves : public LevelFlow, public ::testing::WithParamInterface<FlowMove> {
 protected:
  void reach(State s, bool liftPending) {
    switch (s) {
      case State::Menu: chooseLevelOne(1); break;
      case State::Entering:
        chooseLevelOne(1);
        press("Canvas/Level_1_Type/Play");
        frames(5);
        break;
      case State::Fighting:
        if (liftPending) {
          chooseLevelOne(1);
          press("Canvas/Level_1_Type/Play");
          frames(kHalfSecond + 2);  // entered, the black screen still held
        } else {
          enterLevelOne();
        }
        break;
      case State::Result:
        enterLevelOne();
        frames(64 * 4);
        heroStats->Health = 0;
        frames(64 + 8);
        break;
      case State::Retrying:
      case State::Returning:
      case State::Leaving:
        enterLevelOne();
        if (s == State::Retrying) flow->ToLevel_1_Again_BlackScreen();
        else flow->ToLevel_1_ToMenu_BlackScreen();
        frames(s == State::Leaving ? kHalfSecond + 2 : 5);
        break;
    }
  }
};

TEST_P(LevelFlowMoves, AMoveIsTakenOrRefusedByTheStateItFinds) {
  const FlowMove& m = GetParam();
  const bool liftPending = std::string(m.name).find("BlackScreenHeld") != std::string::npos;
  reach(m.from, liftPending);
  ASSERT_EQ(flow->state(), m.from) << stateName(flow->state());
  switch (m.ask) {
    case Ask::Enter: flow->ToLevel_1_BlackScreen(); break;
    case Ask::Retry: flow->ToLevel_1_Again_BlackScreen(); break;
    case Ask::Return: flow->ToLevel_1_ToMenu_BlackScreen(); break;
  }
  EXPECT_EQ(flow->state(), m.now) << stateName(flow->state());
  if (m.from == State::Leaving && m.now == State::Entering) {
    EXPECT_TRUE(at(warrior, flow->characterMenuPlace)) << "the way back is finished first";
    EXPECT_FALSE(hero->enemy);
    EXPECT_TRUE(golemObj->getComponent<ObjectOff>()->enabled());
  }
  // A move's black screen stays in until its own switch: no lift left over from the entry cuts it short.
  if (m.now == State::Retrying || m.now == State::Returning) {
    frames(kHalfSecond - 1);
    expectBlack(true);
  }
  frames(4 * kHalfSecond);
  EXPECT_EQ(flow->state(), m.settled) << stateName(flow->state());
  expectBlack(false);
  if (m.settled == State::Fighting) expectInLevel(heroStats->MaxHealth);
  if (m.settled == State::Menu) {
    EXPECT_TRUE(at(warrior, flow->characterMenuPlace));
    EXPECT_FALSE(hero->enemy);
    EXPECT_FALSE(shown(flow->control));
    EXPECT_EQ(music(), "menu_music");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelFlowMoves,
    ::testing::Values(FlowMove{"EnterFromTheMenu", State::Menu, Ask::Enter, State::Entering, State::Fighting},
                      FlowMove{"ReturnWhileEntering", State::Entering, Ask::Return, State::Entering, State::Fighting},
                      FlowMove{"RetryWhileEntering", State::Entering, Ask::Retry, State::Entering, State::Fighting},
                      FlowMove{"RetryInTheFight", State::Fighting, Ask::Retry, State::Retrying, State::Fighting},
                      FlowMove{"ReturnInTheFight", State::Fighting, Ask::Return, State::Returning, State::Menu},
                      FlowMove{"RetryWithTheBlackScreenHeld", State::Fighting, Ask::Retry, State::Retrying,
                               State::Fighting},
                      FlowMove{"ReturnWithTheBlackScreenHeld", State::Fighting, Ask::Return, State::Returning,
                               State::Menu},
                      FlowMove{"RetryOnTheResult", State::Result, Ask::Retry, State::Retrying, State::Fighting},
                      FlowMove{"ReturnOnTheResult", State::Result, Ask::Return, State::Returning, State::Menu},
                      FlowMove{"ReturnWhileRetrying", State::Retrying, Ask::Return, State::Retrying, State::Fighting},
                      FlowMove{"EnterWhileReturning", State::Returning, Ask::Enter, State::Returning, State::Menu},
                      FlowMove{"RetryWhileReturning", State::Returning, Ask::Retry, State::Returning, State::Menu},
                      FlowMove{"EnterWhileLeaving", State::Leaving, Ask::Enter, State::Entering, State::Fighting}),
    [](const ::testing::TestParamInfo<FlowMove>& i) { return std::string(i.param.name); });

TEST_F(LevelFlow, TheFightsTimeRunsFromTheEntryToTheResultAndLeavesOutThePause) {
  chooseLevelOne(1);
  press("Canvas/Level_1_Type/Play");
  frames(kHalfSecond);
  ASSERT_EQ(flow->state(), State::Fighting);
  EXPECT_EQ(flow->fightSeconds(), 0);
  frames(64 * 4);
  EXPECT_FLOAT_EQ(flow->fightSeconds(), 4);
  flow->Pause();
  frames(64);
  flow->UnPause();
  EXPECT_FLOAT_EQ(flow->fightSeconds(), 4) << "a pause stops the fight's clock";
  heroStats->Health = 0;
  frames(64 + 8);
  ASSERT_EQ(flow->state(), State::Result);
  const float decided = flow->fightSeconds();
  EXPECT_GE(decided, 5);
  EXPECT_LT(decided, 5.2f);
  frames(64);
  EXPECT_EQ(flow->fightSeconds(), decided) << "held while the result shows";
  const TypeInfo* type = TypeRegistry::instance().find("ToLevel_1");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->field("state")->get(*flow), "result");
  EXPECT_FALSE(type->field("blackScreen")->set(*flow, "true", {}).empty()) << "the state decides the flags";
  EXPECT_EQ(type->field("blackScreen")->get(*flow), "false");
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// A new player's first fight: straight from the level card to Fight!, no mode chooser touched.
TEST(NewPlayer, FightStraightAwayOnAFreshLevelOneEndsAndTheRetryAndThePanelKeepTheMode) {
  testing::GameScene g({{"DLevelChose", 1}});  // fresh but for the difficulty, chosen on the first screen
  auto press = [&](const std::string& path) {
    std::string why;
    ASSERT_TRUE(g.click(path, why)) << path << ": " << why;
    g.f.frames(1, kDt);
  };
  g.f.frames(2, kDt);
  GameObject* hub = g.f.scene().mainCamera();
  auto* flow = hub->getComponent<ToLevel_1>();
  GameObject* golemObj = flow->Level_Enemy[1].get();
  auto* golemStats = golemObj->getComponent<EnemyStats>();
  auto* golemAnim = golemObj->getComponent<Animator>();
  auto* hero = hub->getComponent<ChoesnHero>()->warrior->getComponent<WarriorStats>();
  auto resultWord = [&] { return g.find("Canvas/Rewards/Win_Lose_Text")->getComponent<Text>()->text; };
  // Into the fight, then the last blow; the result comes after the victory pause.
  auto fightAndWin = [&](int goldBefore) {
    g.f.frames(2 * kHalfSecond, kDt);
    ASSERT_EQ(hero->gameObject().getComponent<WarriorController>()->enemy.get(), golemObj);
    g.f.frames(64 * 4, kDt);  // past the golem's opening pause
    ASSERT_GT(golemStats->Health, 0);
    golemStats->takeHit(golemStats->MaxHealth * 100, DamageKind::Physical);
    EXPECT_LE(golemStats->Health, 0);
    g.f.frames(64 + 8, kDt);
    EXPECT_TRUE(golemAnim->getBool("Dead")) << "the golem falls";
    ASSERT_TRUE(flow->rewards->activeSelf()) << "the result panel comes";
    EXPECT_EQ(resultWord(), "Победа");
    EXPECT_GT(hero->Gold, goldBefore) << "and the fight pays";
  };

  for (const char* p : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels",
                        "Canvas/LevelSelect/Level_1"})
    press(p);
  EXPECT_EQ(flow->ChosingMode, 1) << "the ordinary fight, shown as chosen, is the one chosen";
  press("Canvas/Level_1_Type/Play");
  fightAndWin(0);
  EXPECT_EQ(g.f.store.getInt("Level_1_Type_1"), 1);

  int gold = hero->Gold;
  press("Canvas/Rewards/Again");
  fightAndWin(gold);
  EXPECT_EQ(flow->ChosingMode, 1);

  // Back through the menus: the panel again shows which mode is chosen, now that all three are open.
  press("Canvas/Rewards/ToMenu");
  g.f.frames(3 * kHalfSecond, kDt);
  for (const char* p : {"Canvas/Menu/Play", "Canvas/HeroChoice/ToLevels", "Canvas/LevelSelect/Level_1"}) press(p);
  EXPECT_EQ(flow->ChosingLevel, 1);
  EXPECT_EQ(flow->ChosingMode, 1);
  EXPECT_TRUE(flow->Level_Type_3_Chose[1]->interactable);
  EXPECT_TRUE(g.button("Canvas/Level_1_Type/Play")->interactable);
}

}  // namespace
}  // namespace tt
