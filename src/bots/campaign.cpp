/*
 * Plays a whole campaign through the game's own screens: it fights in a fixed order, shops for the
 * coming fight after each result, and replays a won fight for gold when losses pile up and the
 * next purchase is out of reach. The hero's present numbers and the possible purchases are read
 * from the scene into plain models, the policy picks one, and clicks carry it out. Two pieces of
 * state tie the steps together: the screen believed to be showing, which decides the clicks
 * needed, and the failure reason, which ends the run once set. The printing functions at the end
 * work from finished results alone.
 */
#include "bots/campaign.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <ostream>

#include "bots/campaign_policy.hpp"
#include "bots/menu_play.hpp"
#include "enemies/enemy_stats.hpp"
#include "equipment/equipment_piece.hpp"
#include "equipment/warrior_items.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/console/console.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "progress/save_keys.hpp"
#include "skills/load_skills.hpp"
#include "skills/skill_button.hpp"
#include "skills/skill_shop.hpp"
#include "skills/warrior_skills.hpp"

namespace tt {

namespace {

// Walks from the object up to its root, putting each parent's name in front: Buy under Piece under
// Canvas gives "Canvas/Piece/Buy". This is the form in which the click calls take their target.
// Null gives an empty path.
std::string pathOf(const GameObject* o) {
  std::string path;
  for (; o; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
  return path;
}

// Depth first, with the object itself before its children. The order found does not matter to
// slotPieces, which sorts afterwards.
void collectPieces(GameObject* o, std::vector<EquipmentPiece*>& out) {
  if (!o) return;
  if (EquipmentPiece* p = EquipmentPiece::on(o)) out.push_back(p);
  for (GameObject* c : o->children()) collectPieces(c, out);
}

const char* slotName(bool wizard, int slot) { return keys::equipmentSlotWord(wizard, slot); }

// A number of the skill's button, or `fallback` when the skill has none such.
float skillNumber(SkillButton* b, SkillNumber n, float fallback) {
  // A missing button and a button without this number end the same way, in the fallback, so
  // callers need no null check of their own.
  const float* v = b ? b->number(n) : nullptr;
  return v ? *v : fallback;
}

// The campaign's hands and eyes: the game read for the policy, and each step taken through the screens.
class Campaign {
 public:
  Campaign(Engine& engine, Console& console, const CampaignOptions& o, std::ostream* out)
      : play_(engine, console), engine_(engine), o_(o), out_(out) {}

  CampaignResult run();

 private:
  enum class Screen { HeroChoice, Shop, Skills, Result, Menu };
  struct Fight {
    int level, mode;
  };
  // What the campaign has seen of a level-mode.
  struct Record {
    // Set by the first win and never cleared, while tries and wins go on counting replays too, so
    // that farmFight can weigh how often the fight succeeds.
    bool won = false;
    int tries = 0, wins = 0;
    double winSeconds = 0;
    // The largest gold a single win of this fight has brought, not a sum.
    long long pay = 0;
  };

  GameObject* hero() const;
  LoadSkills* loader() const;
  // The next fight's needs, from its boss's numbers.
  bool needsOf(const Fight& f, FightNeeds& needs) const;
  HeroModel heroModel() const;
  std::vector<EquipmentPiece*> slotPieces(int slot) const;
  SkillShop* skillEntry(int n) const;
  std::vector<ShopStep> steps(const HeroModel& now) const;
  // Spends the gold on the steps the policy takes for this fight; false (and why) when a screen refused.
  bool shop(const Fight& f, std::vector<std::string>& bought);
  bool takeStep(const ShopStep& s);
  bool arrangeSlots(const FightNeeds& needs);
  bool toScreen(Screen s);
  // The price of the step the policy wants next for this fight (0: none).
  int nextStepPrice(const Fight& f);
  // The fight to replay for gold: the won one that has paid the most per second.
  bool farmFight(Fight& f) const;
  CampaignFight playOne(const Fight& f, bool replay, bool retry);
  void line(const CampaignFight& c, int tryNumber);
  // Returns false so that a caller can record the reason and leave in one statement. A later call
  // replaces an earlier reason, and run stops when it finds one.
  bool fail(const std::string& why) {
    result_.reason = why;
    return false;
  }

  MenuPlay play_;
  Engine& engine_;
  CampaignOptions o_;
  std::ostream* out_;
  CampaignResult result_;
  // The screen believed to be showing. It is not read back from the game, so whatever moves
  // between screens must also update it, or the next toScreen clicks buttons of the wrong screen.
  Screen screen_ = Screen::Menu;
  // Keyed by level and mode, in that order.
  std::map<std::pair<int, int>, Record> records_;
};

GameObject* Campaign::hero() const {
  if (!engine_.hasScene() || !engine_.scene().mainCamera()) return nullptr;
  auto* heroes = engine_.scene().mainCamera()->getComponent<ChoesnHero>();
  return heroes ? heroes->Hero.get() : nullptr;
}

LoadSkills* Campaign::loader() const {
  return engine_.hasScene() && engine_.scene().mainCamera() ? engine_.scene().mainCamera()->getComponent<LoadSkills>()
                                                             : nullptr;
}

// Returns false when the level's enemy or its stats cannot be found, which run takes as the end of
// the playable levels. Mode 2 asks for three kills and mode 3 sets the one-health rule; otherwise
// a single kill is needed.
bool Campaign::needsOf(const Fight& f, FightNeeds& needs) const {
  GameObject* boss = play_.resolve("hub:ToLevel_1.Level_" + std::to_string(f.level) + "_Enemy");
  auto* stats = boss ? boss->getComponent<EnemyStats>() : nullptr;
  if (!stats) return false;
  needs.bossArmor = stats->StartArmor;
  needs.bossMagicThrough = stats->StartMagicResist;
  needs.bossHealth = stats->MaxHealth;
  needs.bossMana = stats->MaxMana;
  needs.kills = f.mode == 2 ? 3 : 1;
  needs.oneHealth = f.mode == 3;
  return true;
}

// Reads the live components afresh on every call, so the model follows each purchase as soon as it
// has been made. With no hero in the scene it returns the defaults, with only the hero kind filled
// in.
HeroModel Campaign::heroModel() const {
  HeroModel h;
  h.wizard = o_.wizard;
  GameObject* me = hero();
  if (!me) return h;
  if (auto* ctl = me->getComponent<FightHero>()) h.gear.speed = ctl->Speed;
  if (o_.wizard) {
    if (auto* s = me->getComponent<WizardStats>()) {
      h.gear.damage = s->SpellDamage;
      h.gear.armor = s->Armor;
      h.gear.health = s->MaxHealth;
      h.gear.resource = s->MaxMana;
      h.gear.magicResist = s->MagicResist;
      h.gear.regeneration = s->ManaRegeneration;
    }
  } else if (auto* s = me->getComponent<WarriorStats>()) {
    h.gear.damage = s->Damage;
    h.gear.armor = s->Armor;
    h.gear.health = s->MaxHealth;
    h.gear.resource = s->MaxWill;
    h.gear.magicResist = s->MagicResist;
    h.attackSpeed = s->AttackSpeed;
    // The shield has its own health and armor, apart from the warrior's. Without shield stats the
    // model keeps its default shield numbers.
    if (auto* w = me->getComponent<WarriorController>())
      if (WarriorShieldStats* sh = w->shieldStats()) {
        h.shieldHealth = sh->MaxHealth;
        h.shieldArmor = sh->Armor;
        h.shieldMagicThrough = sh->MagicResist;
      }
  }
  for (int n = 1; n <= 6; ++n) {
    SkillShop* entry = skillEntry(n);
    SkillButton* b = entry ? entry->skillButton() : nullptr;
    // Skills are numbered from 1, so entry 0 of the array is not filled here.
    SkillModel& k = h.skills[static_cast<std::size_t>(n)];
    if (!entry || !b) continue;
    k.level = entry->level;
    // The fallbacks are neutral values for skills that lack the number: a damage factor of 1
    // changes nothing, and durations, heals and burns of 0 add nothing.
    k.factor = skillNumber(b, SkillNumber::FactorDamage, 1);
    k.cost = b->cost;
    k.cooldown = b->cooldown;
    k.disabled = skillNumber(b, SkillNumber::DisabledDuration, 0);
    k.damage = skillNumber(b, SkillNumber::Damage, 0);
    k.minusArmor = skillNumber(b, SkillNumber::MinusArmor, 100);
    k.duration = skillNumber(b, SkillNumber::Duration, 0);
    k.heal = skillNumber(b, SkillNumber::Heal, 0);
    k.manaBurn = skillNumber(b, SkillNumber::ManaBurn, 0);
    k.resistReduce = skillNumber(b, SkillNumber::MagicResistReduce, 0);
    // The axes come from the level table rather than from the button. A skill not yet learned has
    // level 0, so max picks row 1 for it.
    if (const SkillLevelRow* row = entry->table.row(std::max(1, k.level)))
      if (const auto& axes = (*row)[SkillNumber::Axes]) k.axes = *axes;
  }
  return h;
}

// Gives the pieces of one slot in rising ItemNumber, whatever their order in the scene. A slot out
// of range or a missing loader gives an empty list, which the callers' loops simply pass over.
std::vector<EquipmentPiece*> Campaign::slotPieces(int slot) const {
  std::vector<EquipmentPiece*> out;
  LoadSkills* l = loader();
  if (!l || slot < 0 || slot >= LoadSkills::kShopLists) return out;
  collectPieces((o_.wizard ? l->wizardShops : l->warriorShops)[static_cast<std::size_t>(slot)].get(), out);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->ItemNumber < b->ItemNumber; });
  return out;
}

SkillShop* Campaign::skillEntry(int n) const {
  LoadSkills* l = loader();
  if (!l || n < 1 || n > 6) return nullptr;
  // Skill numbers run from 1 to 6 while the arrays start at 0, hence the minus one.
  return skillShopOn((o_.wizard ? l->BackGround_Wizard_Skill : l->BackGround_Warrior_Skill)[static_cast<std::size_t>(n - 1)].get());
}

// Lists the purchases open to the hero, each with a full copy of the model as it would stand
// afterwards, so the policy can compare outcomes without touching the game. Nothing is filtered by
// gold here; shop checks that once a step has been chosen.
std::vector<ShopStep> Campaign::steps(const HeroModel& now) const {
  std::vector<ShopStep> out;
  for (int slot = 0; o_.buyGear && slot < EquipmentPiece::kSlots; ++slot) {
    const std::vector<EquipmentPiece*> pieces = slotPieces(slot);
    const EquipmentPiece* worn = nullptr;
    for (EquipmentPiece* p : pieces)
      if (p->worn()) worn = p;
    // With nothing worn the old bonus is all defaults, so the differences below add the new
    // piece's bonus to the hero's numbers.
    const GearNumbers old = worn ? worn->bonus() : GearNumbers{};
    for (EquipmentPiece* p : pieces) {
      // Only pieces numbered above the worn one are offered, so the campaign never steps down
      // within a slot.
      if (worn && p->ItemNumber <= worn->ItemNumber) continue;
      ShopStep s;
      s.kind = ShopStep::Kind::Piece;
      s.slot = slot;
      s.number = p->ItemNumber;
      // A piece already owned costs nothing up front. The refund for the worn piece lowers the
      // price but not the up-front sum, because takeStep sells the old piece last: at a cost of
      // 500 and a refund of 200, the price is 300 but 500 gold must be in hand.
      s.upFront = p->Item_Buying ? 0 : p->price_Item;
      s.price = s.upFront - (worn ? worn->refund() : 0);
      s.name = std::string(slotName(o_.wizard, slot)) + " " + std::to_string(p->ItemNumber);
      s.after = now;
      const GearNumbers bonus = p->bonus();
      GearNumbers& g = s.after.gear;
      // The hero's numbers already contain the worn piece's bonus, so only the difference is
      // added. If the worn piece gives 10 damage and the new one 25, damage rises by 15.
      g.damage += bonus.damage - old.damage;
      g.armor += bonus.armor - old.armor;
      g.health += bonus.health - old.health;
      g.resource += bonus.resource - old.resource;
      g.speed += bonus.speed - old.speed;
      // Subtracted where the others are added: the hero's magic resist number goes down as a
      // piece's bonus goes up.
      g.magicResist -= bonus.magicResist - old.magicResist;
      g.regeneration += bonus.regeneration - old.regeneration;
      // A shield's own numbers replace the old ones outright instead of being added as a
      // difference, since they belong to the item and not to the hero's totals.
      if (!o_.wizard && slot == static_cast<int>(WarriorItems::ItemType::Shield))
        if (auto* sh = p->Item ? p->Item->getComponent<WarriorShieldStats>() : nullptr) {
          s.after.shieldHealth = sh->MaxHealth;
          s.after.shieldArmor = sh->Armor;
          s.after.shieldMagicThrough = sh->MagicResist;
        }
      out.push_back(s);
    }
  }
  for (int n = 1; o_.buySkills && n <= 6; ++n) {
    SkillShop* entry = skillEntry(n);
    // Entries with a negative level or already at the top level offer no step. Level 0 is a skill
    // still to be learned, and its step leads to row 1.
    if (!entry || entry->level < 0 || entry->level >= kMaxSkillLevel) continue;
    const SkillLevelRow* row = entry->table.row(entry->level + 1);
    if (!row) continue;
    ShopStep s;
    s.kind = ShopStep::Kind::Skill;
    s.slot = n;
    s.number = entry->level + 1;
    s.price = s.upFront = entry->upgrade_price;
    s.name = "skill " + std::to_string(n) + (entry->level == 0 ? " learned" : " level " + std::to_string(s.number));
    s.after = now;
    SkillModel& k = s.after.skills[static_cast<std::size_t>(n)];
    k.level = s.number;
    // A number absent from the next level's row leaves the present value standing, so a row needs
    // to hold only what it sets.
    auto take = [&](SkillNumber what, float& into) {
      if (const auto& v = (*row)[what]) into = *v;
    };
    take(SkillNumber::FactorDamage, k.factor);
    take(SkillNumber::Cost, k.cost);
    take(SkillNumber::Cooldown, k.cooldown);
    take(SkillNumber::DisabledDuration, k.disabled);
    take(SkillNumber::Damage, k.damage);
    take(SkillNumber::MinusArmor, k.minusArmor);
    take(SkillNumber::Duration, k.duration);
    take(SkillNumber::Heal, k.heal);
    take(SkillNumber::ManaBurn, k.manaBurn);
    take(SkillNumber::MagicResistReduce, k.resistReduce);
    take(SkillNumber::Axes, k.axes);
    out.push_back(s);
  }
  return out;
}

// Moves in two legs, first back to the hero choice and then into the wanted shop. From the result
// panel to the skills, for instance, it goes to the menu, chooses the hero, then clicks Skills.
// Only the hero choice, the shop and the skills are meant as targets, as the second leg has no
// click for the others.
bool Campaign::toScreen(Screen s) {
  if (screen_ == s) return true;
  // Every screen is reached from the hero choice, and left back to it.
  const std::string shopRoot = o_.wizard ? "Canvas/WizardShop" : "Canvas/WarriorShop";
  const std::string skillsRoot = o_.wizard ? "Canvas/WizardSkillsBackGround" : "Canvas/WarriorSkillsBackGround";
  std::string e;
  switch (screen_) {
    case Screen::Shop: e = play_.click(shopRoot + "/Screen/Back"); break;
    case Screen::Skills: e = play_.click(skillsRoot + "/Back"); break;
    case Screen::Result:
      e = play_.resultToMenu();
      if (e.empty()) e = play_.chooseHero(o_.wizard);
      break;
    case Screen::Menu: e = play_.chooseHero(o_.wizard); break;
    case Screen::HeroChoice: break;
  }
  if (!e.empty()) return fail("back to the hero choice: " + e);
  // Recorded before the second leg, so that if the click into a shop fails, screen_ still names
  // the screen that was reached.
  screen_ = Screen::HeroChoice;
  if (s == Screen::Shop) e = play_.click("Canvas/HeroChoice/Shop");
  else if (s == Screen::Skills) e = play_.click("Canvas/HeroChoice/Skills");
  if (!e.empty()) return fail("into a shop: " + e);
  screen_ = s;
  return true;
}

// Carries out one step by clicks and then checks the game's state, because a click that reports no
// error may still have changed nothing. Gold spent and refunded is measured from the purse before
// and after, not taken from the step's price.
bool Campaign::takeStep(const ShopStep& s) {
  auto clickButton = [&](const Ref<Button>& b, const std::string& what) {
    if (!b) return fail("no " + what + " button");
    // A button inside a scrolling list may lie outside the visible part, so it is scrolled into
    // view before the click.
    if (ScrollRect* list = ScrollRect::around(b->gameObject())) list->scrollIntoView(b->gameObject());
    if (std::string e = play_.click(pathOf(&b->gameObject()), 4); !e.empty()) return fail(what + ": " + e);
    return true;
  };
  if (s.kind == ShopStep::Kind::Skill) {
    SkillShop* entry = skillEntry(s.slot);
    // toScreen has recorded its own reason when it fails, so only the missing entry needs one
    // here.
    if (!entry || !toScreen(Screen::Skills)) return entry ? false : fail("no skill entry " + std::to_string(s.slot));
    const int before = entry->level, gold = entry->gold();
    if (!clickButton(entry->upgrade_button, s.name)) return false;
    if (entry->level != before + 1) return fail(s.name + ": the level did not change");
    result_.spent += gold - entry->gold();
    return true;
  }
  if (!toScreen(Screen::Shop)) return false;
  const std::vector<EquipmentPiece*> pieces = slotPieces(s.slot);
  EquipmentPiece *worn = nullptr, *piece = nullptr;
  // The worn piece is noted before any click, because after the new one is put on there would be
  // no telling which piece it replaced.
  for (EquipmentPiece* p : pieces) {
    if (p->worn()) worn = p;
    if (p->ItemNumber == s.number) piece = p;
  }
  if (!piece) return fail("no piece " + s.name);
  const std::string shopRoot = o_.wizard ? "Canvas/WizardShop" : "Canvas/WarriorShop";
  if (std::string e = play_.click(shopRoot + "/Screen/Tab_" + slotName(o_.wizard, s.slot)); !e.empty())
    return fail("the " + std::string(slotName(o_.wizard, s.slot)) + " tab: " + e);
  int gold = piece->gold();
  // A piece already owned skips the purchase and goes straight to being worn.
  if (!piece->Item_Buying) {
    if (!clickButton(piece->buy_Item, "buy " + s.name)) return false;
    result_.spent += gold - piece->gold();
  }
  if (!clickButton(piece->enquip_Item, "wear " + s.name)) return false;
  if (!piece->worn()) return fail(s.name + " is not worn");
  // The piece it replaced is sold: it will not be worn again.
  if (worn && worn != piece) {
    gold = worn->gold();
    if (!clickButton(worn->sell_Item, "sell " + std::string(slotName(o_.wizard, s.slot)) + " " + std::to_string(worn->ItemNumber)))
      return false;
    result_.refunded += worn->gold() - gold;
  }
  return true;
}

// Asks the policy for the best skills for this fight and clicks only those slots that hold
// something else. When all are right already, the skills screen is not opened at all.
bool Campaign::arrangeSlots(const FightNeeds& needs) {
  const std::vector<int> best = bestSlots(heroModel(), needs);
  LoadSkills* l = loader();
  // Both heroes' quick slots are read through the same WarriorSkills component; only the object
  // carrying it differs.
  auto* bar = l ? (o_.wizard ? l->WizardSkills : l->WarriorSkills)->getComponent<WarriorSkills>() : nullptr;
  if (!bar) return fail("no quick slots");
  for (std::size_t k = 0; k < best.size(); ++k) {
    SkillShop* entry = skillEntry(best[k]);
    if (!entry || bar->slot[k] == entry->skill) continue;
    if (!toScreen(Screen::Skills)) return false;
    const std::string n = std::to_string(k + 1);
    // The two heroes' skill screens name their slot buttons differently, and slot numbers in those
    // names start at 1.
    const std::string button =
        pathOf(&entry->gameObject()) + "/" + (o_.wizard ? "Skill_In_" + n + "_Icon" : "skill_In_Icon_" + n);
    if (std::string e = play_.click(button, 4); !e.empty()) return fail("skill " + std::to_string(best[k]) + " into slot " + n + ": " + e);
  }
  return true;
}

bool Campaign::shop(const Fight& f, std::vector<std::string>& bought) {
  FightNeeds needs;
  // Without the boss's numbers there is nothing to shop for; this counts as success, so the
  // campaign goes on.
  if (!needsOf(f, needs)) return true;
  // Each pass takes one step and then rebuilds the model and the list, since a purchase changes
  // what the next one is worth. The guard bounds the loop should the policy keep finding steps.
  for (int guard = 0; guard < 200; ++guard) {
    const HeroModel now = heroModel();
    const std::vector<ShopStep> all = steps(now);
    const StepChoice c = chooseStep(now, all, needs);
    if (c.index < 0) break;
    const ShopStep& s = all[static_cast<std::size_t>(c.index)];
    GameObject* me = hero();
    auto* purse = me ? me->getComponent<HeroStats>() : nullptr;
    // Shopping stops at the first choice that cannot be paid for, even if cheaper steps are on the
    // list, so the gold is kept for the one the policy wants.
    if (!purse || purse->Gold < s.upFront) break;  // saved for
    if (!takeStep(s)) return false;
    bought.push_back(s.name);
  }
  if (!arrangeSlots(needs)) return false;
  // Ends on the hero choice, from where the next fight is started.
  return toScreen(Screen::HeroChoice);
}

int Campaign::nextStepPrice(const Fight& f) {
  FightNeeds needs;
  if (!needsOf(f, needs)) return 0;
  const HeroModel now = heroModel();
  const std::vector<ShopStep> all = steps(now);
  const StepChoice c = chooseStep(now, all, needs);
  // The up-front sum counts here, as it must be in hand. An owned piece costs 0, which would read
  // as "no step", so it is reported as 1.
  return c.index < 0 ? 0 : std::max(1, all[static_cast<std::size_t>(c.index)].upFront);
}

bool Campaign::farmFight(Fight& f) const {
  double best = 0;
  for (const auto& [key, r] : records_) {
    if (!r.won || r.wins == 0) continue;
    // The best pay, scaled by the share of tries won, over the mean length of a win plus 5 seconds
    // for each fight. With a pay of 100, 3 wins in 4 tries and 60 seconds of wins in all, that is
    // 75 / (20 + 5) = 3 gold per second.
    const double rate = static_cast<double>(r.pay) * r.wins / r.tries / (r.winSeconds / r.wins + 5);
    // On equal rates the earlier key stays, which is the lower level and then the lower mode. When
    // nothing qualifies, f is left untouched.
    if (rate > best) {
      best = rate;
      f = {key.first, key.second};
    }
  }
  return best > 0;
}

CampaignFight Campaign::playOne(const Fight& f, bool replay, bool retry) {
  CampaignFight c;
  c.level = f.level;
  c.mode = f.mode;
  c.replay = replay;
  MenuPlay::FightEnd end;
  // A retry starts straight from the result panel. After a stall there is no such panel, so the
  // retry goes through the menus like any other fight.
  if (retry && screen_ == Screen::Result) {
    end = play_.playFight(f.level, f.mode, o_.reaction, o_.fightLimit, true);
  } else {
    if (!toScreen(Screen::HeroChoice)) {
      c.stalled = true;
      return c;
    }
    end = play_.playFight(f.level, f.mode, o_.reaction, o_.fightLimit);
  }
  // An error in driving the game ends the campaign through fail, whereas a stalled fight is only
  // counted as a try without a win.
  if (!end.error.empty()) {
    fail(end.error);
    c.stalled = true;
    return c;
  }
  screen_ = end.stalled ? Screen::Menu : Screen::Result;
  c.won = end.won;
  c.stalled = end.stalled;
  c.seconds = end.seconds;
  c.gold = end.gold;
  result_.earned += end.gold;
  Record& r = records_[{f.level, f.mode}];
  ++r.tries;
  if (c.won) {
    r.won = true;
    ++r.wins;
    r.winSeconds += c.seconds;
    r.pay = std::max(r.pay, c.gold);
  }
  return c;
}

void Campaign::line(const CampaignFight& c, int tryNumber) {
  if (!out_) return;
  char head[160];
  // The string built for the try number lives until the end of this whole call, so its c_str stays
  // valid while it is printed.
  std::snprintf(head, sizeof head, "L%-2d M%d %-6s %-6s %6.1f s %+6lld gold = %-6lld", c.level, c.mode,
                c.replay ? "replay" : ("try " + std::to_string(tryNumber)).c_str(),
                c.stalled ? "stall" : c.won ? "won" : "lost", c.seconds, c.gold, c.goldAfter);
  *out_ << head;
  if (!c.bought.empty()) {
    *out_ << " bought:";
    for (std::size_t i = 0; i < c.bought.size(); ++i) *out_ << (i ? ", " : " ") << c.bought[i];
  }
  *out_ << "\n";
}

}  // namespace

// Puts the first mode of each level first, preceded by the wins that open that level, and leaves
// modes 2 and 3 for afterwards. If no level needs opening wins, two levels give 1-1, 2-1, 1-2,
// 1-3, 2-2, 2-3, written as level and mode.
std::vector<std::pair<int, int>> campaignOrder(int levels) {
  std::vector<std::pair<int, int>> order;
  auto add = [&](int level, int mode) {
    // A fight already placed keeps its earlier position, so an opening win is not fought a second
    // time in the later passes.
    if (std::find(order.begin(), order.end(), std::pair{level, mode}) == order.end()) order.emplace_back(level, mode);
  };
  for (int l = 1; l <= levels; ++l) {
    for (auto [level, mode] : winsOpening(l))
      if (level <= levels) add(level, mode);
    add(l, 1);
  }
  for (int l = 1; l <= levels; ++l) {
    add(l, 2);
    add(l, 3);
  }
  return order;
}

namespace {

CampaignResult Campaign::run() {
  if (std::string e = play_.enterGame(o_.difficulty); !e.empty()) {
    fail(e);
    return result_;
  }
  screen_ = Screen::Menu;
  std::vector<Fight> order;
  for (auto [level, mode] : campaignOrder(o_.levels)) order.push_back({level, mode});
  const double started = engine_.time().time();
  auto goldNow = [&]() -> long long {
    GameObject* me = hero();
    auto* s = me ? me->getComponent<HeroStats>() : nullptr;
    return s ? s->Gold : 0;
  };
  // Called after the shopping, so the gold shown on a fight's line is what remains once the
  // purchases listed there are paid.
  auto finish = [&](CampaignFight c, int tryNumber) {
    c.goldAfter = goldNow();
    line(c, tryNumber);
    result_.fights.push_back(std::move(c));
  };
  // Each fight is followed by the shopping for the fight that comes next (the same one after a loss, or
  // the one the replays are for), and its line then says what was bought.
  std::size_t at = 0;
  // losses counts since the target was last won and is held against the patience; tries numbers
  // the target's own fights and leaves replays out.
  int losses = 0, tries = 0;
  bool retry = false, farmed = false;
  while (at < order.size()) {
    const Fight target = order[at];
    FightNeeds needs;
    if (!needsOf(target, needs)) {
      result_.reason = "level " + std::to_string(target.level) + " has no boss yet";
      break;
    }
    // Gold only if it buys something: after two losses in a row with the next step out of reach, the
    // fight that pays best is replayed until it can be paid for.
    Fight fight = target;
    bool replay = false;
    // A replay that bought its step is followed by the fight it was for.
    if (losses >= 2 && !retry && !farmed) {
      const int price = nextStepPrice(target);
      // farmFight overwrites fight only when it finds one to replay. With no paying win on record
      // the target itself is fought again.
      replay = price > goldNow() && farmFight(fight);
    }
    CampaignFight c = playOne(fight, replay, retry && !replay);
    if (!result_.reason.empty()) break;
    if (!replay) ++tries;
    const bool wonTarget = c.won && !replay;
    if (!c.won) ++losses;
    const int tryNumber = tries;
    // Only a win of the target clears the counters. A won replay leaves losses as it was, so
    // farming can continue until the step is affordable.
    if (wonTarget) {
      ++at;
      losses = tries = 0;
    }
    // What comes next: the same fight again straight from the result panel when nothing can be bought
    // for it, else through the menus and the shops.
    const int next = at < order.size() ? static_cast<int>(at) : -1;
    retry = false;
    if (next >= 0 && !wonTarget && !replay && losses < o_.patience) {
      const int price = nextStepPrice(target);
      // An immediate retry makes sense only if the shops have nothing to offer now: no step left,
      // or one too dear. It is given up when a replay is due instead, because that has to start
      // from the menus. With 300 gold and a step at 500, the first loss leads to a retry, the
      // second to farming if some fight pays.
      retry = (price == 0 || price > goldNow()) && !(losses >= 2 && price > goldNow() && farmFight(fight));
    }
    if (next >= 0 && !retry && losses < o_.patience) {
      FightNeeds nextNeeds;
      if (needsOf(order[static_cast<std::size_t>(next)], nextNeeds) &&
          (!toScreen(Screen::HeroChoice) || !shop(order[static_cast<std::size_t>(next)], c.bought)))
        break;
    }
    // A replay that bought nothing leaves this false, so the next pass may farm again.
    farmed = replay && !c.bought.empty();
    finish(std::move(c), replay ? 0 : tryNumber);
    if (losses >= o_.patience) {
      char why[160];
      std::snprintf(why, sizeof why, "level %d mode %d lost %d times in a row", target.level, target.mode, losses);
      result_.reason = why;
      break;
    }
  }
  // Success is the absence of a reason: the loop ends without one only when the whole order has
  // been won.
  result_.won = result_.reason.empty();
  result_.gameSeconds = engine_.time().time() - started;
  for (int slot = 0; slot < EquipmentPiece::kSlots; ++slot)
    for (EquipmentPiece* p : slotPieces(slot))
      if (p->worn()) result_.gear[static_cast<std::size_t>(slot)] = p->ItemNumber;
  for (int n = 1; n <= 6; ++n)
    if (SkillShop* e = skillEntry(n)) result_.skillLevels[static_cast<std::size_t>(n)] = e->level;
  if (LoadSkills* l = loader())
    if (auto* bar = (o_.wizard ? l->WizardSkills : l->WarriorSkills)->getComponent<WarriorSkills>())
      for (const ObjRef& b : bar->slot)
        for (int n = 1; n <= 6; ++n)
          if (SkillShop* e = skillEntry(n); e && b && e->skill == b) result_.slots.push_back(n);
  return result_;
}

}  // namespace

// The fight lines appear on the stream while the campaign runs and the summary follows at the end;
// with a null stream the result is only returned.
CampaignResult runCampaign(Engine& engine, Console& console, const CampaignOptions& options, std::ostream* out) {
  Campaign c(engine, console, options, out);
  CampaignResult r = c.run();
  if (out) printCampaignSummary(r, options.wizard, *out);
  return r;
}

void printCampaignSummary(const CampaignResult& r, bool wizard, std::ostream& out) {
  int replays = 0, tries = 0, stalls = 0;
  for (const CampaignFight& f : r.fights) {
    // The flags are added as 0 or 1, so each fight counts either as a replay or as a try, and
    // possibly as a stall besides.
    replays += f.replay;
    tries += !f.replay;
    stalls += f.stalled;
  }
  char text[256];
  std::snprintf(text, sizeof text,
                "%s: %zu fights (%d tries of the campaign's own, %d replays for gold, %d stalls), %.2f game hours, "
                "gold earned %lld, spent %lld, got back %lld\n",
                r.won ? "won" : "stuck", r.fights.size(), tries, replays, stalls, r.gameSeconds / 3600.0, r.earned,
                r.spent, r.refunded);
  out << text << "gear:";
  for (int slot = 0; slot < 7; ++slot) out << " " << keys::equipmentSlotWord(wizard, slot) << " " << r.gear[static_cast<std::size_t>(slot)];
  out << "\nskills:";
  for (int n = 1; n <= 6; ++n) out << " " << n << ":" << r.skillLevels[static_cast<std::size_t>(n)];
  out << " (slots";
  for (int n : r.slots) out << " " << n;
  out << ")\n";
  if (!r.won) out << "stuck: " << r.reason << "\n";
}

// Gathers many campaigns into one row per level and mode, followed by totals and the reasons of
// those that got stuck.
void printCampaignTable(const std::vector<CampaignResult>& runs, const CampaignOptions& o, std::ostream& out) {
  char text[256];
  const char* buys = o.buyGear && o.buySkills ? "" : o.buyGear ? ", buying gear only" : o.buySkills ? ", buying skills only" : ", buying nothing";
  std::snprintf(text, sizeof text, "%s, %s, reaction %.2f s%s, %zu campaigns\n", o.wizard ? "wizard" : "warrior",
                o.difficulty.c_str(), o.reaction, buys, runs.size());
  out << text << "level mode | won | tries mean (max) | win s median (min-max) | stalls\n";
  for (int mode = 1; mode <= 3; ++mode)
    for (int level = 1; level <= o.levels; ++level) {
      int won = 0, stalls = 0, maxTries = 0, triesSum = 0;
      std::vector<double> times;
      for (const CampaignResult& r : runs) {
        int tries = 0;
        bool w = false;
        for (const CampaignFight& f : r.fights) {
          if (f.level != level || f.mode != mode) continue;
          // Counted before replays are skipped, so the stalls column covers them while tries and
          // win times do not.
          stalls += f.stalled;
          if (f.replay) continue;
          ++tries;
          if (f.won) {
            w = true;
            times.push_back(f.seconds);
          }
        }
        won += w;
        // Tries enter the mean and the maximum only for campaigns that won this fight. If two of
        // three won it, after 2 and 4 tries, the row shows 2/3 and a mean of 3.00.
        if (w) {
          triesSum += tries;
          maxTries = std::max(maxTries, tries);
        }
      }
      std::sort(times.begin(), times.end());
      // With an even count this is the upper of the two middle values: 10, 20, 30 and 40 give 30.
      const double median = times.empty() ? 0 : times[times.size() / 2];
      std::snprintf(text, sizeof text, "L%-2d M%d | %2d/%zu | %5.2f (%d) | %6.1f (%.1f-%.1f) | %d\n", level, mode, won,
                    runs.size(), won ? static_cast<double>(triesSum) / won : 0.0, maxTries, median,
                    times.empty() ? 0 : times.front(), times.empty() ? 0 : times.back(), stalls);
      out << text;
    }
  std::vector<double> hours;
  int wonAll = 0;
  double replays = 0, fights = 0;
  for (const CampaignResult& r : runs) {
    wonAll += r.won;
    hours.push_back(r.gameSeconds / 3600);
    for (const CampaignFight& f : r.fights) {
      replays += f.replay;
      fights += 1;
    }
  }
  std::sort(hours.begin(), hours.end());
  std::snprintf(text, sizeof text,
                "campaigns won %d/%zu; game hours median %.2f (%.2f-%.2f); replays for gold %.0f of %.0f fights (%.0f%%)\n",
                wonAll, runs.size(), hours.empty() ? 0 : hours[hours.size() / 2], hours.empty() ? 0 : hours.front(),
                hours.empty() ? 0 : hours.back(), replays, fights, fights > 0 ? 100 * replays / fights : 0.0);
  out << text;
  for (const CampaignResult& r : runs)
    if (!r.won) out << "  stuck: " << r.reason << "\n";
}

}  // namespace tt
