#include "enemies/boss_fight.hpp"

#include <cstdint>
#include <limits>

#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_ui.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "shell/sound_play.hpp"

namespace tt {

namespace {

// Gold is 32-bit in the store; a sum past the range saturates instead of wrapping.
int addGold(int gold, int reward) {
  std::int64_t sum = static_cast<std::int64_t>(gold) + reward;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

// ReclamRewards' counters, reached by their names so the frame does not depend on the advert code.
void bumpCounter(const ObjRef& cam, const char* field, int by, int* out = nullptr) {
  Component* rr = cam ? cam->getComponentByName("ReclamRewards") : nullptr;
  if (!rr) return;
  auto cur = fieldText(rr, field);
  int v = cur ? parseInt(*cur).value_or(0) : 0;
  v = addGold(v, by);
  setFieldText(rr, field, std::to_string(v));
  if (out) *out = v;
}

}  // namespace

ModeRewards bossRewards(int level) {
  const Config cfg = Config::loadData("bosses.cfg");
  std::string key = "rewards.level_" + std::to_string(level);
  std::vector<float> v = cfg.list(key);
  if (v.size() != 3) throw DataError(cfg.file() + ": field " + key + ": expected three amounts 'mode 1, mode 2, mode 3'");
  for (float g : v)
    if (g < 0 || g != static_cast<float>(static_cast<int>(g)))
      throw DataError(cfg.file() + ": field " + key + ": expected whole amounts of gold, 0 or more");
  return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])};
}

void BossFight::animBool(const Ref<Animator>& anim, const char* name, bool v) {
  if (anim) anim->setBool(name, v);
}

void BossFight::animFloat(const Ref<Animator>& anim, const char* name, float v) {
  if (anim) anim->setFloat(name, v);
}

EnemyStats* BossFight::stats() const { return gameObject().getComponent<EnemyStats>(); }

HeroControllerBase* BossFight::heroController() const { return currentHeroController(cam); }

bool BossFight::heroChosen() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  return heroes && heroes->Hero;
}

bool BossFight::heroTargetMissing() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (!heroes || !(heroes->isWarrior() || heroes->isWizard())) return false;
  HeroControllerBase* ctl = heroControllerOn(heroes->Hero.get());
  return ctl && !ctl->enemy;
}

int BossFight::currentMode() const {
  if (mode_1) return 1;
  if (mode_2) return 2;
  if (mode_3) return 3;
  return 0;
}

void BossFight::ChoseMode(int mode) {
  if (mode < 1 || mode > 3) return;
  auto* heroes = hubGet<ChoesnHero>(cam);
  auto* flow = hubGet<ToLevel_1>(cam);
  GameObject* hero = heroes ? heroes->Hero.get() : nullptr;
  auto* warrior = heroes && heroes->isWarrior() ? hero->getComponent<WarriorStats>() : nullptr;
  auto* wizard = heroes && heroes->isWizard() ? hero->getComponent<WizardStats>() : nullptr;
  mode_1 = mode == 1;
  mode_2 = mode == 2;
  mode_3 = mode == 3;
  if (mode == 2 && mode_2_kills_counter) mode_2_kills_counter.object()->setActive(true);
  if (flow) flow->ChosingMode = mode;
  if (mode == 3) {
    // Mode 3 keeps the warrior's will and the wizard's mana as they are.
    if (warrior) warrior->Health = 1;
    if (wizard) wizard->Health = 1;
    return;
  }
  if (warrior) {
    warrior->Health = warrior->MaxHealth;
    warrior->Will = 0;
  }
  if (wizard) {
    wizard->Health = wizard->MaxHealth;
    wizard->Mana = wizard->MaxMana;
  }
}

void BossFight::pace() {
  if (EnemyStats* s = stats()) speed = s->Slow ? s->SlowSpeed : s->Speed;
}

int BossFight::sideTest() {
  EnemyStats* s = stats();
  if (!heroChosen() || !s || !(s->Health > 1)) return 0;
  Vec3 p = gameObject().position();
  if (leftPoint) distanceToLeft = distance2D(p, leftPoint->position());
  if (RightPoint) distanceToRight = distance2D(p, RightPoint->position());
  if (distanceToRight < distanceToLeft) return 1;
  if (distanceToRight > distanceToLeft) return -1;
  return 0;
}

bool BossFight::stunCountdown(float dt) {
  EnemyStats* s = stats();
  if (!s || !s->disabled) return false;
  s->disabledDuration -= dt;
  if (s->disabledDuration > 0) return false;
  s->disabled = false;
  s->disabledDuration = 0;
  return true;
}

bool BossFight::startDelay(float dt, float delay) {
  if (!startFlag()) return false;
  startClock() += dt;
  if (startClock() < delay) return false;
  startClock() = 0;
  startFlag() = false;
  return true;
}

void BossFight::frameStart(bool resetKills, bool resetDeadPlay) {
  if (resetKills) mode_2_kills = 0;
  timerDead = 0;
  timerOn = false;
  dead = false;
  if (resetDeadPlay) deadPlay = false;
  heroLost_ = false;
  idleFlag() = false;
  startFlag() = true;
  if (EnemyStats* s = stats()) {
    s->disabledDuration = 0;
    s->ArmorReducedDuration = 0;
  }
}

void BossFight::frameDeath() {
  if (!deadPlay) {
    playSound(cam, Dead);
    deadPlay = true;
  }
  animBool(controlHidden, "UnHidden", false);
  animBool(controlHidden, "Hidden", true);
  timerOn = true;
  mode_2_kills = 0;
  if (EnemyStats* s = stats()) {
    s->disabledDuration = 0;
    s->ArmorReducedDuration = 0;
  }
}

bool BossFight::heroIsDown() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (!heroes || !heroes->Hero) return false;
  HeroControllerBase* ctl = heroControllerOn(heroes->Hero.get());
  if (!ctl || !(ctl->enemy == &gameObject()) || !ctl->Dead) return false;
  if (heroes->isWarrior())
    if (auto* s = heroes->Hero->getComponent<WarriorStats>()) return s->Health <= 0;
  if (heroes->isWizard())
    if (auto* s = heroes->Hero->getComponent<WizardStats>()) return s->Health <= 0;
  return false;
}

void BossFight::frameTail(float dt) {
  EnemyStats* s = stats();

  // 7. The boss's death, unless this fight was already lost.
  if (s && s->Health <= 0 && !heroLost_) {
    if (mode_1 || mode_3) {
      deathMethod();
    } else if (mode_2) {
      if (mode_2_kills <= 2) {
        s->Health = s->MaxHealth;
        ++mode_2_kills;
        setLabel(mode_2_kills_counter, std::to_string(mode_2_kills) + "/3");
      }
      if (mode_2_kills == 3) {
        setLabel(mode_2_kills_counter, "0/3");
        if (mode_2_kills_counter) mode_2_kills_counter.object()->setActive(false);
        deathMethod();
      }
    }
  }

  // 8. The victory pause.
  if (timerOn && !heroLost_) {
    timerDead += dt;
    bool held = holdVictory();
    if (!held && timerDead >= victoryPause() && !dead) {
      payVictory();
      timerDead = 0;
      timerOn = false;
    }
  }

  // 9. The hero's death, unless the boss's death already decided this fight.
  if (!timerOn && !dead && heroIsDown() && timerDead < 1) {
    heroLost_ = true;
    timerDead += dt;
    animBool(controlHidden, "UnHidden", false);
    animBool(controlHidden, "Hidden", true);
    onHeroDeathFrame();
    if (timerDead >= 1) showDefeat();
  }
}

void BossFight::payVictory() {
  setObjectActive(rewards, true);
  dead = true;
  int mode = currentMode();
  if (mode == 0) {
    setLabel(Win_Lose_Text, "Победа");
    return;
  }
  int reward = mode == 1 ? reward_mode_1 : mode == 2 ? reward_mode_2 : reward_mode_3;
  PrefsStore& store = engine().store();
  std::string key = levelKey(bossLevel(), mode);
  int won = store.getInt(key);
  bool pay = false;
  if (won == 1) {
    setLabel(reward_Text, std::to_string(reward));
    setLabel(reward_Rewards, "0");
    pay = true;
  } else if (won == 0) {
    setLabel(reward_Text, std::to_string(reward));
    setLabel(reward_Rewards, "1");
    if (auto* flow = hubGet<ToLevel_1>(cam)) flow->openAfterWin(bossLevel(), mode);
    store.setInt(key, 1);
    int tokens = 0;
    bumpCounter(cam, "rewards", 1, &tokens);
    if (cam && cam->getComponentByName("ReclamRewards")) store.setInt("rewards", tokens);
    store.commit();
    pay = true;
  }
  // Any other stored value counts as neither won nor new: nothing is paid (kept as the rules read).
  if (pay) {
    auto* heroes = hubGet<ChoesnHero>(cam);
    if (heroes && heroes->isWarrior())
      if (auto* w = heroes->Hero->getComponent<WarriorStats>()) {
        w->Gold = addGold(w->Gold, reward);
        store.setInt("WarriorGold", w->Gold);
      }
    if (heroes && heroes->isWizard())
      if (auto* w = heroes->Hero->getComponent<WizardStats>()) {
        w->Gold = addGold(w->Gold, reward);
        store.setInt("WizardGold", w->Gold);
      }
    store.commit();
  }
  setLabel(Win_Lose_Text, "Победа");
}

void BossFight::showDefeat() {
  mode_2_kills = 0;
  setObjectActive(rewards, true);
  setObjectActive(control, false);
  setLabel(reward_Text, "0");
  setLabel(reward_Rewards, "0");
  setLabel(Win_Lose_Text, "Поражение");
  bumpCounter(cam, "Losses", 1);
  onDefeatShown();
}

}  // namespace tt
