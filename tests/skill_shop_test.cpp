// Skills on the real game scene: the start-up pass that loads the hidden screens, learning and upgrading
// for gold with the store after every step and after a reload, the quick slots, and stored numbers the
// game does not have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commit_log.hpp"
#include "game_scene.hpp"
#include "platform/console/console.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/choesn_hero.hpp"
#include "skills/load_skills.hpp"
#include "skills/skill_shop.hpp"
#include "skills/warrior_skill_buttons.hpp"
#include "skills/warrior_skills.hpp"
#include "skills/wizard_skill_buttons.hpp"

namespace tt {
namespace {

using testing::GameScene;
using testing::SavedKeys;

// Builds the real game scene from a list of saved keys and lets the tests reach its skill shops,
// skill buttons, quick slots and gold. Tests press through the menus or set values directly, run a
// frame, then compare the live objects with the store, where crashed() gives what was already
// committed. Skills and slots are numbered from 1 in keys and paths, but from 0 in the arrays. A
// menu click works on the open screen, so openSkillScreen comes before any upgrade or slot press.
// With startUpPass false, the test itself runs the first frames.
struct Skills : GameScene {
  explicit Skills(const SavedKeys& keys = {}, bool startUpPass = true) : GameScene(withNoFirstRunPanel(keys), 1, startUpPass) {}
  // Static because it runs while the base class is still being constructed. The list is taken by
  // value, so the caller's keys stay as they were.
  static SavedKeys withNoFirstRunPanel(SavedKeys keys) {
    keys.emplace_back("DLevelChose", 1);
    return keys;
  }
  LoadSkills& pass() { return *f.scene().mainCamera()->getComponent<LoadSkills>(); }
  ChoesnHero& heroes() { return *f.scene().mainCamera()->getComponent<ChoesnHero>(); }
  GameObject& entry(bool wizard, int n) {
    return *(wizard ? pass().BackGround_Wizard_Skill : pass().BackGround_Warrior_Skill)[static_cast<std::size_t>(n - 1)];
  }
  SkillShop& shop(bool wizard, int n) { return *skillShopOn(&entry(wizard, n)); }
  GameObject& skillButton(bool wizard, int n) {
    return *(wizard ? pass().Wizard_Skill : pass().Warrior_Skill)[static_cast<std::size_t>(n - 1)];
  }
  WarriorSkills& bar(bool wizard) {
    return *(wizard ? pass().WizardSkills : pass().WarriorSkills)->getComponent<WarriorSkills>();
  }
  // Reads each hero's own object and not the chosen hero, which is empty until a card is picked,
  // so gold can be checked straight after a load.
  int gold(bool wizard) { return wizard ? heroes().wizard->getComponent<WizardStats>()->Gold
                                        : heroes().warrior->getComponent<WarriorStats>()->Gold; }
  // Opens the hero's skill screen through the menus, as a player does.
  void openSkillScreen(bool wizard) {
    for (const std::string& path : {std::string("Canvas/Menu/Play"),
                                    std::string(wizard ? "Canvas/HeroChoice/WizardCard" : "Canvas/HeroChoice/WarriorCard"),
                                    std::string("Canvas/HeroChoice/Skills")}) {
      std::string why;
      // A failed ASSERT leaves only this helper; the calling test carries on with whatever screen
      // is open.
      ASSERT_TRUE(click(path, why)) << path << ": " << why;
      f.frames(1);
    }
  }
  // Returns whether the click was accepted, with the reason in `why` when it was not. The frame
  // runs either way, so a refused press is also given the chance to change something before the
  // test looks.
  bool pressUpgrade(bool wizard, int n, std::string& why) {
    const std::string path = std::string(wizard ? "Canvas/WizardSkillsBackGround/BackGround_Wizard_Skill_"
                                                : "Canvas/WarriorSkillsBackGround/BackGround_Warrior_Skill_") +
                             std::to_string(n) + "/Upgrade";
    bool ok = click(path, why);
    f.frames(1);
    return ok;
  }
  std::string text(const Ref<Text>& t) { return t ? t->text : "(none)"; }
};

TEST(SkillShop, AStepTakenThroughTheConsoleRightAfterTheSceneLoadIsSavedAndReadBackAfterAReload) {
  for (const char* hero : {"Warrior", "Wizard"}) {
    SCOPED_TRACE(hero);
    testing::GameScene g({}, 0);
    Console console{g.f.engine, 1.0f / 64, {}};
    const std::string h = hero;
    const std::string entry = "hub:LoadSkills.BackGround_" + h + "_Skill_2";
    const std::string shop = h + "Skill_2_Shop";
    auto run = [&](const std::string& line) {
      std::string answer;
      EXPECT_TRUE(console.run(line, answer)) << line << ": " << answer;
      return answer;
    };
    // As the README shows it: the step right after the scene command, which answers once the scene has
    // started (it used to pay from the gold not yet read, and save -120).
    run("store set " + h + "Gold 100000");
    run("scene 1");
    // No frame is run by hand between the two commands: the step must already find the loaded
    // gold, leaving 99880 for the warrior or 99890 for the wizard.
    run("call " + entry + " " + shop + ".Upgrade");
    EXPECT_EQ(run("store get " + h + "Skill_2_Level"), "1");
    EXPECT_EQ(run("store get " + h + "Gold"), std::to_string(100000 - (h == "Warrior" ? 120 : 110)));
    // The second load builds the scene anew, so the level read next can't be left over from the
    // object that was upgraded.
    run("scene 1");
    EXPECT_EQ(run("get " + entry + " " + shop + ".level"), "1") << "read back from the store at load";
  }
}

TEST(SkillLoading, AHerosGoldAndSkillsAreRightOnTheFirstFrameAfterAReloadWithTheHeroesNeverShown) {
  // The start-up pass is left to the test, so that the state after exactly one frame can be seen
  // before the screens are hidden again.
  Skills g({{"WarriorGold", 500}, {"WizardGold", 300}, {"WarriorSkill_3_Level", 4}, {"WizardSkill_6_Level", 2},
            {"WizardSkill_6", 2}},
           false);
  g.f.frames(1);
  EXPECT_FALSE(g.heroes().Hero) << "nobody chosen";
  EXPECT_EQ(g.gold(false), 500);
  EXPECT_EQ(g.gold(true), 300);
  EXPECT_EQ(g.shop(false, 3).level, 4);
  EXPECT_EQ(g.skillButton(false, 3).getComponent<WarriorSkill_3>()->Damage, 55) << "level 4's numbers";
  EXPECT_EQ(g.shop(false, 3).upgrade_price, 300);
  EXPECT_EQ(g.skillButton(true, 6).getComponent<WizardSkill_6>()->MagicResistReduce, 10);
  EXPECT_EQ(g.bar(true).slot[1].get(), &g.skillButton(true, 6)) << "its saved slot";
  // The pass has woken everything for its moment, and hides it again on the second frame (> 0.03 s).
  EXPECT_TRUE(g.pass().enabled());
  g.f.frames(1);
  EXPECT_FALSE(g.pass().enabled());
  for (GameObject* o : {g.heroes().warrior.get(), g.heroes().wizard.get(), g.pass().Control.get(),
                        g.pass().WarriorSkillsBackGround.get(), &g.entry(false, 3), g.pass().WizardSkills.get()})
    EXPECT_FALSE(o->activeSelf()) << o->path();
  EXPECT_TRUE(g.skillButton(true, 6).activeSelf()) << "a slotted button stays on, hidden with its bar";
  EXPECT_FALSE(g.skillButton(false, 3).activeSelf()) << "an unslotted one is off";
}

TEST(SkillLoading, ThePassEndsOnTheFirstFrameThatTakesItPastAThirtiethOfASecond) {
  struct Case {
    float dt;
    int framesOn;  // frames after which it is still on
  };
  // The pass ends once the summed time is strictly above 0.03 s. Two frames of 1/64 make 0.03125
  // and end it; two of 0.015 make just 0.03, so a third is needed; a single frame of 0.031 is
  // enough.
  for (Case c : {Case{1.0f / 64, 1}, Case{0.015f, 2}, Case{0.031f, 0}}) {
    Skills g({}, false);
    // With framesOn at 0 no frame runs here, and the check below sees the pass as it stands before
    // its first frame.
    g.f.frames(c.framesOn, c.dt);
    EXPECT_TRUE(g.pass().enabled()) << c.dt;
    g.f.frames(1, c.dt);
    EXPECT_FALSE(g.pass().enabled()) << c.dt;
  }
}

TEST(SkillShop, LearningNeedsTheGoldAndThenOpensTheQuickSlots) {
  // One gold short of the price of 120, to pin the exact boundary; the second half of the test
  // then pays with exactly 120.
  Skills g({{"WarriorGold", 119}});
  g.openSkillScreen(false);
  SkillShop& dagger = g.shop(false, 2);
  std::string why;
  EXPECT_FALSE(g.pressUpgrade(false, 2, why)) << "119 gold for a 120 price";
  EXPECT_EQ(dagger.level, 0);
  EXPECT_FALSE(dagger.slotButtons[0]->interactable);
  EXPECT_EQ(g.text(dagger.upgrade_Text), "Upgrade $120");
  EXPECT_EQ(g.text(dagger.level_Text), "Not learned");

  // Written straight into the live stats, so the store still holds 119 until the purchase saves
  // the new amount. The press comes only after a frame has run with the new gold.
  g.heroes().warrior->getComponent<WarriorStats>()->Gold = 120;
  g.f.frames(1);
  ASSERT_TRUE(g.pressUpgrade(false, 2, why)) << why;
  EXPECT_EQ(g.gold(false), 0) << "exactly the price";
  EXPECT_EQ(g.f.store.crashed().getInt("WarriorSkill_2_Level"), 1) << "saved and committed";
  EXPECT_EQ(g.f.store.crashed().getInt("WarriorGold"), 0);
  auto* skill = g.skillButton(false, 2).getComponent<WarriorSkill_2>();
  EXPECT_EQ(skill->factorDamage, 1);
  EXPECT_EQ(skill->cost, 15);
  EXPECT_EQ(skill->cooldown, 10);
  // The price shown is now that of the next step, to level 2, and no longer the 120 just paid.
  EXPECT_EQ(dagger.upgrade_price, 200);
  for (auto& b : dagger.slotButtons) EXPECT_TRUE(b->interactable);
  EXPECT_EQ(dagger.skill_In_Shop->color, (Color{255, 255, 255, 255}));
  EXPECT_EQ(g.text(dagger.level_Text), "Level: 1");
}

TEST(SkillShop, EachStepToTenIsPaidAndSavedAndAReloadRestoresIt) {
  // Both heroes: the warrior's axes and the wizard's lava, step by step.
  struct Step {
    int level;
    int price;  // paid for the step to this level
  };
  const std::vector<Step> axes{{1, 150}, {2, 350}, {3, 500}, {4, 750}, {5, 1100}, {6, 1600}, {7, 2200}, {8, 3000},
                               {9, 3900}, {10, 5000}};
  const std::vector<Step> lava{{1, 120}, {2, 150}, {3, 250}, {4, 350}, {5, 550}, {6, 800}, {7, 1100}, {8, 1600},
                               {9, 2200}, {10, 3000}};
  for (bool wizard : {false, true}) {
    const int n = wizard ? 3 : 4;
    const char* goldKey = wizard ? "WizardGold" : "WarriorGold";
    // The ten steps cost 18550 for the axes and 10120 for the lava, so gold never runs out and the
    // refusal at the end can come only from the level.
    Skills g({{goldKey, 100000}});
    g.openSkillScreen(wizard);
    int gold = 100000;
    for (const Step& s : wizard ? lava : axes) {
      std::string why;
      ASSERT_TRUE(g.pressUpgrade(wizard, n, why)) << s.level << ": " << why;
      gold -= s.price;
      EXPECT_EQ(g.shop(wizard, n).level, s.level);
      // Reading the committed state after every press catches a step that changed the live gold
      // but was not saved.
      EXPECT_EQ(g.f.store.crashed().getInt(goldKey), gold) << s.level;
      EXPECT_EQ(g.f.store.crashed().getInt(std::string(wizard ? "WizardSkill_" : "WarriorSkill_") +
                                           std::to_string(n) + "_Level"),
                s.level);
    }
    SkillShop& top = g.shop(wizard, n);
    EXPECT_FALSE(top.upgrade_button->interactable) << "level 10 is the top";
    EXPECT_EQ(g.text(top.upgrade_Text), "Studied");
    std::string why;
    EXPECT_FALSE(g.pressUpgrade(wizard, n, why));

    // A separate scene built from keys alone, so it tests loading and not what the first scene
    // left behind. One gold could not pay for any step, so level 10 here has to come from the
    // stored key.
    Skills again({{goldKey, 1}, {std::string(wizard ? "WizardSkill_3_Level" : "WarriorSkill_4_Level"), 10}});
    EXPECT_EQ(again.shop(wizard, n).level, 10);
    EXPECT_FALSE(again.shop(wizard, n).upgrade_button->interactable);
    EXPECT_EQ(again.gold(wizard), 1) << "loading never changes gold";
    if (wizard) {
      EXPECT_EQ(again.skillButton(true, 3).getComponent<WizardSkill_3>()->Duration, 8);
    } else {
      EXPECT_EQ(again.skillButton(false, 4).getComponent<WarriorSkill_4>()->cost, 150);
      EXPECT_EQ(again.text(again.shop(false, 4).labels[1]), "10") << "the axe count of the loaded level";
    }
  }
}

TEST(SkillShop, TheEntriesSpeakTheGamesLanguage) {
  Skills g({{"WarriorGold", 1000}, {"WarriorSkill_5_Level", 1}, {"Language", 1}});
  g.openSkillScreen(false);
  SkillShop& armour = g.shop(false, 5);
  EXPECT_EQ(g.text(armour.upgrade_Text), "Улучшить $200");
  EXPECT_EQ(g.text(armour.level_Text), "Уровень: 1");
  EXPECT_EQ(g.text(armour.labels[1]), "20%") << "the share of armour taken away";
  EXPECT_EQ(g.text(armour.labels[2]), "5 сек.");
  EXPECT_EQ(g.text(armour.currentGold), "(У вас $1000)");
  // The same keys without "Language" give the English texts, so the two scenes differ in that one
  // setting.
  Skills en({{"WarriorGold", 1000}, {"WarriorSkill_5_Level", 1}});
  en.openSkillScreen(false);
  EXPECT_EQ(en.text(en.shop(false, 5).labels[2]), "5Sec.");
  EXPECT_EQ(en.text(en.shop(false, 5).labels[3]), "10 Sec.");
  EXPECT_EQ(en.text(en.shop(false, 5).currentGold), "(Current gold $1000)");
}

TEST(QuickSlots, AFreshGameHasSkillOneInSlotOneAndTheRestHidden) {
  Skills g;
  for (bool wizard : {false, true}) {
    EXPECT_EQ(g.bar(wizard).slot[0].get(), &g.skillButton(wizard, 1));
    EXPECT_TRUE(g.skillButton(wizard, 1).activeSelf());
    for (int n = 2; n <= 6; ++n) EXPECT_FALSE(g.skillButton(wizard, n).activeSelf()) << n;
  }
}

TEST(QuickSlots, MovingASkillIntoATakenSlotSendsTheOtherOutAndFreesItsOldSlot) {
  // The warrior starts with skill 3 in slot 1, skill 5 in slot 2 and skill 1 in slot 3. Moving
  // skill 3 to slot 2 therefore touches a taken slot, leaves an empty one behind and has a
  // bystander in slot 3. The wizard's key shares the number 1 but must not be affected.
  Skills g({{"WarriorSkill_3_Level", 1}, {"WarriorSkill_5_Level", 1}, {"WarriorSkill_3", 1}, {"WarriorSkill_5", 2},
            {"WarriorSkill_1", 3}, {"WizardSkill_1", 1}});
  WarriorSkills& bar = g.bar(false);
  ASSERT_EQ(bar.slot[0].get(), &g.skillButton(false, 3));
  ASSERT_EQ(bar.slot[1].get(), &g.skillButton(false, 5));
  g.openSkillScreen(false);
  std::string why;
  ASSERT_TRUE(g.click("Canvas/WarriorSkillsBackGround/BackGround_Warrior_Skill_3/skill_In_Icon_2", why)) << why;
  g.f.frames(1);
  auto& store = g.f.store;
  EXPECT_EQ(store.crashed().getInt("WarriorSkill_3"), 2);
  // 0 is the stored form of "in no slot"; skill 5 is pushed out and does not swap into the slot
  // skill 3 left.
  EXPECT_EQ(store.getInt("WarriorSkill_5"), 0);
  EXPECT_FALSE(g.skillButton(false, 5).activeSelf());
  EXPECT_FALSE(bar.slot[0]) << "slot 1 is free";
  EXPECT_EQ(bar.Icon_In_Shop[0]->getComponent<Image>()->picture, "empty_slot");
  EXPECT_EQ(bar.Icon_In_Shop[1]->getComponent<Image>()->picture, "warrior_skill_3");
  EXPECT_EQ(bar.slot[2].get(), &g.skillButton(false, 1)) << "skill 1 keeps slot 3";
  EXPECT_EQ(store.getInt("WizardSkill_1"), 1) << "the wizard's slots are his own";
  EXPECT_EQ(g.bar(true).slot[0].get(), &g.skillButton(true, 1));
  // The same place again changes nothing.
  ASSERT_TRUE(g.click("Canvas/WarriorSkillsBackGround/BackGround_Warrior_Skill_3/skill_In_Icon_2", why)) << why;
  g.f.frames(1);
  EXPECT_EQ(bar.slot[1].get(), &g.skillButton(false, 3));
  EXPECT_EQ(store.getInt("WarriorSkill_3"), 2);
}

// What a kill right after any commit leaves: a step with its price paid, a move with both slots.
TEST(SkillShop, AStepAndAQuickSlotMoveAreEachSavedInOneCommit) {
  Skills g({{"WarriorGold", 1000}, {"WarriorSkill_3_Level", 1}, {"WarriorSkill_5_Level", 1}, {"WarriorSkill_3", 1},
            {"WarriorSkill_5", 2}, {"WarriorSkill_1", 3}});
  g.openSkillScreen(false);
  testing::CommitLog log(g.f.store);
  // The log goes in only after the skill screen is open, so commits made while loading and walking
  // the menus are not counted. From here the engine saves through it, and each entry holds the
  // values as they stood at that commit.
  g.f.engine.setStore(log);
  std::string why;
  ASSERT_TRUE(g.pressUpgrade(false, 2, why)) << why;
  ASSERT_EQ(log.commits.size(), 1u) << "the step";
  EXPECT_EQ(log.commits[0].getInt("WarriorSkill_2_Level"), 1);
  EXPECT_EQ(log.commits[0].getInt("WarriorGold"), 1000 - 120);

  ASSERT_TRUE(g.click("Canvas/WarriorSkillsBackGround/BackGround_Warrior_Skill_3/skill_In_Icon_2", why)) << why;
  g.f.frames(1);
  // Two in total means the move added just one commit. Were the two slots saved separately, a kill
  // between them could leave skills 3 and 5 both stored in slot 2.
  ASSERT_EQ(log.commits.size(), 2u) << "the move";
  EXPECT_EQ(log.commits[1].getInt("WarriorSkill_3"), 2);
  EXPECT_EQ(log.commits[1].getInt("WarriorSkill_5"), 0) << "pushed out in the same commit";
  EXPECT_EQ(log.commits[1].getInt("WarriorSkill_1"), 3);
  // The log is declared after the scene and so is destroyed first; the engine must be given back
  // its own store before that.
  g.f.engine.setStore(g.f.store);
}

TEST(QuickSlots, TheRestoredSlotsDoNotDependOnTheOrderInWhichTheButtonsStart) {
  const SavedKeys keys{{"WarriorSkill_1", 3}, {"WarriorSkill_3", 1}, {"WarriorSkill_3_Level", 1},
                       {"WarriorSkill_5", 2}, {"WarriorSkill_5_Level", 1}};
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    // The pass must not have run yet, since the start order can only be shuffled before the first
    // frame starts the buttons.
    Skills g(keys, false);
    g.f.scene().shuffleStartOrder(seed);
    g.f.frames(2);
    WarriorSkills& bar = g.bar(false);
    EXPECT_EQ(bar.slot[0].get(), &g.skillButton(false, 3)) << seed;
    EXPECT_EQ(bar.slot[1].get(), &g.skillButton(false, 5)) << seed;
    EXPECT_EQ(bar.slot[2].get(), &g.skillButton(false, 1)) << seed;
    // Restoring must not rewrite the saved slots either: a button that started early and pushed
    // another out would show up here as a changed number. Level keys are skipped because only the
    // slot keys are compared.
    for (auto [key, slot] : keys) {
      if (key.find("_Level") != std::string::npos) continue;
      EXPECT_EQ(g.f.store.getInt(key), slot) << seed << " " << key;
    }
  }
}

TEST(QuickSlots, SkillOneTakenOutOfEverySlotStaysHiddenAtTheNextLoad) {
  // Skill 1 has no key here, so it begins in slot 1 by default, and putting skill 2 there pushes
  // it out.
  Skills g({{"WarriorSkill_2_Level", 1}});
  g.openSkillScreen(false);
  std::string why;
  ASSERT_TRUE(g.click("Canvas/WarriorSkillsBackGround/BackGround_Warrior_Skill_2/skill_In_Icon_1", why)) << why;
  g.f.frames(1);
  EXPECT_EQ(g.f.store.getInt("WarriorSkill_1"), 0);
  // The stored 0 has to be told apart from a missing key: with no key at all, as in a fresh game,
  // skill 1 goes back into slot 1 at the next load.
  EXPECT_TRUE(g.f.store.hasKey("WarriorSkill_1"));
  Skills again({{"WarriorSkill_2_Level", 1}, {"WarriorSkill_2", 1}, {"WarriorSkill_1", 0}});
  EXPECT_FALSE(again.skillButton(false, 1).activeSelf());
  EXPECT_EQ(again.bar(false).slot[0].get(), &again.skillButton(false, 2));
}

TEST(StoredNumbers, ALevelOrSlotTheGameDoesNotHaveReadsAsTheNearestItHas) {
  // Each number lies outside its range on one side: level 15 reads as 10 and slot 7 as 3, while
  // level -3 reads as 0 and slot -2 as no slot.
  Skills g({{"WarriorGold", 100000}, {"WarriorSkill_2_Level", 15}, {"WarriorSkill_2", 7}, {"WizardSkill_4_Level", -3},
            {"WizardSkill_4", -2}});
  EXPECT_EQ(g.shop(false, 2).level, 10);
  EXPECT_EQ(g.skillButton(false, 2).getComponent<WarriorSkill_2>()->cooldown, 3) << "level 10's numbers";
  EXPECT_EQ(g.bar(false).slot[2].get(), &g.skillButton(false, 2)) << "slot 7 reads as slot 3";
  EXPECT_EQ(g.shop(true, 4).level, 0);
  EXPECT_FALSE(g.skillButton(true, 4).activeSelf());
  g.openSkillScreen(false);
  std::string why;
  // With 100000 gold in hand the press can't fail for lack of money, and the gold check after it
  // shows that the refused press took nothing.
  EXPECT_FALSE(g.pressUpgrade(false, 2, why)) << "nothing above 10";
  EXPECT_EQ(g.gold(false), 100000);
}

}  // namespace
}  // namespace tt
