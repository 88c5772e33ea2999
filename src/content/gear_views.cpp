/*
 * Draws the gear pictures and keeps the equipment shops' texts in step with the hero. The picture
 * makers return a name and a drawing function that carries its own small values, so it can run
 * later at any centre and size. ShopTabs changes only when Show or Open is called, while
 * GearEntryView and HeroNumbersView look at the piece or the stats in every update. The reflect
 * methods publish fields and operations by name.
 */
#include "content/gear_views.hpp"

#include <string>

#include "content/look/gear.hpp"
#include "equipment/equipment_piece.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/app/app_services.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/text.hpp"
#include "progress/save_keys.hpp"
#include "progress/shop_offer.hpp"

namespace tt {

namespace {

constexpr Color kGoldEdge{240, 196, 70, 255};
constexpr Color kDimEdge{90, 100, 125, 255};

// A piece's picture in interface space (y down) about `centre`, `size` across.
void drawPiece(Painter& p, bool wizard, int slot, int number, Vec2 centre, float size) {
  // Push and pop keep the flipped axes from reaching whatever is drawn next. Moving before scaling
  // makes the size apply about the centre: at centre (100, 50) and size 64, the picture's top
  // middle (0, 0.5) lands at (100, 18).
  p.push();
  p.translate(centre);
  p.scale({size, -size});  // the picture's box of side 1, y up, into the interface's y down
  look::drawGearIcon(p, wizard ? look::GearHero::Wizard : look::GearHero::Warrior, slot, number);
  p.pop();
}

}  // namespace

Picture gearPicture(bool wizard, int slot, int number) {
  std::string name = std::string(wizard ? "wizard_" : "warrior_") + keys::equipmentSlotWord(wizard, slot) + "_" +
                     std::to_string(number);
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return {name, [wizard, slot, number](Painter& p, Vec2 c, float size) { drawPiece(p, wizard, slot, number, c, size); }};
}

Picture emptyGearSlot(bool wizard, int slot) {
  std::string name = std::string(wizard ? "wizard_" : "warrior_") + keys::equipmentSlotWord(wizard, slot) + "_empty";
  for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // The slot's own shape, the simplest piece's, faint under a dark veil; a dashed ring round it.
  return {name, [wizard, slot](Painter& p, Vec2 c, float size) {
            // Drawn before the veil, which must lie over it to dim it.
            drawPiece(p, wizard, slot, 1, c, size * 0.8f);
            p.circle(c, size * 0.46f, Color{20, 24, 38, 190});
            const float r = size * 0.42f;
            for (int i = 0; i < 12; ++i) {
              // Twelve dashes 30 degrees apart, each 16 long with a gap of 14: the last runs from
              // 330 to 346, so the ring closes evenly.
              const float a0 = 30.0f * static_cast<float>(i);
              p.arc(c, r, a0, a0 + 16, size * 0.035f, Color{120, 130, 150, 200});
            }
          }};
}

Picture gearFrame(bool inUse) {
  const Color edge = inUse ? kGoldEdge : kDimEdge;
  return {inUse ? "square_in_use" : "square", [edge, inUse](Painter& p, Vec2 c, float size) {
            // The inset of 2 leaves room for the edge line inside the square: size 64 gives a half
            // side of 30.
            const float h = size * 0.5f - 2;
            p.roundedRectOutlined({c.x - h, c.y - h}, {c.x + h, c.y + h}, size * 0.12f,
                                  inUse ? Color{60, 52, 30, 200} : Color{26, 30, 44, 220}, edge, inUse ? 3.0f : 2.0f);
          }};
}

// ---- ShopTabs ----

void ShopTabs::reflect(TypeBuilder<ShopTabs>& b) {
  b.field("lists", &ShopTabs::lists).field("tabs", &ShopTabs::tabs).field("headings", &ShopTabs::headings);
  // The range matches the seven slots, 0 to 6.
  b.field("shown", &ShopTabs::shown, ValueRange{0, 6});
  b.op("Show", &ShopTabs::Show).op("Open", &ShopTabs::Open);
}
TT_REGISTER(ShopTabs)

void ShopTabs::Show(int slot) {
  // Measured against the lists actually set, so with none set nothing happens and `shown` keeps
  // its value.
  if (slot < 0 || slot >= static_cast<int>(lists.size())) return;
  shown = slot;
  // Every slot is visited, not just the old and new ones, so the result is right whatever was
  // active before. Tabs and headings may be fewer than the lists, hence the index tests.
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const bool on = static_cast<int>(i) == slot;
    setObjectActive(lists[i], on);
    if (i < headings.size()) setObjectActive(headings[i], on);
    if (i < tabs.size() && tabs[i])
      if (auto* img = tabs[i]->getComponent<Image>()) {
        img->outlineColor = on ? kGoldEdge : kDimEdge;
        img->outlineWidth = on ? 4.0f : 2.5f;
      }
  }
}

// ---- GearEntryView ----

void GearEntryView::reflect(TypeBuilder<GearEntryView>& b) { b.field("line", &GearEntryView::line); }
TT_REGISTER(GearEntryView)

void GearEntryView::update() {
  const EquipmentPiece* piece = EquipmentPiece::on(&gameObject());
  if (!piece || !line) return;
  const bool ru = isRussian(engine().app());
  // 0 is not bought, 1 owned, 2 worn; worn() is asked only of a bought piece.
  const int state = !piece->Item_Buying ? 0 : piece->worn() ? 2 : 1;
  // Stays 0 for a bought piece, so a change in the hero's gold does not rewrite its line.
  const int missing = state == 0 ? piece->missingFor(piece->price_Item) : 0;
  // Everything the line says, in one number: written again only when it changes.
  const long long key = (((static_cast<long long>(missing) * 3 + state) * 2 + (ru ? 1 : 0)) << 20) +
                        static_cast<long long>(piece->price_Item);
  // With amounts from 0 up the key is never negative, so the -1 set by onEnable forces a write
  // whenever the entry is switched on.
  if (key == shownKey_) return;
  shownKey_ = key;
  const std::string price = "$" + std::to_string(piece->price_Item);
  const std::string refund = "$" + std::to_string(piece->refund());
  switch (state) {
    case 0:
      line->text = missing > 0 ? price + "  · " + ShopOffer::missingLine(missing, ru) : price;
      line->color = missing > 0 ? Color{240, 130, 110, 255} : Color{240, 196, 70, 255};
      break;
    case 1:
      line->text = std::string(ru ? "Куплено · продажа " : "Owned · sells for ") + refund;
      line->color = Color{150, 220, 160, 255};
      break;
    default:
      line->text = std::string(ru ? "Надето · продажа " : "Worn · sells for ") + refund;
      line->color = Color{240, 196, 70, 255};
      break;
  }
}

// ---- HeroNumbersView ----

void HeroNumbersView::reflect(TypeBuilder<HeroNumbersView>& b) {
  b.field("hero", &HeroNumbersView::hero);
  // Names count from 1 and the array from 0: value_7 is values[6]. The index is captured by value
  // because the accessor runs after the loop has ended.
  for (int i = 0; i < kValues; ++i)
    b.fieldAt<Ref<Text>>("value_" + std::to_string(i + 1),
                         [i](HeroNumbersView& v) -> Ref<Text>& { return v.values[static_cast<std::size_t>(i)]; });
}
TT_REGISTER(HeroNumbersView)

void HeroNumbersView::update() {
  if (!hero) return;
  auto value = [&](int i, float v) { setLabel(values[static_cast<std::size_t>(i)], v); };
  // The stats component found decides which hero this is; an object with neither leaves the labels
  // as they are.
  if (const auto* w = hero->getComponent<WarriorStats>()) {
    const auto* ctrl = hero->getComponent<WarriorController>();
    value(0, w->Damage);
    value(1, w->Armor);
    // The stat counts down from 100, so it is turned round for display: a stored 100 shows 0 and a
    // stored 70 shows 30.
    value(2, 100 - w->MagicResist);
    value(3, w->MaxHealth);
    value(4, w->MaxWill);
    // Shown in hundreds, so 400 reads as 4; without a controller the speed shows as 0.
    value(5, ctrl ? ctrl->Speed / 100 : 0);
  } else if (const auto* z = hero->getComponent<WizardStats>()) {
    value(0, z->SpellDamage);
    value(1, z->Armor);
    value(2, 100 - z->MagicResist);
    value(3, z->MaxHealth);
    value(4, z->MaxMana);
    value(5, z->ManaRegeneration);
    // Worked out from spell power rather than stored: 80 gives a cost of 40. The warrior's branch
    // never writes this seventh label.
    value(6, z->SpellDamage * 0.5f);
  }
}

}  // namespace tt
