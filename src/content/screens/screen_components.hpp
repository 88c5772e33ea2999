#pragma once
// Small components of the game's screens.
#include <vector>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/button.hpp"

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

// The menu backdrop, painted in reference pixels behind everything and centred on the menu camera.
class MenuBackdropView : public ComponentOf<MenuBackdropView, Drawable> {
  TT_COMPONENT(MenuBackdropView)
  void draw(Painter& p) override;
};

// The fight screen's controls: each operation is the current hero's own (whichever hero that is), so
// one set of buttons serves both.
class FightButtons : public ComponentOf<FightButtons> {
  TT_COMPONENT(FightButtons)
  ObjRef cam;
  void attacking();
  void shield();
  void shieldOff();
  void RunForward();
  void RunForwardUp();
  void RunBack();
  void RunBackUp();
  void SneakDown();
  void SneakUp();
  void Jump();
  void JumpingOff();
};

namespace kit {
// A click binding that shows the first objects and hides the second.
Binding showOnly(std::vector<GameObject*> show, std::vector<GameObject*> hide);
}  // namespace kit

}  // namespace tt
