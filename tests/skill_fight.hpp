#pragma once
// The real game in a level-1 fight with skills learned and slotted: the golem held still where a test puts
// it, the hero's skill buttons pressed as a player presses them.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemy_stats.hpp"
#include "enemies/golem_controller.hpp"
#include "game_scene.hpp"
#include "heroes/warrior_controller.hpp"
#include "heroes/warrior_stats.hpp"
#include "heroes/wizard_controller.hpp"
#include "heroes/wizard_stats.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "skills/load_skills.hpp"
#include "skills/skill_button.hpp"

namespace tt::test {

// Keys for a hero with the given skills (numbers 1..6) learned at `level` and put into slots 1, 2, 3 in
// that order.
inline testing::SavedKeys skillKeys(bool wizard, std::initializer_list<int> slotted, int level) {
  testing::SavedKeys keys{{"DLevelChose", 1}, {"Level_1_Type_1", 1}};
  const std::string hero = wizard ? "WizardSkill_" : "WarriorSkill_";
  for (int n = 1; n <= 6; ++n) keys.emplace_back(hero + std::to_string(n) + "_Level", level);
  keys.emplace_back(hero + "1", 0);  // skill 1 only where the list puts it
  int slot = 1;
  for (int n : slotted) keys.emplace_back(hero + std::to_string(n), slot++);
  return keys;
}

class SkillFight : public testing::GameScene {
 public:
  static constexpr float kDt = 1.0f / 64;

  SkillFight(bool wizard, std::initializer_list<int> slotted, int level = 1)
      : GameScene(skillKeys(wizard, slotted, level)), wizard_(wizard) {
    GameObject* hub = f.scene().mainCamera();
    flow = hub->getComponent<ToLevel_1>();
    heroes = hub->getComponent<ChoesnHero>();
    pass = hub->getComponent<LoadSkills>();
    for (std::string p : {std::string("Canvas/Menu/Play"),
                          std::string(wizard ? "Canvas/HeroChoice/WizardCard" : "Canvas/HeroChoice/WarriorCard"),
                          std::string("Canvas/HeroChoice/ToLevels"), std::string("Canvas/LevelSelect/Level_1"),
                          std::string("Canvas/Level_1_Type/Level_1_Type_1_Chose"), std::string("Canvas/Level_1_Type/Play")})
      tap(p);
    frames(64 + 40);  // through the black screen and its fade
    golemObj = flow->Level_Enemy[1].get();
    golem = golemObj->getComponent<GolemController>();
    boss = golemObj->getComponent<EnemyStats>();
    hero = heroes->Hero.get();
    holdGolem();
  }

  // The golem stands idle where it is, whatever the hero does.
  void holdGolem() {
    golem->idleGolem = true;
    boss->Speed = 0;
  }
  // The golem's body at `gap` units from the hero along +x, both on the ground line.
  void golemAt(float gap) {
    Vec3 h = hero->position();
    golemObj->setPosition({h.x + gap, golemObj->position().y, 0});
    frames(2);
  }
  void frames(int n) { f.frames(n, kDt); }
  void seconds(float s) { frames(static_cast<int>(s / kDt + 0.5f)); }
  // One frame with a key going down (or up), as the keyboard sends it.
  void key(Key k, bool down) {
    f.engine.input().beginFrame();
    if (down) f.engine.input().keyDown(k);
    else f.engine.input().keyUp(k);
    f.engine.frame(kDt);
  }

  GameObject* skillButton(int n) {
    return (wizard_ ? pass->Wizard_Skill : pass->Warrior_Skill)[static_cast<std::size_t>(n - 1)].get();
  }
  // A player's press (and, unless held, release) on a skill's button; false with the reason when refused.
  bool press(int n, std::string& why) {
    auto* b = skillButton(n)->getComponent<Button>();
    return f.scene().ui().pressButton(*b, why);
  }
  bool release(int n) {
    std::string why;
    return f.scene().ui().releaseButton(*skillButton(n)->getComponent<Button>(), why);
  }
  bool use(int n) {
    std::string why;
    bool ok = press(n, why);
    if (ok) release(n);
    return ok;
  }
  SkillButton& skill(int n) { return *skillButtonOn(skillButton(n)); }
  float fill(int n) { return skill(n).cooldownImage->fillAmount(); }

  ToLevel_1* flow = nullptr;
  ChoesnHero* heroes = nullptr;
  LoadSkills* pass = nullptr;
  GameObject* hero = nullptr;
  GameObject* golemObj = nullptr;
  GolemController* golem = nullptr;
  EnemyStats* boss = nullptr;

 private:
  void tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
    frames(1);
  }
  bool wizard_;
};

}  // namespace tt::test
