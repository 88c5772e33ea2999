// Both heroes' equipment on the real game scene: the shops' buttons and what they save, the numbers the
// heroes have with what they wear, the pieces loading at start in any order, and worn gear surviving the
// skills and the level flow.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/content_tables.hpp"
#include "content/equipment_tables.hpp"
#include "content/gear_purchase.hpp"
#include "content/views.hpp"
#include "enemies/enemy_stats.hpp"
#include "equipment/warrior_items.hpp"
#include "equipment/wizard_items.hpp"
#include "game_scene.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/core/config.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "progress/save_keys.hpp"
#include "progress/to_level_1.hpp"
#include "skills/load_skills.hpp"

namespace tt {
namespace {

using testing::GameScene;
using testing::SavedKeys;

// Indexed by slot, 0 to 6, in step with the slot numbers that keys::equipmentSlotWord and the gear
// tables take. Slots 1 and 2 hold the weapons, so slot 1 is SwordsShop here and WizardRodsShop in
// the wizard's list. Reordering one list sends entryPath to another slot's column.
const char* kWarriorLists[] = {"HelmsShop", "SwordsShop", "ShieldsShop", "ArmorShop", "ShouldersShop", "BootsShop",
                               "BracersShop"};
const char* kWizardLists[] = {"WizardHatsShop", "WizardRodsShop", "WizardStaffsShop", "WizardArmorShop",
                              "WizardShouldersShop", "WizardBootsShop", "WizardBracersShop"};

// What the gear changes on a hero, as his fields hold it: compared bit for bit.
struct Numbers {
  // One shape serves both heroes: resource holds the wizard's MaxMana or the warrior's MaxWill,
  // and regeneration stays 0 for the warrior.
  float damage, armor, health, resource, speed, magicResist, regeneration;
  bool operator==(const Numbers&) const = default;
  // Lets a failed EXPECT_EQ print the fields by name instead of raw bytes.
  friend std::ostream& operator<<(std::ostream& o, const Numbers& n) {
    return o << "{damage " << n.damage << ", armour " << n.armor << ", health " << n.health << ", resource "
             << n.resource << ", speed " << n.speed << ", magic resist " << n.magicResist << ", regeneration "
             << n.regeneration << "}";
  }
};

// Starts the game scene from a given save and drives the shops the way a player does. Tests read
// the result from the heroes' live components, from the pieces, or from the store at f.store.
struct Shops : GameScene {
  // The extra key goes in through a static function because the base class needs the finished save
  // before any member of this object exists. Passing false for startUpPass leaves the first frames
  // to the caller, which the start order test needs.
  explicit Shops(SavedKeys keys = {}, bool startUpPass = true) : GameScene(withPanelAnswered(std::move(keys)), 1, startUpPass) {}
  static SavedKeys withPanelAnswered(SavedKeys keys) {
    keys.emplace_back("DLevelChose", 1);
    return keys;
  }
  ChoesnHero& heroes() { return *f.scene().mainCamera()->getComponent<ChoesnHero>(); }
  GameObject& hero(bool wizard) { return *(wizard ? heroes().wizard : heroes().warrior); }
  HeroStats& stats(bool wizard) { return *hero(wizard).getComponent<HeroStats>(); }
  std::string entryPath(bool wizard, int slot, int n) {
    // Builds the scene path from the hero, the slot's list and the piece number: warrior, slot 1,
    // piece 5 gives Canvas/WarriorShop/SwordsShop/Column/Sword_5. The button names Buy, Sell, Wear
    // and TakeOff and the label Price are appended to it.
    return std::string("Canvas/") + (wizard ? "WizardShop/" : "WarriorShop/") + (wizard ? kWizardLists : kWarriorLists)[slot] +
           "/Column/" + keys::equipmentSlotWord(wizard, slot) + "_" + std::to_string(n);
  }
  EquipmentPiece& piece(bool wizard, int slot, int n) {
    GameObject* o = find(entryPath(wizard, slot, n));
    EXPECT_TRUE(o) << entryPath(wizard, slot, n);
    return *EquipmentPiece::on(o);
  }
  Numbers numbers(bool wizard) {
    if (wizard) {
      // Most figures sit in the stats component but Speed is the controller's, so both are read.
      // The order of the braces must follow the fields of Numbers, since all of them are floats
      // and a swap would still compile.
      auto& z = *hero(true).getComponent<WizardStats>();
      return {z.SpellDamage, z.Armor, z.MaxHealth, z.MaxMana, hero(true).getComponent<WizardController>()->Speed,
              z.MagicResist, z.ManaRegeneration};
    }
    auto& w = *hero(false).getComponent<WarriorStats>();
    return {w.Damage, w.Armor, w.MaxHealth, w.MaxWill, hero(false).getComponent<WarriorController>()->Speed,
            w.MagicResist, 0};
  }
  // The hero chosen and his shop opened on a slot's list, as a player gets there.
  void openShop(bool wizard, int slot) {
    // The clicks must come in this order, as each one leads to the screen holding the next
    // control. A failed ASSERT leaves only this function, not the test that called it.
    std::string why;
    for (const std::string& path : {std::string("Canvas/Menu/Play"),
                                    std::string(wizard ? "Canvas/HeroChoice/WizardCard" : "Canvas/HeroChoice/WarriorCard"),
                                    std::string("Canvas/HeroChoice/Shop"),
                                    std::string(wizard ? "Canvas/WizardShop/Screen/Tab_" : "Canvas/WarriorShop/Screen/Tab_") +
                                        keys::equipmentSlotWord(wizard, slot)}) {
      ASSERT_TRUE(click(path, why)) << path << ": " << why;
      // A frame runs after each click so that the next path is clicked in the state the last click
      // led to.
      f.frames(1);
    }
  }
  // A press of one of an entry's buttons as a player makes it: the list scrolled to it first.
  bool press(bool wizard, int slot, int n, const char* buttonName, std::string& why) {
    // Gives back the outcome instead of failing the test, with the reason in why, so a test can
    // also expect a refusal. The shop must already be open on this slot's list.
    GameObject* b = find(entryPath(wizard, slot, n) + "/" + buttonName);
    if (!b) {
      why = "no button";
      return false;
    }
    // A button further down the column has to be brought into the list's window first, and the
    // frame that follows lets the new scroll position apply before the click.
    if (ScrollRect* list = ScrollRect::around(*b)) list->scrollIntoView(*b);
    f.frames(1);
    const bool ok = click(entryPath(wizard, slot, n) + "/" + buttonName, why);
    f.frames(1);
    return ok;
  }
  void pressOk(bool wizard, int slot, int n, const char* buttonName) {
    // For presses that must work: a refusal fails the test with the entry, the button and the
    // reason.
    std::string why;
    EXPECT_TRUE(press(wizard, slot, n, buttonName, why)) << entryPath(wizard, slot, n) << " " << buttonName << ": " << why;
  }
};

const GearTables& gear() {
  // Read once per run from the same data folder the game uses, so expected prices and bonuses
  // follow the data when it is retuned.
  static const GearTables t = readGearTables(ContentTables::dataFolder().equipment);
  return t;
}

Numbers plus(Numbers n, const GearNumbers& b) {
  n.damage += b.damage;
  n.armor += b.armor;
  n.health += b.health;
  n.resource += b.resource;
  n.speed += b.speed;
  // The one field with its sign turned round: a magic resistance bonus lowers the hero's figure.
  // From 100, a bonus of 10 gives 90, and minus brings it back to 100.
  n.magicResist -= b.magicResist;
  n.regeneration += b.regeneration;
  return n;
}

Numbers minus(Numbers n, const GearNumbers& b) {
  // The exact inverse of plus, field by field. Since results are compared with ==, the two cancel
  // out only while no step rounds, as with small whole numbers; a new field in GearNumbers belongs
  // in both functions.
  n.damage -= b.damage;
  n.armor -= b.armor;
  n.health -= b.health;
  n.resource -= b.resource;
  n.speed -= b.speed;
  n.magicResist += b.magicResist;
  n.regeneration -= b.regeneration;
  return n;
}

// ---- a fresh game ----

TEST(EquipmentLoading, AFreshGameHasOnlyTheStarterWeaponsOwnedAndWornWithTheHerosOwnNumbers) {
  Shops g;
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    for (int slot = 0; slot < 7; ++slot)
      for (int n = 1; n <= 15; ++n) {
        EquipmentPiece& p = g.piece(wizard, slot, n);
        // Piece 1 of the two weapon slots is the only thing a hero starts with; the other 103 of
        // his 105 pieces must be neither owned nor worn.
        const bool starter = (slot == 1 || slot == 2) && n == 1;
        EXPECT_EQ(p.Item_Buying, starter) << slot << " " << n;
        EXPECT_EQ(p.worn(), starter) << slot << " " << n;
        EXPECT_TRUE(p.started()) << "loaded by the start-up pass with the shop never opened";
      }
    const Config& heroes = ContentTables::dataFolder().heroes;
    const std::string h = wizard ? "wizard" : "warrior";
    // The starter weapons are on at this point, so the config's armour and magic resistance must
    // be the hero's figures with them worn.
    EXPECT_EQ(g.numbers(wizard).armor, heroes.num(h + ".armor"));
    EXPECT_EQ(g.numbers(wizard).magicResist, heroes.num(h + ".magicResist"));
    EXPECT_EQ(g.numbers(wizard).damage, 10) << "the starter weapon's bonus is in the starting 10";
    EXPECT_FALSE(g.f.store.hasKey(keys::equipmentWorn(wizard, 1))) << "the starters' worn keys stay absent";
  }
  auto* w = g.hero(false).getComponent<WarriorController>();
  // Compared by address: the weapon the controller holds has to be the very object belonging to
  // the worn piece, not merely a similar one.
  EXPECT_EQ(w->Sword.get(), g.piece(false, 1, 1).Item.get());
  EXPECT_EQ(w->Shield.get(), g.piece(false, 2, 1).Item.get());
  auto* z = g.hero(true).getComponent<WizardController>();
  EXPECT_EQ(z->Rod.get(), g.piece(true, 1, 1).Item.get());
  EXPECT_EQ(z->Staff.get(), g.piece(true, 2, 1).Item.get());
}

// ---- buying and selling, through the shop's buttons ----

TEST(EquipmentShop, GoldExactlyThePriceBuysLeavingNoneAndOneShortCannot) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    const int price = gear().of(wizard).piece(0, 4).price;
    const std::string goldKey = wizard ? keys::kWizardGold : keys::kWarriorGold;
    {
      // With one coin too few the button itself is disabled, so the refusal comes from the click
      // and names the reason. The inner block ends this game before the next one starts.
      Shops g({{goldKey, price - 1}});
      g.openShop(wizard, 0);
      std::string why;
      EXPECT_FALSE(g.press(wizard, 0, 4, "Buy", why)) << "one short";
      EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
      EXPECT_EQ(g.find(g.entryPath(wizard, 0, 4) + "/Price")->getComponent<Text>()->text,
                "$" + std::to_string(price) + "  · Need $1 more");
    }
    Shops g({{goldKey, price}});
    g.openShop(wizard, 0);
    g.pressOk(wizard, 0, 4, "Buy");
    // Gold and ownership are each checked twice, on the live object and in the store, because a
    // purchase that changes only one of them would be undone or contradicted at the next start.
    EXPECT_EQ(g.stats(wizard).Gold, 0);
    EXPECT_TRUE(g.piece(wizard, 0, 4).Item_Buying);
    EXPECT_EQ(g.f.store.getInt(goldKey), 0);
    EXPECT_EQ(g.f.store.getInt(keys::equipmentItem(wizard, 0, 4)), 1);
  }
}

TEST(EquipmentShop, ASaleGivesBackHalfThePriceRoundedDown) {
  // The odd prices show the rounding: half of 75 is 37.5 and pays 37, and a piece priced at 1
  // sells for nothing. 80 is the even case, paying exactly 40.
  for (bool wizard : {false, true})
    for (auto [price, back] : {std::pair{75, 37}, std::pair{1, 0}, std::pair{80, 40}}) {
      SCOPED_TRACE(std::to_string(price) + (wizard ? " wizard" : " warrior"));
      Shops g({{keys::equipmentItem(wizard, 3, 2), 1}});
      EquipmentPiece& p = g.piece(wizard, 3, 2);
      // Set on the live piece, so these three prices are tested whatever the data file says.
      p.price_Item = price;
      const int before = g.stats(wizard).Gold;
      g.openShop(wizard, 3);
      g.pressOk(wizard, 3, 2, "Sell");
      EXPECT_EQ(g.stats(wizard).Gold, before + back);
      EXPECT_FALSE(p.Item_Buying);
    }
}

TEST(EquipmentShop, SellingTheWornPieceTakesItOffInTheSamePressAndEmptiesItsSlot) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    Shops g({{keys::equipmentItem(wizard, 0, 6), 1}, {keys::equipmentWorn(wizard, 0), 6}});
    EquipmentPiece& p = g.piece(wizard, 0, 6);
    ASSERT_TRUE(p.worn());
    // Taken while the piece is on, so the expected figure after the sale is this one less the
    // piece's bonus from the tables.
    const Numbers worn = g.numbers(wizard);
    g.openShop(wizard, 0);
    g.pressOk(wizard, 0, 6, "Sell");
    EXPECT_EQ(g.numbers(wizard), minus(worn, gear().of(wizard).piece(0, 6).bonus));
    EXPECT_FALSE(p.worn());
    // Item is the object the hero wears, while EquipmentItem on the next line is the slot's
    // picture in the panel; a sale has to update both.
    EXPECT_FALSE(p.Item->activeSelf()) << "no longer shown on the hero";
    EXPECT_EQ(p.EquipmentItem->picture, p.equipmentIcon.name) << "the panel shows the empty slot";
    EXPECT_EQ(g.f.store.getInt(keys::equipmentItem(wizard, 0, 6)), 0);
    EXPECT_EQ(g.f.store.getInt(keys::equipmentWorn(wizard, 0)), 0);
  }
}

TEST(EquipmentShop, SellingAnOwnedPieceLeavesTheSlotsWornOneOnAndItsPicture) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    // Pieces 2 and 8 share a slot and 8 is the worn one. Selling 2 must not reset the slot's worn
    // key or picture merely because the slot matches.
    Shops g({{keys::equipmentItem(wizard, 5, 2), 1}, {keys::equipmentItem(wizard, 5, 8), 1},
             {keys::equipmentWorn(wizard, 5), 8}});
    g.openShop(wizard, 5);
    g.pressOk(wizard, 5, 2, "Sell");
    EXPECT_TRUE(g.piece(wizard, 5, 8).worn());
    EXPECT_EQ(g.piece(wizard, 5, 8).EquipmentItem->picture, g.piece(wizard, 5, 8).ItemIcon.name);
    EXPECT_EQ(g.f.store.getInt(keys::equipmentWorn(wizard, 5)), 8);
  }
}

TEST(EquipmentShop, WearingASecondPieceTakesTheFirstOffBeforeItsOwnBonusesComeOn) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    Shops g({{keys::equipmentItem(wizard, 3, 3), 1}, {keys::equipmentItem(wizard, 3, 9), 1},
             {keys::equipmentWorn(wizard, 3), 3}});
    const Numbers withThree = g.numbers(wizard);
    // The figures with nothing in this slot, reached by taking piece 3's bonus off. If bare armour
    // were 2, piece 3 gave 5 and piece 9 gave 12, the swap must end at 14; 19 would mean piece 3
    // was still counted.
    const Numbers bare = minus(withThree, gear().of(wizard).piece(3, 3).bonus);
    g.openShop(wizard, 3);
    g.pressOk(wizard, 3, 9, "Wear");
    EXPECT_EQ(g.numbers(wizard), plus(bare, gear().of(wizard).piece(3, 9).bonus)) << "piece 3's bonuses gone";
    EXPECT_FALSE(g.piece(wizard, 3, 3).worn());
    EXPECT_TRUE(g.piece(wizard, 3, 9).worn());
    EXPECT_EQ(g.f.store.getInt(keys::equipmentWorn(wizard, 3)), 9);
    // The first one's buttons show it owned, not worn.
    EXPECT_TRUE(g.piece(wizard, 3, 3).enquip_Item->interactable);
    EXPECT_FALSE(g.piece(wizard, 3, 3).UnEnquip_Item->interactable);
  }
}

// ---- one event, one commit ----

TEST(EquipmentShop, BuySellWearAndTakeOffAreEachOneCommitThatAKillKeepsWholly) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    const std::string goldKey = wizard ? keys::kWizardGold : keys::kWarriorGold;
    Shops g({{goldKey, 100000}});
    g.openShop(wizard, 4);
    // What the store must hold after the press: owned is the piece's own key, worn is the slot's
    // key, which carries the piece number or 0 for none.
    struct Step {
      const char* button;
      int owned, worn;
    };
    // The order matters, as each step starts from what the one before left. The last Sell comes
    // while piece 7 is worn, so it has to clear both the owned and the worn key in a single
    // commit.
    for (Step s : {Step{"Buy", 1, 0}, Step{"Wear", 1, 7}, Step{"TakeOff", 1, 0}, Step{"Wear", 1, 7}, Step{"Sell", 0, 0}}) {
      SCOPED_TRACE(s.button);
      // The click is spelled out instead of using press, which runs a frame after it. The commit
      // count and the store have to be read before any further frame could write something.
      GameObject* b = g.find(g.entryPath(wizard, 4, 7) + "/" + s.button);
      ASSERT_TRUE(b);
      ScrollRect::around(*b)->scrollIntoView(*b);
      g.f.frames(1);
      const int gold = g.stats(wizard).Gold;
      // Counted after the scrolling frame, so only commits made by the press itself are in the
      // difference.
      const int commits = g.f.store.commitCount();
      std::string why;
      ASSERT_TRUE(g.click(g.entryPath(wizard, 4, 7) + "/" + s.button, why)) << why;
      EXPECT_EQ(g.f.store.commitCount(), commits + 1);
      // Killed right after the press: the next start sees all of it.
      MemoryPrefs after = g.f.store.crashed();
      EXPECT_EQ(after.getInt(goldKey), g.stats(wizard).Gold);
      // Both sides are booleans that must differ: for Buy and Sell the left is true, so the gold
      // must have changed; for Wear and TakeOff it is false, so the gold must be the same.
      EXPECT_NE(std::string(s.button) == "Buy" || std::string(s.button) == "Sell", g.stats(wizard).Gold == gold);
      EXPECT_EQ(after.getInt(keys::equipmentItem(wizard, 4, 7)), s.owned);
      EXPECT_EQ(after.getInt(keys::equipmentWorn(wizard, 4)), s.worn);
      g.f.frames(1);
    }
  }
}

// ---- loading ----

TEST(EquipmentLoading, ASoldStarterWithAnotherWeaponWornLoadsThatWeaponAlone) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    Shops fresh;
    // A fresh game has starter 1 on, so taking its bonus off gives the hero without a weapon in
    // slot 1, the base for the figures expected below.
    const Numbers bare = minus(fresh.numbers(wizard), gear().of(wizard).piece(1, 1).bonus);
    // The starter's ownership key is present and 0, which means sold. A fresh game has the starter
    // without being told, so leaving the key out would not say the same.
    Shops g({{keys::equipmentItem(wizard, 1, 1), 0}, {keys::equipmentItem(wizard, 1, 6), 1},
             {keys::equipmentWorn(wizard, 1), 6}});
    EXPECT_TRUE(g.piece(wizard, 1, 6).worn());
    EXPECT_FALSE(g.piece(wizard, 1, 1).worn());
    EXPECT_FALSE(g.piece(wizard, 1, 1).Item_Buying);
    EXPECT_EQ(g.numbers(wizard), plus(bare, gear().of(wizard).piece(1, 6).bonus));
    EXPECT_EQ(g.f.store.getInt(keys::equipmentWorn(wizard, 1)), 6);
  }
}

TEST(EquipmentLoading, TheStartersAreWornByTheSceneNotByTheirWornKey) {
  Shops fresh;
  // Shield 1 named worn at start: not put on again (its bonuses would count twice in a game that adds them).
  Shops g({{keys::equipmentWorn(false, 2), 1}});
  EXPECT_TRUE(g.piece(false, 2, 1).worn());
  // The same figures as a fresh game: naming the starter in its worn key adds nothing to what the
  // scene already put on.
  EXPECT_EQ(g.numbers(false), fresh.numbers(false));
  // The wizard's staff taken off, nothing worn instead, and the game started again: still his and worn.
  {
    Shops before;
    before.openShop(true, 2);
    before.pressOk(true, 2, 1, "TakeOff");
    EXPECT_FALSE(before.piece(true, 2, 1).worn());
    EXPECT_FALSE(before.f.store.hasKey(WizardItems::kStarterStaff)) << "ownership is never read from the worn key";
  }
  // Built from a written save, not from the store of the game above: the worn key is 0 and there
  // is no ownership key, which is the state that taking the staff off leaves.
  Shops again({{keys::equipmentWorn(true, 2), 0}});
  EXPECT_TRUE(again.piece(true, 2, 1).Item_Buying);
  EXPECT_TRUE(again.piece(true, 2, 1).worn());
}

TEST(EquipmentLoading, TheEndStateDoesNotDependOnTheOrderThePiecesStartIn) {
  // A mixed save for both heroes: starters sold or kept, pieces owned and worn in several slots, a worn key
  // naming a piece not owned, and one naming no piece at all.
  const SavedKeys keys{{"WarriorSword_1", 0}, {"WarriorSword_6", 1}, {"WarriorEnquipSword", 6},
                       {"WarriorShield_1", 1}, {"WarriorShield_4", 1}, {"WarriorEnquipShield", 4},
                       {"WarriorHelm_3", 1}, {"WarriorHelm_9", 1}, {"WarriorEnquipHelm", 9},
                       {"WarriorBoots_2", 1}, {"WarriorEnquipBracer", 5}, {"WarriorEnquipArmor", 40},
                       {"WizardRod_1", 0}, {"WizardRod_4", 1}, {"WizardEnquipRod", 4},
                       {"WizardStaff_1", 1}, {"WizardHat_15", 1}, {"WizardEnquipHat", 15},
                       {"WizardBoots_7", 1}, {"WizardEnquipBoots", 7}};
  // Everything the order could affect: ownership and wear for all 210 pieces, both heroes'
  // figures, and the whole store. The store is kept as a list, so even the order of its entries
  // counts.
  struct State {
    std::vector<int> owned, worn;
    Numbers warrior, wizard;
    std::vector<std::pair<std::string, int>> store;
    bool operator==(const State&) const = default;
  };
  auto run = [&](std::uint64_t seed) {
    // The start-up pass is held back so that the shuffle comes before any piece has started;
    // shuffling afterwards would test nothing. Seed 0 means the scene's own order.
    Shops g(keys, false);
    if (seed) g.f.scene().shuffleStartOrder(seed);
    // Stands in for the start-up pass that was held back, giving the pieces the frames they need
    // to load.
    g.f.frames(2);
    State s;
    for (bool wizard : {false, true})
      for (int slot = 0; slot < 7; ++slot)
        for (int n = 1; n <= 15; ++n) {
          s.owned.push_back(g.piece(wizard, slot, n).Item_Buying);
          s.worn.push_back(g.piece(wizard, slot, n).worn());
        }
    s.warrior = g.numbers(false);
    s.wizard = g.numbers(true);
    for (const auto& e : g.f.store.entries()) s.store.emplace_back(e.key, e.i);
    return s;
  };
  const State inOrder = run(0);
  // Eight shuffled starts are compared with the unshuffled one. This shows only that the orders
  // agree with each other.
  for (std::uint64_t seed = 1; seed <= 8; ++seed) EXPECT_TRUE(run(seed) == inOrder) << "seed " << seed;
  // Checks that the state they agree on is also the right one, since every order could settle on
  // the same wrong result.
  Shops g(keys);
  EXPECT_TRUE(g.piece(false, 1, 6).worn());
  EXPECT_TRUE(g.piece(false, 2, 4).worn());
  EXPECT_FALSE(g.piece(false, 2, 1).worn()) << "shield 4 took it off";
  EXPECT_TRUE(g.piece(false, 6, 5).worn()) << "a worn key is obeyed, owned or not";
  EXPECT_TRUE(g.piece(true, 0, 15).worn());
  EXPECT_TRUE(g.piece(true, 2, 1).worn() && g.piece(true, 2, 1).Item_Buying);
}

// ---- derived numbers ----

TEST(HeroGear, WearingAndTakingOffEveryPieceLeavesEveryNumberBitForBitWhereItWas) {
  Shops g;
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    const Numbers start = g.numbers(wizard);
    for (int round = 0; round < 2; ++round)
      for (int slot = 0; slot < 7; ++slot)
        for (int n = 1; n <= 15; ++n) {
          EquipmentPiece& p = g.piece(wizard, slot, n);
          // Three calls per piece cover putting on, taking off and, as the last one leaves the
          // piece on, replacing it when the next piece of the slot goes on. None of this needs the
          // pieces bought first.
          p.Item_Enquip();
          p.Item_Unenquip();
          p.Item_Enquip();
        }
    // Every slot's piece 15 worn now.
    Numbers top = start;
    for (int slot = 0; slot < 7; ++slot) {
      // Slots other than the weapons had nothing on at the start, so an empty GearNumbers comes
      // off for them.
      top = minus(top, (slot == 1 || slot == 2) ? gear().of(wizard).piece(slot, 1).bonus : GearNumbers{});
    }
    for (int slot = 0; slot < 7; ++slot) top = plus(top, gear().of(wizard).piece(slot, 15).bonus);
    EXPECT_EQ(g.numbers(wizard), top);
    for (int slot = 0; slot < 7; ++slot) g.piece(wizard, slot, 15).Item_Unenquip();
    // The starters do not return by themselves when a slot is emptied, so they are put back by
    // hand before comparing with the start.
    for (int slot : {1, 2}) g.piece(wizard, slot, 1).Item_Enquip();
    EXPECT_EQ(g.numbers(wizard), start) << "back to the starters: exactly the starting numbers";
  }
}

TEST(HeroGear, ASwordLeftInTheSkillsAndTheLevelFlowStaysWornAndASwapCountsItOnce) {
  Shops g({{keys::kWarriorGold, 100000}, {"WarriorSword_6", 1}, {"WarriorSword_7", 1}, {"WarriorEnquipSword", 6},
           {"WarriorSkill_2_Level", 1}, {"WarriorSkill_2", 2}, {"WarriorSkill_3_Level", 1}, {"WarriorSkill_3", 3},
           {"Level_1_Type_1", 1}});
  auto& w = *g.hero(false).getComponent<WarriorController>();
  auto& stats = *g.hero(false).getComponent<WarriorStats>();
  auto& flow = *g.f.scene().mainCamera()->getComponent<ToLevel_1>();
  EquipmentPiece& six = g.piece(false, 1, 6);
  // Taken before any throw, as the reference for the check after the four interruptions.
  const Numbers withSix = g.numbers(false);
  const Numbers bare = minus(withSix, gear().warrior.piece(1, 6).bonus);
  // The hero must be chosen and active for his controller to run in the frames below, since in the
  // menu he is switched off.
  g.heroes().choseWarrior();
  g.hero(false).setActive(true);
  // Mid-throw of the dagger or the flask, the level flow steps in (a retry, a return), the warrior dies or
  // is hit.
  for (int stop = 0; stop < 4; ++stop) {
    SCOPED_TRACE(stop);
    // Round 1 uses skill 3 and the other three use skill 2, so both throws are interrupted at
    // least once.
    w.Skill_2_Use = stop != 1;
    w.Skill_3_Use = stop == 1;
    // Enough frames to be in the middle of the throw; the next check confirms the sword has left
    // the hand before anything interrupts.
    g.f.frames(6);
    EXPECT_TRUE(w.swordAway()) << "the sword out of the hand for the throw";
    EXPECT_TRUE(six.worn()) << "and still worn";
    if (stop == 0) flow.Again();
    if (stop == 1) flow.Level1ToMenu();
    if (stop == 2) stats.Health = 0;
    if (stop == 3) w.DamageTaken = true;  // a hit cuts the throw short
    g.f.frames(stop == 2 ? 2 : 1);
    EXPECT_TRUE(six.worn());
    if (stop != 2) {
      // The sword may be away only while a throw is still running. What fails is the sword being
      // away with both skill flags clear, as nothing would then bring it back. Round 2 is left out
      // because the warrior is dead.
      EXPECT_FALSE(w.swordAway() && !w.Skill_2_Use && !w.Skill_3_Use) << "back in the hand";
    }
    // Puts the warrior back at rest, alive and with no skill running, so that each round starts
    // from the same state and not from the last interruption.
    stats.Health = stats.MaxHealth;
    w.Dead = false;
    w.Skill_2_Use = w.Skill_3_Use = false;
    w.cancelSkills();
    g.f.frames(1);
  }
  // Putting the sword away and back must not touch the bonuses: after four rounds the figures
  // equal those before the first.
  EXPECT_EQ(g.numbers(false), withSix);
  g.piece(false, 1, 7).Item_Enquip();
  EXPECT_FALSE(six.worn());
  EXPECT_EQ(g.numbers(false), plus(bare, gear().warrior.piece(1, 7).bonus)) << "sword 6 counted off once, 7 on once";
  EXPECT_EQ(w.Sword.get(), g.piece(false, 1, 7).Item.get());
  EXPECT_TRUE(w.Sword->getComponent<Collider2D>()->enabled()) << "the new sword's blade is live";
}

TEST(HeroGear, AWizardWhoSoldHisRodCannotCastUntilHeWearsAnother) {
  Shops g({{keys::kWizardGold, 100000}});
  auto& z = *g.hero(true).getComponent<WizardController>();
  g.openShop(true, 1);
  g.pressOk(true, 1, 1, "Sell");
  EXPECT_FALSE(z.Rod);
  // Plenty of mana, so that the refusal below can be put down to the missing rod and not to an
  // empty pool.
  g.hero(true).getComponent<WizardStats>()->Mana = 100;
  z.attacking();
  EXPECT_FALSE(z.attack) << "no rod, no fireball";
  g.pressOk(true, 1, 3, "Buy");
  g.pressOk(true, 1, 3, "Wear");
  EXPECT_EQ(z.Rod.get(), g.piece(true, 1, 3).Item.get());
  // The same call as before the purchase, now expected to start the attack, which shows the worn
  // rod is what lifted the refusal.
  z.attacking();
  EXPECT_TRUE(z.attack);
}

// ---- the data's ranges over every combination ----

TEST(EquipmentData, ACombinationThatBreaksAHerosNumbersStopsTheGameWithItsLineAndRange) {
  const Config& heroes = ContentTables::dataFolder().heroes;
  // The game's own data must pass first; otherwise the failures below could come from the heroes'
  // config instead of the altered gear.
  EXPECT_NO_THROW(checkGearRanges(heroes, ContentTables::dataFolder().equipment));
  struct Case {
    const char* slotLine;
    const char* expect;
  };
  for (Case c : {Case{"armor = -10, -30, 1", "armour above -50"},
                 Case{"magicResist = 10, 40, 1", "magic resistance bonuses"},
                 Case{"regeneration = 0, -5, 1", "regeneration"}}) {
    SCOPED_TRACE(c.slotLine);
    // Every slot of the wizard gets the line: together they go out of range, each alone need not.
    std::string text;
    for (bool wizard : {false, true})
      for (int slot = 0; slot < 7; ++slot) {
        // Both heroes get every section with a price, but only the wizard's carry the bad line, so
        // the error has to come from his gear.
        text += std::string("[") + gearSection(wizard, slot) + "]\nprice = 10, 100\n";
        if (wizard) text += std::string(c.slotLine) + "\n";
      }
    const Config bad = Config::parse(text, "equipment.cfg");
    // Caught by hand instead of with EXPECT_THROW, because the message is checked too: it must
    // name the file and the range that was broken.
    try {
      checkGearRanges(heroes, bad);
      ADD_FAILURE() << "not stopped";
    } catch (const DataError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("equipment.cfg:"), std::string::npos) << m;
      EXPECT_NE(m.find(c.expect), std::string::npos) << m;
    }
  }
  // A curve of the wrong shape names its line too.
  const Config wrong = Config::parse("[warriorHelm]\nprice = 10, 20, 30, 40\n", "equipment.cfg");
  try {
    (void)readGearTables(wrong);
    ADD_FAILURE() << "not stopped";
  } catch (const DataError& e) {
    EXPECT_NE(std::string(e.what()).find("equipment.cfg:2"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// ---- a purchase in the shop, felt in a fight ----

TEST(EquipmentShop, ASwordBoughtAndWornInTheShopHitsHarderInTheNextFight) {
  const int price = gear().warrior.piece(1, 5).price;
  // The gold is exactly the price of sword 5, so the store must read 0 after the purchase.
  testing::ConsoleGame g({{"DLevelChose", 1}, {keys::kWarriorGold, price}}, 1);
  g.f.frames(2);
  // Each command needs the screen the one before it opened. The sword is worn and the damage
  // checked before leaving the shop, so a wrong figure is caught there and not only in the fight.
  for (const char* line : {"click Canvas/Menu/Play", "click Canvas/HeroChoice/WarriorCard", "click Canvas/HeroChoice/Shop",
                           // The swords' list opens first; sword 5 is further down it.
                           "call Canvas/WarriorShop/SwordsShop ScrollRect.ScrollBy 400",
                           "click Canvas/WarriorShop/SwordsShop/Column/Sword_5/Buy",
                           "click Canvas/WarriorShop/SwordsShop/Column/Sword_5/Wear",
                           "expect hub:ChoesnHero.Hero WarriorStats.Damage " ,
                           "click Canvas/WarriorShop/Screen/Back", "click Canvas/HeroChoice/ToLevels",
                           "click Canvas/LevelSelect/Level_1", "click Canvas/Level_1_Type/Level_1_Type_1_Chose",
                           "click Canvas/Level_1_Type/Play", "wait 1"}) {
    std::string l = line;
    // Only the expect command is left open in the list, ending in a space; its value is added here
    // because it depends on the gear data.
    if (l.rfind("expect", 0) == 0) {
      l += formatFloat(8 + gear().warrior.piece(1, 5).bonus.damage);  // the bare 8 and the sword's
    }
    const std::string answer = g.run(l);
    // A search from position 0 for a match at 0 means the answer starts with ok; text after it is
    // accepted.
    ASSERT_EQ(answer.rfind("ok", 0), 0u) << l << ": " << answer;
  }
  EXPECT_EQ(g.run("store get WarriorGold"), "0");
  auto* flow = g.f.scene().mainCamera()->getComponent<ToLevel_1>();
  GameObject* golem = flow->Level_Enemy[1].get();
  ASSERT_TRUE(golem && golem->activeSelf());
  auto* boss = golem->getComponent<EnemyStats>();
  auto* hero = g.f.scene().mainCamera()->getComponent<ChoesnHero>()->warrior.get();
  auto* w = hero->getComponent<WarriorController>();
  // Beside the golem, facing it, one swing.
  hero->setPosition(golem->position() + Vec3{-2.4f, 0, 0});
  g.f.frames(4);
  // Read after the hero is in place and just before the swing, so nothing lost earlier counts as
  // part of the blow.
  const float before = boss->Health;
  w->attacking();
  float lost = 0;
  // Stops at the first frame where health drops, so one blow is measured and not several. If
  // nothing lands within 64 frames, lost stays 0 and the comparison below fails.
  for (int i = 0; i < 64 && lost == 0; ++i) {
    g.f.frames(1);
    lost = before - boss->Health;
  }
  // damageResistEnd is the percentage of a blow that gets through: at 80, a hit of 20 would cost
  // the golem 16.
  const float through = boss->damageResistEnd / 100;
  EXPECT_FLOAT_EQ(lost, (8 + gear().warrior.piece(1, 5).bonus.damage) * through)
      << "sword 5's damage in the blow, not the starter's 10";
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST(EquipmentShop, TheAutoplaysGearIsBoughtAndWornThroughTheShopsButtonsLeavingTheGoldAsItWas) {
  for (bool wizard : {false, true}) {
    SCOPED_TRACE(wizard ? "wizard" : "warrior");
    testing::ConsoleGame g({{"DLevelChose", 1}, {wizard ? keys::kWizardGold : keys::kWarriorGold, 123}}, 1);
    g.f.frames(2);
    ASSERT_EQ(g.run("click Canvas/Menu/Play"), "ok");
    ASSERT_EQ(g.run(std::string("click Canvas/HeroChoice/") + (wizard ? "WizardCard" : "WarriorCard")), "ok");
    // Counted after the menu clicks, so the difference below covers only the gear.
    const int commits = g.f.store.commitCount();
    // An empty answer means success; otherwise the text says what went wrong, as the call with
    // piece 16 shows.
    EXPECT_EQ(wearGearThroughShop(g.f.engine, g.console, 8), "");
    auto* stats = g.f.scene().mainCamera()->getComponent<ChoesnHero>()->Hero->getComponent<HeroStats>();
    // The same 123 as at the start, although seven pieces were bought on the way.
    EXPECT_EQ(stats->Gold, 123);
    for (int slot = 0; slot < 7; ++slot) {
      EXPECT_EQ(g.f.store.getInt(keys::equipmentWorn(wizard, slot)), 8) << slot;
      EXPECT_EQ(g.f.store.getInt(keys::equipmentItem(wizard, slot, 8)), 1) << slot;
    }
    // Seven slots with two commits each make 14, so whatever keeps the gold as it was may not
    // commit on its own.
    EXPECT_EQ(g.f.store.commitCount(), commits + 14) << "a buy and a wear for each slot, through its buttons";
    EXPECT_TRUE(g.find("Canvas/HeroChoice")->activeSelf()) << "back where it started";
    EXPECT_EQ(wearGearThroughShop(g.f.engine, g.console, 16), "gear is piece 1 to 15, not 16");
    // The game started again shows him just as he was.
    auto wornOf = [&] {
      // Looks the hero up anew on each call, because loading the scene again replaces the objects
      // and a kept pointer would refer to the old ones.
      auto* s = g.f.scene().mainCamera()->getComponent<ChoesnHero>();
      return (wizard ? s->wizard : s->warrior)->getComponent<CharacterView>()->wornGear();
    };
    const look::WornGear worn = wornOf();
    // Copied out as plain values before the reload, since stats belongs to the scene about to be
    // replaced.
    const float maxHealth = stats->MaxHealth, armor = stats->Armor, resist = stats->MagicResist;
    ASSERT_EQ(g.run("scene 1"), "ok");
    g.f.frames(2);
    EXPECT_EQ(wornOf(), worn);
    auto* again = (wizard ? g.f.scene().mainCamera()->getComponent<ChoesnHero>()->wizard
                          : g.f.scene().mainCamera()->getComponent<ChoesnHero>()->warrior)->getComponent<HeroStats>();
    EXPECT_EQ(again->MaxHealth, maxHealth);
    EXPECT_EQ(again->Armor, armor);
    EXPECT_EQ(again->MagicResist, resist);
    EXPECT_EQ(again->Gold, 123);
  }
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST(EquipmentShop, TheKeysFocusReachesAPieceDownTheListAndBuysIt) {
  Shops g({{keys::kWarriorGold, 100000}});
  g.openShop(false, 0);
  auto key = [&](Key k) { g.f.tapKey(k); };
  key(Key::Down);  // shows the focus
  GameObject* buy = g.find(g.entryPath(false, 0, 6) + "/Buy");
  ASSERT_TRUE(buy);
  ScrollRect* list = ScrollRect::around(*buy);
  // Without this the test could pass with no scrolling at all.
  ASSERT_FALSE(list->inView(*buy, g.f.scene().ui().screen())) << "helm 6 starts below the list's window";
  // The limit of 40 presses ends the loop if the focus gets stuck, and the ASSERT after it then
  // reports the failure.
  for (int i = 0; i < 40 && g.f.scene().ui().focused() != buy; ++i) key(Key::Down);
  ASSERT_EQ(g.f.scene().ui().focused(), buy) << "the focus walks down the list";
  EXPECT_TRUE(list->inView(*buy, g.f.scene().ui().screen())) << "and brings what it lands on into view";
  key(Key::Enter);
  EXPECT_TRUE(g.piece(false, 0, 6).Item_Buying);
  // The back key leaves the shop for the hero choice, as its Back button does.
  key(Key::Escape);
  EXPECT_FALSE(g.find("Canvas/WarriorShop/Screen")->activeSelf());
  EXPECT_FALSE(g.find("Canvas/WarriorShop/HelmsShop")->activeSelf()) << "its list goes with it";
  EXPECT_TRUE(g.find("Canvas/HeroChoice")->activeSelf());
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

TEST(HeroGear, TheHerosLookIsWhatHeWearsWhetherOrNotHeIsShown) {
  Shops g({{"WarriorHelm_7", 1}, {"WarriorEnquipHelm", 7}, {"WizardBoots_12", 1}, {"WizardEnquipBoots", 12}});
  auto* warrior = g.hero(false).getComponent<CharacterView>();
  auto* wizard = g.hero(true).getComponent<CharacterView>();
  // Both looks below are read while the heroes are switched off, so they cannot depend on the hero
  // having been shown.
  ASSERT_FALSE(g.hero(false).activeSelf()) << "in the menu with nobody chosen";
  look::WornGear w = look::starterGear();
  // The expected look is the starters' with one tier changed, so the comparison also proves that
  // the other slots kept theirs.
  w.tier[look::kSlotHead] = 7;
  EXPECT_EQ(warrior->wornGear(), w);
  look::WornGear z = look::starterGear();
  z.tier[look::kSlotBoots] = 12;
  EXPECT_EQ(wizard->wornGear(), z);
  // Sold directly on the piece with the shop never opened; the look must still follow, with tier 0
  // standing for nothing in the slot.
  g.piece(false, 1, 1).Item_Sell();
  w.tier[look::kSlotWeapon] = 0;
  EXPECT_EQ(warrior->wornGear(), w) << "no sword drawn once it is sold";
}

}  // namespace
}  // namespace tt
