/*
 * Checks that a difficulty choice writes its preset into the bosses' EnemyStats and the attacks'
 * StoneDamage, stores itself under difLevel and leaves only its own mark on show. The fixture
 * builds a menu whose rows point at objects filled with scene values, so 777 health or 55 mana
 * afterwards tells that nothing was written. Presets arrive in two ways: by calling a button's
 * operation, or by the component's first frame, which takes the stored level before the configured
 * one. The last two tests need no such scene: one reads the preset table directly, the other
 * checks which addresses may be opened.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "enemies/difficulty_level.hpp"
#include "enemies/enemy_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/ui/text.hpp"
#include "test_support.hpp"
#include "world/bomb_inst.hpp"
#include "world/cogwheel.hpp"
#include "world/stone_destroyed.hpp"

namespace tt::test {
namespace {

// Every boss of the menu's difficulty component, with scene values that no preset uses (7 and 77...).
class PresetScene : public ::testing::Test {
 protected:
  std::unique_ptr<testing::TestEngine> te = testing::makeEngine();
  difficultyLevel* dl = nullptr;
  std::map<std::string, GameObject*> objects;

  // Only for names given to boss(): an unknown name throws from at(), and an attack's object has
  // no EnemyStats to dereference.
  EnemyStats& stats(const std::string& name) { return *objects.at(name)->getComponent<EnemyStats>(); }

  void build(int configuredLevel = 1) {
    // The map holds raw pointers into the scene, so those of an earlier build are dropped before a
    // new one is made.
    objects.clear();
    te->build([this, configuredLevel](Scene& s) {
      GameObject& menu = s.create("Menu");
      dl = &menu.addComponent<difficultyLevel>();
      dl->level = configuredLevel;
      for (const char* name : {"EASY", "NORMAL", "HARD"}) {
        Text& t = s.create(name).addComponent<Text>();
        // Picks the component's field by name and binds to it, so the assignment below fills EASY,
        // NORMAL or HARD itself. The marks are left switched on, which is how a preset that was
        // never applied can be told later.
        Ref<Text>& mark = std::string(name) == "EASY" ? dl->EASY : std::string(name) == "NORMAL" ? dl->NORMAL : dl->HARD;
        mark = &t;
      }
      auto boss = [&](const char* name, bool mana) {
        GameObject& o = s.create(name);
        auto& st = o.addComponent<EnemyStats>();
        st.Damage = 7;
        st.Armor = 7;
        st.MagicResist = 77;
        st.MaxHealth = st.Health = 777;
        // Given to bosses without mana as well, so that a preset wrongly touching theirs would
        // show as something other than 55.
        st.MaxMana = st.Mana = 55;
        dl->rows.push_back({.name = name, .object = &o, .boss = true, .mana = mana});
        objects[name] = &o;
      };
      // The tag carries nothing but a type: the lambda cannot be called with an explicit template
      // argument, so it reads the component class from the tag's type member.
      auto attack = [&](const char* name, auto tag) {
        GameObject& o = s.create(name);
        using C = typename decltype(tag)::type;
        o.addComponent<C>().StoneDamage = 7;
        dl->rows.push_back({.name = name, .object = &o, .boss = false});
        objects[name] = &o;
      };
      struct SD { using type = StoneDestroyed; };
      struct CW { using type = Cogwheel; };
      struct BI { using type = BombInst; };
      boss("golem", false);
      attack("golemStone", SD{});
      boss("ghost", true);
      dl->rows.push_back({.name = "ghostSpell", .boss = false});  // a row whose attack is not there
      boss("enemyWizard", true);
      attack("enemyWizardElectricBomb", BI{});
      boss("gnome", false);
      attack("gnomeWheel", CW{});
      boss("God", true);
      attack("GodSpell_2", SD{});
    });
  }

  // Returns the row's own reference so that a test can clear it; the object stays in the scene and
  // in the map, and its values can still be read.
  ObjRef& row(const std::string& name) {
    for (PresetRow& r : dl->rows)
      if (r.name == name) return r.object;
    throw std::out_of_range(name);
  }
  // Tries the three attack components in turn. The last is dereferenced unchecked, so the name
  // must be one passed to attack().
  float stoneDamage(const std::string& name) {
    GameObject* o = objects.at(name);
    if (auto* c = o->getComponent<StoneDestroyed>()) return c->StoneDamage;
    if (auto* c = o->getComponent<Cogwheel>()) return c->StoneDamage;
    return o->getComponent<BombInst>()->StoneDamage;
  }
  bool shown(const Ref<Text>& mark) { return mark.object()->activeSelf(); }
};

TEST_F(PresetScene, EachPresetWritesItsTableIntoBossesAndAttacks) {
  struct Row {
    const char* boss;
    float damage, armor, magicResist, maxHealth;
    float maxMana;  // < 0: the preset leaves mana alone
  };
  struct Attack {
    const char* name;
    float damage;
  };
  struct Preset {
    const char* press;  // the operation a menu button calls
    int stored;
    std::vector<Row> rows;
    std::vector<Attack> attacks;
  };
  const Preset presets[] = {
      {"easy", 0,
       {{"golem", 4, -4, 100, 100, -1}, {"ghost", 7, 0, 100, 140, 100}, {"God", 200, 100, 35, 3000, 1000}},
       {{"golemStone", 6}, {"enemyWizardElectricBomb", 15}, {"gnomeWheel", 18}, {"GodSpell_2", 150}}},
      {"normal", 1,
       {{"golem", 6, 0, 75, 125, -1}, {"enemyWizard", 25, 5, 70, 600, 1000}, {"gnome", 20, 25, 60, 800, -1}},
       {{"golemStone", 8}, {"enemyWizardElectricBomb", 25}, {"gnomeWheel", 25}, {"GodSpell_2", 300}}},
      {"hard", 2,
       {{"golem", 10, 5, 60, 150, -1}, {"ghost", 15, 7, 65, 250, 300}, {"God", 500, 350, 10, 8000, 4000}},
       {{"golemStone", 14}, {"enemyWizardElectricBomb", 35}, {"gnomeWheel", 35}, {"GodSpell_2", 500}}},
  };
  // Built once for all three presets, so each is applied over the one before and has to replace
  // its values, not merely fill a fresh scene.
  build();
  for (const Preset& p : presets) {
    stats("golem").Health = 3;  // a damaged boss is refilled by the choice
    int commits = te->store.commitCount();
    ASSERT_TRUE(callOperation(dl, p.press));
    EXPECT_EQ(te->store.getInt("difLevel"), p.stored);
    // Only that something was committed matters, not how many commits the choice took.
    EXPECT_GT(te->store.commitCount(), commits);
    EXPECT_EQ(shown(dl->EASY), p.stored == 0);
    EXPECT_EQ(shown(dl->NORMAL), p.stored == 1);
    EXPECT_EQ(shown(dl->HARD), p.stored == 2);
    for (const Row& r : p.rows) {
      SCOPED_TRACE(std::string(r.boss) + " preset " + std::to_string(p.stored));
      EnemyStats& s = stats(r.boss);
      EXPECT_FLOAT_EQ(s.Damage, r.damage);
      EXPECT_FLOAT_EQ(s.Armor, r.armor);
      // The Start values must follow the preset too, or they would still hold numbers from before
      // the choice.
      EXPECT_FLOAT_EQ(s.StartArmor, r.armor);
      EXPECT_FLOAT_EQ(s.MagicResist, r.magicResist);
      EXPECT_FLOAT_EQ(s.StartMagicResist, r.magicResist);
      EXPECT_FLOAT_EQ(s.MaxHealth, r.maxHealth);
      EXPECT_FLOAT_EQ(s.Health, r.maxHealth);
      // The golem's -1 expects the scene's 55 after every preset, while the ghost's 100 on easy
      // expects both the maximum and the current mana to be 100.
      float mana = r.maxMana < 0 ? 55 : r.maxMana;
      EXPECT_FLOAT_EQ(s.MaxMana, mana);
      EXPECT_FLOAT_EQ(s.Mana, mana);
    }
    for (const Attack& a : p.attacks) EXPECT_FLOAT_EQ(stoneDamage(a.name), a.damage) << a.name;
  }
}

TEST_F(PresetScene, StartAppliesTheStoredPresetOrTheConfiguredOneAndWritesIt) {
  struct Case {
    bool stored;
    int storedValue, configured;
    // The golem's health identifies the preset that was applied: 100 is easy, 125 normal, 150
    // hard.
    float golemHealth;  // 777: scene values kept
    bool keyAfter;
    int keyValue;
  };
  const Case cases[] = {
      {false, 0, 1, 125, true, 1},   // fresh install: normal, and the key is written at once
      {true, 0, 1, 100, true, 0},    // stored easy wins over the configured level
      {true, 2, 0, 150, true, 2},
      {true, 3, 1, 777, true, 3},    // an unknown stored preset applies nothing and writes nothing
      {true, -1, 1, 777, true, -1},
      {false, 0, 5, 777, false, 0},  // an unknown configured level likewise
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("stored " + std::to_string(c.storedValue) + " configured " + std::to_string(c.configured));
    // A new engine for each case brings a new store, so a key written by the case before cannot
    // decide this one.
    te = testing::makeEngine();
    // The key has to be there before the frame below, in which the component reads it.
    if (c.stored) te->store.setInt("difLevel", c.storedValue);
    build(c.configured);
    te->frames(1, 1.0f / 64);
    EXPECT_FLOAT_EQ(stats("golem").MaxHealth, c.golemHealth);
    // The attack must agree with the boss: health 100 goes with damage 6, 125 with 8, 150 with 14,
    // and an untouched 777 with the scene's 7.
    EXPECT_FLOAT_EQ(stoneDamage("golemStone"), c.golemHealth == 777 ? 7 : c.golemHealth == 100 ? 6 : c.golemHealth == 125 ? 8 : 14);
    // Needed beside the value check: a missing key also reads as 0, which is the number of the
    // easy preset, so the last case differs from a stored easy only here.
    EXPECT_EQ(te->store.hasKey("difLevel"), c.keyAfter);
    EXPECT_EQ(te->store.getInt("difLevel"), c.keyValue);
    // With no preset applied the marks stay as the scene made them, all three on.
    if (c.golemHealth == 777) {
      EXPECT_TRUE(shown(dl->EASY) && shown(dl->NORMAL) && shown(dl->HARD));
    }
  }
}

TEST_F(PresetScene, MissingBossesAndAttacksAreSkipped) {
  build();
  te->frames(1, 1.0f / 64);
  // Only the rows lose their objects. Both objects live on with the normal preset's values, so a
  // hard preset that still reached them would show as 150 and 35.
  row("golem").reset();
  row("gnomeWheel").reset();
  dl->hard();
  EXPECT_FLOAT_EQ(stats("golem").MaxHealth, 125);  // from the start-up's normal preset
  EXPECT_FLOAT_EQ(stoneDamage("gnomeWheel"), 25);
  // The rows after the cleared ones must still be served: a missing object skips its own row and
  // does not end the loop.
  EXPECT_FLOAT_EQ(stats("ghost").MaxHealth, 250);
  EXPECT_FLOAT_EQ(stoneDamage("golemStone"), 14);
}

// The last argument is the preset, 0 easy, 1 normal and 2 hard. These names have no row in the
// fixture's scene, so the table is asked directly.
TEST(PresetTable, AllTenBossesHaveTheirRowsForLaterBosses) {
  EXPECT_FLOAT_EQ(presetValue("scorpion", "Armor", 2), 100);
  EXPECT_FLOAT_EQ(presetValue("waterDragonRay", "StoneDamage", 1), 20);
  EXPECT_FLOAT_EQ(presetValue("lavaGolem", "MagicResist", 0), 75);
  EXPECT_FLOAT_EQ(presetValue("giant", "MaxHealth", 2), 2500);
  // The golem has no mana entry, and preset 3 is one past hard. Both must throw rather than return
  // a number that could pass for a real value.
  EXPECT_THROW(presetValue("golem", "MaxMana", 1), DataError);
  EXPECT_THROW(presetValue("golem", "Damage", 3), DataError);
}

TEST(PrivacyPage, OnlyAbsoluteHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true}, {"https://a.b", true},
      {"http://example.org/privacy", false}, {"https://", false},
      {"https:///path", false},              {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},         {"https://example.org/a b", false},
      {"HTTPS://example.org", false},        {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isHttpsUrl(c.url), c.ok) << c.url;

  testing::TestEngine te;
  difficultyLevel* dl = nullptr;
  te.build([&](Scene& s) { dl = &s.create("Menu").addComponent<difficultyLevel>(); });
  dl->privPolic();
  // Asserted, not expected, because the lines below index the first element.
  ASSERT_EQ(te.app.urls.size(), 1u);
  EXPECT_EQ(te.app.urls[0], privacyUrl());
  // Holds the address the button really opens to the same rule as the table above.
  EXPECT_TRUE(isHttpsUrl(te.app.urls[0]));
}

}  // namespace
}  // namespace tt::test
