#include "shell/app_focus.hpp"

#include <string>

#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/ui_system.hpp"

namespace tt {

void AppFocus::reflect(TypeBuilder<AppFocus>& b) { b.field("pauseButton", &AppFocus::pauseButton); }
TT_REGISTER(AppFocus)

void AppFocus::awake() {
  listening_ = engine().appEvents().listen([this](AppEvent e) { onAppEvent(e); });
}

void AppFocus::onAppEvent(AppEvent e) {
  switch (e) {
    case AppEvent::Suspended:
      pauseFight();
      engine().audio().setSuspended(true);
      // The system may end a background app without a word: what was won must be on disk now.
      engine().store().commit();
      break;
    case AppEvent::Resumed: engine().audio().setSuspended(false); break;
    case AppEvent::GamepadRemoved: pauseFight(); break;
    default: break;
  }
}

void AppFocus::pauseFight() {
  auto* b = pauseButton ? pauseButton->getComponent<Button>() : nullptr;
  std::string why;
  if (b) scene().ui().clickButton(*b, why);
}

}  // namespace tt
