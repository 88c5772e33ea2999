/*
 * Checks what happens when enemy missiles meet heroes, shields, terrain and hero projectiles. Most
 * tests use a small arena, copy a missile template with launch() and hand a collider straight to
 * its contact rule through touch(), then read health, mana, will, stun flags, spawned effects and
 * the audio log. A few let real physics steps report the contacts instead. The second fixture
 * builds the game's own golem and warrior rigs to prove which collision layers meet. The last
 * tests load missile shapes from configuration text and check their values and errors. Scene state
 * carries over between table rows, so the loops reset what they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/missile_views.hpp"
#include "content/bosses/golem_rig.hpp"
#include "hero_fixture.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/warrior_controller.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/ads/local_ads.hpp"
#include "platform/app/app_services.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/config.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/store/memory_prefs.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"
#include "test_support.hpp"
#include "world/bomb_inst.hpp"
#include "world/cogwheel.hpp"
#include "world/collision_layers.hpp"
#include "world/electric_bomb_exp.hpp"
#include "world/missile_contact.hpp"
#include "content/rigs/missile_templates.hpp"
#include "world/small_components.hpp"
#include "world/stone_destroyed.hpp"

namespace tt {

// A hero projectile that hunts enemy missiles, as the fireball and the skill projectiles do.
class MissileTestHunter : public ComponentOf<MissileTestHunter> {
  TT_COMPONENT(MissileTestHunter)
  void onTriggerStay(Collider2D& other) override {
    // The tag alone decides what is hunted, so a tagged object that carries no missile component
    // is shot down too. Contact with anything else leaves the hunter alive.
    if (other.gameObject().tag != "Missile") return;
    shootDownMissile(other.gameObject());
    scene().destroy(&gameObject());
  }
};
void MissileTestHunter::reflect(TypeBuilder<MissileTestHunter>&) {}
TT_REGISTER(MissileTestHunter)

namespace {

// A power of two is exact in binary floating point, so 64 frames add up to exactly one second. The
// frame counts in the tests rely on this: frame(64) is 1 s and 2 * 64 frames are 2 s.
constexpr float kDt = 1.0f / 64;

using test::namedClip;
// A wizard-like hero for the hit rules: the rules need only the shared controller fields.
using test::StandInWizard;

// Zero gravity keeps a launched stone where the test put it. The damage of 10 is the D of the
// contact table, and the lifetime of 2 s equals 128 frames, which bounds how long a test may run
// before a missile removes itself.
MissileShape shape(const std::string& name, float radius = 0.5f) {
  MissileShape s;
  s.name = name;
  s.radius = radius;
  s.gravity = 0;
  s.lifetime = 2;
  s.damage = 10;
  return s;
}

// Both stone kinds carry the same component and differ in damage type, shape name and break
// effect. The value is also the key under which the fixture stores the template.
enum class Kind { PhysicalStone, MagicStone, Bomb, Cog };
// The plain values mean the hero's body collider, the shield values the collider of the child
// object. A body and its shield lead to the same controller, which is where shieldFloat and
// DamageTaken are set.
enum class Target { Warrior, WarriorShield, Wizard, WizardShield };

// A small arena: a hub with sound, a warrior with a shield child, a wizard with a mana shield child,
// terrain pieces, and one template of each missile. Heroes are far from everything; tests place missiles.
class MissileTest : public ::testing::Test {
 protected:
  // The order matters: the scene is built by loadScene, one frame lets the components start, and
  // the log is cleared last so that sounds() begins empty in each test.
  void SetUp() override {
    engine.registerScene(1, [this](Scene& s) { build(s); });
    engine.loadScene(1);
    frame();  // start-ups
    audio.clearLog();
  }

  // Fills the fixture's raw pointers while it creates the scene. The scene owns the objects, so
  // these pointers are good only as long as it keeps them.
  void build(Scene& s) {
    GameObject& hubObj = s.create("Hub");
    hubObj.addComponent<AudioSource>().playOnEnable = false;
    hubObj.addComponent<SoundPlay>();
    choice = &hubObj.addComponent<ChoesnHero>();
    hub = &hubObj;

    GameObject& w = s.create("Warrior");
    w.tag = "Warrior";
    w.setPosition({-30, 20});
    warriorStats = &w.addComponent<WarriorStats>();
    warriorStats->Armor = 50;        // 50 % of physical damage gets through
    warriorStats->MagicResist = 20;  // 20 % of magic
    warriorCtrl = &w.addComponent<WarriorController>();
    warriorCtrl->pain = namedClip("warriorPain");
    warriorCtrl->setEnabled(false);  // its own frame would clear the hit flags without a boss
    w.addComponent<BoxCollider2D>().size = {1, 3};
    GameObject& sh = s.create("Shield", &w);
    sh.tag = "WarriorShield";
    sh.setLocalPosition({1, 0, 0});
    shield = &sh.addComponent<WarriorShieldStats>();
    // Differs on purpose from the warrior's own 20: a magic hit of 10 costs the shield 4, while
    // the warrior's value would give 2, so the table can tell which resist was used.
    shield->MagicResist = 40;
    shield->ShieldBlock = namedClip("shieldBlock");
    sh.addComponent<BoxCollider2D>().size = {0.4f, 2.4f};
    warriorBody = w.getComponent<BoxCollider2D>();
    warriorShield = sh.getComponent<BoxCollider2D>();

    GameObject& z = s.create("Wizard");
    z.tag = "Wizard";
    z.setPosition({30, 20});
    wizardStats = &z.addComponent<WizardStats>();
    wizardStats->MagicResist = 30;
    wizardCtrl = &z.addComponent<StandInWizard>();
    wizardCtrl->pain = namedClip("wizardPain");
    wizardCtrl->ManaShieldBlock = namedClip("manaBlock");
    wizardCtrl->setEnabled(false);
    wizardBody = &z.addComponent<BoxCollider2D>();
    GameObject& ms = s.create("ManaShield", &z);
    ms.tag = "WizardShield";
    auto& msc = ms.addComponent<CircleCollider2D>();
    msc.radius = 2;
    msc.isTrigger = true;
    manaShield = &msc;

    choice->warrior = &w;
    choice->wizard = &z;

    // One collider per tag, stored under that tag. They all lie on the same spot, which does no
    // harm because touch() never asks where a collider is placed.
    for (const char* tag : {"Ground", "LeftWall", "RightWall", "Water", "Enemy", "Missile", "Untagged"}) {
      GameObject& t = s.create(std::string("Terrain_") + tag);
      t.tag = tag;
      t.setPosition({0, -200});  // out of everyone's way; tests hand its collider to the rules
      terrain[tag] = &t.addComponent<BoxCollider2D>();
    }

    GameObject& holder = s.create("Templates");
    MissileShape magic = shape("MagicStone");
    magic.damageType = StoneDestroyed::Type::Magic;
    MissileShape burst = shape("Burst", 1.0f);
    // This is the stun length the burst tests read back as DisabledDuration.
    burst.duration = 1.5f;
    // Twice the life of the other shapes, so the lifetime test can see a stone expire while a
    // burst launched in the same frame is still there.
    burst.lifetime = 4;
    MissileShape cog = shape("Cog", 0.6f);
    // With the cycle below, one second of rolling gives 4 units of travel and 1 / 0.25 = 4 whirs.
    cog.speed = 4;
    cog.soundCycle = 0.25f;
    tmpl[Kind::PhysicalStone] = &buildStoneTemplate(s, hub, namedClip("stoneBreak"), shape("Stone"), &holder);
    tmpl[Kind::MagicStone] = &buildStoneTemplate(s, hub, namedClip("stoneBreak"), magic, &holder);
    // A bomb's break effect is the burst itself. Its template hangs on the bomb's stoneDestroyed
    // field, and several tests fetch it from there.
    tmpl[Kind::Bomb] =
        &buildBombTemplate(s, hub, namedClip("bombBreak"), namedClip("zap"), shape("Bomb"), burst, &holder);
    tmpl[Kind::Cog] = &buildCogwheelTemplate(s, hub, namedClip("cogBreak"), namedClip("whir"), cog, &holder);
  }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kDt);
  }

  // A live copy of a template, switched on as the throwers do, where nothing touches it.
  GameObject& launch(Kind k, Vec3 at = {0, 100}) {
    GameObject& m = engine.scene().instantiate(*tmpl[k], at, Vec3{});
    m.setActive(true);
    return m;
  }

  // The missile rules of whichever component the copy carries.
  static bool touch(GameObject& m, Collider2D& other) {
    // Calls the rule directly, without a physics step, so the collider may be far from the
    // missile. True means the missile was spent by the contact, false that it flies on.
    if (auto* s = m.getComponent<StoneDestroyed>()) return s->touch(other);
    if (auto* b = m.getComponent<BombInst>()) return b->touch(other);
    if (auto* c = m.getComponent<Cogwheel>()) return c->touch(other);
    return false;
  }

  // Live (not destroyed) objects whose name is exactly `name`: template copies keep the template's name.
  std::vector<GameObject*> liveNamed(const std::string& name) {
    // Two filters matter below. A destroyed object can stay in the scene's list until its frame
    // ends, and an inactive template shares its name with its copies; neither may be counted.
    std::vector<GameObject*> out;
    for (auto& o : engine.scene().objects())
      if (!o->destroyed() && o->name == name && o->activeSelf()) out.push_back(o.get());
    return out;
  }
  // Effects from an earlier table row may still be alive, so the loops compare this count before
  // and after a touch instead of expecting a fixed number.
  int countLive(const std::string& name) { return static_cast<int>(liveNamed(name).size()); }

  static bool isWarrior(Target t) { return t == Target::Warrior || t == Target::WarriorShield; }
  // The cast gives both branches of the conditional a common type. The two controllers are
  // different classes, and without it the expression would not compile.
  HeroControllerBase* ctrlOf(Target t) {
    return isWarrior(t) ? static_cast<HeroControllerBase*>(warriorCtrl) : wizardCtrl;
  }
  Collider2D* colliderOf(Target t) {
    switch (t) {
      case Target::Warrior:
        return warriorBody;
      case Target::WarriorShield:
        return warriorShield;
      case Target::Wizard:
        return wizardBody;
      case Target::WizardShield:
        return manaShield;
    }
    // Reached only for a value outside the enum, since each enumerator returns above.
    return nullptr;
  }

  // Keeps the order in which clips were played, repeats included, so a test can check sequence as
  // well as count.
  std::vector<std::string> sounds() const {
    std::vector<std::string> out;
    for (auto& p : audio.log()) out.push_back(p.clip);
    return out;
  }

  MemoryPrefs store;
  NullAudioDevice audio;
  LocalAdService ads;
  testing::FakeApp app;
  // Declared after the four services it is built on. Members are constructed in order of
  // declaration and destroyed in reverse, so the services exist before the engine and outlive it.
  Engine engine{store, audio, ads, app};

  // From here on the pointers are plain observers that build() fills in; none of them owns its
  // object.
  GameObject* hub = nullptr;
  ChoesnHero* choice = nullptr;
  WarriorStats* warriorStats = nullptr;
  WarriorController* warriorCtrl = nullptr;
  WarriorShieldStats* shield = nullptr;
  Collider2D* warriorBody = nullptr;
  Collider2D* warriorShield = nullptr;
  WizardStats* wizardStats = nullptr;
  StandInWizard* wizardCtrl = nullptr;
  Collider2D* wizardBody = nullptr;
  Collider2D* manaShield = nullptr;
  std::map<std::string, Collider2D*> terrain;
  std::map<Kind, GameObject*> tmpl;
};

// ---- The contact table

struct HitRow {
  const char* what;
  Kind kind;
  Target target;
  float shieldFloat;  // of the touched hero's controller
  // The hero's hit flag before the contact. A stone meeting a flagged warrior still breaks without
  // hurting him, but a flagged wizard lets it stay whole.
  bool damageTaken;
  float healthLoss;   // of the touched hero
  float shieldLoss;   // warrior shield health, or wizard mana
  // One expectation checked three ways: what touch() returns, whether the missile is destroyed,
  // and whether exactly one new break effect appeared.
  bool breaks;
};

// D = 10 throughout. Warrior: 50 % physical, 20 % magic. Warrior shield: 100 % physical, 40 % magic.
// Wizard: 100 % physical, 30 % magic, 50 mana.
const HitRow kHitRows[] = {
    {"physical stone on the warrior", Kind::PhysicalStone, Target::Warrior, 0, false, 5, 0, true},
    {"magic stone on the warrior", Kind::MagicStone, Target::Warrior, 0, false, 2, 0, true},
    {"stone on a warrior already hit breaks unhurting", Kind::PhysicalStone, Target::Warrior, 0, true, 0, 0, true},
    {"stone on a shielding warrior's body stays whole", Kind::PhysicalStone, Target::Warrior, -1, false, 0, 0, false},
    {"physical stone on the warrior's shield", Kind::PhysicalStone, Target::WarriorShield, -1, false, 0, 10, true},
    {"magic stone on the shield uses its MagicResist", Kind::MagicStone, Target::WarriorShield, -1, false, 0, 4, true},
    {"physical stone on the wizard", Kind::PhysicalStone, Target::Wizard, 0, false, 10, 0, true},
    {"magic stone on the wizard", Kind::MagicStone, Target::Wizard, 0, false, 3, 0, true},
    {"stone on a wizard already hit stays whole", Kind::PhysicalStone, Target::Wizard, 0, true, 0, 0, false},
    {"stone on a shielding wizard's body stays whole", Kind::MagicStone, Target::Wizard, -1, false, 0, 0, false},
    {"magic stone on the mana shield pays with mana", Kind::MagicStone, Target::WizardShield, -1, false, 0, 10, true},
    {"bomb on the warrior is magic", Kind::Bomb, Target::Warrior, 0, false, 2, 0, true},
    {"bomb on the warrior's shield is magic", Kind::Bomb, Target::WarriorShield, -1, false, 0, 4, true},
    {"bomb on the wizard is magic", Kind::Bomb, Target::Wizard, 0, false, 3, 0, true},
    {"bomb on a wizard already hit stays whole", Kind::Bomb, Target::Wizard, 0, true, 0, 0, false},
    {"bomb on the mana shield", Kind::Bomb, Target::WizardShield, -1, false, 0, 10, true},
    {"cogwheel on the warrior is physical", Kind::Cog, Target::Warrior, 0, false, 5, 0, true},
    {"cogwheel on a warrior already hit breaks", Kind::Cog, Target::Warrior, 0, true, 0, 0, true},
    {"cogwheel on the shield is physical", Kind::Cog, Target::WarriorShield, -1, false, 0, 10, true},
    {"cogwheel on the wizard", Kind::Cog, Target::Wizard, 0, false, 10, 0, true},
    {"cogwheel on the mana shield", Kind::Cog, Target::WizardShield, -1, false, 0, 10, true},
};

// Gives the object name of the effect each kind leaves behind, so that it can be counted with
// countLive().
const char* breakName(Kind k) {
  switch (k) {
    case Kind::PhysicalStone: return "StoneBreak";
    case Kind::MagicStone: return "MagicStoneBreak";
    // This name comes from the burst shape in build(); renaming that shape means changing it here
    // too.
    case Kind::Bomb: return "Burst";
    case Kind::Cog: return "CogBreak";
  }
  return "";
}

TEST_F(MissileTest, EachMissileAgainstEachHeroPartFollowsTheContactTable) {
  for (const HitRow& row : kHitRows) {
    SCOPED_TRACE(row.what);
    // Hits would add up from row to row, so every stat that is measured goes back to its starting
    // value first.
    warriorStats->Health = 100;
    // A hit is expected to raise this to 55. That is five whole points, so the share is not taken
    // from the current 50, which would give 2.5.
    warriorStats->Will = 50;
    shield->Health = 100;
    wizardStats->Health = 100;
    wizardStats->Mana = 50;
    bool onWarrior = isWarrior(row.target);
    HeroControllerBase* ctrl = ctrlOf(row.target);
    // Both heroes are cleared before the row's values go to the touched one; otherwise the flag
    // from an earlier row would stay on the other hero.
    warriorCtrl->shieldFloat = wizardCtrl->shieldFloat = 0;
    warriorCtrl->DamageTaken = wizardCtrl->DamageTaken = false;
    ctrl->shieldFloat = row.shieldFloat;
    ctrl->DamageTaken = row.damageTaken;
    Collider2D* other = colliderOf(row.target);
    // Rows are one frame apart and shards live for 0.7 s, so effects of earlier rows are still in
    // the scene and must be subtracted.
    int effectsBefore = countLive(breakName(row.kind));

    GameObject& m = launch(row.kind);
    bool broke = touch(m, *other);

    EXPECT_EQ(broke, row.breaks);
    EXPECT_EQ(m.destroyed(), row.breaks);
    EXPECT_EQ(countLive(breakName(row.kind)) - effectsBefore, row.breaks ? 1 : 0);
    float health = onWarrior ? warriorStats->Health : wizardStats->Health;
    EXPECT_FLOAT_EQ(100 - health, row.healthLoss);
    if (onWarrior) {
      // Shield health is compared only when the shield was touched; a body row says nothing about
      // it.
      if (row.target == Target::WarriorShield) {
        EXPECT_FLOAT_EQ(100 - shield->Health, row.shieldLoss);
      }
      // Taking a hit (body or shield) gives the warrior 5 % of his will.
      EXPECT_FLOAT_EQ(warriorStats->Will, (row.healthLoss > 0 || row.shieldLoss > 0) ? 55.0f : 50.0f);
    } else {
      // Checked for body hits as well, where shieldLoss is 0: a hit on the wizard's body must
      // leave his mana alone.
      EXPECT_FLOAT_EQ(50 - wizardStats->Mana, row.shieldLoss);
    }
    // A missile that stayed whole would live on for up to two seconds in later rows. The frame
    // that follows lets destroyed objects be freed.
    if (!m.destroyed()) engine.scene().destroy(&m);
    frame();
  }
}

TEST_F(MissileTest, ManaShieldOverflowReachesHealthButNeverHeals) {
  // Mana 4 pays what it can; 10 - 4 = 6 reaches health (physical resist, whatever the missile's kind).
  wizardStats->Mana = 4;
  GameObject& m = launch(Kind::MagicStone);
  EXPECT_TRUE(touch(m, *manaShield));
  // Had the remaining 6 been scaled by the wizard's magic resist of 30 %, he would have lost 1.8
  // and stood at 98.2. The value 94 shows the whole 6 arriving.
  EXPECT_FLOAT_EQ(wizardStats->Health, 94);
  EXPECT_FLOAT_EQ(wizardStats->Mana, 0);
  // Damage that leaks through the mana shield counts as a real hit, so the hit flag goes up just
  // as for a blow on the body.
  EXPECT_TRUE(wizardCtrl->DamageTaken);
}

TEST_F(MissileTest, TerrainBreaksStonesAndBombsButAWheelOnlyAtTheRightWall) {
  struct Row {
    Kind kind;
    const char* tag;
    bool breaks;
  };
  const Row rows[] = {
      {Kind::PhysicalStone, "Ground", true},     {Kind::PhysicalStone, "LeftWall", true},
      {Kind::PhysicalStone, "RightWall", true},  {Kind::PhysicalStone, "Water", true},
      {Kind::PhysicalStone, "Enemy", false},     {Kind::PhysicalStone, "Missile", false},
      {Kind::PhysicalStone, "Untagged", false},  {Kind::Bomb, "Ground", true},
      {Kind::Bomb, "Water", true},               {Kind::Bomb, "Enemy", false},
      {Kind::Cog, "Ground", false},              {Kind::Cog, "LeftWall", false},
      {Kind::Cog, "Water", false},               {Kind::Cog, "RightWall", true},
  };
  // No frame runs inside this loop, so effects from every breaking row pile up; each row therefore
  // compares with its own earlier count.
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.tag));
    int before = countLive(breakName(r.kind));
    GameObject& m = launch(r.kind);
    EXPECT_EQ(touch(m, *terrain[r.tag]), r.breaks);
    EXPECT_EQ(countLive(breakName(r.kind)) - before, r.breaks ? 1 : 0);
    if (!m.destroyed()) engine.scene().destroy(&m);
  }
  // Breaking on terrain must not hurt anyone. Both heroes still have the full health they started
  // with.
  EXPECT_EQ(warriorStats->Health, 100);
  EXPECT_EQ(wizardStats->Health, 100);
}

TEST_F(MissileTest, BreakEffectSitsWhereTheMissileWasWithItsRotationAndTheBurstGetsTheHub) {
  GameObject& stone = launch(Kind::PhysicalStone, {3, 4});
  // Turned after launch, so the effect can match only if the rotation is read at the moment of the
  // break and not taken from the template.
  stone.setEulerAngles({0, 180, 0});
  touch(stone, *terrain["Ground"]);
  GameObject* shards = nullptr;
  for (auto& o : engine.scene().objects())
    if (!o->destroyed() && o->name == "StoneBreak" && o->activeSelf()) shards = o.get();
  ASSERT_NE(shards, nullptr);
  EXPECT_EQ(shards->position(), (Vec3{3, 4, 0}));
  EXPECT_FLOAT_EQ(shards->eulerAngles().y, 180);
  EXPECT_NE(shards->getComponent<MissileView>(), nullptr);

  // The bomb template's burst carries no hub until a bomb hands it over, as a thrower does with `cam`.
  tmpl[Kind::Bomb]->getComponent<BombInst>()->stoneDestroyed->getComponent<ElectricBombExp>()->cam.reset();
  // Only the burst template lost its hub; the bomb still has its own. A burst that holds the hub
  // must therefore have received it from the bomb.
  GameObject& bomb = launch(Kind::Bomb);
  touch(bomb, *terrain["Ground"]);
  int withHub = 0;
  for (auto& o : engine.scene().objects())
    if (!o->destroyed() && o->name == "Burst" && o->activeSelf())
      withHub += o->getComponent<ElectricBombExp>()->cam == hub ? 1 : 0;
  EXPECT_EQ(withHub, 1);
}

TEST_F(MissileTest, TheBreakIsHeardBeforeTheShieldBlocks) {
  GameObject& a = launch(Kind::MagicStone);
  touch(a, *warriorShield);
  GameObject& b = launch(Kind::Cog);
  touch(b, *manaShield);
  // The whole log is compared, so an extra sound fails the test as surely as a wrong order. In
  // each pair the missile's break clip comes first and the shield's block clip second.
  EXPECT_EQ(sounds(), (std::vector<std::string>{"stoneBreak", "shieldBlock", "cogBreak", "manaBlock"}));
}

// ---- Once per flight

TEST_F(MissileTest, AMissileActsOnlyOnceEvenWhenItTouchesSeveralThingsInOneStep) {
  GameObject& m = launch(Kind::PhysicalStone);
  // This contact destroys the missile, but no frame has run yet, so the object can still be
  // touched. The next two calls must refuse because it is already spent: the warrior loses 5 once
  // and nobody else pays.
  EXPECT_TRUE(touch(m, *warriorBody));
  EXPECT_FALSE(touch(m, *wizardBody));
  EXPECT_FALSE(touch(m, *terrain["Ground"]));
  EXPECT_FLOAT_EQ(warriorStats->Health, 95);
  EXPECT_FLOAT_EQ(wizardStats->Health, 100);
  EXPECT_EQ(countLive("StoneBreak"), 1);
}

TEST_F(MissileTest, AMissileThatSparedAnInvulnerableWizardHitsHimOnceHeRecovers) {
  // A set hit flag makes the wizard's body refuse the stone. The refusals must not use up the
  // missile's single action, or the touch after his recovery would do nothing.
  wizardCtrl->DamageTaken = true;
  GameObject& m = launch(Kind::PhysicalStone);
  EXPECT_FALSE(touch(m, *wizardBody));
  EXPECT_FALSE(touch(m, *wizardBody));
  wizardCtrl->DamageTaken = false;
  EXPECT_TRUE(touch(m, *wizardBody));
  EXPECT_FLOAT_EQ(wizardStats->Health, 90);
}

TEST_F(MissileTest, AStoneOverlappingTheWarriorAndTheGroundHurtsOnceInRealPhysics) {
  // The warrior stands on a floor; a stone appears inside both and the physics step reports both contacts.
  GameObject& floor = engine.scene().create("Floor");
  floor.tag = "Ground";
  // The floor spans y 17.5 to 18.5 and the warrior's box 18.5 to 21.5. A stone of radius 0.5
  // centred at 18.6 reaches from 18.1 to 19.1 and so overlaps both.
  floor.setPosition({-30, 18});
  floor.addComponent<BoxCollider2D>().size = {10, 1};
  frame();
  ObjRef ref = &launch(Kind::PhysicalStone, {-30, 18.6f});
  frame(3);
  EXPECT_FALSE(ref);
  // Physics may report either contact first. If the ground comes first the stone breaks harmlessly
  // and health stays at 100; if the warrior does, he loses 5 and is flagged. His disabled
  // controller keeps the flag set until it is read here.
  EXPECT_FLOAT_EQ(warriorStats->Health, warriorCtrl->DamageTaken ? 95.0f : 100.0f);
  EXPECT_EQ(countLive("StoneBreak"), 1);
}

TEST_F(MissileTest, AFallingStoneBreaksOnTheGround) {
  GameObject& floor = engine.scene().create("Floor");
  floor.tag = "Ground";
  floor.setPosition({0, 0});
  floor.addComponent<BoxCollider2D>().size = {20, 1};
  GameObject& m = launch(Kind::PhysicalStone, {0, 5});
  // The shape has zero gravity, so it is switched on here. The stone's lower edge then has 4 units
  // to fall, from 4.5 to the floor's top at 0.5.
  m.getComponent<RigidBody2D>()->gravityScale = 1;
  ObjRef ref = &m;
  // One second is half the stone's lifetime, so it can be gone only because it broke. The shards
  // last 0.7 s, so finding them afterwards also shows that the break came late in this second.
  frame(64);
  EXPECT_FALSE(ref);
  EXPECT_EQ(countLive("StoneBreak"), 1);
}

// ---- The electric burst

TEST_F(MissileTest, TheBurstStunsAnUncoveredHeroEvenOneAlreadyHitAndShieldsAbsorbIt) {
  struct Row {
    const char* what;
    Target target;
    // A value of -1 means a raised shield, which makes the body ignore the burst. Both 0 and 0.5
    // count as uncovered in the rows below.
    float shieldFloat;
    bool damageTaken;
    // Whether the burst is spent on the contact. A raised shield absorbs it, so it can be used up
    // without stunning anyone.
    bool used;
    bool stuns;
    const char* blockSound;
  };
  const Row rows[] = {
      {"warrior", Target::Warrior, 0, false, true, true, nullptr},
      {"warrior already hit", Target::Warrior, 0, true, true, true, nullptr},
      {"shielding warrior's body", Target::Warrior, -1, false, false, false, nullptr},
      {"warrior's shield", Target::WarriorShield, -1, false, true, false, "shieldBlock"},
      {"wizard", Target::Wizard, 0, false, true, true, nullptr},
      {"wizard already hit", Target::Wizard, 0.5f, true, true, true, nullptr},
      {"shielding wizard's body", Target::Wizard, -1, false, false, false, nullptr},
      {"mana shield", Target::WizardShield, -1, false, true, false, "manaBlock"},
  };
  // The burst is taken from the bomb's field and copied directly, so these rows test its own
  // contact rule without a bomb breaking first.
  GameObject* burstTmpl = tmpl[Kind::Bomb]->getComponent<BombInst>()->stoneDestroyed.get();
  ASSERT_NE(burstTmpl, nullptr);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    HeroControllerBase* ctrl = ctrlOf(r.target);
    // The stun is cleared for every row, as the previous one may have set it and the row's
    // expectation starts from an unstunned hero.
    ctrl->Disabled = false;
    ctrl->DisabledDuration = 0;
    ctrl->shieldFloat = r.shieldFloat;
    ctrl->DamageTaken = r.damageTaken;
    Collider2D* other = colliderOf(r.target);
    audio.clearLog();
    GameObject& b = engine.scene().instantiate(*burstTmpl, Vec3{0, 100}, Vec3{});
    b.setActive(true);
    EXPECT_EQ(b.getComponent<ElectricBombExp>()->touch(*other), r.used);
    EXPECT_EQ(b.destroyed(), r.used);
    EXPECT_EQ(ctrl->Disabled, r.stuns);
    EXPECT_FLOAT_EQ(ctrl->DisabledDuration, r.stuns ? 1.5f : 0.0f);
    // Builds the expected log in playing order: the burst's own clip first, then the block clip if
    // a shield took it. An unused burst must leave the log empty.
    std::vector<std::string> expect;
    if (r.used) expect.push_back("zap");
    if (r.blockSound) expect.push_back(r.blockSound);
    EXPECT_EQ(sounds(), expect);
    // The burst's shape carries a damage of 10 like the others, yet a burst costs no health; it
    // only stuns.
    EXPECT_FLOAT_EQ(warriorStats->Health, 100);
    EXPECT_FLOAT_EQ(wizardStats->Health, 100);
    if (!b.destroyed()) engine.scene().destroy(&b);
  }
}

TEST_F(MissileTest, ANewBurstRestartsTheStunAtItsFullDuration) {
  GameObject* burstTmpl = tmpl[Kind::Bomb]->getComponent<BombInst>()->stoneDestroyed.get();
  warriorCtrl->Disabled = true;
  // A quarter of a second of the old stun is left. The new burst must set 1.5, neither adding up
  // to 1.75 nor keeping the remainder.
  warriorCtrl->DisabledDuration = 0.25f;
  GameObject& b = engine.scene().instantiate(*burstTmpl, Vec3{0, 100}, Vec3{});
  b.setActive(true);
  b.getComponent<ElectricBombExp>()->touch(*warriorBody);
  EXPECT_FLOAT_EQ(warriorCtrl->DisabledDuration, 1.5f);
}

// ---- The cogwheel's own motion

TEST_F(MissileTest, ACogwheelRollsAlongItsOwnAxisAndWhirsAtItsPeriod) {
  // The wheels start 50 units apart in height, so they cannot meet, and one second of rolling
  // stays within their lifetime of 2 s.
  GameObject& right = launch(Kind::Cog, {0, 100});
  GameObject& left = launch(Kind::Cog, {0, 150});
  left.setEulerAngles({0, 180, 0});  // facing turned: its own right axis is world -x
  frame(64);                         // one second
  // Speed 4 for one second gives 4 units. The second wheel moves the same distance the other way
  // because of its facing alone; both come from one template.
  EXPECT_NEAR(right.position().x, 4, 1e-3);
  EXPECT_NEAR(left.position().x, -4, 1e-3);
  EXPECT_NEAR(right.position().y, 100, 1e-3);
  // Period 0.25 s: four whirs a second from each wheel.
  std::vector<std::string> heard = sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "whir"), 8);
}

// ---- Lifetimes

TEST_F(MissileTest, EveryTemplateCarriesACountingLifetimeAndStraysRemoveThemselves) {
  std::vector<GameObject*> all;
  // Collects every missile template together with the template of its break effect, so effects are
  // held to the same lifetime rule as missiles.
  for (auto& [k, t] : tmpl) {
    all.push_back(t);
    all.push_back(missileBreakTemplate(*t).get());
  }
  for (GameObject* t : all) {
    ASSERT_NE(t, nullptr);
    SCOPED_TRACE(t->name);
    EXPECT_FALSE(t->activeSelf());  // templates never run
    auto* life = t->getComponent<ObjectDestroyed>();
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->TimerOn);
    EXPECT_GT(life->LifeTime, 0);
    EXPECT_NE(t->getComponent<MissileView>(), nullptr);
  }
  GameObject& stray = launch(Kind::PhysicalStone);
  GameObject& burst = engine.scene().instantiate(*missileBreakTemplate(*tmpl[Kind::Bomb]), Vec3{0, 100}, Vec3{});
  burst.setActive(true);
  ObjRef strayRef = &stray, burstRef = &burst;  // objects are freed at the end of the frame that removed them
  // That is 126 frames or about 1.97 s, just under the stone's 2 s. Four more make 130 frames,
  // about 2.03 s, and the last 128 bring the total to 258, about 4.03 s, just past the burst's 4
  // s.
  frame(2 * 64 - 2);
  EXPECT_TRUE(strayRef);
  frame(4);
  EXPECT_FALSE(strayRef);  // lifetime 2 s
  EXPECT_TRUE(burstRef);
  frame(2 * 64);
  EXPECT_FALSE(burstRef);  // lifetime 4 s
}

TEST_F(MissileTest, ShardsFadeAndRemoveThemselves) {
  GameObject& m = launch(Kind::PhysicalStone);
  touch(m, *terrain["Ground"]);
  EXPECT_EQ(countLive("StoneBreak"), 1);
  frame(64);  // longer than the shards' 0.7 s
  EXPECT_EQ(countLive("StoneBreak"), 0);
}

// ---- Shot down by hero projectiles

TEST_F(MissileTest, AHeroProjectileShootsDownEveryKindOfMissileLeavingItsEffectUnrotated) {
  int n = 0;
  for (Kind k : {Kind::PhysicalStone, Kind::Bomb, Kind::Cog}) {
    SCOPED_TRACE(static_cast<int>(k));
    // Each kind gets its own spot at x 50, 60 and 70, so a hunter can reach only the missile it
    // was paired with.
    Vec3 at{static_cast<float>(50 + 10 * n++), 50};
    GameObject& m = launch(k, at);
    // A missile that breaks by its own contact passes its rotation on to the effect. One that is
    // shot down must not, so the turn here has to be missing from the effect.
    m.setEulerAngles({0, 180, 0});
    m.getComponent<RigidBody2D>()->gravityScale = 0;
    GameObject& shot = engine.scene().create("Shot");
    shot.setPosition(at);
    auto& rb = shot.addComponent<RigidBody2D>();
    rb.gravityScale = 0;
    auto& c = shot.addComponent<CircleCollider2D>();
    // The shot sits exactly on the missile, so the overlap exists from the first physics step.
    // Even a wheel rolling at 4 units a second moves less than 0.2 units in the three frames
    // below.
    c.isTrigger = true;
    shot.addComponent<MissileTestHunter>();
    ObjRef ref = &m, shotRef = &shot;
    // The earlier effects are remembered by pointer, so the loop further down can pick out the new
    // one and check its rotation alone.
    std::vector<GameObject*> before = liveNamed(breakName(k));
    frame(3);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(shotRef);
    std::vector<GameObject*> after = liveNamed(breakName(k));
    ASSERT_EQ(after.size(), before.size() + 1);
    for (GameObject* o : after)
      if (std::find(before.begin(), before.end(), o) == before.end()) {
        EXPECT_FLOAT_EQ(o->eulerAngles().y, 0);
      }
  }
  EXPECT_FLOAT_EQ(warriorStats->Health, 100);
  EXPECT_FLOAT_EQ(wizardStats->Health, 100);
}

TEST_F(MissileTest, AMissileWithoutAnyMissileComponentIsStillShotDown) {
  GameObject& odd = engine.scene().create("Odd");
  odd.tag = "Missile";
  // An object with no known missile component has no break effect to offer. Shooting it down must
  // cope with that empty result and still destroy it.
  EXPECT_FALSE(missileBreakTemplate(odd));
  shootDownMissile(odd);
  EXPECT_TRUE(odd.destroyed());
}

// ---- Missing references

TEST_F(MissileTest, MissingTemplateOrHubOnlySkipsWhatNeedsThem) {
  for (Kind k : {Kind::PhysicalStone, Kind::Bomb, Kind::Cog}) {
    SCOPED_TRACE(static_cast<int>(k));
    // The hit flag must be lowered as well as the health restored: a flagged warrior takes no
    // damage, and the check that the hit still lands would fail for the second kind.
    warriorStats->Health = 100;
    warriorCtrl->DamageTaken = false;
    GameObject& m = launch(k);
    // The three components use the same field names, so the references can be cleared by name once
    // the right component is found.
    setFieldObject(m.getComponentByName(k == Kind::Bomb ? "BombInst" : k == Kind::Cog ? "Cogwheel" : "StoneDestroyed"),
                   "stoneDestroyed", nullptr);
    setFieldObject(m.getComponentByName(k == Kind::Bomb ? "BombInst" : k == Kind::Cog ? "Cogwheel" : "StoneDestroyed"),
                   "cam", nullptr);
    int before = countLive(breakName(k));
    EXPECT_TRUE(touch(m, *warriorBody));
    EXPECT_LT(warriorStats->Health, 100);  // the hit still lands
    EXPECT_EQ(countLive(breakName(k)), before);
    // This second missile loses just its effect template and keeps its hub, then goes through the
    // shoot-down path instead of a contact.
    GameObject& n = launch(k);
    setFieldObject(n.getComponentByName(k == Kind::Bomb ? "BombInst" : k == Kind::Cog ? "Cogwheel" : "StoneDestroyed"),
                   "stoneDestroyed", nullptr);
    shootDownMissile(n);
    EXPECT_TRUE(n.destroyed());
  }
  // No frame has run in the loop, so the wheels had no time to whir and the log holds nothing but
  // what the contacts and shoot-downs themselves would play.
  EXPECT_TRUE(sounds().empty());

  // A burst and a rolling wheel without a hub are silent but work.
  GameObject& cog = launch(Kind::Cog);
  cog.getComponent<Cogwheel>()->cam.reset();
  GameObject* burstTmpl = missileBreakTemplate(*tmpl[Kind::Bomb]).get();
  GameObject& burst = engine.scene().instantiate(*burstTmpl, Vec3{0, 100}, Vec3{});
  burst.setActive(true);
  burst.getComponent<ElectricBombExp>()->cam.reset();
  warriorCtrl->Disabled = false;
  EXPECT_TRUE(burst.getComponent<ElectricBombExp>()->touch(*warriorBody));
  EXPECT_TRUE(warriorCtrl->Disabled);
  audio.clearLog();
  // With a hub the wheel would whir four times in this second. The empty log and the changed
  // position together show that its motion does not depend on sound.
  frame(64);
  EXPECT_TRUE(sounds().empty());
  EXPECT_GT(cog.position().x, 0);
}

TEST_F(MissileTest, ATouchedHeroPartWithoutItsStatsIsIgnored) {
  // The tag sends the stone to the rule for the warrior, but there is no controller to ask about
  // the shield, so the missile must be left whole and not crash.
  GameObject& stranger = engine.scene().create("Stranger");
  stranger.tag = "Warrior";
  auto& body = stranger.addComponent<BoxCollider2D>();
  GameObject& loneShield = engine.scene().create("LoneShield");
  loneShield.tag = "WizardShield";
  auto& sh = loneShield.addComponent<BoxCollider2D>();
  GameObject& a = launch(Kind::PhysicalStone);
  EXPECT_FALSE(touch(a, body));  // no controller: cannot tell whether it is covered
  GameObject& b = launch(Kind::PhysicalStone);
  EXPECT_TRUE(touch(b, sh));     // a shield always stops the missile, even one whose hero is missing
  EXPECT_FALSE(a.destroyed());
}

// ---- Layers, in a real scene: the golem's rig, the warrior's rig and the game's missile templates

// Remembers the tags of everything that touched its object.
class MissileLayerProbe : public ComponentOf<MissileLayerProbe> {
  TT_COMPONENT(MissileLayerProbe)
  std::vector<std::string> seen;
  // Both the trigger and the collision callback are recorded, since a missile may be either.
  // Entering is reported once per contact, so a tag's count is the number of separate meetings.
  void onTriggerEnter(Collider2D& other) override { seen.push_back(other.gameObject().tag); }
  void onCollisionEnter(Collider2D& other) override { seen.push_back(other.gameObject().tag); }
};
void MissileLayerProbe::reflect(TypeBuilder<MissileLayerProbe>&) {}
TT_REGISTER(MissileLayerProbe)

class MissileLayers : public ::testing::Test {
 protected:
  // Also called by hand from a test that needs a fresh scene for each row, so it must be able to
  // run more than once and replace every pointer it sets.
  void SetUp() override {
    te.build([this](Scene& s) {
      hub = &s.create("Hub");
      hub->addComponent<AudioSource>().playOnEnable = false;
      hub->addComponent<SoundPlay>();
      auto& choice = hub->addComponent<ChoesnHero>();
      GameObject& ground = s.create("Ground");
      ground.tag = "Ground";
      // The box is 1 high and centred at -0.5, which puts the walking surface at y 0.
      ground.setPosition({0, -0.5f, 0});
      ground.addComponent<BoxCollider2D>().size = {80, 1};
      hero = buildWarrior(s, hub, {-10, 0, 0});
      choice.warrior = choice.Hero = hero.warrior;
      GolemRigOptions o;
      o.cam = hub;
      o.walls = false;
      golem = buildGolem(s, o);
      golem.golem->setActive(true);  // idle: the warrior has no boss, so it holds still
      // The shape comes from the game's data, unlike the first fixture's hand-made one. Empty
      // clips suffice because no test here listens to sound.
      wheel = &buildCogwheelTemplate(s, hub, AudioClip{}, AudioClip{}, missileShape("gnomeWheel"));
    });
    te.frames(30);  // everyone settles on the ground
    // Measured after everyone has settled, as the reference both for placing missiles and for
    // proving that the golem was not pushed.
    golemX = golem.golem->position().x;
  }
  // The velocity is in world axes and is not turned by the given angles: callers pass a half turn
  // and a negative x together to send a missile left.
  GameObject& launch(GameObject& tmpl, Vec3 at, Vec3 euler, Vec2 velocity) {
    GameObject& m = te.scene().instantiate(tmpl, at, euler);
    m.setActive(true);
    m.getComponent<RigidBody2D>()->setVelocity(velocity);
    return m;
  }
  float health() const { return hero.warrior->getComponent<WarriorStats>()->Health; }

  testing::TestEngine te;
  GameObject* hub = nullptr;
  WarriorRig hero;
  GolemRig golem;
  GameObject* wheel = nullptr;
  float golemX = 0;
};

TEST_F(MissileLayers, AStoneAndAWheelLaunchedThroughTheGolemCrossItUntouchedAndHitTheWarrior) {
  struct Row {
    const char* what;
    bool rolling;
  };
  for (Row row : {Row{"stone thrown flat", false}, Row{"solid wheel rolling on the ground", true}}) {
    SCOPED_TRACE(row.what);
    // The framework has already run this once. Running it again for each row restores the
    // warrior's health and both positions, so the stone's hit cannot affect the wheel's row.
    SetUp();
    const float before = health();
    // From behind the golem, towards the warrior on the far side.
    ObjRef m = row.rolling ? &launch(*wheel, {golemX + 4, 0.6f, 0}, {0, 180, 0}, {-20, 0})
                           : &launch(*golem.stoneTemplate, {golemX + 4, 1, 0}, {0, 180, 0}, {-50, 0});
    m->addComponent<MissileLayerProbe>();
    // Long enough to pass the golem and too short to reach the warrior. The checks below need
    // both: the missile still exists, and it has gone from 4 units right of the golem to more than
    // 3 left of it.
    te.frames(20);
    ASSERT_TRUE(m) << "it broke before reaching the warrior";
    EXPECT_LT(m->position().x, golemX - 3) << "it crossed the golem";
    EXPECT_EQ(std::count(m->getComponent<MissileLayerProbe>()->seen.begin(),
                         m->getComponent<MissileLayerProbe>()->seen.end(), "Enemy"), 0);
    // A solid wheel could shove the golem without any tag being noticed, so his position is
    // checked separately from the probe.
    EXPECT_NEAR(golem.golem->position().x, golemX, 0.01f) << "nor was the golem pushed";
    // The rest of the flight. Crossing the golem must not have disarmed the missile: it has to
    // break and cost the warrior health.
    te.frames(64);
    EXPECT_FALSE(m) << "it broke on the warrior";
    EXPECT_LT(health(), before);
  }
}

TEST_F(MissileLayers, AHeroProjectileCrossesEveryPartOfTheWarriorAndStillMeetsBossMissiles) {
  // A trigger on the hero projectiles' layer sweeping through the warrior, shield raised, sword out.
  hero.shield->getComponent<BoxCollider2D>()->setEnabled(true);
  GameObject& shot = te.scene().create("Shot");
  shot.layer = layers::kHeroProjectile;
  shot.setPosition({-14, 2, 0});
  auto& rb = shot.addComponent<RigidBody2D>();
  rb.gravityScale = 0;
  auto& col = shot.addComponent<CircleCollider2D>();
  col.radius = 1.2f;  // chest high: clear of the ground, across body, shield and sword
  col.isTrigger = true;
  // The probe only records and never destroys its object, so this reference stays usable after the
  // flight.
  auto& probe = shot.addComponent<MissileLayerProbe>();
  rb.setVelocity({20, 0});
  ObjRef stone = &launch(*golem.stoneTemplate, {-2, 2, 0}, {}, {0, 0});
  // Without gravity the stone hangs at the shot's height and waits to be met.
  stone->getComponent<RigidBody2D>()->gravityScale = 0;
  te.frames(40);  // 12 units: through the warrior at -10 and onto the stone at -2
  for (const char* tag : {"Warrior", "WarriorShield", ""})
    EXPECT_EQ(std::count(probe.seen.begin(), probe.seen.end(), tag), 0) << "touched a warrior part tagged '" << tag << "'";
  // A meeting with the stone shows that the empty results above come from the layers and not from
  // a shot that touches nothing.
  EXPECT_EQ(std::count(probe.seen.begin(), probe.seen.end(), "Missile"), 1);
  EXPECT_FLOAT_EQ(health(), 100);
}

TEST_F(MissileLayers, AWallOnTheHeroesBarrierLayerStopsTheWarriorAndEverythingThrownFliesOverIt) {
  // A rim between the warrior and the golem that only heroes meet.
  GameObject& rim = te.scene().create("Rim");
  // Stones break on this tag in the terrain table. If the layer let them meet, the stone would be
  // stopped here, so its passing is down to the layer alone.
  rim.tag = "RightWall";
  rim.layer = layers::kHeroBarrier;
  rim.setPosition({-6, 0, 0});
  auto& wall = rim.addComponent<BoxCollider2D>();
  wall.size = {0.4f, 30};
  // Together with the position this puts the wall at x -6 to -5.6 and y 0 to 30. The warrior comes
  // from -10, so it is the left face at -6 that holds him.
  wall.offset = {0.2f, 15};
  auto* ctl = hero.warrior->getComponent<WarriorController>();
  ctl->RunForward();
  te.frames(64);
  EXPECT_LT(hero.warrior->position().x, -6.4f) << "he stops at the rim";
  EXPECT_TRUE(ctl->RightWall) << "and knows it for a wall";
  // He is let go before the missiles fly, so he no longer pushes against the wall during the
  // second half.
  ctl->RunForwardUp();
  // A boss stone thrown at him from beyond it, and a hero's shot the other way: neither meets it.
  ObjRef stone = &launch(*golem.stoneTemplate, {-2, 2, 0}, {0, 180, 0}, {-50, 0});
  auto& stoneProbe = stone->addComponent<MissileLayerProbe>();
  // Points into the stone's own component, so it may be read only while the stone lives. That is
  // why it is checked after four frames, behind the assertion that the stone still exists, and not
  // after the break.
  const std::vector<std::string>* stoneSeen = &stoneProbe.seen;
  GameObject& shot = te.scene().create("Shot");
  shot.layer = layers::kHeroProjectile;
  // With a radius of 0.4 the shot spans x -5.9 to -5.1 and overlaps the wall from the start; at
  // height 8 it passes well above the warrior.
  shot.setPosition({-5.5f, 8, 0});
  auto& rb = shot.addComponent<RigidBody2D>();
  rb.gravityScale = 0;
  auto& col = shot.addComponent<CircleCollider2D>();
  col.radius = 0.4f;
  col.isTrigger = true;
  auto& shotProbe = shot.addComponent<MissileLayerProbe>();
  rb.setVelocity({-20, 0});
  const float before = health();
  te.frames(4);
  ASSERT_TRUE(stone);
  EXPECT_EQ(std::count(stoneSeen->begin(), stoneSeen->end(), "RightWall"), 0);
  te.frames(30);
  EXPECT_FALSE(stone) << "it broke on the warrior";
  EXPECT_LT(health(), before);
  EXPECT_EQ(std::count(shotProbe.seen.begin(), shotProbe.seen.end(), "RightWall"), 0);
  // Beyond the wall's left face at -6, so the shot really went through it.
  EXPECT_LT(shot.position().x, -7) << "the shot flew on";
}

// ---- Data

TEST(MissileData, EverySectionOfTheMissileFileLoadsWithALifetimeAndTheStunIsPositive) {
  const Config cfg = Config::loadData("missiles.cfg");
  const char* sections[] = {"golemStone",          "ghostSpell",          "waterDragonBubble",
                            "waterDragonDive",     "enemyWizardFireBall", "enemyWizardIceVolley",
                            "enemyWizardMeteorit", "enemyWizardElectricBomb", "enemyWizardElectricBurst",
                            "gnomeBullet",         "gnomeBomb",           "gnomeWheel",
                            "gorrilaEarthStomp",   "lavaGolemStone",      "lavaGolemLavaBubble",
                            "scorpionTailSpell",   "scorpionThorn",       "scorpionClaws",
                            "giantStones",         "GodSpell_1",          "GodSpell_2",
                            "wizardFireBall"};
  // A section that is missing or lacks a usable lifetime or radius shows up under its own name,
  // thanks to the trace.
  for (const char* s : sections) {
    SCOPED_TRACE(s);
    MissileShape m = missileShape(cfg, s);
    EXPECT_GT(m.lifetime, 0);
    EXPECT_GT(m.radius, 0);
  }
  EXPECT_GT(missileShape(cfg, "enemyWizardElectricBurst").duration, 0);
  EXPECT_GT(missileShape(cfg, "gnomeWheel").soundCycle, 0);
  // The layer test with the rolling wheel depends on this flag: a wheel that is not solid could
  // not push the golem in the first place.
  EXPECT_TRUE(missileShape(cfg, "gnomeWheel").solid);
  EXPECT_GT(missileShape(cfg, "wizardFireBall").speed, 0);
  EXPECT_GT(missileShape(cfg, "wizardFireBall").soundCycle, 0);
}

TEST(MissileData, ABadValueNamesTheFileAndTheField) {
  // Everything but the lifetime is acceptable here, so the refusal can come from that field alone.
  // The second argument is the file name the message has to repeat.
  const Config bad = Config::parse("[rock]\nradius = 0.5\ngravity = 0\nlifetime = 0\nlook = stone\n", "m.cfg");
  try {
    missileShape(bad, "rock");
    // By default FAIL() records the failure and returns from the test; it does not throw, so the
    // handler below cannot swallow it.
    FAIL() << "a zero lifetime must be refused";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("m.cfg"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("rock.lifetime"), std::string::npos);
  }
  // The lifetime is valid this time, which leaves the unknown damage type as the reason for the
  // refusal.
  const Config kind = Config::parse("[rock]\nradius = 0.5\ngravity = 0\nlifetime = 1\nlook = stone\n"
                                    "damageType = Fire\n", "m.cfg");
  EXPECT_THROW(missileShape(kind, "rock"), DataError);
}

}  // namespace
}  // namespace tt
