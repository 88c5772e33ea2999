// Each hero's equipment shop: seven slot tabs, each a scrolled list of its fifteen pieces (picture in its
// frame, name, bonuses, price, buy, sell, wear and take off), the hero's gold, his equipment panel (the seven
// slots round his figure, as he is dressed now) and his numbers. Reached from the hero choice with a hero
// chosen, beside his skills.
#include <array>
#include <string>
#include <vector>

#include "content/content_tables.hpp"
#include "content/equipment_tables.hpp"
#include "content/gear_views.hpp"
#include "content/look/look.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/sound_bank.hpp"
#include "content/ui_kit.hpp"
#include "content/views.hpp"
#include "equipment/warrior_items.hpp"
#include "equipment/wizard_items.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/save_keys.hpp"
#include "shell/sound_play.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

struct Words {
  std::string ru, en;
};

constexpr int kSlots = GearTable::kSlots;
constexpr int kPieces = GearTable::kPieces;

// What each slot is called: on its pieces, and over its list.
struct SlotWords {
  Words piece;  // "Меч" / "Sword"
  Words list;   // "Мечи" / "Swords"
};

const SlotWords& slotWords(bool wizard, int slot) {
  static const std::array<SlotWords, kSlots> warrior = {{
      {{"Шлем", "Helm"}, {"Шлемы", "Helms"}},
      {{"Меч", "Sword"}, {"Мечи", "Swords"}},
      {{"Щит", "Shield"}, {"Щиты", "Shields"}},
      {{"Доспех", "Armour"}, {"Доспехи", "Armour"}},
      {{"Наплечники", "Shoulder guards"}, {"Наплечники", "Shoulder guards"}},
      {{"Сапоги", "Boots"}, {"Сапоги", "Boots"}},
      {{"Наручи", "Bracers"}, {"Наручи", "Bracers"}},
  }};
  static const std::array<SlotWords, kSlots> wizard_ = {{
      {{"Шляпа", "Hat"}, {"Шляпы", "Hats"}},
      {{"Жезл", "Rod"}, {"Жезлы", "Rods"}},
      {{"Посох", "Staff"}, {"Посохи", "Staffs"}},
      {{"Мантия", "Robe"}, {"Мантии", "Robes"}},
      {{"Оплечье", "Mantle"}, {"Оплечья", "Mantles"}},
      {{"Сапоги", "Boots"}, {"Сапоги", "Boots"}},
      {{"Наручи", "Bracers"}, {"Наручи", "Bracers"}},
  }};
  return (wizard ? wizard_ : warrior)[static_cast<std::size_t>(slot)];
}

// Whose a piece is, by its number: a piece is named after the one who would wear it ("Меч рыцаря",
// "Knight's sword"), so no adjective has to agree with the slot's word.
const Words& ownerWords(bool wizard, int number) {
  static const std::array<Words, kPieces> warrior = {{
      {"новобранца", "Recruit's"}, {"ополченца", "Militiaman's"}, {"стражника", "Guard's"},
      {"солдата", "Soldier's"},    {"ветерана", "Veteran's"},      {"рыцаря", "Knight's"},
      {"чемпиона", "Champion's"},  {"полководца", "Warlord's"},    {"паладина", "Paladin's"},
      {"героя", "Hero's"},         {"титана", "Titan's"},          {"драконоборца", "Dragonslayer's"},
      {"короля", "King's"},        {"бури", "Storm"},              {"легенды", "Legend's"},
  }};
  static const std::array<Words, kPieces> wizard_ = {{
      {"ученика", "Apprentice's"}, {"послушника", "Novice's"},   {"адепта", "Adept's"},
      {"книжника", "Scholar's"},   {"отшельника", "Hermit's"},   {"мага", "Mage's"},
      {"чародея", "Sorcerer's"},   {"заклинателя", "Enchanter's"}, {"колдуна", "Warlock's"},
      {"мудреца", "Sage's"},       {"магистра", "Magister's"},   {"архимага", "Archmage's"},
      {"звездочёта", "Stargazer's"}, {"старейшины", "Elder's"},  {"легенды", "Legend's"},
  }};
  return (wizard ? wizard_ : warrior)[static_cast<std::size_t>(number - 1)];
}

Words pieceName(bool wizard, int slot, int number) {
  const Words& what = slotWords(wizard, slot).piece;
  const Words& whose = ownerWords(wizard, number);
  std::string en = whose.en + " " + what.en;
  for (std::size_t i = whose.en.size() + 1; i < en.size(); ++i) en[i] = static_cast<char>(std::tolower(en[i]));
  return {what.ru + " " + whose.ru, en};
}

std::string whole(float v) { return std::to_string(static_cast<long long>(v)); }

// What a piece gives, in words a player reads: "+12 к урону, +3 к броне".
Words bonusWords(bool wizard, int slot, const GearPiece& piece) {
  const GearNumbers& b = piece.bonus;
  Words out;
  auto add = [&](float v, const char* ru, const char* en, bool speed = false) {
    if (v == 0) return;
    const std::string n = speed ? formatFloat(v / 100) : whole(v);
    const std::string sign = v > 0 ? "+" : "";
    out.ru += (out.ru.empty() ? "" : ", ") + sign + n + " " + ru;
    out.en += (out.en.empty() ? "" : ", ") + sign + n + " " + en;
  };
  if (!wizard && slot == 2) {
    out.ru = "Щит: " + whole(piece.shieldHealth) + " прочности, " + whole(piece.shieldArmor) + " брони, пропускает " +
             whole(piece.shieldMagicResist) + "% магии";
    out.en = "Shield: " + whole(piece.shieldHealth) + " durability, " + whole(piece.shieldArmor) + " armour, lets " +
             whole(piece.shieldMagicResist) + "% of magic through";
  }
  if (wizard) add(b.damage, "к силе чар", "spell power");
  else add(b.damage, "к урону", "damage");
  add(b.armor, "к броне", "armour");
  add(b.health, "к здоровью", "health");
  if (wizard) add(b.resource, "к мане", "mana");
  else add(b.resource, "к воле", "will");
  add(b.speed, "к скорости", "speed", true);
  add(b.regeneration, "к восстановлению маны", "mana regeneration");
  add(b.magicResist, "к защите от магии", "magic resist");
  if (out.ru.empty()) {
    // A weapon without bonuses still does its work.
    out = wizard && slot == 2 ? Words{"Держит щит маны", "Holds the mana shield"}
          : wizard && slot == 1 ? Words{"Творит огненные шары и чары", "Casts fireballs and spells"}
                                : Words{"Ничего не прибавляет", "Adds nothing"};
  }
  return out;
}

// Where the slots sit round the hero in the equipment panel: the head, the armour, the shoulders and the
// bracers on the left, the weapon, the shield or staff and the boots on the right.
Vec2 dollSlotAt(int slot) {
  static constexpr Vec2 at[kSlots] = {{-122, 92}, {122, 92}, {122, 22}, {-122, 22}, {-122, -48}, {122, -48}, {-122, -118}};
  return at[slot];
}

struct ShopParts {
  GameObject* root = nullptr;
  GameObject* screen = nullptr;
  GameObject* back = nullptr;
  std::array<GameObject*, kSlots> lists{};
  std::array<std::array<GameObject*, kPieces>, kSlots> entries{};
  Text* gold = nullptr;
  ShopTabs* tabs = nullptr;
  std::array<Image*, kSlots> dollFrames{}, dollIcons{};
};

// The hero as he is dressed now, drawn from his own view in the world.
Image::IconDrawer heroFigure(const ObjRef& hero, bool wizard) {
  return [hero, wizard](Painter& p, Vec2 c, float size) {
    static const AnimState idle = [] {
      AnimState a;
      a.setBool("Idle", true);
      return a;
    }();
    look::PoseInput in;
    if (auto* view = hero ? hero->getComponent<CharacterView>() : nullptr) in.gear = view->wornGear();
    p.push();
    p.translate({c.x, c.y + size * 0.45f});
    p.scale({size / 3.8f, -size / 3.8f});  // world units (y up) into the panel (y down)
    if (wizard) look::drawWizard(p, idle, in);
    else look::drawWarrior(p, idle, in);
    p.pop();
  };
}

void equipmentPanel(GameSceneParts& p, bool wizard, ShopParts& out) {
  Scene& s = p.s;
  Image& pn = panel(s, *out.screen, "EquipmentPanel", {0.5f, 1}, {290, -265}, {340, 330});
  GameObject& po = pn.gameObject();
  label(s, po, "Title", "Снаряжение", "Equipment", {0.5f, 1}, {0, -20}, {170, 28}, 20, kGold, true);
  GameObject& figure = element(s, &po, "Hero", {0.5f, 0.5f}, {0, -22}, {150, 240});
  auto& fi = figure.addComponent<Image>();
  fi.color = Color{0, 0, 0, 0};
  fi.raycastTarget = false;
  fi.icon = heroFigure(wizard ? p.wizard : p.warrior, wizard);
  fi.picture = wizard ? "wizard_dressed" : "warrior_dressed";
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string word = keys::equipmentSlotWord(wizard, slot);
    Button& frame = button(s, po, "Slot_" + word, "", "", {0.5f, 0.5f}, dollSlotAt(slot), {64, 64},
                           {.fill = Color{255, 255, 255, 255}, .edge = Color{0, 0, 0, 0}, .radius = 10});
    Image* fimg = frame.gameObject().getComponent<Image>();
    fimg->outlineWidth = 0;
    fimg->setFillAmount(0);  // the frame's picture alone
    fimg->show(gearFrame(false));
    // Pressing a slot opens its list.
    frame.onClick.push_back(opInt(out.screen, "ShopTabs", "Show", slot));
    GameObject& icon = element(s, &frame.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {54, 54});
    auto& ii = icon.addComponent<Image>();
    ii.setFillAmount(0);
    ii.raycastTarget = false;
    ii.show(emptyGearSlot(wizard, slot));
    out.dollFrames[static_cast<std::size_t>(slot)] = fimg;
    out.dollIcons[static_cast<std::size_t>(slot)] = &ii;
  }
}

void numbersPanel(GameSceneParts& p, bool wizard, ShopParts& out) {
  Scene& s = p.s;
  Image& pn = panel(s, *out.screen, "Numbers", {0.5f, 1}, {290, -540}, {340, 200});
  GameObject& po = pn.gameObject();
  auto& view = po.addComponent<HeroNumbersView>();
  view.hero = wizard ? p.wizard : p.warrior;
  static const std::vector<Words> wizardRows = {{"Сила чар", "Spell power"}, {"Броня", "Armour"},
                                                 {"Защита от магии", "Magic resist"}, {"Здоровье", "Health"},
                                                 {"Мана", "Mana"}, {"Восстановление", "Mana regen"},
                                                 {"Мана на шар", "Fireball mana"}};
  static const std::vector<Words> warriorRows = {{"Урон", "Damage"}, {"Броня", "Armour"},
                                                  {"Защита от магии", "Magic resist"}, {"Здоровье", "Health"},
                                                  {"Воля", "Will"}, {"Скорость", "Speed"}};
  const std::vector<Words>& rows = wizard ? wizardRows : warriorRows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Two columns of up to four rows.
    const float x = i < 4 ? -85.0f : 85.0f;
    const float y = -30.0f - 44.0f * static_cast<float>(i % 4);
    Text& name = label(s, po, "Name_" + std::to_string(i + 1), rows[i].ru, rows[i].en, {0.5f, 1}, {x - 22, y},
                       {116, 22}, 14, palette::kDim);
    name.alignment = TextAlign::Left;
    name.autoShrink = true;
    name.wrap = false;  // one line, smaller if need be: a second would spill out of the row
    Text& v = dynamicText(s, po, "Value_" + std::to_string(i + 1), {0.5f, 1}, {x + 52, y}, {52, 26}, 20,
                          palette::kText, true);
    v.alignment = TextAlign::Right;
    v.autoShrink = true;
    view.values[i] = &v;
  }
}

constexpr float kEntryHeight = 154;
constexpr Vec2 kListAt{-180, -180};  // the top of the lists, from the top middle of the screen
constexpr Vec2 kListSize{560, 460};
constexpr float kListBottom = kReferenceHeight + kListAt.y - kListSize.y;  // above the Back button

// One entry: the piece's shop component over its looks, its buttons and the hero's objects that show it.
template <class Piece>
GameObject& entry(GameSceneParts& p, bool wizard, int slot, int n, GameObject& column, const GearPiece& row,
                  ShopParts& shop, const HeroGear& gear) {
  Scene& s = p.s;
  const std::string word = keys::equipmentSlotWord(wizard, slot);
  Image& card = panel(s, column, word + "_" + std::to_string(n), {0.5f, 1},
                      {0, -kEntryHeight * 0.5f - kEntryHeight * static_cast<float>(n - 1)}, {540, kEntryHeight - 8},
                      Color{22, 28, 46, 235});
  card.cornerRadius = 12;
  GameObject& c = card.gameObject();
  auto& piece = c.addComponent<Piece>();
  piece.hero = wizard ? p.wizard : p.warrior;
  piece.currentGold = shop.gold;
  piece.type = static_cast<typename Piece::ItemType>(slot);
  piece.ItemNumber = n;
  piece.price_Item = row.price;
  piece.armor = row.bonus.armor;
  piece.health = row.bonus.health;
  piece.Magic_Resist = row.bonus.magicResist;
  if constexpr (std::is_same_v<Piece, WarriorItems>) {
    piece.attack = row.bonus.damage;
    piece.will = row.bonus.resource;
    piece.Speed = row.bonus.speed;
  } else {
    piece.Spell_Damage = row.bonus.damage;
    piece.Mana = row.bonus.resource;
    piece.Mana_Regeneration = row.bonus.regeneration;
    piece.ItemName = keys::equipmentItem(true, slot, n);
  }
  piece.Item = gear.item(slot, n, 0);
  piece.Item_2 = gear.item(slot, n, 1);
  piece.Item_3 = gear.item(slot, n, 2);
  piece.Item_4 = gear.item(slot, n, 3);
  piece.DefaultSquare = gearFrame(true);
  piece.DefaultSquareNoUse = gearFrame(false);
  piece.equipmentIcon = emptyGearSlot(wizard, slot);
  piece.ItemIcon = gearPicture(wizard, slot, n);
  piece.EquipmentSquare = shop.dollFrames[static_cast<std::size_t>(slot)];
  piece.EquipmentItem = shop.dollIcons[static_cast<std::size_t>(slot)];

  // The picture in its frame.
  GameObject& frame = element(s, &c, "Frame", {0, 1}, {62, -60}, {104, 104});
  auto& fi = frame.addComponent<Image>();
  fi.setFillAmount(0);
  fi.raycastTarget = false;
  piece.ShopSquare = &fi;
  GameObject& icon = element(s, &frame, "Icon", {0.5f, 0.5f}, {0, 0}, {86, 86});
  auto& ii = icon.addComponent<Image>();
  ii.setFillAmount(0);
  ii.raycastTarget = false;
  ii.show(gearPicture(wizard, slot, n));

  const Words name = pieceName(wizard, slot, n);
  Text& nm = label(s, c, "Name", name.ru, name.en, {0, 1}, {330, -20}, {410, 28}, 19, palette::kText, true);
  nm.alignment = TextAlign::Left;
  nm.autoShrink = true;
  const Words bonus = bonusWords(wizard, slot, row);
  Text& bt = label(s, c, "Bonus", bonus.ru, bonus.en, {0, 1}, {330, -50}, {410, 38}, 15, palette::kDim);
  bt.alignment = TextAlign::Left;
  bt.verticalAlignment = TextVAlign::Top;
  bt.autoShrink = true;
  bt.minFontSize = 11;
  Text& price = dynamicText(s, c, "Price", {0, 1}, {330, -80}, {410, 22}, 16, kGold, true);
  price.alignment = TextAlign::Left;
  price.autoShrink = true;
  c.addComponent<GearEntryView>().line = &price;

  // The four actions in a row under the words, in the order a piece goes through them.
  AudioClip chime = p.snd.get("confirm");
  ObjRef hub(p.hub);
  auto act = [&](const char* objName, const char* ru, const char* en, Vec2 at, const char* operation,
                 Color fill) -> Button& {
    Button& b = button(s, c, objName, ru, en, {0, 1}, at, {100, 46},
                       {.fill = fill, .edge = Color{170, 200, 255, 255}, .radius = 10, .fontSize = 18});
    b.gameObject().getComponent<Image>()->icon = nullptr;  // greyed is enough: no lock over the word
    if (auto* word = b.gameObject().findChild("Label")) word->getComponent<Text>()->wrap = false;
    b.onClick.push_back(op(&c, Piece::kTypeName, operation));
    if (chime) b.onClick.push_back(Binding::lambda([hub, chime] { playSound(hub, chime); }));
    return b;
  };
  const Color green{40, 120, 70, 255}, red{130, 60, 50, 255}, blue{48, 92, 160, 255}, amber{150, 105, 40, 255};
  piece.buy_Item = &act("Buy", "Купить", "Buy", {176, -119}, "Item_Buy", green);
  piece.enquip_Item = &act("Wear", "Надеть", "Wear", {280, -119}, "Item_Enquip", blue);
  piece.UnEnquip_Item = &act("TakeOff", "Снять", "Take off", {384, -119}, "Item_Unenquip", amber);
  piece.sell_Item = &act("Sell", "Продать", "Sell", {488, -119}, "Item_Sell", red);

  // The scene's state: the starter weapons owned and worn, everything else not owned.
  const bool starter = (slot == 1 || slot == 2) && n == 1;
  piece.Item_Buying = starter;
  piece.buy_Item->interactable = !starter;
  piece.sell_Item->interactable = starter;
  piece.enquip_Item->interactable = false;
  piece.UnEnquip_Item->interactable = starter;
  fi.show(gearFrame(starter));
  if (starter) {
    // Worn from the start, with its bonuses already in the hero's numbers.
    if (HeroStats* st = piece.stats()) st->countAsWorn(slot, n, piece.bonus());
    piece.EquipmentSquare->show(gearFrame(true));
    piece.EquipmentItem->show(gearPicture(wizard, slot, n));
  }
  return c;
}

template <class Piece>
void shopFor(GameSceneParts& p, bool wizard, ShopParts& out) {
  Scene& s = p.s;
  const GearTables tables = readGearTables(p.data.equipment);
  const GearTable& table = tables.of(wizard);
  const HeroGear& gear = wizard ? p.wizardRig.gear : p.warriorRig.gear;
  GameObject& hero = wizard ? *p.wizard : *p.warrior;
  // Always on: it holds the screen and the seven lists, which the start-up pass wakes on their own.
  GameObject& root = stretched(s, p.canvas, wizard ? "WizardShop" : "WarriorShop");
  out.root = &root;
  GameObject& screen = stretched(s, &root, "Screen");
  screen.addComponent<Image>().color = Color{8, 10, 18, 225};
  out.screen = &screen;
  out.tabs = &screen.addComponent<ShopTabs>();
  label(s, screen, "Title", wizard ? "Лавка мага" : "Лавка воина", wizard ? "Wizard's shop" : "Warrior's shop",
        {0.5f, 1}, {0, -36}, {600, 56}, 38, kGold, true);
  Text& gold = dynamicText(s, screen, "Gold", {0.5f, 1}, {290, -82}, {340, 40}, 24, kGold, true);
  out.gold = &gold;
  Button& back = button(s, screen, "Back", "Назад", "Back", {0, 0}, {150, 40}, {240, 56}, {.icon = Icon::ArrowLeft});
  out.back = &back.gameObject();

  equipmentPanel(p, wizard, out);
  numbersPanel(p, wizard, out);

  // The slot tabs over the list, each with the slot's picture; the shown slot's name over the list.
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string word = keys::equipmentSlotWord(wizard, slot);
    Button& tab = button(s, screen, "Tab_" + word, "", "", {0.5f, 1},
                         {kListAt.x - kListSize.x * 0.5f + 40 + 80.0f * static_cast<float>(slot), -140}, {74, 62},
                         {.fill = Color{30, 36, 56, 255}, .edge = Color{90, 100, 125, 255}, .radius = 12});
    Image* img = tab.gameObject().getComponent<Image>();
    // The slot's worn piece, or its empty outline.
    Ref<CharacterView> view(hero.getComponent<CharacterView>());
    const Picture empty = emptyGearSlot(wizard, slot);
    std::array<Image::IconDrawer, kPieces + 1> pictures{};
    pictures[0] = empty.draw;
    for (int n = 1; n <= kPieces; ++n) pictures[static_cast<std::size_t>(n)] = gearPicture(wizard, slot, n).draw;
    img->icon = [view, slot, pictures](Painter& pt, Vec2 c, float size) {
      const int worn = view ? view->wornIn(slot) : 0;
      pictures[static_cast<std::size_t>(worn)](pt, c, size * 0.9f);
    };
    img->picture = "tab_" + word;
    tab.onClick.push_back(opInt(&screen, "ShopTabs", "Show", slot));
    out.tabs->tabs.emplace_back(&tab.gameObject());
    const SlotWords& words = slotWords(wizard, slot);
    Text& heading = label(s, screen, "Heading_" + word, words.list.ru, words.list.en, {0.5f, 1},
                          {kListAt.x - kListSize.x * 0.5f + 160, -82}, {320, 40}, 28, palette::kText, true);
    heading.alignment = TextAlign::Left;
    heading.gameObject().setActive(false);
    out.tabs->headings.emplace_back(&heading.gameObject());
  }

  // The lists: a scroll window each, over a column of the slot's fifteen entries.
  for (int slot = 0; slot < kSlots; ++slot) {
    const std::string word = keys::equipmentSlotWord(wizard, slot);
    static constexpr const char* kWarriorLists[kSlots] = {"HelmsShop", "SwordsShop", "ShieldsShop", "ArmorShop",
                                                          "ShouldersShop", "BootsShop", "BracersShop"};
    static constexpr const char* kWizardLists[kSlots] = {"WizardHatsShop", "WizardRodsShop", "WizardStaffsShop",
                                                         "WizardArmorShop", "WizardShouldersShop", "WizardBootsShop",
                                                         "WizardBracersShop"};
    GameObject& list = element(s, &root, (wizard ? kWizardLists : kWarriorLists)[slot], {0.5f, 1},
                               {kListAt.x, kListAt.y - kListSize.y * 0.5f}, kListSize);
    // A taller screen (a 4:3 tablet) shows more of the list rather than the same three entries over a gap.
    auto& lrt = *list.getComponent<RectTransform>();
    lrt.anchorMin = {0.5f, 0};
    lrt.anchorMax = {0.5f, 1};
    lrt.pivot = {0.5f, 1};
    lrt.anchoredPosition = kListAt;
    lrt.sizeDelta = {kListSize.x, -(-kListAt.y + kListBottom)};
    auto& window = list.addComponent<Image>();
    window.color = Color{14, 18, 30, 215};
    window.shape = ImageShape::RoundedRect;
    window.cornerRadius = 14;
    window.outlineColor = palette::kPanelEdge;
    window.outlineWidth = 2;
    auto& scroll = list.addComponent<ScrollRect>();
    GameObject& column = s.create("Column", &list);
    auto& crt = column.addComponent<RectTransform>();
    crt.anchorMin = {0, 1};
    crt.anchorMax = {1, 1};
    crt.pivot = {0.5f, 1};
    crt.sizeDelta = {0, kEntryHeight * kPieces + 8};
    crt.anchoredPosition = {0, 0};
    scroll.content = &column;
    for (int n = 1; n <= kPieces; ++n)
      out.entries[static_cast<std::size_t>(slot)][static_cast<std::size_t>(n - 1)] =
          &entry<Piece>(p, wizard, slot, n, column, table.piece(slot, n), out, gear);
    list.setActive(false);
    out.lists[static_cast<std::size_t>(slot)] = &list;
    out.tabs->lists.emplace_back(&list);
    (void)word;
  }
  // The slot's pieces know each other.
  for (int slot = 0; slot < kSlots; ++slot)
    for (int n = 1; n <= kPieces; ++n) {
      auto* piece = out.entries[static_cast<std::size_t>(slot)][static_cast<std::size_t>(n - 1)]->getComponent<Piece>();
      for (int m = 1; m <= kPieces; ++m)
        if (m != n) piece->OtherItems.emplace_back(out.entries[static_cast<std::size_t>(slot)][static_cast<std::size_t>(m - 1)]);
    }
  screen.setActive(false);
  // Leaving hides the screen and the list shown.
  std::vector<GameObject*> hide{&screen};
  for (GameObject* l : out.lists) hide.push_back(l);
  back.onClick.push_back(showOnly({p.heroChoice}, hide));
}

}  // namespace

void buildEquipmentShops(GameSceneParts& p) {
  ShopParts warrior, wizard;
  shopFor<WarriorItems>(p, false, warrior);
  shopFor<WizardItems>(p, true, wizard);
  auto keep = [](const ShopParts& from, GameSceneParts::EquipmentShop& to) {
    to.root = from.root;
    to.screen = from.screen;
    to.back = from.back;
    to.lists = from.lists;
  };
  keep(warrior, p.warriorShop);
  keep(wizard, p.wizardShop);

  // The way in, beside the skills: the chosen hero's shop, on the list last shown.
  Button& open = button(p.s, *p.heroChoice, "Shop", "Лавка", "Shop", {1, 0}, {-409, 70}, {170, 80},
                        {.icon = Icon::Coin, .fontSize = 24});
  open.gameObject().addComponent<NeedsHero>().cam = p.hub;
  open.gameObject().findChild("Label")->getComponent<Text>()->wrap = false;
  Ref<ChoesnHero> heroes(p.heroes);
  ObjRef choice(p.heroChoice);
  Ref<ShopTabs> warriorTabs(warrior.tabs), wizardTabs(wizard.tabs);
  open.onClick.push_back(Binding::lambda([heroes, choice, warriorTabs, wizardTabs] {
    if (!heroes || !(heroes->isWarrior() || heroes->isWizard())) return;
    const Ref<ShopTabs>& tabs = heroes->isWarrior() ? warriorTabs : wizardTabs;
    if (!tabs) return;
    tabs->gameObject().setActive(true);
    tabs->Open();
    if (choice) choice->setActive(false);
  }));
}

}  // namespace tt
