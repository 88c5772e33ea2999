/*
 * Turns one piece number into the console clicks that buy and wear it in all seven slots. A first
 * pass only looks: it finds every piece and adds up the price of those not owned, so a missing
 * entry stops the work before any gold is given. After the gold is credited, a second pass does
 * the clicking. The clicks run one after another and each relies on the screen or tab opened
 * before it, so the first refusal ends the run.
 */
#include "content/gear_purchase.hpp"

#include "equipment/equipment_piece.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/save_keys.hpp"

namespace tt {

// Nothing is undone on a refusal: gold already credited and pieces already bought stay with the
// hero.
std::string wearGearThroughShop(Engine& engine, Console& console, int number) {
  if (number < 1 || number > EquipmentPiece::kPieces) return "gear is piece 1 to 15, not " + std::to_string(number);
  if (!engine.hasScene()) return "no scene is loaded";
  Scene& scene = engine.scene();
  // The hero choice component sits on the camera object, where buildHub puts it.
  auto* heroes = scene.mainCamera() ? scene.mainCamera()->getComponent<ChoesnHero>() : nullptr;
  GameObject* hero = heroes ? heroes->Hero.get() : nullptr;
  if (!hero) return "no hero is chosen";
  const bool wizard = heroes->isWizard();
  auto* stats = hero->getComponent<HeroStats>();
  if (!stats) return "the hero has no stats";
  const std::string shop = std::string("Canvas/") + (wizard ? "WizardShop" : "WarriorShop");
  // In slot order: the same index also picks the slot's word, so the two must stay aligned.
  static constexpr const char* kWarriorLists[] = {"HelmsShop", "SwordsShop", "ShieldsShop", "ArmorShop",
                                                  "ShouldersShop", "BootsShop", "BracersShop"};
  static constexpr const char* kWizardLists[] = {"WizardHatsShop", "WizardRodsShop", "WizardStaffsShop",
                                                 "WizardArmorShop", "WizardShouldersShop", "WizardBootsShop",
                                                 "WizardBracersShop"};
  // For the warrior's slot 1 and piece 7 this gives Canvas/WarriorShop/SwordsShop/Column/, then
  // the slot's word and "_7".
  auto entry = [&](int slot) {
    return shop + "/" + (wizard ? kWizardLists : kWarriorLists)[slot] + "/Column/" +
           keys::equipmentSlotWord(wizard, slot) + "_" + std::to_string(number);
  };
  // The gold for what is not owned yet.
  long long need = 0;
  for (int slot = 0; slot < EquipmentPiece::kSlots; ++slot) {
    const EquipmentPiece* piece = EquipmentPiece::on(scene.find(entry(slot)));
    if (!piece) return "there is no piece " + entry(slot);
    // With two pieces not owned at 100 and 250 and an owned one at 400, the need is 350.
    if (!piece->Item_Buying) need += piece->price_Item;
  }
  stats->creditGold(static_cast<int>(need));
  std::string answer;
  // On failure the answer becomes the refused line followed by the console's reason, ready to be
  // returned as it is.
  auto step = [&](const std::string& line) -> bool {
    if (console.run(line, answer)) return true;
    answer = line + ": " + answer;
    return false;
  };
  if (!step("click Canvas/HeroChoice/Shop")) return answer;
  for (int slot = 0; slot < EquipmentPiece::kSlots; ++slot) {
    if (!step("click " + shop + "/Screen/Tab_" + keys::equipmentSlotWord(wizard, slot))) return answer;
    // Looked up again because clicks have run since the first pass.
    const EquipmentPiece* piece = EquipmentPiece::on(scene.find(entry(slot)));
    if (!piece) return "the piece " + entry(slot) + " went away";
    // A finger scrolls the list to it.
    for (const char* button : {"Buy", "Wear"}) {
      // The first letter tells Buy from Wear. The piece is asked anew on each turn, so Wear sees
      // the result of the purchase just made; a piece already worn gets no click at all.
      const bool needed = button[0] == 'B' ? !piece->Item_Buying : !piece->worn();
      if (!needed) continue;
      GameObject* b = scene.find(entry(slot) + "/" + button);
      if (!b) return "there is no button " + entry(slot) + "/" + button;
      // A button that is not inside a scrolling list needs no scrolling and is clicked where it
      // stands.
      if (ScrollRect* list = ScrollRect::around(*b)) list->scrollIntoView(*b);
      if (!step("click " + entry(slot) + "/" + button)) return answer;
    }
  }
  if (!step("click " + shop + "/Screen/Back")) return answer;
  return {};
}

}  // namespace tt
