// Each hero's skill screen: six entries with their picture, level, numbers, price, the learn/upgrade button
// and the three quick-slot buttons, the hero's gold and the three slots as they are now. Reached from the
// hero choice with a hero chosen.
#include <array>
#include <string>
#include <vector>

#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/skill_views.hpp"
#include "content/sound_bank.hpp"
#include "content/ui_kit.hpp"
#include "progress/choesn_hero.hpp"
#include "shell/sound_play.hpp"
#include "skills/skill_shop.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

namespace {

// Both pointers are to string literals, so a copy of this struct stays valid for the whole run.
struct Words {
  const char* ru;
  const char* en;
};

// What each skill is called and what its numbers are, by hero and skill (1..6).
struct SkillText {
  Words name;
  std::vector<Words> numbers;  // one caption per label of the entry, in its order
  Words hint{"", ""};          // how it is used, for a skill whose button is held
};

const SkillText& skillText(bool wizard, int n) {
  static const std::array<SkillText, 7> warrior = {{
      {},
      {{"Оглушающий удар", "Stunning strike"}, {{"Урон ×", "Damage ×"}, {"Оглушение", "Stun"}, {"Перезарядка", "Cooldown"}}},
      {{"Метательный кинжал", "Throwing dagger"}, {{"Урон ×", "Damage ×"}, {"Перезарядка", "Cooldown"}}},
      {{"Огненная склянка", "Fire flask"}, {{"Урон огня", "Fire damage"}, {"Перезарядка", "Cooldown"}}},
      {{"Вихрь топоров", "Whirling axes"}, {{"Урон ×", "Damage ×"}, {"Топоров", "Axes"}}},
      {{"Сокрушение брони", "Armour breaker"},
       {{"Урон ×", "Damage ×"}, {"Снимает броню", "Armour removed"}, {"Длительность", "Lasts"}, {"Перезарядка", "Cooldown"}}},
      {{"Удар жизни", "Life strike"}, {{"Лечит от урона", "Heals of the damage"}, {"Перезарядка", "Cooldown"}}},
  }};
  static const std::array<SkillText, 7> wizard_ = {{
      {},
      {{"Метель", "Snowstorm"},
       {{"Урон ×", "Damage ×"}, {"Перезарядка", "Cooldown"}},
       {"Держите кнопку: метель длится, пока она нажата", "Hold the button: the storm lasts while it is held"}},
      {{"Заряженный снаряд", "Charged bolt"},
       {{"Урон ×", "Damage ×"}, {"Перезарядка", "Cooldown"}},
       {"Копится 3 сек. и летит сам; удар по магу срывает заряд", "Charges for 3 s, then flies; a hit breaks the charge"}},
      {{"Лавовая склянка", "Lava flask"}, {{"Урон ×", "Damage ×"}, {"Перезарядка", "Cooldown"}, {"Лава горит, сек.", "Pool lasts, s"}}},
      {{"Оглушающий разряд", "Stunning blast"}, {{"Перезарядка", "Cooldown"}, {"Оглушение, сек.", "Stun, s"}}},
      {{"Сжигание маны", "Mana burn"}, {{"Перезарядка", "Cooldown"}, {"Сжигает ману", "Mana burnt"}}},
      {{"Снятие защиты", "Resist breaker"},
       {{"Длительность, сек.", "Lasts, s"}, {"Ослабление защиты", "Resist lowered by"}, {"Перезарядка", "Cooldown"}}},
  }};
  return (wizard ? wizard_ : warrior)[static_cast<std::size_t>(n)];
}

// One entry card: its shop component and every label, button and picture it writes or unlocks.
template <class Shop>
GameObject& entryCard(GameSceneParts& p, GameObject& screen, bool wizard, int n, Vec2 at, Text& gold) {
  Scene& s = p.s;
  const SkillText& words = skillText(wizard, n);
  Image& card = panel(s, screen, "BackGround_" + std::string(wizard ? "Wizard" : "Warrior") + "_Skill_" + std::to_string(n),
                      {0.5f, 0.5f}, at, {390, 265}, Color{22, 28, 46, 235});
  GameObject& c = card.gameObject();
  auto& shop = c.addComponent<Shop>();
  shop.hero = wizard ? p.wizard : p.warrior;
  shop.currentGold = &gold;
  // Skill 1 is known from the start; the others wait to be learned.
  shop.level = n == 1 ? 1 : 0;

  // The picture: plain once learned, greyed with a lock before.
  GameObject& pic = element(s, &c, "Picture", {0.5f, 0.5f}, {-145, 80}, {80, 80});
  auto& img = pic.addComponent<Image>();
  img.color = n == 1 ? Color{255, 255, 255, 255} : Color{150, 150, 160, 255};
  img.raycastTarget = false;
  img.setFillAmount(0);  // the picture alone, on no plate of its own
  img.picture = skillPictureName(wizard, n);
  Ref<Image> self(&img);
  img.icon = [self, wizard, n](Painter& pt, Vec2 centre, float size) {
    const bool learned = !self || self->color.r == 255;
    drawSkillPicture(pt, wizard, n, centre, size, !learned);
    if (!learned) look::drawIcon(pt, look::Icon::Lock, {centre.x + size * 0.3f, centre.y + size * 0.3f}, size * 0.38f,
                                 Color{230, 230, 240, 255});
  };
  if (n != 1) shop.skill_In_Shop = &img;

  label(s, c, "Name", words.name.ru, words.name.en, {0.5f, 0.5f}, {45, 108}, {290, 32}, 22, palette::kText, true)
      .autoShrink = true;
  Text& level = label(s, c, "Level", "Не изучено", "Not learned", {0.5f, 0.5f}, {45, 80}, {290, 26}, 18, kGold);
  shop.level_Text = &level;
  // How far it can go: ten pips, those reached lit, and "N/10" beside them.
  GameObject& pips = element(s, &c, "LevelPips", {0.5f, 0.5f}, {20, 56}, {150, 12});
  auto& pipsImage = pips.addComponent<Image>();
  pipsImage.color = Color{0, 0, 0, 0};
  pipsImage.raycastTarget = false;
  Text& ofTen = dynamicText(s, c, "LevelOfTen", {0.5f, 0.5f}, {132, 56}, {60, 18}, 14, palette::kDim, true);
  ofTen.alignment = TextAlign::Left;
  auto& levels = ofTen.gameObject().addComponent<SkillLevelPips>();
  levels.entry = &c;
  levels.pips = &pipsImage;

  // The numbers: a caption on the left, the value on the right; the cost first.
  float y = 33;
  auto row = [&](const std::string& key, const Words& caption) -> Text& {
    Text& cap = label(s, c, key + "_Caption", caption.ru, caption.en, {0.5f, 0.5f}, {-45, y}, {270, 22}, 16, palette::kDim);
    cap.alignment = TextAlign::Left;
    cap.autoShrink = true;
    Text& v = dynamicText(s, c, key, {0.5f, 0.5f}, {120, y}, {140, 22}, 17, palette::kText, true);
    v.alignment = TextAlign::Right;
    y -= 22;
    return v;
  };
  shop.costText = &row(wizard ? "Need_Mana_Text" : "Need_Will_Text",
                       wizard ? Words{"Мана за раз", "Mana cost"} : Words{"Воля за раз", "Will cost"});
  const auto& specs = shop.labelSpecs();
  for (std::size_t i = 0; i < specs.size(); ++i) shop.labels[i] = &row(specs[i].name, words.numbers[i]);
  if (*words.hint.ru) {
    Text& hint = label(s, c, "Hint", words.hint.ru, words.hint.en, {0.5f, 0.5f}, {0, y - 16}, {370, 34}, 15,
                       Color{170, 200, 255, 255});
    hint.autoShrink = true;
  }

  // Learn / upgrade, and the three quick slots.
  Button& up = button(s, c, "Upgrade", "", "", {0.5f, 0.5f}, {-85, -104}, {200, 52},
                      {.fill = Color{40, 120, 70, 255}, .edge = Color{150, 230, 170, 255}, .radius = 12, .ownLabel = true});
  // A skill at its tenth level is studied, not locked: its button wears no lock.
  Image* upImage = up.gameObject().getComponent<Image>();
  upImage->icon = [lockOf = upImage->icon, entry = Ref<Shop>(&shop)](Painter& pt, Vec2 centre, float size) {
    if (lockOf && !(entry && entry->level >= kMaxSkillLevel)) lockOf(pt, centre, size);
  };
  Text& upText = dynamicText(s, up.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {190, 46}, 20, palette::kText, true);
  upText.autoShrink = true;
  shop.upgrade_button = &up;
  shop.upgrade_Text = &upText;
  up.onClick.push_back(op(&c, Shop::kTypeName, "Upgrade"));
  if (AudioClip chime = p.snd.get("confirm")) {
    ObjRef hub(p.hub);
    up.onClick.push_back(Binding::lambda([hub, chime] { playSound(hub, chime); }));
  }
  for (int k = 0; k < 3; ++k) {
    const std::string num = std::to_string(k + 1);
    Button& slot = button(s, c, wizard ? "Skill_In_" + num + "_Icon" : "skill_In_Icon_" + num, num, num,
                          {0.5f, 0.5f}, {52.0f + 58.0f * static_cast<float>(k), -104}, {52, 52}, {.fontSize = 24});
    // Skill 1 can always go back into a slot; the others once learned.
    slot.interactable = n == 1;
    if (n != 1) shop.slotButtons[static_cast<std::size_t>(k)] = &slot;
  }
  return c;
}

// Fills out with the screen, slot pictures, entries and Back button. buildSkillBars reads the
// pictures and entries from there, so the screens have to be built before the bars.
void skillScreen(GameSceneParts& p, bool wizard, GameSceneParts::SkillScreen& out) {
  Scene& s = p.s;
  GameObject& screen = stretched(s, p.canvas, wizard ? "WizardSkillsBackGround" : "WarriorSkillsBackGround");
  screen.addComponent<Image>().color = Color{8, 10, 18, 200};
  out.screen = &screen;
  label(s, screen, "Title", wizard ? "Умения мага" : "Умения воина", wizard ? "Wizard's skills" : "Warrior's skills",
        {0.5f, 1}, {0, -36}, {700, 56}, 38, kGold, true);
  Text& gold = dynamicText(s, screen, "Gold", {0, 1}, {190, -82}, {330, 40}, 24, kGold, true);
  gold.alignment = TextAlign::Left;
  // The three quick slots as they are now.
  label(s, screen, "SlotsTitle", "Быстрые слоты", "Quick slots", {1, 1}, {-335, -82}, {220, 34}, 20, palette::kDim)
      .alignment = TextAlign::Right;
  for (int k = 0; k < 3; ++k) {
    GameObject& pic = element(s, &screen, "Icon_" + std::to_string(k + 1) + "_In_Shop", {1, 1},
                              {-190.0f + 62.0f * static_cast<float>(k), -82}, {56, 56});
    auto& img = pic.addComponent<Image>();
    img.color = Color{30, 36, 56, 255};
    img.shape = ImageShape::Circle;
    img.outlineColor = palette::kPanelEdge;
    img.outlineWidth = 2;
    img.raycastTarget = false;
    img.icon = emptySlotDrawer();
    img.picture = "empty_slot";
    out.slotPictures[static_cast<std::size_t>(k)] = &pic;
  }
  // Steps of 405 across and 275 down, for cards of 390 by 265, leave gaps of 15 and 10.
  const std::array<Vec2, 6> places{Vec2{-405, 120}, Vec2{0, 120}, Vec2{405, 120},
                                   Vec2{-405, -155}, Vec2{0, -155}, Vec2{405, -155}};
  // Turns a skill number into an index from 0: skill 4 gives places[3], the first card of the
  // lower row.
  auto at = [&](int n) { return places[static_cast<std::size_t>(n - 1)]; };
  auto& e = out.entries;
  // Each shop is a type of its own, given as a template argument, so the cards are written out
  // instead of looped. The number in the type and the two numbers in the call must agree. Entry 0
  // is not assigned.
  if (wizard) {
    e[1] = &entryCard<WizardSkill_1_Shop>(p, screen, true, 1, at(1), gold);
    e[2] = &entryCard<WizardSkill_2_Shop>(p, screen, true, 2, at(2), gold);
    e[3] = &entryCard<WizardSkill_3_Shop>(p, screen, true, 3, at(3), gold);
    e[4] = &entryCard<WizardSkill_4_Shop>(p, screen, true, 4, at(4), gold);
    e[5] = &entryCard<WizardSkill_5_Shop>(p, screen, true, 5, at(5), gold);
    e[6] = &entryCard<WizardSkill_6_Shop>(p, screen, true, 6, at(6), gold);
  } else {
    e[1] = &entryCard<WarriorSkill_1_Shop>(p, screen, false, 1, at(1), gold);
    e[2] = &entryCard<WarriorSkill_2_Shop>(p, screen, false, 2, at(2), gold);
    e[3] = &entryCard<WarriorSkill_3_Shop>(p, screen, false, 3, at(3), gold);
    e[4] = &entryCard<WarriorSkill_4_Shop>(p, screen, false, 4, at(4), gold);
    e[5] = &entryCard<WarriorSkill_5_Shop>(p, screen, false, 5, at(5), gold);
    e[6] = &entryCard<WarriorSkill_6_Shop>(p, screen, false, 6, at(6), gold);
  }
  Button& back = button(s, screen, "Back", "Назад", "Back", {0, 0}, {150, 36}, {240, 56}, {.icon = Icon::ArrowLeft});
  back.onClick.push_back(showOnly({p.heroChoice}, {&screen}));
  out.back = &back.gameObject();
  screen.setActive(false);
}

}  // namespace

void buildSkillScreens(GameSceneParts& p) {
  skillScreen(p, false, p.warriorSkills);
  skillScreen(p, true, p.wizardSkills);

  // The way in: the chosen hero's screen, with its entries shown (the start-up pass leaves them hidden).
  Button& open = button(p.s, *p.heroChoice, "Skills", "Умения", "Skills", {1, 0}, {-592, 70}, {170, 80},
                        {.icon = Icon::Star, .fontSize = 24});
  open.gameObject().addComponent<NeedsHero>().cam = p.hub;
  open.gameObject().findChild("Label")->getComponent<Text>()->wrap = false;
  auto objects = [](const GameSceneParts::SkillScreen& sc) {
    std::vector<ObjRef> all{sc.screen};
    for (int n = 1; n <= 6; ++n) all.emplace_back(sc.entries[static_cast<std::size_t>(n)]);
    return all;
  };
  Ref<ChoesnHero> heroes(p.heroes);
  ObjRef choice(p.heroChoice);
  const std::vector<ObjRef> warrior = objects(p.warriorSkills), wizard = objects(p.wizardSkills);
  open.onClick.push_back(Binding::lambda([heroes, choice, warrior, wizard] {
    if (!heroes || !(heroes->isWarrior() || heroes->isWizard())) return;
    for (const ObjRef& o : heroes->isWarrior() ? warrior : wizard)
      if (o) o->setActive(true);
    if (choice) choice->setActive(false);
  }));
}

}  // namespace tt
