// The game scene's world outside the levels: the hub object with its services, the music, the menu's
// backdrop and place, and both heroes.
#include "content/content_tables.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/sound_bank.hpp"
#include "content/ui_kit.hpp"
#include "content/views.hpp"
#include "heroes/warrior_controller.hpp"
#include "platform/anim/animator.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/render/drawable.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"
#include "shell/language_choice.hpp"
#include "shell/sound_play.hpp"

namespace tt {

// The camera both scenes open on: the menu's view, 18 world units high.
GameObject& menuCamera(Scene& s) {
  GameObject& cam = s.create("Main Camera");
  cam.setPosition({0, 0, -5});
  // Half the height of the view: 9 above the centre and 9 below.
  cam.addComponent<Camera>().orthographicSize = 9;
  // Read before any label starts, so the first frame already speaks the player's language.
  cam.addComponent<LanguageChoice>();
  // Must be this object: code elsewhere reaches the chosen hero through the scene's main camera.
  s.setMainCamera(&cam);
  return cam;
}

void buildHub(GameSceneParts& p) {
  Scene& s = p.s;
  // The hub is the camera object itself, so the services added below can be found from the main
  // camera.
  GameObject& hub = menuCamera(s);
  p.hub = &hub;
  p.heroes = &hub.addComponent<ChoesnHero>();
  auto& effects = hub.addComponent<AudioSource>();
  // This source is for effects and must stay silent until asked.
  effects.playOnEnable = false;
  p.sound = &hub.addComponent<SoundPlay>();
  p.flow = &hub.addComponent<ToLevel_1>();
  hub.addComponent<Animator>().addBool("Bash");
  hub.addComponent<CameraShake>();
  p.flow->cam = &hub;
  hub.addComponent<GameQuit>();

  // Music gets an object of its own, so its source stays apart from the effects source on the hub.
  GameObject& musicObj = s.create("Music");
  auto& music = musicObj.addComponent<AudioSource>();
  music.clip = p.snd.get("menu_music");
  p.flow->music = &musicObj;
  // The same clip as the source above: the flow holds its own reference to the menu's music,
  // whatever the source is playing.
  p.flow->Menu_Music = p.snd.get("menu_music");
  p.sound->music = &music;

  GameObject& back = s.create("MenuBackdrop");
  back.addComponent<MenuBackdropView>().order = -100;
  GameObject& menuPlace = s.create("CharacterMenuPlace");
  // With the view reaching from -9 to 9, the heroes' place is 3 units above its lower edge.
  menuPlace.setPosition({-7.5f, -6.0f, 0});
  p.flow->characterMenuPlace = &menuPlace;
  p.menuPlace = &menuPlace;
}

void buildHeroes(GameSceneParts& p) {
  Scene& s = p.s;
  // Both this and the menu place come from buildHub, which must have run.
  GameObject& hub = *p.hub;
  GameObject& menuPlace = *p.menuPlace;
  // Both heroes are in the scene, shown when chosen.
  auto heroView = [](GameObject& h, CharacterView::Kind kind) -> CharacterView& {
    auto& v = h.addComponent<CharacterView>();
    v.kind = kind;
    v.order = 10;
    // Switched off only once the view is set up; the object stays in the scene, so choosing a hero
    // needs no building.
    h.setActive(false);
    return v;
  };
  p.warriorRig = buildWarrior(s, &hub, menuPlace.position(), &p.snd, nullptr, &p.data);
  GameObject& warrior = *p.warriorRig.warrior;
  CharacterView& warriorView = heroView(warrior, CharacterView::Kind::Warrior);
  // Pieces are numbered from 1 but stored from 0, so piece 7 of a slot goes to index 6. The view
  // gets the very items of the rig, so it must be filled after the hero is built.
  auto gearOf = [](CharacterView& v, const HeroGear& gear) {
    for (int slot = 0; slot < HeroGear::kSlots; ++slot)
      for (int n = 1; n <= HeroGear::kPieces; ++n)
        v.gear[static_cast<std::size_t>(slot)][static_cast<std::size_t>(n - 1)] = gear.item(slot, n);
  };
  gearOf(warriorView, p.warriorRig.gear);
  // Only the warrior has these two hand items; they are taken from his controller.
  if (auto* ctrl = warrior.getComponent<WarriorController>()) {
    warriorView.dagger = ctrl->Skill_2_InHand;
    warriorView.flask = ctrl->Skill_3_InHand;
  }
  // The heroes stand on an invisible floor while the menus are shown.
  GameObject& menuFloor = s.create("MenuFloor");
  menuFloor.tag = "Ground";
  // The box is 1 high and its centre half a unit below the place, so its top is exactly at the
  // place's height: centre -6.5, top -6.
  menuFloor.setPosition({menuPlace.position().x, menuPlace.position().y - 0.5f, 0});
  menuFloor.addComponent<BoxCollider2D>().size = {30, 1};
  p.wizardRig = buildWizard(s, &hub, menuPlace.position(), &p.snd, nullptr, &p.data);
  GameObject& wizard = *p.wizardRig.wizard;
  CharacterView& wizardView = heroView(wizard, CharacterView::Kind::Wizard);
  gearOf(wizardView, p.wizardRig.gear);
  // The hero choice gets both heroes for use during play, while the copies in p serve the builders
  // that follow.
  p.heroes->warrior = &warrior;
  p.heroes->wizard = &wizard;
  p.warrior = &warrior;
  p.wizard = &wizard;
}

void buildScreens(GameSceneParts& p) {
  using namespace kit;
  Scene& s = p.s;
  // Has no parent, so it is the root of the interface. Its name and those of the screens below
  // form the paths that console clicks use, such as Canvas/HeroChoice/Shop.
  GameObject& canvas = stretched(s, nullptr, "Canvas");
  p.canvas = &canvas;
  // Made in drawing order: a later screen lies over an earlier one.
  p.menu = &stretched(s, &canvas, "Menu");
  p.heroChoice = &stretched(s, &canvas, "HeroChoice");
  p.levels = &stretched(s, &canvas, "LevelSelect");
  p.settings = &stretched(s, &canvas, "Settings");
  p.fight = &stretched(s, &canvas, "Fight");
  // Of the five screens, Menu and Fight are still on when this function returns.
  p.heroChoice->setActive(false);
  p.levels->setActive(false);
  p.settings->setActive(false);
  // The flow's names differ from the screens': Level_Chose is LevelSelect and HeroBackground is
  // the whole Menu screen.
  p.flow->Level_Chose = p.levels;
  p.flow->HeroBackground = p.menu;
}

}  // namespace tt
