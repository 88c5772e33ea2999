// The fight screen's skill bars: each hero's three quick slots between the thumb buttons, his six skill
// buttons (a skill's button is on the bar only while it sits in a slot) with their cost, cooldown fill,
// seconds left and blocker; each button wired to the hero's controller, to its entry on the skill screen
// and to what it sends into the arena. Then the start-up pass that loads every hidden screen.
#include <array>
#include <string>

#include "content/content_tables.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/skill_tables.hpp"
#include "content/skill_views.hpp"
#include "content/ui_kit.hpp"
#include "enemies/enemy_stats.hpp"
#include "heroes/warrior_controller.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "heroes/wizard_controller.hpp"
#include "progress/to_level_1.hpp"
#include "skills/load_skills.hpp"
#include "skills/skill_shop.hpp"
#include "skills/warrior_skill_buttons.hpp"
#include "skills/warrior_skill_effects.hpp"
#include "skills/warrior_skills.hpp"
#include "skills/wizard_skill_buttons.hpp"
#include "world/lava_enter.hpp"
#include "world/snowstorm_enter.hpp"

namespace tt {

using namespace kit;

namespace {

constexpr float kSkillButtonSize = 96;  // reference pixels: well over the 48 dp a thumb needs

Vec2 slotPoint(int k) { return WarriorSkills::kSlotPoints[static_cast<std::size_t>(k - 1)]; }

// A round element anchored at a quick slot's point.
GameObject& atSlot(Scene& s, GameObject& bar, const std::string& name, int k) {
  GameObject& o = s.create(name, &bar);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = slotPoint(k);
  rt.anchoredPosition = {0, 0};
  rt.sizeDelta = {kSkillButtonSize, kSkillButtonSize};
  return o;
}

struct Bar {
  GameObject* bar = nullptr;
  WarriorSkills* slots = nullptr;
  std::array<GameObject*, 7> buttons{};
  std::array<GameObject*, 7> blockers{};
};

// The bar, its slot markers and its six buttons with what they show. Buttons and blockers start hidden:
// the start-up pass wakes the buttons, which then take the slots their saved keys name.
template <class... Skills>
Bar buildBar(GameSceneParts& p, bool wizard, const GameSceneParts::SkillScreen& screen) {
  Scene& s = p.s;
  Bar b;
  GameObject& bar = stretched(s, p.fight, wizard ? "WizardSkills" : "WarriorSkills");
  b.bar = &bar;
  auto& slots = bar.addComponent<WarriorSkills>();
  b.slots = &slots;
  slots.defaultIcon = "empty_slot";
  slots.defaultIconDrawer = emptySlotDrawer();
  for (int k = 1; k <= 3; ++k) {
    slots.Icon_In_Shop[static_cast<std::size_t>(k - 1)] = screen.slotPictures[static_cast<std::size_t>(k - 1)];
    GameObject& marker = atSlot(s, bar, "Icon_" + std::to_string(k), k);
    auto& img = marker.addComponent<Image>();
    img.shape = ImageShape::Circle;
    img.color = Color{10, 14, 26, 90};
    img.raycastTarget = false;
    img.icon = emptySlotDrawer();
    slots.Icon[static_cast<std::size_t>(k - 1)] = &img;
  }
  int n = 0;
  (
      [&] {
        ++n;
        const std::string name = "Skill_" + std::to_string(n);
        GameObject& o = atSlot(s, bar, name, 1);
        auto& face = o.addComponent<Image>();
        face.shape = ImageShape::Circle;
        face.color = Color{28, 36, 62, 225};
        face.outlineColor = palette::kButtonEdge;
        face.outlineWidth = 2.5f;
        face.picture = skillPictureName(wizard, n);
        face.icon = skillPictureDrawer(wizard, n);
        auto& button = o.addComponent<Button>();
        auto& skill = o.addComponent<Skills>();
        skill.hero = wizard ? p.wizard : p.warrior;
        // Whether the hero can pay yet, a charge or a hold, a skill broken off: drawn over the picture.
        GameObject& state = stretched(s, &o, "State");
        auto& stateImage = state.addComponent<Image>();
        stateImage.color = Color{0, 0, 0, 0};
        stateImage.raycastTarget = false;
        auto& view = state.addComponent<SkillButtonView>();
        view.button = &o;
        view.skill = n;
        view.wizard = wizard;
        // The countdown: a dark sweep that empties clockwise, and the seconds left over it.
        GameObject& cd = stretched(s, &o, "Skill_" + std::to_string(n) + "_Cooldown");
        auto& fill = cd.addComponent<Image>();
        fill.shape = ImageShape::Circle;
        fill.color = Color{0, 0, 0, 160};
        fill.fillMethod = ImageFill::Radial;
        fill.raycastTarget = false;
        fill.setFillAmount(0);
        skill.cooldownImage = &fill;
        Text& seconds = dynamicText(s, o, "Seconds", {0.5f, 0.5f}, {0, 4}, {90, 40}, 22, palette::kText, true);
        seconds.autoShrink = true;
        seconds.gameObject().setActive(false);
        skill.cooldown_Text = &seconds;
        Text& cost = dynamicText(s, o, "Cost", {0.5f, 0}, {0, 2}, {80, 24}, 17, Color{255, 214, 120, 255}, true);
        skill.costText = &cost;
        Text& said = dynamicText(s, o, "Said", {0.5f, 1}, {0, 20}, {150, 26}, 18, Color{255, 120, 100, 255}, true);
        said.autoShrink = true;
        said.wrap = false;
        view.said = &said;
        auto& icon = o.addComponent<WarriorSkill_fastIcon>();
        icon.WarriorSkills = &bar;
        (wizard ? icon.Wizard_Skill : icon.Warrior_Skill)[static_cast<std::size_t>(n)] = true;
        button.onPress.push_back(op(&o, Skills::kTypeName, "UseSkill_" + std::to_string(n)));
        // The snowstorm is held: its release ends it, wherever the thumb has gone by then.
        if (wizard && n == 1) button.onRelease.push_back(op(&o, Skills::kTypeName, "UpSkill_1"));
        o.setActive(false);
        b.buttons[static_cast<std::size_t>(n)] = &o;
      }(),
      ...);
  // The blockers lie over every button, so they come after all of them.
  for (int k = 1; k <= 6; ++k) {
    if ((!wizard && k == 4) || (wizard && k == 1)) continue;  // these two refuse a press by themselves
    GameObject& blocker = atSlot(s, bar, "Skill_" + std::to_string(k) + "_Blocker", 1);
    auto& img = blocker.addComponent<Image>();
    img.shape = ImageShape::Circle;
    img.color = Color{8, 10, 20, 130};
    blocker.setActive(false);
    b.blockers[static_cast<std::size_t>(k)] = &blocker;
    if (auto* skill = skillButtonOn(b.buttons[static_cast<std::size_t>(k)])) skill->SkillCollider = &img;
  }
  // Skill 1 starts in slot 1; a saved slot moves it.
  slots.slot[0] = b.buttons[1];
  slots.showInShop(1, b.buttons[1]->getComponent<Image>());
  bar.setActive(false);
  return b;
}

// Each entry of the skill screen: its skill's button, tables and first price, and its slot buttons.
void wireEntries(GameSceneParts& p, bool wizard, const Bar& bar, const GameSceneParts::SkillScreen& screen) {
  const SkillTables tables = readSkillTables(p.data.skills);
  for (int n = 1; n <= 6; ++n) {
    GameObject* entry = screen.entries[static_cast<std::size_t>(n)];
    GameObject* button = bar.buttons[static_cast<std::size_t>(n)];
    SkillShop* shop = skillShopOn(entry);
    SkillButton* skill = skillButtonOn(button);
    if (!shop || !skill) continue;
    shop->skill = button;
    const SkillContent& content = tables.of(wizard, n);
    applySkillContent(content, *skill, *shop);
    // A label written only when a level is loaded or reached shows the first level's number until then.
    const auto& specs = shop->labelSpecs();
    for (std::size_t i = 0; i < specs.size(); ++i)
      if (const auto& v = content.start[static_cast<std::size_t>(specs[i].number)];
          v && specs[i].format == ShopLabelFormat::AxesCount && shop->labels[i])
        shop->labels[i]->text = formatFloat(*v);
    for (int k = 1; k <= 3; ++k) {
      const std::string num = std::to_string(k);
      GameObject* slot = entry->findChild(wizard ? "Skill_In_" + num + "_Icon" : "skill_In_Icon_" + num);
      if (auto* b = slot ? slot->getComponent<Button>() : nullptr) {
        b->onClick.push_back(op(button, "WarriorSkill_fastIcon", "InIcon_" + num));
        auto& mark = slot->addComponent<QuickSlotMark>();
        mark.bar = bar.bar;
        mark.skill = button;
        mark.slot = k;
      }
    }
  }
}

}  // namespace

void buildSkillBars(GameSceneParts& p) {
  ToLevel_1& flow = *p.flow;
  auto* warrior = p.warrior->getComponent<WarriorController>();
  auto* wizard = p.wizard->getComponent<WizardController>();

  Bar wb = buildBar<WarriorSkill_1, WarriorSkill_2, WarriorSkill_3, WarriorSkill_4, WarriorSkill_5, WarriorSkill_6>(
      p, false, p.warriorSkills);
  wireEntries(p, false, wb, p.warriorSkills);
  flow.warriorSkills = wb.bar;
  if (warrior) {
    std::array<Ref<Image>*, 7> icons{nullptr,           &warrior->Skill_1, &warrior->Skill_2, &warrior->Skill_3,
                                     &warrior->Skill_4, &warrior->Skill_5, &warrior->Skill_6};
    for (int n = 1; n <= 6; ++n) *icons[static_cast<std::size_t>(n)] = wb.buttons[static_cast<std::size_t>(n)]->getComponent<Image>();
  }
  // Skill 4's sets of axes, chosen by its level.
  auto* axes = wb.buttons[4]->getComponent<WarriorSkill_4>();
  axes->Skill_4_Shop = skillShopOn(p.warriorSkills.entries[4]);
  for (int g = 0; g < WarriorSkill_4::kGroups; ++g) {
    GameObject* set = p.warriorRig.skills.axeSets[static_cast<std::size_t>(g)];
    axes->axes[static_cast<std::size_t>(g)] = set;
    if (auto* a = set ? set->getComponent<Skill_4_AxesActive>() : nullptr) a->Skill_4 = wb.buttons[4]->getComponent<Image>();
  }

  Bar zb = buildBar<WizardSkill_1, WizardSkill_2, WizardSkill_3, WizardSkill_4, WizardSkill_5, WizardSkill_6>(
      p, true, p.wizardSkills);
  wireEntries(p, true, zb, p.wizardSkills);
  flow.wizardSkills = zb.bar;
  if (wizard) {
    std::array<Ref<Button>*, 7> buttons{nullptr,          &wizard->Skill_1, &wizard->Skill_2, &wizard->Skill_3,
                                        &wizard->Skill_4, &wizard->Skill_5, &wizard->Skill_6};
    for (int n = 1; n <= 6; ++n)
      *buttons[static_cast<std::size_t>(n)] = zb.buttons[static_cast<std::size_t>(n)]->getComponent<Button>();
    if (auto* storm = wizard->Snowstorm ? wizard->Snowstorm->getComponent<SnowstormEnter>() : nullptr)
      storm->WizardSkill_1 = zb.buttons[1];
    if (auto* pool = p.wizardRig.skills.lavaPool ? p.wizardRig.skills.lavaPool->getComponent<LavaEnter>() : nullptr)
      pool->WizardSkill_3 = zb.buttons[3];
  }
  for (int n = 1; n <= 6; ++n) {
    flow.WarSkill_Col[static_cast<std::size_t>(n)] = wb.blockers[static_cast<std::size_t>(n)];
    flow.WizSkill_Col[static_cast<std::size_t>(n)] = zb.blockers[static_cast<std::size_t>(n)];
  }

  // The start-up pass: both bars, the fight screen, both heroes with their stats panels and skill screens.
  auto& pass = p.hub->addComponent<LoadSkills>();
  pass.WarriorSkills = wb.bar;
  pass.WizardSkills = zb.bar;
  for (int n = 1; n <= 6; ++n) {
    const auto i = static_cast<std::size_t>(n);
    pass.Warrior_Skill[i - 1] = wb.buttons[i];
    pass.Wizard_Skill[i - 1] = zb.buttons[i];
    pass.BackGround_Warrior_Skill[i - 1] = p.warriorSkills.entries[i];
    pass.BackGround_Wizard_Skill[i - 1] = p.wizardSkills.entries[i];
  }
  // The shops' fourteen lists, so that every piece loads whether or not its shop is ever opened.
  for (std::size_t i = 0; i < LoadSkills::kShopLists; ++i) {
    pass.warriorShops[i] = p.warriorShop.lists[i];
    pass.wizardShops[i] = p.wizardShop.lists[i];
  }
  pass.Control = p.fight;
  pass.WarriorSkillsBackGround = p.warriorSkills.screen;
  pass.WizardSkillsBackGround = p.wizardSkills.screen;
  if (GameObject* panel = p.heroChoice->findChild("HeroStats"))
    if (auto* stats = panel->getComponent<HeroStatsPanel>()) {
      pass.WarriorStats = stats->warriorGroup;
      pass.WizardStats = stats->wizardGroup;
    }
  // What the skills leave on every boss for a while: its armour broken open, its guard against magic undone.
  for (const BuiltBoss& built : p.bosses) {
    auto* stats = built.boss ? built.boss->getComponent<EnemyStats>() : nullptr;
    if (!stats) continue;
    Vec2 size{3, 5}, centre{0, 2.5f};
    for (auto& c : built.boss->components())
      if (auto* box = dynamic_cast<BoxCollider2D*>(c.get()); box && !box->isTrigger) size = box->size, centre = box->offset;
    auto effect = [&](const char* name, SkillEffectView::Kind kind) -> GameObject* {
      GameObject& o = p.s.create(name, built.boss);
      o.setLocalPosition({centre.x, centre.y, 0});
      auto& view = o.addComponent<SkillEffectView>();
      view.kind = kind;
      view.size = size;
      view.order = 12;
      o.setActive(false);
      return &o;
    };
    stats->ArmorReducedEffect = effect("ArmorReducedEffect", SkillEffectView::Kind::ArmourBroken);
    stats->MagicResistReducedEffect = effect("MagicResistReducedEffect", SkillEffectView::Kind::ResistOpened);
  }

  GameObject& cover = stretched(p.s, p.canvas, "LoadingCover");
  cover.addComponent<Image>().color = Color{20, 22, 30, 255};
  cover.addComponent<LoadingCover>().cam = p.hub;
}

}  // namespace tt
