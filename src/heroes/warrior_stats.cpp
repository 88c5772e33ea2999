/*
 * Keeps the numbers of the warrior and of his shield whole, bounded and on screen, frame by frame.
 * The warrior's update rounds first, so the armour factor, labels and bars work from whole
 * numbers, and bounds health and will afterwards. Gear numbers go out through currentNumbers and
 * come back through writeNumbers; they cover maxima, not current health or will, and the speed
 * among them lives on the controller. The shield counts down its own health, switches its object
 * off at zero and is restored by repair.
 */
#include "heroes/warrior_stats.hpp"

#include <string>

#include "heroes/warrior_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/labels.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "progress/combat.hpp"

namespace tt {

void WarriorStats::reflect(TypeBuilder<WarriorStats>& b) {
  using W = WarriorStats;
  reflectGold(b);
  b.field("Damage", &W::Damage).field("DamageText", &W::DamageText);
  reflectDefence(b);
  b.field("Will", &W::Will)
      .field("MaxWill", &W::MaxWill)
      .field("WillText", &W::WillText)
      .field("WillBar", &W::WillBar)
      .field("WillSlider", &W::WillSlider)
      .privateField("WillTimer", &W::WillTimer)
      .field("AttackSpeed", &W::AttackSpeed)
      .field("AttackSpeedText", &W::AttackSpeedText);
}
TT_REGISTER(WarriorStats)

void WarriorStats::update() {
  // Halves go to the even neighbour, so a will of 2.5 becomes 2 and 3.5 becomes 4. Additions below
  // half a point are lost each frame and never add up.
  for (float* v : {&Damage, &Armor, &Health, &MaxHealth, &Will, &MaxWill, &AttackSpeed, &MagicResist})
    *v = roundHalfEven(*v);
  deriveResists();

  writeSharedTexts();
  setLabel(DamageText, Damage);
  setLabel(WillText, MaxWill);
  setLabel(WillBar, ratioText(Will, MaxWill));
  setBar(WillSlider, Will, MaxWill);
  if (auto* ctrl = gameObject().getComponent<WarriorController>()) setLabel(AttackSpeedText, ctrl->Speed / 100);

  clampHealth();

  if (Will > 0) {
    WillTimer += engine().time().deltaTime();
    // One point goes per full second; time beyond the second is discarded, so 1.02 restarts at 0.
    if (WillTimer >= 1) {
      Will -= 1;
      WillTimer = 0;
    }
  }
  if (Will > MaxWill) Will = MaxWill;
  if (Will <= 0) Will = 0;
}

GearNumbers WarriorStats::currentNumbers() const {
  const auto* ctrl = gameObject().getComponent<WarriorController>();
  return {.damage = Damage, .armor = Armor, .health = MaxHealth, .resource = MaxWill,
          .speed = ctrl ? ctrl->Speed : 0, .magicResist = MagicResist};
}

void WarriorStats::writeNumbers(const GearNumbers& n) {
  Damage = n.damage;
  Armor = n.armor;
  MaxHealth = n.health;
  MaxWill = n.resource;
  MagicResist = n.magicResist;
  // Without a controller the speed is dropped, just as currentNumbers reports 0 for it.
  if (auto* ctrl = gameObject().getComponent<WarriorController>()) ctrl->Speed = n.speed;
}

void WarriorShieldStats::reflect(TypeBuilder<WarriorShieldStats>& b) {
  b.field("cam", &WarriorShieldStats::cam)
      .field("shieldDestroyed", &WarriorShieldStats::shieldDestroyed)
      .field("col", &WarriorShieldStats::col)
      .field("Health", &WarriorShieldStats::Health)
      .field("MaxHealth", &WarriorShieldStats::MaxHealth)
      .field("Armor", &WarriorShieldStats::Armor, kArmorRange)
      .field("damageResist", &WarriorShieldStats::damageResist)
      .field("damageResistEnd", &WarriorShieldStats::damageResistEnd)
      .field("MagicResist", &WarriorShieldStats::MagicResist)
      .field("healthBar", &WarriorShieldStats::healthBar)
      .field("healthText", &WarriorShieldStats::healthText)
      .field("ShieldBlock", &WarriorShieldStats::ShieldBlock);
}
TT_REGISTER(WarriorShieldStats)

void WarriorShieldStats::update() {
  for (float* v : {&Armor, &Health, &MaxHealth, &MagicResist}) *v = roundHalfEven(*v);
  damageResist = armorResist(Armor);
  // The percentage of damage still let through: a damageResist of 0.25 gives 75.
  damageResistEnd = 100 - damageResist * 100;
  setBar(healthBar, Health, MaxHealth);
  setLabel(healthText, ratioText(Health, MaxHealth));
  if (Health >= MaxHealth) Health = MaxHealth;
  if (Health <= 0) {
    Health = 0;
    // The label above was written before the clamp, so a Health of -7 needs this second write to
    // read 0.
    setLabel(healthText, "0/" + formatFloat(MaxHealth));
    gameObject().setActive(false);
    if (shieldDestroyed) shieldDestroyed->setActive(true);
  }
}

void WarriorShieldStats::repair() {
  gameObject().setActive(true);
  // Health must be refilled along with the switch-on, or the next update would find 0 and switch
  // the shield off again.
  Health = MaxHealth;
  if (shieldDestroyed) shieldDestroyed->setActive(false);
}

}  // namespace tt
