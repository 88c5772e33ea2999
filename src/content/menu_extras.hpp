#pragma once
// Parts of the game scene's interface built apart from the main builder: the difficulty choice (menu
// buttons and the first-run panel) and the rewarded-advert corner with its two message panels.
#include <vector>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"

namespace tt {

// Keeps a button usable only while a hero is chosen.
class NeedsHero : public ComponentOf<NeedsHero> {
  TT_COMPONENT(NeedsHero)
  ObjRef cam;
  void onEnable() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
};

// Shows the stats group of the chosen hero (or a hint when none is chosen).
class HeroStatsPanel : public ComponentOf<HeroStatsPanel> {
  TT_COMPONENT(HeroStatsPanel)
  ObjRef cam;
  ObjRef warriorGroup, wizardGroup, hint;
  void update() override;
};

// The back key (Escape, a phone's back button) presses the first of its buttons that a player could
// press right now: the top-most panel's way out first, the screens' "Back" last.
class BackKey : public ComponentOf<BackKey> {
  TT_COMPONENT(BackKey)
  std::vector<ObjRef> buttons;
  void update() override;
};

// The heroes stand at the menu place for the main menu; screens full of cards draw over that spot, so
// while one of them is up the heroes are not drawn (they stay active: only their pictures go).
class MenuHeroesView : public ComponentOf<MenuHeroesView> {
  TT_COMPONENT(MenuHeroesView)
  std::vector<ObjRef> heroes;
  std::vector<ObjRef> coveringScreens;
  void update() override;
};

struct MenuExtrasParts {
  GameObject* hub = nullptr;       // the hub: gets ReclamRewards and difficultyLevel
  GameObject* canvas = nullptr;    // top-level panels go here
  GameObject* menu = nullptr;      // the main menu: difficulty buttons and the privacy link
  GameObject* levels = nullptr;    // the level select: the watch-advert corner (reached with a hero only)
  GameObject* golem = nullptr;     // level 1's boss, and its stone template below it
  GameObject* toMenu = nullptr;    // the result panel's way back, which may show one ordinary advert per run
  GameObject* heroChoice = nullptr;  // the hero-choice screen: the chosen hero's stats
  GameObject* warrior = nullptr;
  GameObject* wizard = nullptr;
};

void buildMenuExtras(Scene& s, const MenuExtrasParts& parts);

}  // namespace tt
