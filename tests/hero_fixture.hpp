/*
 * Builds a small scene around the real warrior rig and lets tests step it and look at the outcome.
 * A test first sets the switches and any extra content, then calls build(), which registers scene
 * 1, loads it and fills the pointers; frames() advances the engine from there. Sounds are told
 * apart by the names given to silent clips, which played() counts in the audio log. Damage numbers
 * are found as active children of the object they belong to.
 */
#pragma once
// A tiny fight scene for the hero tests: a hub with sound, a ground, the real warrior rig, an optional
// boss, and a stand-in wizard controller (the hit rules only need the shared controller fields).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "test_support.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/warrior_controller.hpp"
#include "content/rigs/warrior_rig.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/rigid_body_2d.hpp"
#include "platform/store/memory_prefs.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"

namespace tt::test {

// Stands in for the wizard's controller: the shared fields plus its mana-shield sound.
class StandInWizard : public ComponentOf<StandInWizard, HeroControllerBase> {
  TT_COMPONENT(StandInWizard)
  AudioClip ManaShieldBlock;
  AudioClip manaShieldBlockClip() const override { return ManaShieldBlock; }
};

inline void StandInWizard::reflect(TypeBuilder<StandInWizard>&) {}

// Ten zero samples make a silent clip; the name is what played() looks for in the log.
inline AudioClip namedClip(const std::string& name) {
  auto c = std::make_shared<ClipData>();
  c->name = name;
  c->samples.assign(10, 0);
  return c;
}

// A fight scene's hub (sound and the hero choice, the main camera) and a long ground under y = 0.
inline GameObject& fightHub(Scene& s) {
  GameObject& hub = s.create("Main Camera");
  hub.addComponent<AudioSource>();
  hub.addComponent<SoundPlay>();
  hub.addComponent<ChoesnHero>();
  s.setMainCamera(&hub);
  return hub;
}
inline void fightGround(Scene& s) {
  GameObject& ground = s.create("Ground");
  ground.tag = "Ground";
  ground.setPosition({0, -0.5f, 0});
  ground.addComponent<BoxCollider2D>().size = {200, 1};
}

class HeroScene : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 64;

  MemoryPrefs store;
  NullAudioDevice audio;
  testing::FakeAds ads;
  testing::FakeApp app;
  // Declared after the four objects its constructor takes, because members are constructed in the
  // order of declaration.
  Engine engine{store, audio, ads, app, 7};

  GameObject* hub = nullptr;
  WarriorRig rig;
  WarriorController* ctrl = nullptr;
  WarriorStats* stats = nullptr;
  GameObject* boss = nullptr;
  EnemyStats* bossStats = nullptr;
  GameObject* wizard = nullptr;
  StandInWizard* wiz = nullptr;
  WizardStats* wizStats = nullptr;
  GameObject* manaShield = nullptr;

  // Extra scene content added by a test before the scene starts.
  std::function<void(Scene&)> extra;
  // Read while the scene is being built, so set it before build(), like the two members below.
  // With a switch off, the matching pointers stay null.
  bool withBoss = false;
  Vec3 bossAt{3, 1.5f, 0};
  bool withWizard = false;

  void SetUp() override {}

  void build() {
    engine.registerScene(1, [this](Scene& s) {
      hub = &fightHub(s);
      auto& choice = *hub->getComponent<ChoesnHero>();
      fightGround(s);

      rig = buildWarrior(s, hub, {0, 1.5f, 0});
      ctrl = rig.warrior->getComponent<WarriorController>();
      stats = rig.warrior->getComponent<WarriorStats>();
      // The first entry spells out std::pair so that the list's type can be deduced; the others
      // convert to it. Distinct names let played() tell the sounds apart.
      for (auto [clip, name] : {std::pair{&ctrl->pain, "warrior_pain"}, {&ctrl->swordSwipe, "sword_swipe"},
                                {&ctrl->swordSlice, "sword_slice"}, {&ctrl->LavaLanding, "lava_landing"}})
        *clip = namedClip(name);
      rig.shield->getComponent<WarriorShieldStats>()->ShieldBlock = namedClip("shield_block");
      choice.warrior = rig.warrior;
      choice.Hero = rig.warrior;

      if (withBoss) {
        boss = &s.create("Boss");
        boss->tag = "Enemy";
        boss->setPosition(bossAt);
        boss->addComponent<BoxCollider2D>().size = {0.6f, 3};
        bossStats = &boss->addComponent<EnemyStats>();
        bossStats->cam = hub;
        bossStats->Armor = 0;
        ctrl->enemy = boss;
      }
      if (withWizard) {
        wizard = &s.create("Wizard");
        wizard->tag = "Wizard";
        // 20 units from the warrior at x = 0, so the two bodies do not overlap.
        wizard->setPosition({-20, 1.5f, 0});
        wizard->addComponent<BoxCollider2D>().size = {1.2f, 3};
        wizStats = &wizard->addComponent<WizardStats>();
        wiz = &wizard->addComponent<StandInWizard>();
        wiz->pain = namedClip("wizard_pain");
        wiz->ManaShieldBlock = namedClip("mana_shield_block");
        manaShield = &s.create("ManaShield", wizard);
        // The shield tag sits on a child with its own collider, so a hit on the shield and a hit
        // on the wizard's body arrive as different colliders.
        manaShield->tag = "WizardShield";
        auto& ring = manaShield->addComponent<BoxCollider2D>();
        ring.isTrigger = true;
        ring.size = {2, 3};
        GameObject& spawn = s.create("DamageTextSpawn", wizard);
        spawn.setLocalPosition({0, 2, 0});
        wiz->damageTextSpawn = &spawn;
        GameObject& label = s.create("DamageText", wizard);
        label.setActive(false);
        wiz->damageText = &label.addComponent<Text>();
        GameObject& shieldLabel = s.create("DamageShieldText", wizard);
        shieldLabel.setActive(false);
        wiz->damageShieldText = &shieldLabel.addComponent<Text>();
        choice.wizard = wizard;
      }
      // Runs last, so a test's own content can use the warrior, boss and wizard made above.
      if (extra) extra(s);
    });
    engine.loadScene(1);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      engine.input().beginFrame();
      engine.frame(kDt);
    }
  }

  // Counts plays since the log was last cleared. Call audio.clearLog() first to leave out sounds
  // from the setup.
  int played(const std::string& name) const {
    int n = 0;
    for (auto& p : audio.log())
      if (p.clip == name) ++n;
    return n;
  }

  // Shown copies of a damage label under an object (the template itself stays off).
  static int shownCopies(const GameObject& parent, const std::string& name) {
    int n = 0;
    for (auto* c : parent.children())
      if (c->name == name && c->activeSelf() && !c->destroyed()) ++n;
    return n;
  }
};

}  // namespace tt::test
