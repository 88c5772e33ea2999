#pragma once
#include "platform/core/app_events.hpp"
#include "platform/core/game_object.hpp"

namespace tt {

// The game's answer to the app leaving the front (the background, a lost focus, a minimized window): a
// running fight pauses as if its pause button were pressed, the sound stops and the progress is
// committed. Back in front the game stays paused until the player resumes, and the music goes on. A
// gamepad pulled out mid-fight pauses the fight the same way. Lives on the hub.
class AppFocus : public ComponentOf<AppFocus> {
  TT_COMPONENT(AppFocus)
  // The fight's pause button, pressed the way a player presses it: refused (and so nothing happens)
  // whenever a player could not press it, e.g. outside a fight or with the pause panel already up.
  ObjRef pauseButton;

  void awake() override;

 private:
  void onAppEvent(AppEvent e);
  void pauseFight();
  AppEvents::Subscription listening_;
};

}  // namespace tt
