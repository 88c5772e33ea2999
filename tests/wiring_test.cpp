// The real game scene as it is built: every button binding, reference field and animator resolves to
// something, so that a misspelt name or a forgotten wire shows here and not as a silent no-op in play.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/bosses/boss_catalog.hpp"
#include "enemies/difficulty_level.hpp"
#include "game_scene.hpp"
#include "platform/anim/animator.hpp"
#include "platform/core/reflection.hpp"

namespace tt::test {
namespace {

using testing::GameScene;

// References the rules leave empty on purpose: fields the game reads but never needs (configured and not
// used, as the rules say), the current hero and boss (set by the game), and the parts that come with later
// content (skills, equipment).
const std::set<std::string>& emptyByDesign() {
  static const std::set<std::string> fields = {
      "ChoesnHero.Hero", "ChoesnHero.archer", "ChoesnHero.robot",
      "HeroGoldText.hero",  // empty where it shows the current hero's gold
      "WarriorController.GroundCheck", "WarriorController.canv", "WarriorController.enemy",
      "WizardController.canv", "WizardController.enemy",
      "WizardController.Lava",  // the lava pool, while one lies in the arena
      "EnemyStats.canv",
      "GolemController.level_1",
      "ToLevel_1.warriorEquipments", "ToLevel_1.warriorStats", "ToLevel_1.warriorSkills",
      "ToLevel_1.wizardEquipments", "ToLevel_1.wizardStats", "ToLevel_1.wizardSkills",
      // A quick slot is empty until a skill is put there.
      "WarriorSkills.slot_1", "WarriorSkills.slot_2", "WarriorSkills.slot_3",
      // The warrior's axes and the wizard's snowstorm refuse a press by themselves: they have no blocker.
      "ToLevel_1.WarSkill_4_Col", "ToLevel_1.WizSkill_1_Col",
      // A piece is shown by one to four objects on the hero (a helm by one, boots by two).
      "WarriorItems.Item_2", "WarriorItems.Item_3", "WarriorItems.Item_4",
      "WizardItems.Item_2", "WizardItems.Item_3", "WizardItems.Item_4",
      // The warrior's numbers beside his equipment are one fewer than the wizard's.
      "HeroNumbersView.value_7",
  };
  return fields;
}

bool referenceField(const FieldInfo& f) {
  return f.kind == FieldKind::Object || f.kind == FieldKind::ComponentRef;
}

TEST(Wiring, EveryButtonBindingReachesAnOperationThatExists) {
  GameScene g;
  g.f.frames(2, 1.0f / 64);
  int checked = 0;
  for (auto& o : g.f.scene().objects()) {
    auto* b = o->getComponent<Button>();
    if (!b) continue;
    for (const BindingList* list : {&b->onClick, &b->onPress, &b->onRelease})
      for (const Binding& bind : *list) {
        if (bind.component.empty()) continue;  // a bound piece of code: nothing to resolve by name
        ++checked;
        const std::string where = o->path() + ": " + bind.describe();
        GameObject* target = bind.target.get();
        ASSERT_NE(target, nullptr) << where << ": the target is gone";
        if (bind.component == "GameObject") {
          EXPECT_EQ(bind.op, "SetActive") << where;
          continue;
        }
        Component* c = target->getComponentByName(bind.component);
        ASSERT_NE(c, nullptr) << where << ": no " << bind.component << " on " << target->path();
        EXPECT_NE(c->type().op(bind.op), nullptr) << where << ": " << bind.component << " has no " << bind.op;
      }
  }
  EXPECT_GT(checked, 50);
}

TEST(Wiring, EveryReferenceFieldPointsAtSomethingUnlessItIsEmptyByDesign) {
  GameScene g;
  g.f.frames(2, 1.0f / 64);
  for (auto& o : g.f.scene().objects())
    for (auto& c : o->components()) {
      const TypeInfo& t = c->type();
      for (const FieldInfo& f : t.fields) {
        if (!referenceField(f) || !f.getObject || f.isPrivate) continue;
        const std::string name = t.name + "." + f.name;
        if (emptyByDesign().count(name)) continue;
        EXPECT_NE(f.getObject(*c), nullptr) << o->path() << ": " << name << " is empty";
      }
    }
}

TEST(Wiring, EveryDifficultyRowReachesWhatItWritesAndEveryBuiltBossHasItsRows) {
  GameScene g;
  difficultyLevel* dl = nullptr;
  for (auto& o : g.f.scene().objects())
    if (auto* c = o->getComponent<difficultyLevel>()) dl = c;
  ASSERT_NE(dl, nullptr);
  std::set<std::string> rows;
  for (const PresetRow& r : dl->rows) {
    EXPECT_NE(r.object.get(), nullptr) << r.name;
    EXPECT_TRUE(rows.insert(r.name).second) << r.name << " twice";
  }
  for (const BossDefinition* def : bossDefinitions()) EXPECT_TRUE(rows.count(def->presetRow)) << def->presetRow;
  // With every boss built, no row of the presets file may be left for a boss to come.
  ASSERT_NE(dl->presets, nullptr);
  for (const auto& [key, entry] : dl->presets->entries) {
    std::string row = key.substr(0, key.find('.'));
    EXPECT_TRUE(rows.count(row)) << dl->presets->file << ":" << entry.line << ": " << row << " reaches no object";
  }
}

TEST(Wiring, EverySoundFieldHoldsAClipSoThatAMisspeltNameIsCaught) {
  GameScene g;
  for (auto& o : g.f.scene().objects())
    for (auto& c : o->components())
      for (const FieldInfo& f : c->type().fields) {
        if (f.kind != FieldKind::Clip || f.isPrivate || !f.get) continue;
        if (c->type().name == "AudioSource") continue;  // the effects source plays one-shots only
        EXPECT_NE(f.get(*c), "none") << o->path() << ": " << c->type().name << "." << f.name << " has no clip";
      }
}

TEST(Wiring, EveryAnimatorDeclaresItsParametersSoThatAMisspeltOneIsCaught) {
  GameScene g;
  for (auto& o : g.f.scene().objects()) {
    auto* a = o->getComponent<Animator>();
    if (!a) continue;
    EXPECT_TRUE(a->declaresParameters()) << o->path();
  }
}

}  // namespace
}  // namespace tt::test
