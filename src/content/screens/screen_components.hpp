#pragma once
// Small components of the game's screens.
#include <vector>

#include "platform/core/reflection.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/drawable.hpp"
#include "platform/ui/button.hpp"

namespace tt {

class Text;

// Keeps a button usable only while a hero is chosen.
class NeedsHero : public ComponentOf<NeedsHero> {
  TT_COMPONENT(NeedsHero)
  ObjRef cam;
  void onEnable() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
};

class ToLevel_1;

// A mode's name and what it asks of the player, in both languages.
struct ModeName {
  const char* ru;
  const char* en;
  const char* hintRu;
  const char* hintEn;
};
const ModeName& modeName(int mode);  // 1..3; other numbers give the first

// Whether a level's mode can be chosen now: the ordinary fight always, the other two once they are open.
bool modeOpen(const ToLevel_1& flow, int level, int mode);
// The mode a level's panel opens with: the last one chosen while it is open on this level, else the
// first open one, so Fight! always starts a fight that can end.
int modeToOpenWith(const ToLevel_1& flow, int level);

// Keeps a level's Fight! button usable only while it starts a fight that can end: a hero chosen, the
// level's boss built, and an open mode of that level chosen.
class FightReady : public ComponentOf<FightReady> {
  TT_COMPONENT(FightReady)
  ObjRef cam;
  int level = 0;
  bool bossBuilt = false;
  void onEnable() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
};

// The current hero's best of a level's mode on the Text of its object ("Best: 42.5 s · ♥ 87"), empty
// while he has not won it. Read from the store while shown, written only on a change.
class BestResultText : public ComponentOf<BestResultText> {
  TT_COMPONENT(BestResultText)
  ObjRef cam;
  int level = 0;
  int mode = 1;
  // The language may have changed while it was hidden.
  void onEnable() override {
    shownMs_ = -1;
    refresh();
  }
  void update() override { refresh(); }

 private:
  void refresh();
  int shownMs_ = -1, shownHealth_ = -1, shownHero_ = -1;
};

// The watch-advert button: usable only while a hero is chosen to be paid and an advert is left to watch;
// its line says why the pay grows from one advert to the next, or how to earn one when none is left.
class AdvertButton : public ComponentOf<AdvertButton> {
  TT_COMPONENT(AdvertButton)
  ObjRef cam;
  Ref<Text> why;
  // Written again each time it shows: the language may have changed meanwhile.
  void onEnable() override {
    said_ = -1;
    refresh();
  }
  void update() override { refresh(); }

 private:
  void refresh();
  int said_ = -1;  // 0: how to earn one, 1: why the pay grows
};

// A short word on the Text on its object ("Saved") that shows for a moment when `show` is called, so a
// press that changes nothing on screen still answers.
class SavedNote : public ComponentOf<SavedNote> {
  TT_COMPONENT(SavedNote)
  float seconds = 1.5f;
  void show();
  void onDisable() override;
  void update() override;

 private:
  float left_ = 0;
};

// Writes a hero's gold into the Text on its object: the given hero's, or with none given the current
// hero's (empty while none is chosen).
class HeroGoldText : public ComponentOf<HeroGoldText> {
  TT_COMPONENT(HeroGoldText)
  ObjRef cam;
  ObjRef hero;
  void onEnable() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
};

// Writes the current boss's name, in the game's language, into the Text on its object.
class BossNameText : public ComponentOf<BossNameText> {
  TT_COMPONENT(BossNameText)
  ObjRef cam;
  void onEnable() override { refresh(); }
  void update() override { refresh(); }

 private:
  void refresh();
  // The name last written, so that a frame with the same boss and language compares no text.
  const char* shown_ = nullptr;
  std::size_t shownSize_ = 0;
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

// Covers the screen while the start-up pass (the hub's LoadSkills) shows the hidden screens for a moment,
// and goes when the pass has switched itself off: those screens never flash up, and nothing is pressed
// before everything has loaded.
class LoadingCover : public ComponentOf<LoadingCover> {
  TT_COMPONENT(LoadingCover)
  ObjRef cam;
  void update() override;
};

// On a quick-slot button of a skill's entry: its edge turns gold while that skill sits in that slot, so
// the skill screen tells where each skill is.
class QuickSlotMark : public ComponentOf<QuickSlotMark> {
  TT_COMPONENT(QuickSlotMark)
  ObjRef bar;    // carries the hero's WarriorSkills
  ObjRef skill;  // the skill's button
  int slot = 1;  // 1..3
  void update() override;
};

namespace kit {
// A click binding that shows the first objects and hides the second.
Binding showOnly(std::vector<GameObject*> show, std::vector<GameObject*> hide);
}  // namespace kit

}  // namespace tt
