#include "heroes/warrior_stats.hpp"

#include <string>

#include "heroes/hero_hit.hpp"
#include "heroes/hero_ui.hpp"
#include "heroes/warrior_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace tt {

void WarriorStats::reflect(TypeBuilder<WarriorStats>& b) {
  b.field("Gold", &WarriorStats::Gold)
      .field("GoldText", &WarriorStats::GoldText)
      .field("Damage", &WarriorStats::Damage)
      .field("DamageText", &WarriorStats::DamageText)
      .field("Armor", &WarriorStats::Armor)
      .field("ArmorText", &WarriorStats::ArmorText)
      .field("damageResist", &WarriorStats::damageResist)
      .field("damageResistEnd", &WarriorStats::damageResistEnd)
      .field("MagicResist", &WarriorStats::MagicResist)
      .field("MagicResistText", &WarriorStats::MagicResistText)
      .field("MagicResistEnd", &WarriorStats::MagicResistEnd)
      .field("Health", &WarriorStats::Health)
      .field("MaxHealth", &WarriorStats::MaxHealth)
      .field("HealthText", &WarriorStats::HealthText)
      .field("HealthBar", &WarriorStats::HealthBar)
      .field("HealthSlider", &WarriorStats::HealthSlider)
      .field("Will", &WarriorStats::Will)
      .field("MaxWill", &WarriorStats::MaxWill)
      .field("WillText", &WarriorStats::WillText)
      .field("WillBar", &WarriorStats::WillBar)
      .field("WillSlider", &WarriorStats::WillSlider)
      .privateField("WillTimer", &WarriorStats::WillTimer)
      .field("AttackSpeed", &WarriorStats::AttackSpeed)
      .field("AttackSpeedText", &WarriorStats::AttackSpeedText);
}
TT_REGISTER(WarriorStats)

void WarriorStats::start() {
  auto& store = engine().store();
  if (store.hasKey("WarriorGold")) Gold = store.getInt("WarriorGold");
  store.commit();
}

void WarriorStats::update() {
  for (float* v : {&Damage, &Armor, &Health, &MaxHealth, &Will, &MaxWill, &AttackSpeed, &MagicResist})
    *v = roundHalfEven(*v);
  MagicResistEnd = 100 - MagicResist;
  damageResist = armorResist(Armor);
  damageResistEnd = 100 - damageResist * 100;

  setLabel(GoldText, std::to_string(Gold));
  setLabel(DamageText, Damage);
  setLabel(ArmorText, Armor);
  setLabel(HealthText, MaxHealth);
  setLabel(HealthBar, ratioText(Health, MaxHealth));
  setBar(HealthSlider, Health, MaxHealth);
  setLabel(WillText, MaxWill);
  setLabel(WillBar, ratioText(Will, MaxWill));
  setBar(WillSlider, Will, MaxWill);
  if (auto* ctrl = gameObject().getComponent<WarriorController>()) setLabel(AttackSpeedText, ctrl->Speed / 100);
  setLabel(MagicResistText, MagicResistEnd);

  if (Health > MaxHealth) Health = MaxHealth;
  if (Health <= 0) Health = 0;

  if (Will > 0) {
    WillTimer += engine().time().deltaTime();
    if (WillTimer >= 1) {
      Will -= 1;
      WillTimer = 0;
    }
  }
  if (Will > MaxWill) Will = MaxWill;
  if (Will <= 0) Will = 0;
}

void WarriorShieldStats::reflect(TypeBuilder<WarriorShieldStats>& b) {
  b.field("cam", &WarriorShieldStats::cam)
      .field("shieldDestroyed", &WarriorShieldStats::shieldDestroyed)
      .field("col", &WarriorShieldStats::col)
      .field("Health", &WarriorShieldStats::Health)
      .field("MaxHealth", &WarriorShieldStats::MaxHealth)
      .field("Armor", &WarriorShieldStats::Armor)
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
  damageResistEnd = 100 - damageResist * 100;
  setBar(healthBar, Health, MaxHealth);
  setLabel(healthText, ratioText(Health, MaxHealth));
  if (Health >= MaxHealth) Health = MaxHealth;
  if (Health <= 0) {
    Health = 0;
    setLabel(healthText, "0/" + formatFloat(MaxHealth));
    gameObject().setActive(false);
    if (shieldDestroyed) shieldDestroyed->setActive(true);
  }
}

}  // namespace tt
