/*
 * Runs the level flow as one state machine: a press asks for a move, the black screen comes in,
 * the world is switched behind it, and the screen lifts after a hold. request() refuses a press
 * while a screen is coming in, go() cancels a pending lift, enter() does the work of arriving in a
 * state, and update() counts the times. The hold before a lift runs beside the state, so a fight
 * can already be on while the screen still covers it. Wins decide which level buttons open, and a
 * win is kept only in Result.
 */
#include "progress/to_level_1.hpp"

#include <initializer_list>
#include <vector>

#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_boss.hpp"
#include "progress/fight_hero.hpp"
#include "progress/save_keys.hpp"

namespace tt {

std::string levelKey(int level, int mode) { return keys::level(level, mode); }

const char* stateName(ToLevel_1::State s) {
  switch (s) {
    case ToLevel_1::State::Menu: return "menu";
    case ToLevel_1::State::Entering: return "entering";
    case ToLevel_1::State::Fighting: return "fighting";
    case ToLevel_1::State::Result: return "result";
    case ToLevel_1::State::Retrying: return "retrying";
    case ToLevel_1::State::Returning: return "returning";
    case ToLevel_1::State::Leaving: return "leaving";
  }
  return "?";
}

namespace {
// A field the console and the inspector read, and nobody sets.
FieldInfo readOnly(const char* name, FieldKind kind, bool isPrivate, std::function<std::string(const ToLevel_1&)> get) {
  FieldInfo f;
  f.name = name;
  f.kind = kind;
  f.isPrivate = isPrivate;
  f.get = [get = std::move(get)](const Component& c) { return get(static_cast<const ToLevel_1&>(c)); };
  f.set = [](Component&, std::string_view, const ValueContext&) -> std::string {
    return "the level flow's state decides it: it is read only";
  };
  return f;
}
}  // namespace

// Level 4 gives (1,1), (2,1), (3,1); level 10 gives all three modes of levels 1 to 9, 27 pairs;
// level 1 or below gives an empty list.
std::vector<std::pair<int, int>> winsOpening(int level) {
  std::vector<std::pair<int, int>> wins;
  if (level == ToLevel_1::kLevels) {
    for (int n = 1; n < level; ++n)
      for (int m = 1; m <= 3; ++m) wins.emplace_back(n, m);
  } else {
    for (int n = 1; n < level && n < ToLevel_1::kLevels; ++n) wins.emplace_back(n, 1);
  }
  return wins;
}

void ToLevel_1::reflect(TypeBuilder<ToLevel_1>& b) {
  using T = ToLevel_1;
  b.field("cam", &T::cam)
      .field("control", &T::control)
      .field("control_Anim", &T::control_Anim)
      .field("Will", &T::Will)
      .field("Mana", &T::Mana)
      .field("ShieldHealth", &T::ShieldHealth)
      .field("characterMenuPlace", &T::characterMenuPlace);
  for (int n = 1; n <= kLevels; ++n) {
    std::string p = "Level_" + std::to_string(n);
    // Level 1 gets no such field: no code below opens or shuts it.
    if (n > 1) b.fieldAt<Ref<Button>>(p, [n](T& t) -> Ref<Button>& { return t.Level[n]; });
    b.fieldAt<Ref<Button>>(p + "_Type_1", [n](T& t) -> Ref<Button>& { return t.Level_Type_1[n]; });
    b.fieldAt<Ref<Button>>(p + "_Type_2", [n](T& t) -> Ref<Button>& { return t.Level_Type_2[n]; });
    b.fieldAt<Ref<Button>>(p + "_Type_2_Chose", [n](T& t) -> Ref<Button>& { return t.Level_Type_2_Chose[n]; });
    b.fieldAt<Ref<Button>>(p + "_Type_3", [n](T& t) -> Ref<Button>& { return t.Level_Type_3[n]; });
    b.fieldAt<Ref<Button>>(p + "_Type_3_Chose", [n](T& t) -> Ref<Button>& { return t.Level_Type_3_Chose[n]; });
  }
  b.privateField("Level_10_false", &T::Level_10_false);
  for (int n = 1; n <= kLevels; ++n) {
    std::string s = std::to_string(n);
    b.fieldAt<ObjRef>("level_" + s + "_place", [n](T& t) -> ObjRef& { return t.level_place[n]; });
    b.fieldAt<ObjRef>("Level_" + s + "_Enemy", [n](T& t) -> ObjRef& { return t.Level_Enemy[n]; });
    b.fieldAt<ObjRef>("LEVEL_" + s, [n](T& t) -> ObjRef& { return t.LEVEL[n]; });
  }
  b.field("camSize", &T::camSize)
      .field("blackScreenAnim", &T::blackScreenAnim);
  // The black screen's flags and timers of each move, read from the flow's state: one state decides
  // them, so none is set on its own.
  b.custom(readOnly("state", FieldKind::String, false, [](const T& t) { return std::string(stateName(t.state_)); }));
  auto flag = [&](const char* name, bool isPrivate, bool (*on)(const T&)) {
    b.custom(readOnly(name, FieldKind::Bool, isPrivate, [on](const T& t) { return std::string(on(t) ? "true" : "false"); }));
  };
  auto timer = [&](const char* name, bool isPrivate, float (*at)(const T&)) {
    b.custom(readOnly(name, FieldKind::Float, isPrivate, [at](const T& t) { return formatFloat(at(t)); }));
  };
  using S = State;
  // Entering and the hold after it share this timer: it climbs to 0.5 before the switch and starts
  // over for the hold. During a retry's entry it shows the entry's count while
  // blackScreenAgainTimer shows the retry's hold, so both can run at once.
  timer("blackScreenTimer", true, [](const T& t) {
    return t.state_ == S::Entering ? t.stateTime_ : t.lifting_ && !t.liftAfterRetry_ ? t.liftTime_ : 0.0f;
  });
  flag("blackScreen", true, [](const T& t) { return t.state_ == S::Entering; });
  flag("blackScreenDelay", true, [](const T& t) { return t.lifting_ && !t.liftAfterRetry_; });
  timer("blackScreenToMenuTimer", false, [](const T& t) {
    return t.state_ == S::Returning || t.state_ == S::Leaving ? t.stateTime_ : 0.0f;
  });
  flag("blackScreenToMenu", false, [](const T& t) { return t.state_ == S::Returning; });
  flag("blackScreenToMenuDelay", false, [](const T& t) { return t.state_ == S::Leaving; });
  timer("blackScreenAgainTimer", true, [](const T& t) {
    return t.state_ == S::Retrying ? t.stateTime_ : t.lifting_ && t.liftAfterRetry_ ? t.liftTime_ : 0.0f;
  });
  flag("blackScreenAgain", true, [](const T& t) { return t.state_ == S::Retrying; });
  flag("blackScreenAgainDelay", true, [](const T& t) { return t.lifting_ && t.liftAfterRetry_; });
  b.field("ChosingLevel", &T::ChosingLevel)
      .field("ChosingMode", &T::ChosingMode)
      .field("Level_Chose", &T::Level_Chose);
  for (int n = 1; n <= kLevels; ++n) {
    std::string s = std::to_string(n);
    b.fieldAt<ObjRef>("Level_" + s + "_Type", [n](T& t) -> ObjRef& { return t.Level_Type[n]; });
    b.fieldAt<AudioClip>("Level_" + s + "_Music", [n](T& t) -> AudioClip& { return t.Level_Music[n]; });
  }
  b.field("music", &T::music)
      .field("Menu_Music", &T::Menu_Music)
      .field("PauseCollider", &T::PauseCollider)
      .field("HeroBackground", &T::HeroBackground)
      .field("warriorEquipments", &T::warriorEquipments)
      .field("warriorStats", &T::warriorStats)
      .field("warriorSkills", &T::warriorSkills)
      .field("wizardEquipments", &T::wizardEquipments)
      .field("wizardStats", &T::wizardStats)
      .field("wizardSkills", &T::wizardSkills)
      .field("rewards", &T::rewards)
      .field("mode_2_kills_counter", &T::mode_2_kills_counter);
  for (int k = 1; k <= 6; ++k)
    b.fieldAt<ObjRef>("WarSkill_" + std::to_string(k) + "_Col", [k](T& t) -> ObjRef& { return t.WarSkill_Col[k]; });
  for (int k = 1; k <= 6; ++k)
    b.fieldAt<ObjRef>("WizSkill_" + std::to_string(k) + "_Col", [k](T& t) -> ObjRef& { return t.WizSkill_Col[k]; });
  b.op("ChoseLevel", &T::ChoseLevel)
      .op("DeleteLevels", &T::DeleteLevels)
      .op("DeleteKeys", &T::DeleteKeys)
      .op("ToLevel_1_BlackScreen", &T::ToLevel_1_BlackScreen)
      .op("ToLevel_1_ToMenu_BlackScreen", &T::ToLevel_1_ToMenu_BlackScreen)
      .op("ToLevel_1_Again_BlackScreen", &T::ToLevel_1_Again_BlackScreen)
      .op("Pause", &T::Pause)
      .op("UnPause", &T::UnPause)
      .op("ToLevel1", &T::ToLevel1)
      .op("Level1ToMenu", &T::Level1ToMenu)
      .op("Again", &T::Again);
}
TT_REGISTER(ToLevel_1)

void ToLevel_1::setInteractable(const Ref<Button>& b, bool on) {
  if (b) b->interactable = on;
}

// A missing button counts as not interactable, so levelTenRule stays unmet while one of the
// buttons it asks for is absent.
bool ToLevel_1::interactable(const Ref<Button>& b) const { return b && b->interactable; }

// Takes any number unchecked; bossAt and enterLevel test the range before they index with it.
void ToLevel_1::ChoseLevel(int level) { ChosingLevel = level; }

// Only switches buttons on, so replaying the saved wins in any order gives the same result. A mode
// 1 win of level 3 opens its mode 2 and 3 choices and level 4; a mode 2 or 3 win switches on that
// mode's own button, which levelTenRule reads.
void ToLevel_1::openAfterWin(int n, int mode) {
  if (n < 1 || n > kLevels) return;
  if (mode == 1) {
    setInteractable(Level_Type_1[n], true);
    setInteractable(Level_Type_2_Chose[n], true);
    setInteractable(Level_Type_3_Chose[n], true);
    if (n <= 8) setInteractable(Level[n + 1], true);  // winning level 9 never opens level 10
  } else if (mode == 2) {
    setInteractable(Level_Type_2[n], true);
  } else if (mode == 3) {
    setInteractable(Level_Type_3[n], true);
  }
}

void ToLevel_1::start() {
  auto& store = engine().store();
  for (int n = 1; n <= kLevels; ++n)
    for (int m = 1; m <= 3; ++m) {
      std::string key = keys::level(n, m);
      (void)store.hasKey(key);  // the start-up asks, and does not use the answer
      if (store.getInt(key) == 1) openAfterWin(n, m);
    }
  store.commit();
  auto* heroes = hubGet<ChoesnHero>(cam);
  if (heroes && characterMenuPlace) {
    Vec3 p = characterMenuPlace->position();
    if (heroes->warrior) heroes->warrior->setPosition(p);
    if (heroes->wizard) heroes->wizard->setPosition(p);
  }
}

// The buttons serve as the record of wins here, since openAfterWin switches on a mode's own button
// when that mode is won. Level 1 is asked for modes 2 and 3 only, levels 2 to 9 for all three.
// Level_10_false turns true at the first success, so later frames no longer write the button.
void ToLevel_1::levelTenRule() {
  if (!interactable(Level_Type_2[1]) || !interactable(Level_Type_3[1])) return;
  for (int n = 2; n <= 9; ++n)
    if (!interactable(Level_Type_1[n]) || !interactable(Level_Type_2[n]) || !interactable(Level_Type_3[n])) return;
  if (!Level_10_false) {
    setInteractable(Level[10], true);
    Level_10_false = true;
  }
}

// The stored wins, best results and titles go to 0 and are committed once, before the scene loads;
// other keys, such as gold, stay. Level 1's own button is left alone because no win is needed to
// open it.
void ToLevel_1::DeleteLevels() {
  auto& store = engine().store();
  for (int n = 1; n <= kLevels; ++n) {
    for (int m = 1; m <= 3; ++m) store.setInt(keys::level(n, m), 0);
    setInteractable(Level_Type_1[n], false);
    setInteractable(Level_Type_2_Chose[n], false);
    setInteractable(Level_Type_3_Chose[n], false);
    setInteractable(Level_Type_2[n], false);
    setInteractable(Level_Type_3[n], false);
    if (n >= 2) setInteractable(Level[n], false);
  }
  clearBests(store);
  store.setInt(keys::kTitles, 0);
  store.commit();
  engine().time().setTimeScale(1);
  engine().app().loadScene(1);
}

void ToLevel_1::DeleteKeys() {
  auto& store = engine().store();
  store.deleteAll();
  store.commit();
  engine().time().setTimeScale(1);
  engine().app().loadScene(1);
}

// ---- Transitions ---------------------------------------------------------------------------------

namespace {
void setOverlay(const Ref<Animator>& a, bool shown) {
  if (!a) return;
  a->setBool("Hidden", !shown);
  a->setBool("UnHidden", shown);
}
void show(const ObjRef& o, bool on) {
  if (o) o->setActive(on);
}
void musicOn(const ObjRef& music, bool on) {
  if (!music) return;
  if (auto* src = music->getComponent<AudioSource>()) src->setEnabled(on);
}
}  // namespace

void ToLevel_1::blackScreenIn() { setOverlay(blackScreenAnim, true); }
void ToLevel_1::blackScreenOut() { setOverlay(blackScreenAnim, false); }

// ---- The flow's states -----------------------------------------------------------------------------

namespace {
constexpr float kBlackScreen = 0.5f;  // each fade-in before its switch, and each hold after it
constexpr float kMenuPlaceFrom = 0.1f;
}  // namespace

void ToLevel_1::ToLevel_1_BlackScreen() { request(State::Entering); }
void ToLevel_1::ToLevel_1_ToMenu_BlackScreen() { request(State::Returning); }
void ToLevel_1::ToLevel_1_Again_BlackScreen() { request(State::Retrying); }

void ToLevel_1::Pause() { engine().time().setTimeScale(0); }
void ToLevel_1::UnPause() { engine().time().setTimeScale(1); }

// The work behind the black screen, as operations of their own: each goes where its switch goes.
void ToLevel_1::ToLevel1() { go(State::Fighting); }
void ToLevel_1::Level1ToMenu() { go(State::Leaving); }
void ToLevel_1::Again() {
  putBackForRetry();
  ToLevel_1_BlackScreen();
}

// Works once per fight: a second call finds Result and changes nothing, so the time stays that of
// the first. It uses enter() and not go(), so a fight decided within its first half second still
// gets its black screen lifted.
void ToLevel_1::fightDecided() {
  if (state_ == State::Fighting) enter(State::Result);
}

// Call after fightDecided and before the hero is reset, as his current health goes into the
// record.
void ToLevel_1::keepWin(int level, int mode) {
  auto* heroes = hubGet<ChoesnHero>(cam);
  FightHero* hero = currentFightHero(cam);
  // Only a fight the flow entered and timed, just decided, has a time to keep.
  if (state_ != State::Result || !heroes || !hero || !(heroes->isWarrior() || heroes->isWizard())) return;
  lastWin_ = Win{level, mode, heroes->isWizard(), {}};
  // keepBest writes without committing, so the caller must commit. A win of 62.5 seconds is
  // compared as 62500 milliseconds and replaces a saved 70000.
  lastWin_.news = keepBest(engine().store(), lastWin_.wizard, level, mode, fightSeconds(), hero->health());
}

// The running time while Fighting, the stored value otherwise. A fight left without a decision
// reads 0, since entering it set the stored value to 0 and only Result replaces that.
float ToLevel_1::fightSeconds() const {
  if (state_ != State::Fighting) return fightSeconds_;
  return static_cast<float>(engine().time().time() - fightFrom_);
}

GameObject* ToLevel_1::currentHero() const {
  auto* heroes = hubGet<ChoesnHero>(cam);
  return heroes ? heroes->Hero.get() : nullptr;
}

void ToLevel_1::request(State s) {
  // Two moves never run at once: a press while another move's black screen comes in is too late.
  if (state_ == State::Entering || state_ == State::Retrying || state_ == State::Returning) return;
  go(s);
}

void ToLevel_1::liftLater(bool afterRetry) {
  lifting_ = true;
  liftAfterRetry_ = afterRetry;
  liftTime_ = 0;
}

// Leaving can be cut short before its first step at 0.1 seconds, so that step is done here first.
// A pending lift is dropped too, or it would take the new move's black screen away halfway.
void ToLevel_1::go(State s) {
  if (state_ == State::Leaving) leavingStep();  // the hero back at the menu place, the bosses leaving
  lifting_ = false;
  enter(s);
}

// The new state is set before its work is done, so anything called from a case already sees it; a
// pending lift is left as it is, unlike in go().
void ToLevel_1::enter(State s) {
  state_ = s;
  stateTime_ = 0;
  switch (s) {
    case State::Menu: break;
    case State::Entering: blackScreenIn(); break;
    case State::Retrying:
    case State::Returning:
      engine().time().setTimeScale(1);  // a press from the pause panel runs the black screen's count
      blackScreenIn();
      break;
    case State::Fighting:
      // The source is off while enterLevel swaps the clip and comes back on inside it, but only
      // when the warrior or the wizard is chosen.
      musicOn(music, false);
      enterLevel();
      // The fight's time starts at the switch, so it includes the half-second hold under the black
      // screen.
      fightFrom_ = engine().time().time();
      fightSeconds_ = 0;
      liftLater(false);
      break;
    // Computed here directly, as fightSeconds() would return the stored 0 now that state_ is
    // Result.
    case State::Result: fightSeconds_ = static_cast<float>(engine().time().time() - fightFrom_); break;
    case State::Leaving:
      musicOn(music, false);
      putBackForMenu();
      break;
  }
}

// With updates of 0.25 seconds, the second one after a press to enter reaches 0.5 and starts the
// fight, the same update counts 0.25 of the hold, and the third lifts the screen.
void ToLevel_1::update() {
  const float dt = engine().time().deltaTime();
  // The fade-ins count from the frame after their press (or after the retry's reset), compared after
  // adding; what follows a switch counts from the switch's own frame.
  switch (state_) {
    case State::Entering:
      stateTime_ += dt;
      if (stateTime_ >= kBlackScreen) enter(State::Fighting);
      break;
    case State::Retrying:
      stateTime_ += dt;
      if (stateTime_ >= kBlackScreen) {
        putBackForRetry();
        enter(State::Entering);
        // This hold counts the current frame and the entry's count does not, so the hold usually
        // ends first; if both end in one update, the entry's own liftLater(false) has already
        // replaced it.
        liftLater(true);  // the retry's own hold, which the entry's black screen does not wait for
      }
      break;
    case State::Returning:
      stateTime_ += dt;
      if (stateTime_ >= kBlackScreen) enter(State::Leaving);
      break;
    default: break;
  }
  if (state_ == State::Leaving) {
    stateTime_ += dt;
    // Done before the end test: a single long frame past 0.5 seconds still puts the hero back
    // before the menu begins.
    if (stateTime_ >= kMenuPlaceFrom) leavingStep();
    if (stateTime_ >= kBlackScreen) {
      blackScreenOut();
      enter(State::Menu);
    }
  }
  if (lifting_) {
    liftTime_ += dt;
    if (liftTime_ >= kBlackScreen) {
      lifting_ = false;
      liftTime_ = 0;
      if (GameObject* h = currentHero()) h->setEulerAngles({0, 0, 0});
      blackScreenOut();
    }
  }
  levelTenRule();
}

// From a tenth of a second on, every frame until the black screen lifts: the hero at the menu place and
// facing forward, every boss set to switch itself and its level off, the hero's boss let go.
void ToLevel_1::leavingStep() {
  if (GameObject* h = currentHero()) {
    if (characterMenuPlace) h->setPosition(characterMenuPlace->position());
    h->setEulerAngles({0, 0, 0});
  }
  for (int n = 1; n <= kLevels; ++n)
    if (FightBoss* boss = bossAt(n)) boss->leaveLater(true);
  if (FightHero* ctl = fightHeroOn(currentHero())) ctl->enemy.reset();
}

// Null for a level outside 1 to 10, an empty slot or an object without a FightBoss, so callers
// need only one test.
FightBoss* ToLevel_1::bossAt(int level) const {
  if (level < 1 || level > kLevels || !Level_Enemy[level]) return nullptr;
  return Level_Enemy[level]->getComponent<FightBoss>();
}

void ToLevel_1::startBoss() {
  if (FightBoss* boss = bossAt(ChosingLevel)) {
    boss->startFight();
    boss->ChoseMode(ChosingMode);
  }
}

void ToLevel_1::resetBoss(bool toMenu) {
  if (FightBoss* boss = bossAt(ChosingLevel)) boss->resetFight(toMenu);
}

// Finds the boss through the hero's enemy, where resetBoss goes by ChosingLevel. It must therefore
// run before leavingStep lets the enemy go, which holds on the way to the menu because
// putBackForMenu runs on arrival in Leaving and the step follows it.
void ToLevel_1::resetBossStats() {
  FightHero* ctl = fightHeroOn(currentHero());
  GameObject* boss = ctl ? ctl->enemy.get() : nullptr;
  if (auto* stats = boss ? boss->getComponent<BossTarget>() : nullptr) stats->refill();
}

namespace {
// The chosen hero when it is one the level flow knows (the warrior or the wizard), else null.
GameObject* chosenHero(const ObjRef& cam, bool& warrior) {
  // `warrior` is false for the wizard and for no hero alike, so callers test the returned pointer
  // first.
  auto* heroes = hubGet<ChoesnHero>(cam);
  warrior = heroes && heroes->isWarrior();
  return heroes && (warrior || heroes->isWizard()) ? heroes->Hero.get() : nullptr;
}

void musicClip(const ObjRef& music, const AudioClip& clip) {
  if (!music) return;
  if (auto* src = music->getComponent<AudioSource>()) src->clip = clip;
}
}  // namespace

// With no warrior or wizard chosen this shows no level and starts no boss, and only hides the
// skill overlays. With a level outside 1 to 10 the controls and the hero's own bars still come on,
// but nobody is moved and no fight begins.
void ToLevel_1::enterLevel() {
  bool warrior = false;
  if (GameObject* hero = chosenHero(cam, warrior)) {
    FightHero* ctl = fightHeroOn(hero);
    show(Level_Chose, false);
    show(control, true);
    int n = ChosingLevel;
    if (n >= 1 && n <= kLevels) {
      show(Level_Type[n], false);
      if (level_place[n]) hero->setPosition(level_place[n]->position());
      if (ctl) ctl->enemy = Level_Enemy[n];
      // Cancels the switch-off that an earlier leavingStep asked for; left on, it would turn this
      // boss and its level off shortly after the entry.
      if (FightBoss* boss = bossAt(n)) boss->leaveLater(false);
      show(Level_Enemy[n], true);
      show(LEVEL[n], true);
      startBoss();
      musicClip(music, Level_Music[n]);
    }
    musicOn(music, true);
    if (ctl) ctl->camFollow = true;
    if (cam)
      if (auto* c = cam->getComponent<Camera>()) c->orthographicSize = camSize;
    setOverlay(control_Anim, true);
    if (warrior) {
      show(Will, true);
      show(warriorSkills, true);
      if (ctl && ctl->showsShieldBar()) show(ShieldHealth, true);
    } else {
      show(Mana, true);
      show(wizardSkills, true);
    }
  }
  hideSkillOverlays();
}

// The hero and the boss put back by their own hooks; the fight's panels by the flow.
void ToLevel_1::resetFight(GameObject* hero, bool warrior, bool toMenu) {
  FightHero* ctl = fightHeroOn(hero);
  if (ctl) {
    if (warrior && ctl->showsShieldBar()) show(ShieldHealth, false);
    if (toMenu) ctl->resetForMenu();
    else ctl->resetForRetry();
  }
  resetBoss(toMenu);
  resetBossStats();
  show(PauseCollider, false);
  show(rewards, false);
  if (mode_2_kills_counter) {
    mode_2_kills_counter->text = "0/3";
    mode_2_kills_counter->gameObject().setActive(false);
  }
}

// Leaves the controls and the warrior's skill panel on, since enterLevel follows and shows them
// again; the wizard's skill panel goes off until then.
void ToLevel_1::putBackForRetry() {
  bool warrior = false;
  if (GameObject* hero = chosenHero(cam, warrior)) {
    resetFight(hero, warrior, false);
    if (!warrior) show(wizardSkills, false);
  }
  hideSkillOverlays();
}

// Undoes the panels enterLevel showed. The boss and its level are not hidden here: they switch
// themselves off after leavingStep's leaveLater(true).
void ToLevel_1::putBackForMenu() {
  bool warrior = false;
  if (GameObject* hero = chosenHero(cam, warrior)) {
    if (cam) {
      cam->setPosition({0, 0, -5});
      if (auto* c = cam->getComponent<Camera>()) c->orthographicSize = 9;
    }
    resetFight(hero, warrior, true);
    if (warrior) {
      show(Will, false);
      show(warriorSkills, false);
    } else {
      show(Mana, false);
      show(wizardSkills, false);
    }
    // The fight controls go with the fight: left on the menu they would cover its buttons, and their
    // pause would stop time so the next level entry never finished.
    show(control, false);
    setOverlay(control_Anim, false);
    show(warrior ? warriorEquipments : wizardEquipments, true);
    show(warrior ? warriorStats : wizardStats, true);
    show(HeroBackground, true);
    musicClip(music, Menu_Music);
    musicOn(music, true);
  }
  hideSkillOverlays();
}

// Covers both heroes' six overlays and is called outside the hero tests of its callers, so none is
// left over whichever hero fought last.
void ToLevel_1::hideSkillOverlays() {
  for (int k = 1; k <= 6; ++k) {
    show(WarSkill_Col[k], false);
    show(WizSkill_Col[k], false);
  }
}

}  // namespace tt
