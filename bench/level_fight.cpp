/*
 * Plays one level's boss fight in a headless game and times its frames against the bare Box2D step
 * of the same bodies. The LevelFight constructor presses its way through the menus and plays the
 * first seconds; if that fails it leaves a text in error, and the fight must not be stepped. From
 * then on a frame is beforeFrame, frame, afterFrame, in that order. FrameRatio::add makes these
 * three calls itself, so that its clock covers only the middle one, then times a BareWorld copied
 * from the live physics world.
 */
#include "level_fight.hpp"

#include <chrono>
#include <cstdio>

#include "content/autoplay.hpp"
#include "figures.hpp"
#include "progress/to_level_1.hpp"

namespace tt::bench {

// The DLevelChose entry keeps the first-run panel from covering the menu, whose buttons the
// constructor has to press.
std::vector<PrefsStore::Entry> levelsWon(int below) {
  std::vector<PrefsStore::Entry> save{{"DLevelChose", false, 1, 0}};
  for (const auto& [l, m] : winsOpening(below)) save.push_back({levelKey(l, m), false, 1, 0});
  return save;
}

LevelFight::LevelFight(int level, bool wizard, bool bot) : BenchGame(7, levelsWon(level)), bot_(bot) {
  const std::string lv = std::to_string(level);
  for (const std::string& path : {std::string("Canvas/Menu/Play"),
                                  std::string("Canvas/HeroChoice/") + (wizard ? "WizardCard" : "WarriorCard"),
                                  std::string("Canvas/HeroChoice/ToLevels"), "Canvas/LevelSelect/Level_" + lv,
                                  "Canvas/Level_" + lv + "_Type/Play"})
    if (!click(path)) return;
  // 80 frames of 1/64 s are 1.25 s of game time.
  frames(80);  // black screen in, the level entered, black screen out
  const ObjRef hub(engine.scene().mainCamera());
  hero = currentFightHero(hub);
  boss = currentBossTarget(hub);
  if (!hero || !boss) {
    error = "the level " + lv + " fight did not start";
    return;
  }
  // Health on entry counts as full: afterFrame measures its half against these two values.
  heroFull = hero->health();
  bossFull = boss->health();
  forward_ = button("Canvas/Fight/RunForward");
  back_ = button("Canvas/Fight/RunBack");
  attack_ = button("Canvas/Fight/Attack");
  if (!forward_ || !back_ || !attack_) {
    error = "the fight buttons are missing";
    return;
  }
  // Must come before the steps below: with bot_ set, beforeFrame presses nothing, so the bot has
  // to be playing already.
  if (bot && autoplayCommand(engine, "on") != "ok") {
    error = "the bot could not be switched on";
    return;
  }
  for (int i = 0; i < 64 * 6; ++i) step();  // past the boss's start delay, into the thick of it
}

bool LevelFight::ready(benchmark::State& state) const {
  if (!error.empty()) state.SkipWithError(error.c_str());
  return error.empty();
}

Button* LevelFight::button(const std::string& path) {
  GameObject* o = engine.scene().find(path);
  return o ? o->getComponent<Button>() : nullptr;
}

bool LevelFight::click(const std::string& path) {
  Button* b = button(path);
  std::string why;
  if (!b || !engine.scene().ui().clickButton(*b, why)) {
    error = "cannot press " + path + (why.empty() ? "" : ": " + why);
    return false;
  }
  frame();
  return true;
}

// Presses or releases only on a change. `held` records what really happened: a refused press
// leaves it false and a refused release leaves it true, so the next frame tries again.
void LevelFight::hold(Button* b, bool& held, bool want) {
  if (held == want) return;
  std::string why;
  held = want ? engine.scene().ui().pressButton(*b, why) : !engine.scene().ui().releaseButton(*b, why);
}

// A player's hands that know nothing of the boss: run at it when far, strike when close, and every four
// seconds back off for half a second so that the fight moves about the arena.
void LevelFight::hands() {
  clock_ += kFrameDt;
  const float d = boss->gameObject().position().x - hero->gameObject().position().x;
  // The clock modulo four seconds: at 7.6 the whole part of 1.9 is 1, leaving 3.6, so the hero
  // backs off; at 8.0 it starts over.
  const bool away = clock_ - 4.0f * static_cast<float>(static_cast<int>(clock_ / 4.0f)) > 3.5f;
  const bool far = d > 3.0f || d < -3.0f;
  // Backing off turns the direction round: with the boss at d = 5 the hero normally runs right,
  // but left while away.
  const bool toRight = away ? d < 0 : d > 0;
  const bool run = away || far;
  hold(forward_, running_, run && toRight);
  hold(back_, backing_, run && !toRight);
  if (!run) {
    std::string why;
    engine.scene().ui().clickButton(*attack_, why);
  }
}

void LevelFight::beforeFrame() {
  if (!bot_) hands();
}

// Keeps either side from dying and ending the fight. It runs after the frame, so add() never times
// the refill.
void LevelFight::afterFrame() {
  if (hero->health() < heroFull * 0.5f) hero->prepareForMode(1);
  if (boss->health() < bossFull * 0.5f) boss->refill();
}

int LevelFight::step() {
  beforeFrame();
  const int n = frame();
  afterFrame();
  return n;
}

// Objects switched off, such as the templates that missiles are copied from, are not counted.
int LevelFight::liveMissiles() {
  int n = 0;
  for (auto& o : engine.scene().objects())
    if (o->tag == "Missile" && o->activeInHierarchy()) ++n;
  return n;
}

BareWorld::BareWorld(b2World& source, const PhysicsWorld& layers) : world_(source.GetGravity()) {
  world_.SetAllowSleeping(false);  // as the physics layer runs it
  // Box2D puts each new body at the head of its list, so the walk meets the newest first and the
  // copy has to go backwards.
  std::vector<b2Body*> bodies;
  for (b2Body* b = source.GetBodyList(); b; b = b->GetNext()) bodies.push_back(b);
  for (auto it = bodies.rbegin(); it != bodies.rend(); ++it) copy(**it, layers);  // creation order
}

// Out of line, so that an instruction profile tells the floor's steps from the copy's first one.
[[gnu::noinline]] void BareWorld::step() { world_.Step(Time::kFixedStep, 8, 3); }
// A fresh copy has no contacts or stored impulses yet, so its first step does work the live world
// has behind it; add() spends that step here, untimed.
[[gnu::noinline]] void BareWorld::settle() { world_.Step(Time::kFixedStep, 8, 3); }

void BareWorld::copy(b2Body& src, const PhysicsWorld& layers) {
  b2BodyDef d;
  d.type = src.GetType();
  d.position = src.GetPosition();
  d.angle = src.GetAngle();
  d.linearVelocity = src.GetLinearVelocity();
  d.angularVelocity = src.GetAngularVelocity();
  d.linearDamping = src.GetLinearDamping();
  d.angularDamping = src.GetAngularDamping();
  d.allowSleep = src.IsSleepingAllowed();
  d.awake = src.IsAwake();
  d.fixedRotation = src.IsFixedRotation();
  d.bullet = src.IsBullet();
  d.enabled = src.IsEnabled();
  d.gravityScale = src.GetGravityScale();
  b2Body* b = world_.CreateBody(&d);
  for (b2Fixture* f = src.GetFixtureList(); f; f = f->GetNext()) {
    b2FixtureDef fd;
    // CreateFixture clones the shape, so the copy does not depend on the live fixture afterwards.
    fd.shape = f->GetShape();
    fd.density = f->GetDensity();
    fd.friction = f->GetFriction();
    fd.restitution = f->GetRestitution();
    fd.restitutionThreshold = f->GetRestitutionThreshold();
    fd.isSensor = f->IsSensor();
    fd.filter = f->GetFilterData();
    // A sensor's mask is rebuilt from the layer table instead of copied. Its layer is the lowest
    // category bit set: bits 0x0008 give layer 3, and if that collides with layers 0 and 5 the
    // mask becomes 1 + 32 = 33.
    if (fd.isSensor) {
      int layer = 0;
      while (layer < PhysicsWorld::kLayerCount - 1 && !((fd.filter.categoryBits >> layer) & 1u)) ++layer;
      fd.filter.maskBits = 0;
      for (int other = 0; other < PhysicsWorld::kLayerCount; ++other)
        if (layers.layersCollide(layer, other)) fd.filter.maskBits = static_cast<std::uint16_t>(fd.filter.maskBits | (1u << other));
    }
    b->CreateFixture(&fd);
  }
  // Creating fixtures recomputes the mass from their densities, so the source's own mass data has
  // to be set after them.
  if (d.type == b2_dynamicBody) {
    b2MassData md;
    src.GetMassData(&md);
    b->SetMassData(&md);
  }
}

b2World& nativeWorld(Engine& engine) { return *static_cast<b2World*>(engine.scene().physics().nativeWorld()); }

void FrameRatio::add(LevelFight& f) {
  using Clock = std::chrono::steady_clock;
  f.beforeFrame();
  auto t0 = Clock::now();
  const int steps = f.frame();
  auto t1 = Clock::now();
  f.afterFrame();
  b2World& live = nativeWorld(f.engine);
  // Between copies the bare world runs on without the game's input and drifts from the fight, so
  // it is renewed at frames 0, 32, 64 and so on, and whenever the number of bodies changes. One
  // body gone and another made in the same frame leave the count equal and wait for the next
  // renewal.
  if (!bare_ || live.GetBodyCount() != copiedBodies_ || frames % 32 == 0) {
    bare_ = std::make_unique<BareWorld>(live, f.engine.scene().physics());
    copiedBodies_ = live.GetBodyCount();
    bare_->settle();
    ++copies;
  }
  auto t2 = Clock::now();
  // As many bare steps as the game's frame made, so a frame of two steps is set against two, and
  // one of none adds next to nothing.
  for (int i = 0; i < steps; ++i) bare_->step();
  auto t3 = Clock::now();
  oursSec += std::chrono::duration<double>(t1 - t0).count();
  rawSec += std::chrono::duration<double>(t3 - t2).count();
  rawSteps += steps;
  ++frames;
}

std::string FrameRatio::compared() const {
  // At least 1, so that a run without frames prints zeros instead of dividing by zero. 0.032 s
  // over 64 frames gives 500 us.
  const double n = static_cast<double>(std::max(frames, 1L));
  return fixed(oursSec / n * 1e6, 2) + " us ours, " + fixed(rawSec / n * 1e6, 2) + " us Box2D alone (" +
         fixed(static_cast<double>(rawSteps) / n, 2) + " steps a frame, " + std::to_string(frames) + " frames)";
}

void FrameRatio::count(benchmark::State& state) const {
  const double n = static_cast<double>(std::max(frames, 1L));
  state.counters["ours_frame_us"] = oursSec / n * 1e6;
  state.counters["box2d_frame_us"] = rawSec / n * 1e6;
  state.counters["steps_per_frame"] = static_cast<double>(rawSteps) / n;
  state.counters["ratio"] = ratio();
  state.counters["copies"] = static_cast<double>(copies);
}

}  // namespace tt::bench

namespace tt::bench {

// Not inlined: the profiler collects inside it by its name.
[[gnu::noinline]] void profiledFrames(LevelFight& f, FrameRatio& r, int frames) {
  for (int i = 0; i < frames; ++i) r.add(f);
}

int profileFight(int level, bool wizard, bool bot, int frames) {
  // Built outside profiledFrames, so the menus and the first six seconds stay out of the profile.
  LevelFight f(level, wizard, bot);
  if (!f.error.empty()) {
    std::fprintf(stderr, "%s\n", f.error.c_str());
    return 1;
  }
  FrameRatio r;
  profiledFrames(f, r, frames);
  std::printf("%s\n", r.compared().c_str());
  return 0;
}

}  // namespace tt::bench
