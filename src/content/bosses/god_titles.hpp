#pragma once
// The game's closing titles, rolled once per saved progress by the god's victory: ten seconds over every
// screen, in the game's language. The name of the game; the ten bosses the hero has beaten, each drawn as
// it fought, with its name; the two heroes as they are dressed; a thank-you.
#include "platform/core/game_object.hpp"

namespace tt {

class Painter;

class GodTitles : public ComponentOf<GodTitles> {
  TT_COMPONENT(GodTitles)
  static constexpr float kLength = 10.0f;  // seconds, from the animator's "go"
  ObjRef cam;                              // the hub, for the heroes as they are dressed

  void onEnable() override { time_ = 0; }
  void update() override;
  // Seconds since "go" came on (0 while it is off).
  float time() const { return time_; }
  // The titles at `time` seconds, in reference pixels y down about `centre` on a screen `height` high.
  void draw(Painter& p, Vec2 centre, float height) const;

 private:
  float time_ = 0;
};

}  // namespace tt
