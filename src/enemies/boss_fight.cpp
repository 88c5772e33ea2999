/*
 * Carries a boss fight from its start to a paid victory or a shown defeat, whichever boss is
 * fighting. frameStart clears the outcome and raises the start flag; from then on the boss's own
 * update calls the small steps here and ends with frameTail. There, Health at or below 0 leads to
 * the boss's deathMethod, frameDeath starts the victory pause through timerOn, and payVictory
 * closes it. A fallen hero sets heroLost_ instead and leads to showDefeat. Both pauses count in
 * timerDead, so timerOn, dead and heroLost_ must keep them apart.
 */
#include "enemies/boss_fight.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "enemies/boss_parts.hpp"
#include "enemies/enemy_stats.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_hero.hpp"
#include "progress/save_keys.hpp"
#include "progress/to_level_1.hpp"
#include "shell/reclam_rewards.hpp"
#include "shell/sound_play.hpp"
#include "world/small_components.hpp"

namespace tt {

void BossFight::animBool(const Ref<Animator>& anim, const char* name, bool v) {
  if (anim) anim->setBool(name, v);
}

void BossFight::animFloat(const Ref<Animator>& anim, const char* name, float v) {
  if (anim) anim->setFloat(name, v);
}

EnemyStats* BossFight::stats() const { return gameObject().getComponent<EnemyStats>(); }

FightHero* BossFight::heroController() const { return currentFightHero(cam); }

bool BossFight::heroChosen() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  return heroes && heroes->Hero;
}

bool BossFight::heroTargetMissing() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (!heroes || !(heroes->isWarrior() || heroes->isWizard())) return false;
  FightHero* ctl = fightHeroOn(heroes->Hero.get());
  return ctl && !ctl->enemy;
}

int BossFight::currentMode() const {
  if (mode_1) return 1;
  if (mode_2) return 2;
  if (mode_3) return 3;
  return 0;
}

void BossFight::ChoseMode(int mode) {
  // Returning before any flag is written lets the mode chosen earlier stand. Past this test
  // exactly one of the three flags ends up set, which is what currentMode relies on.
  if (mode < 1 || mode > 3) return;
  auto* heroes = hubGet<ChoesnHero>(cam);
  auto* flow = hubGet<ToLevel_1>(cam);
  mode_1 = mode == 1;
  mode_2 = mode == 2;
  mode_3 = mode == 3;
  if (mode == 2 && mode_2_kills_counter) mode_2_kills_counter.object()->setActive(true);
  if (flow) flow->ChosingMode = mode;
  // Mode 3 keeps the warrior's will and the wizard's mana as they are.
  if (heroes && (heroes->isWarrior() || heroes->isWizard()))
    if (FightHero* hero = fightHeroOn(heroes->Hero.get())) hero->prepareForMode(mode);
}

BossMove BossFight::move() const {
  EnemyStats* s = stats();
  // Health alone cannot tell that the boss is down: the last kill of mode 2 refills it before the
  // death method runs. timerOn covers the victory pause and dead the time after the payment.
  if (dead || timerOn || deadPlay || (s && s->Health <= 0)) return BossMove::Down;
  if (s && s->disabled) return BossMove::Stunned;
  auto* self = const_cast<BossFight*>(this);  // the flag accessors are shared with the steps that write them
  if (self->startFlag()) return BossMove::Intro;
  return self->idleFlag() ? BossMove::Held : BossMove::Idle;
}

void BossFight::leaveLater(bool on) {
  if (auto* off = gameObject().getComponent<ObjectOff>()) off->setEnabled(on);
}

void BossFight::resetFight(bool toMenu) {
  idleFlag() = true;
  resetPose();
  if (GameObject* place = startPlace()) gameObject().setPosition(place->position());
  if (toMenu) onResetToMenu();
}

void BossFight::pace() {
  if (EnemyStats* s = stats()) speed = s->Slow ? s->SlowSpeed : s->Speed;
}

int BossFight::sideTest() {
  EnemyStats* s = stats();
  if (!heroChosen() || !s || !(s->Health > 1)) return 0;
  Vec3 p = gameObject().position();
  // A missing marker leaves its distance at the last value, and the two are still compared. With 3
  // to leftPoint and 5 to RightPoint the result is -1.
  if (leftPoint) distanceToLeft = distance2D(p, leftPoint->position());
  if (RightPoint) distanceToRight = distance2D(p, RightPoint->position());
  if (distanceToRight < distanceToLeft) return 1;
  if (distanceToRight > distanceToLeft) return -1;
  return 0;
}

bool BossFight::stunCountdown(float dt) {
  EnemyStats* s = stats();
  if (!s || !s->disabled) return false;
  // Time past the end is dropped: with 0.05 left and a dt of 0.02 the duration goes to 0.03, 0.01
  // and -0.01, and that third call clears it and returns true.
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
  // The clock must return to zero here, since frameStart raises the flag without touching the
  // clock. With a delay of 1 and a dt of 0.4 the third call, at 1.2, returns true.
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

void BossFight::frameDeath(bool endArmorReduction) {
  // In modes 1 and 3 frameTail calls the death method on every frame that Health stays at or below
  // 0, so deadPlay keeps the sound to one playing per fight.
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
    if (endArmorReduction) s->ArmorReducedDuration = 0;
  }
}

bool BossFight::heroIsDown() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (!heroes || !(heroes->isWarrior() || heroes->isWizard())) return false;
  FightHero* ctl = fightHeroOn(heroes->Hero.get());
  // Only a hero whose controller targets this very object counts, so a boss that is not being
  // fought records no defeat.
  if (!ctl || !(ctl->enemy == &gameObject()) || !ctl->Dead) return false;
  return ctl->health() <= 0;
}

void BossFight::frameTail(float dt) {
  EnemyStats* s = stats();

  // The boss's death, unless this fight was already lost.
  if (s && s->Health <= 0 && !heroLost_) {
    if (mode_1 || mode_3) {
      deathMethod();
    } else if (mode_2) {
      // Each of the three kills refills the boss and raises the count, so the label goes to 1/3,
      // then 2/3. The third kill makes the count 3, and the test below, in the same frame, hides
      // the counter and lets the boss die.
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

  // The victory pause.
  if (timerOn && !heroLost_) {
    timerDead += dt;
    bool held = holdVictory();
    // The test of dead keeps the reward to one payment: while Health stays at or below 0 the death
    // method sets timerOn again after the payment, and the pause would otherwise pay a second
    // time.
    if (!held && timerDead >= victoryPause() && !dead) {
      payVictory();
      timerDead = 0;
      timerOn = false;
    }
  }

  // The hero's death, unless the boss's death already decided this fight.
  if (!timerOn && !dead && heroIsDown() && timerDead < 1) {
    // Setting this on the first frame of the hero's fall shuts out the two blocks above from the
    // next frame on. timerDead then grows to 1, where the defeat is shown once, because the
    // condition above needs it below 1.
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
  if (auto* flow = hubGet<ToLevel_1>(cam)) flow->fightDecided();
  int mode = currentMode();
  if (mode == 0) {
    setLabel(Win_Lose_Text, "Победа");
    return;
  }
  int reward = mode == 1 ? reward_mode_1 : mode == 2 ? reward_mode_2 : reward_mode_3;
  PrefsStore& store = engine().store();
  // The level key, the advert token and the gold are one event: a kill keeps all of them or none.
  PrefsStore::Group event(store);
  std::string key = keys::level(bossLevel(), mode);
  int won = store.getInt(key);
  bool pay = false;
  // A level already won pays its gold again but no advert token; only the first win, with 0
  // stored, opens what follows, writes the key and adds a token.
  if (won == 1) {
    setLabel(reward_Text, std::to_string(reward));
    setLabel(reward_Rewards, "0");
    pay = true;
  } else if (won == 0) {
    setLabel(reward_Text, std::to_string(reward));
    setLabel(reward_Rewards, "1");
    if (auto* flow = hubGet<ToLevel_1>(cam)) flow->openAfterWin(bossLevel(), mode);
    store.setInt(key, 1);
    if (auto* ads = hubGet<ReclamRewards>(cam)) {
      ads->rewards = addSaturated(ads->rewards, 1);
      store.setInt(keys::kAdvertTokens, ads->rewards);
    }
    store.commit();
    pay = true;
  }
  // Any other stored value counts as neither won nor new: nothing is paid (kept as the rules read).
  if (pay) {
    if (auto* flow = hubGet<ToLevel_1>(cam)) flow->keepWin(bossLevel(), mode);
    auto* heroes = hubGet<ChoesnHero>(cam);
    if (heroes && (heroes->isWarrior() || heroes->isWizard()))
      if (auto* purse = heroes->Hero->getComponent<HeroPurse>()) purse->creditGold(reward);
    store.commit();
  }
  setLabel(Win_Lose_Text, "Победа");
}

void BossFight::showDefeat() {
  mode_2_kills = 0;
  setObjectActive(rewards, true);
  if (auto* flow = hubGet<ToLevel_1>(cam)) flow->fightDecided();
  setObjectActive(control, false);
  setLabel(reward_Text, "0");
  setLabel(reward_Rewards, "0");
  setLabel(Win_Lose_Text, "Поражение");
  if (auto* ads = hubGet<ReclamRewards>(cam)) ads->Losses = addSaturated(ads->Losses, 1);
  onDefeatShown();
}

void BossFight::forecast(Forecast& out) const {
  out.clear();
  meleeForecast(out);
}

void BossFight::meleeForecast(Forecast& out, const GameObject* area) const {
  if (!area)
    if (auto* melee = gameObject().getComponentInChildren<BossMeleeArea>()) area = &melee->gameObject();
  if (!area) return;
  auto* box = area->getComponent<BoxCollider2D>();
  // The reach is taken without regard to side: an offset of -3 and a width of 4 give 3 + 2 = 5. An
  // area without a box collider gets the fixed 8 and no facing.
  out.meleeReach = box ? std::abs(box->offset.x) + box->size.x * 0.5f : 8.0f;
  if (!box) return;
  // The box centre is taken to world space so that a turned boss gives the right sign. Within 0.05
  // of the boss's own x neither side is claimed.
  const float dx = area->transformPoint({box->offset.x, box->offset.y, 0}).x - gameObject().position().x;
  out.facing = dx > 0.05f ? 1.0f : dx < -0.05f ? -1.0f : 0.0f;
}

}  // namespace tt
