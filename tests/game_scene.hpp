#pragma once
// The real game as GameContent builds it, over the in-memory test engine: where the scenario tests of
// the menus, the level flow and the autoplay bot start.
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "content/game_content.hpp"
#include "platform/console/console.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_system.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/fight_hero.hpp"
#include "shared_sounds.hpp"
#include "test_support.hpp"

namespace tt::testing {

using SavedKeys = std::vector<std::pair<std::string, int>>;

// The given keys saved and committed, then scene `scene` loaded. The game scene's start-up pass (its
// first two frames, under a loading cover) has run unless `startUpPass` is false; then no frame has.
struct GameScene {
  TestEngine f;
  GameContent content{sharedSounds()};

  explicit GameScene(const SavedKeys& keys = {}, int scene = 1, bool startUpPass = true) {
    for (auto& [k, v] : keys) f.store.setInt(k, v);
    f.store.commit();
    content.registerScenes(f.engine);
    f.engine.loadScene(scene);
    if (scene == 1 && startUpPass) f.frames(2);
  }
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  GameObject* find(const std::string& path) { return f.scene().find(path); }
  Button* button(const std::string& path) {
    GameObject* o = find(path);
    return o ? o->getComponent<Button>() : nullptr;
  }
  // Clicks the button as a player does, between frames; false (and why) when there is none or it refuses.
  bool click(const std::string& path, std::string& why) {
    Button* b = button(path);
    if (!b) {
      why = "there is no button " + path;
      return false;
    }
    return f.scene().ui().clickButton(*b, why);
  }
};

// The same game driven line by line through the console, as a script drives it.
struct ConsoleGame : GameScene {
  Console console{f.engine, 1.0f / 64, {}};

  explicit ConsoleGame(const SavedKeys& keys = {}, int scene = 0) : GameScene(keys, scene) {
    content.attachConsole(f.engine, console);
  }
  // The console's answer, or "refused: " and why.
  std::string run(const std::string& line) {
    std::string answer;
    return console.run(line, answer) ? answer : "refused: " + answer;
  }
  std::string text(const std::string& path) {
    GameObject* o = find(path);
    return o && o->getComponent<Text>() ? o->getComponent<Text>()->text : "(none)";
  }
  // From the start screen through the menus into the ordinary fight of `level` with the hero of the card
  // `card`, the bot playing: empty, or the step that was refused and the console's answer.
  std::string autoplayInto(const std::string& card, int level) {
    const std::string l = "Level_" + std::to_string(level);
    for (const std::string& step :
         {std::string("click Canvas/DefaultQuality"), std::string("wait 0.2"), std::string("click Canvas/Menu/Play"),
          "click Canvas/HeroChoice/" + card, std::string("click Canvas/HeroChoice/ToLevels"),
          "click Canvas/LevelSelect/" + l, "click Canvas/" + l + "_Type/" + l + "_Type_1_Chose",
          "click Canvas/" + l + "_Type/Play", std::string("autoplay on")}) {
      std::string answer = run(step);
      if (answer.rfind("ok", 0) != 0) return step + ": " + answer;
    }
    return {};
  }
  // Frames until the result panel shows, at most `seconds` of them: the skills the hero used meanwhile.
  std::set<int> skillsUsedUntilResult(float seconds) {
    std::set<int> used;
    FightHero* hero = fightHeroOn(f.scene().mainCamera()->getComponent<ChoesnHero>()->Hero.get());
    GameObject* result = find("Canvas/Rewards");
    if (!hero || !result) return used;
    for (int i = 0; i < static_cast<int>(seconds * 64) && !result->activeSelf(); ++i) {
      console.advanceFrames(1);
      const bool flags[] = {hero->Skill_1_Use, hero->Skill_2_Use, hero->Skill_3_Use,
                            hero->Skill_4_Use, hero->Skill_5_Use, hero->Skill_6_Use};
      for (int n = 1; n <= 6; ++n)
        if (flags[n - 1]) used.insert(n);
    }
    return used;
  }
};

// The piece of every slot a player can wear by the time he reaches a level: half of what winning every mode
// of the levels before it pays buys about piece 1.5 L - 0.5 of each slot (data/equipment.cfg tells why).
inline int gearByThen(int level) {
  return std::clamp(static_cast<int>(1.5f * static_cast<float>(level) - 0.5f), 0, 15);
}

// Skills learned to level 1 and put in the quick slots in this order, skill 1 out of the slot it starts in.
inline SavedKeys slottedSkills(bool wizard, const std::vector<int>& skills) {
  const std::string prefix = wizard ? "WizardSkill_" : "WarriorSkill_";
  SavedKeys keys{{prefix + "1", 0}};
  int slot = 1;
  for (int n : skills) {
    keys.emplace_back(prefix + std::to_string(n) + "_Level", 1);
    keys.emplace_back(prefix + std::to_string(n), slot++);
  }
  return keys;
}

}  // namespace tt::testing
