#pragma once
// The look of what the skills leave in the arena, and of the skill pictures on the interface.
#include "platform/render/drawable.hpp"
#include "platform/ui/image.hpp"

namespace tt {

class FightHero;
class SkillButton;
class Text;
class WarriorStats;
class WizardController;
class WizardStats;

// Draws one skill object (a thrown dagger, an axe, the snowstorm, the lava pool, a burst ...) from its
// age since it was last switched on. The ground fire dies down once its Animator says "Hide"; the lava
// pool cools away over the last half second of its life.
class SkillEffectView : public ComponentOf<SkillEffectView, Drawable> {
  TT_COMPONENT(SkillEffectView)
  enum class Kind {
    Dagger, Flask, GroundFire, Axe, Snowstorm, Charge, EnergyMissile, LavaFlask, LavaPool, Blast, ManaMissile,
    ResistMissile, Thorn, DaggerBurst, FlaskBurst, AxeBurst, EnergyBurst, LavaSplash, BlastBurst, ManaBurst,
    ResistBurst, ArmourBroken, ResistOpened
  };
  Kind kind = Kind::Dagger;
  Vec2 size{1, 1};  // width and height of an area, or the radius in x
  float life = 0.5f;  // bursts: seconds they show

  float age() const { return age_; }
  void onEnable() override;
  void update() override;
  void draw(Painter& p) override;

 private:
  float age_ = 0;
  float hiddenFor_ = -1;  // seconds since the fire's "Hide", < 0 before
};

// What a fight's skill button shows besides its picture, drawn over it by the Image on its own object (a
// child stretched over the button): a ring of the will or mana gathered towards the cost while the hero
// cannot pay yet, with the picture greyed and the cost in red; a gold rim once he can; the charge filling
// round the charged bolt and a glow round a held snowstorm; and, when a hit breaks a skill off before it
// went, a red flash with "Interrupted!" on the label it names. The busy cover over the button draws only
// while the skill is not cooling.
class SkillButtonView : public ComponentOf<SkillButtonView> {
  TT_COMPONENT(SkillButtonView)
  ObjRef button;      // carries the skill's button component
  int skill = 1;      // 1..6
  bool wizard = false;
  Ref<Text> said;     // over the button: "Interrupted!"
  float saidFor = 1.2f;
  void start() override;
  void update() override;

  // Will or mana gathered over the cost, 0..1 (1 once it can be paid).
  float gathered() const { return gathered_; }
  bool interrupted() const { return interruptedFor_ > 0; }

 private:
  void draw(Painter& p, Vec2 c, float size) const;
  // What it reads, found once.
  Ref<SkillButton> skill_;
  Ref<FightHero> hero_;
  Ref<WarriorStats> will_;
  Ref<WizardStats> mana_;
  Ref<WizardController> wizard_;
  float gathered_ = 1;
  float charge_ = -1;  // the charged bolt's charge 0..1, < 0 while not charging
  bool held_ = false;  // the snowstorm held
  bool wasGoing_ = false;
  float interruptedFor_ = 0;
  int costShown_ = -1;  // 0 red, 1 gold
  int coverAlpha_ = -1;  // the busy cover's own, read once
};

// How far a skill's entry has gone of its ten levels: a row of ten pips, those reached lit, and "N/10"
// written into the Text on its object (only when the level changes). Reads the level of the skill shop
// entry it names.
class SkillLevelPips : public ComponentOf<SkillLevelPips> {
  TT_COMPONENT(SkillLevelPips)
  ObjRef entry;  // carries the skill's shop entry
  Ref<Image> pips;
  void start() override;
  void update() override;
  int level() const;

 private:
  int shown_ = -1;
};

// A skill's picture: skill `n` (1..6) of the warrior or the wizard, about `size` across, in the
// interface's y-down space. `dim` greys it out (a skill not learned yet, a slot's faint outline).
void drawSkillPicture(Painter& p, bool wizard, int n, Vec2 centre, float size, bool dim = false);
// The same as an Image's picture, with its name.
Image::IconDrawer skillPictureDrawer(bool wizard, int n);
std::string skillPictureName(bool wizard, int n);
// An empty quick slot.
Image::IconDrawer emptySlotDrawer();

}  // namespace tt
