// The app's lifecycle and gamepads on the real game scene, through the SDL host's own event path: the
// same SDL events the system sends are pushed into SDL's queue and read by SdlHost::pollEvents, and
// virtual gamepads stand in for real ones.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "game_scene.hpp"
#include "heroes/warrior_controller.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "progress/choesn_hero.hpp"
#include "progress/to_level_1.hpp"

namespace tt {
namespace {

// A 64th of a second is exact in binary, so 64 frames make exactly one second and the waits below
// can be counted in frames.
constexpr float kDt = 1.0f / 64.0f;

// The event is zeroed first, so the fields a test leaves alone hold zeros and not leftover stack
// bytes.
SDL_Event appEvent(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}
// SDL puts all window changes under one event type; which change it was goes into window.event.
SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

// A gamepad plugged in for the test: SDL's virtual joystick with a game controller's layout.
class VirtualPad {
 public:
  // A failed attach or open leaves joy_ null instead of throwing, so ok() has to be checked before
  // the pad is used.
  VirtualPad() {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full controller layout the raw axis and button numbers match SDL's controller
    // enums, which is why button() and axis() can pass their arguments straight on.
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = "Test pad";
    index_ = SDL_JoystickAttachVirtualEx(&d);
    if (index_ >= 0) joy_ = SDL_JoystickOpen(index_);
    // The triggers let all the way out, as a real pad's rest: a raw 0 would read as half pressed.
    if (joy_)
      for (auto a : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT})
        SDL_JoystickSetVirtualAxis(joy_, a, SDL_JOYSTICK_AXIS_MIN);
  }
  ~VirtualPad() { unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;
  bool ok() const { return joy_ != nullptr; }
  // SDL takes the new state over at its next joystick update, so a test must poll the host before
  // it can see the change.
  void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(joy_, b, down ? 1 : 0); }
  void axis(SDL_GameControllerAxis a, Sint16 v) { SDL_JoystickSetVirtualAxis(joy_, a, v); }
  // Can be called twice: the null joy_ makes the destructor's call do nothing after a test has
  // already unplugged the pad.
  void unplug() {
    if (!joy_) return;
    // Read before the close, because the handle is invalid afterwards.
    SDL_JoystickID id = SDL_JoystickInstanceID(joy_);
    SDL_JoystickClose(joy_);
    joy_ = nullptr;
    // Device indexes shift as devices come and go, so the pad is found again by its instance id
    // and not by the index it was attached at.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joy_ = nullptr;
};

// Puts an SDL host in front of the game scene, so that events travel the same way as in the window
// loop: SDL's queue, the host, then the engine's input and app events. The members here are
// destroyed before the GameScene base, so the subscription ends while the engine still exists.
class AppLifecycle : public ::testing::Test, protected testing::GameScene {
 protected:
  AppLifecycle() : GameScene({{"DLevelChose", 1}}) {}

  void SetUp() override {
    // The off-screen window never has the keyboard focus, and SDL drops pad input of unfocused apps.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    std::string error;
    host = sdl::SdlHost::createOffscreen(1280, 720, error);
    ASSERT_TRUE(host) << error;
    // Pumping first moves what the system has waiting into the queue, where the flush can drop it.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the window's creation said
    f.frames(2);
    flow = f.scene().mainCamera()->getComponent<ToLevel_1>();
    // Subscribed last, so `heard` starts empty and a test can compare its whole contents.
    listening = f.engine.appEvents().listen([this](AppEvent e) { heard.push_back(e); });
  }
  void TearDown() override {
    // The pad goes before the flush, so the events of its removal are thrown away here and do not
    // reach the next test.
    pad.reset();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it, so a
  // swallowed event fails here.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  // One frame of the window loop: the queued events through the host, then the frame.
  bool frame() {
    f.engine.input().beginFrame();
    bool keepGoing = host->pollEvents(f.engine.input(), f.engine.appEvents());
    // The frame runs even when the host has said to stop; the answer is only handed back to the
    // test.
    f.engine.frame(kDt);
    return keepGoing;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // A fatal assertion in a helper leaves only the helper, so after a failed press the test itself
  // still goes on.
  void press(const std::string& path) {
    std::string why;
    ASSERT_TRUE(click(path, why)) << path << ": " << why;
    frames(1);
  }
  void enterFight() {
    for (const char* p : {"Canvas/Menu/Play", "Canvas/HeroChoice/WarriorCard", "Canvas/HeroChoice/ToLevels",
                          "Canvas/LevelSelect/Level_1", "Canvas/Level_1_Type/Level_1_Type_1_Chose",
                          "Canvas/Level_1_Type/Play"})
      press(p);
    // Two seconds of frames, after which the controls must be on and time must run at normal speed
    // before a test may start.
    frames(64 * 2);
    ASSERT_TRUE(flow->control->activeSelf());
    ASSERT_EQ(f.engine.time().timeScale(), 1.0f);
  }
  // Both signs are needed: time stopped without the panel, or the panel over a running fight, does
  // not count as paused.
  bool paused() { return f.engine.time().timeScale() == 0.0f && flow->PauseCollider->activeSelf(); }
  void plugPad() {
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->ok()) << SDL_GetError();
    // The host learns of the pad from a queued event, so one frame has to pass before it is
    // counted.
    frames(1);
    ASSERT_EQ(host->gamepadsConnected(), 1);
  }

  std::unique_ptr<sdl::SdlHost> host;
  // Belongs to the camera object in the scene; it is only borrowed here.
  ToLevel_1* flow = nullptr;
  std::vector<AppEvent> heard;
  AppEvents::Subscription listening;
  std::unique_ptr<VirtualPad> pad;
};

// One way of leaving the front with the event that undoes it.
struct LeaveAndReturn {
  const char* name;
  SDL_Event leave;
  SDL_Event back;
};

class AppLeavesTheFront : public AppLifecycle, public ::testing::WithParamInterface<LeaveAndReturn> {};

// Follows one fight out of the front and back again, once for each pair of events listed below.
TEST_P(AppLeavesTheFront, AFightPausesWithItsPanelTheSoundStopsAndTheStoreIsCommitted) {
  enterFight();
  // The test does not commit this value itself, so finding it in the crashed store shows that
  // leaving did.
  f.store.setInt("Probe", 7);
  // Pressed directly on the input, with no SDL key event behind it, so only the act of leaving can
  // let it go.
  f.engine.input().keyDown(Key::D);
  push(GetParam().leave);
  frame();
  EXPECT_TRUE(paused());
  EXPECT_TRUE(f.audio.suspended());
  EXPECT_EQ(f.store.crashed().getInt("Probe"), 7) << "committed before the system may end the app";
  EXPECT_FALSE(f.engine.input().getKey(Key::D)) << "keys held when the app left are let go";

  // Every other way of saying the same thing changes nothing more.
  push(appEvent(SDL_APP_WILLENTERBACKGROUND));
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  push(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  frame();
  // Four events said that the app left, counting the first, yet listeners heard of it once.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), AppEvent::Suspended), 1);

  // A single return event is enough after several leaving ones, so the host remembers a state and
  // does not count.
  push(GetParam().back);
  // A whole second passes, to show that the pause does not lift by itself a little later.
  frames(64);
  EXPECT_TRUE(paused()) << "back in front the game waits for the player";
  EXPECT_FALSE(f.audio.suspended());
  EXPECT_EQ(f.audio.looping(), "level_1_music");
  press("Canvas/PauseCollider/Resume");
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, AppLeavesTheFront,
    ::testing::Values(
        LeaveAndReturn{"WillEnterBackground", appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)},
        LeaveAndReturn{"DidEnterBackground", appEvent(SDL_APP_DIDENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)},
        LeaveAndReturn{"FocusLost", windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)},
        LeaveAndReturn{"Minimized", windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)}),
    [](const ::testing::TestParamInfo<LeaveAndReturn>& i) { return std::string(i.param.name); });

// The counterpart of the fight case: sound still stops with the focus, but time runs on and no
// panel appears.
TEST_F(AppLifecycle, InTheMenusNothingPausesAndTheMenuMusicGoesOnWhenBack) {
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  frame();
  EXPECT_TRUE(f.audio.suspended());
  EXPECT_FALSE(flow->PauseCollider->activeSelf());
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
  push(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  frame();
  EXPECT_FALSE(f.audio.suspended());
  EXPECT_EQ(f.audio.looping(), "menu_music");
  // The whole list is compared, so a repeated or reordered event fails too.
  EXPECT_EQ(heard, (std::vector<AppEvent>{AppEvent::Suspended, AppEvent::Resumed}));
}

TEST_F(AppLifecycle, LowMemoryReachesTheListenersUntilTheyLetGo) {
  push(appEvent(SDL_APP_LOWMEMORY));
  frame();
  EXPECT_EQ(heard, std::vector<AppEvent>{AppEvent::LowMemory});
  // Giving up the subscription ends the listening: the second event is still polled but adds
  // nothing to `heard`.
  listening.reset();
  push(appEvent(SDL_APP_LOWMEMORY));
  frame();
  EXPECT_EQ(heard.size(), 1u);
}

// Each of the three events must end the loop for one frame only; the frame after it returns true
// again, so the answer is not remembered.
TEST_F(AppLifecycle, TheCloseButtonQuitAndTheSystemEndTheLoopAndTheSystemsLastWordCommits) {
  int commits = 0;
  host->onBackground = [&] { ++commits; };
  for (SDL_Event e : {appEvent(SDL_QUIT), windowEvent(SDL_WINDOWEVENT_CLOSE), appEvent(SDL_APP_TERMINATING)}) {
    push(e);
    EXPECT_FALSE(frame()) << e.type;
    EXPECT_TRUE(frame()) << "nothing more to read";
  }
  // Of the three events only SDL_APP_TERMINATING calls onBackground; quitting and closing the
  // window do not.
  EXPECT_EQ(commits, 1) << "the system's own end commits as it is said, not a frame later";
  push(appEvent(SDL_APP_WILLENTERBACKGROUND));
  // No frame has run since the push, so the host hears this event as it is queued and not when it
  // is polled.
  EXPECT_EQ(commits, 2);
  // The callback holds a reference to the local `commits`, and the host outlives this function, so
  // it must be cleared before the test returns.
  host->onBackground = nullptr;
}

// ---- Gamepads ----

using Gamepad = AppLifecycle;

// One row of the mapping table: a control, the axis value that works it, and the keys it must hold
// down.
struct PadControl {
  const char* name;
  int button;  // an SDL_GameControllerButton, or -1 for an axis
  int axis;
  Sint16 value;
  std::vector<Key> keys;  // what it holds
};

// Where an axis of the virtual pad rests: a stick in the middle, a trigger let all the way out (its
// lowest raw value reads as 0 through the controller mapping).
Sint16 rest(int axis) {
  return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT ? SDL_JOYSTICK_AXIS_MIN : 0;
}

TEST_F(Gamepad, EachControlHoldsItsKeysAndLetsGo) {
  plugPad();
  // heldKeys() walks Key from its lowest value and the lists are compared in order, so the keys of
  // a row must stand in the order of the enum.
  const std::vector<PadControl> controls = {
      {"d-pad left", SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0, 0, {Key::A, Key::Left}},
      {"d-pad right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0, 0, {Key::D, Key::Right}},
      {"d-pad up", SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 0, {Key::Up}},
      {"d-pad down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, 0, {Key::Down}},
      {"stick left", -1, SDL_CONTROLLER_AXIS_LEFTX, -30000, {Key::A, Key::Left}},
      {"stick right", -1, SDL_CONTROLLER_AXIS_LEFTX, 30000, {Key::D, Key::Right}},
      {"stick up", -1, SDL_CONTROLLER_AXIS_LEFTY, -30000, {Key::Up}},
      {"stick down", -1, SDL_CONTROLLER_AXIS_LEFTY, 30000, {Key::Down}},
      {"A", SDL_CONTROLLER_BUTTON_A, 0, 0, {Key::Space, Key::Enter}},
      {"B", SDL_CONTROLLER_BUTTON_B, 0, 0, {Key::Escape}},
      {"X", SDL_CONTROLLER_BUTTON_X, 0, 0, {Key::Q}},
      {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, 0, {Key::S}},
      {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, 0, {Key::E}},
      {"start", SDL_CONTROLLER_BUTTON_START, 0, 0, {Key::Escape}},
      {"Y (quick slot 1)", SDL_CONTROLLER_BUTTON_Y, 0, 0, {Key::Slot1}},
      {"left trigger (quick slot 2)", -1, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000, {Key::Slot2}},
      {"right trigger (quick slot 3)", -1, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000, {Key::Slot3}},
  };
  const Input& in = f.engine.input();
  // Collects every held key, so a control that presses one key too many fails as well as one that
  // misses its own.
  auto heldKeys = [&] {
    std::vector<Key> held;
    for (int k = 0; k < static_cast<int>(Key::Count); ++k)
      if (in.getKey(static_cast<Key>(k))) held.push_back(static_cast<Key>(k));
    return held;
  };
  for (const PadControl& c : controls) {
    SCOPED_TRACE(c.name);
    auto set = [&](bool on) {
      if (c.button >= 0) pad->button(static_cast<SDL_GameControllerButton>(c.button), on);
      else pad->axis(static_cast<SDL_GameControllerAxis>(c.axis), on ? c.value : rest(c.axis));
    };
    set(true);
    // Only the input is polled and no engine frame runs, so the game does not react to Escape,
    // Enter and the rest while the table is worked through.
    f.engine.input().beginFrame();
    host->pollEvents(f.engine.input(), f.engine.appEvents());
    EXPECT_EQ(heldKeys(), c.keys);
    set(false);
    f.engine.input().beginFrame();
    host->pollEvents(f.engine.input(), f.engine.appEvents());
    // Everything must be up before the next row, or its comparison would include leftover keys.
    EXPECT_TRUE(heldKeys().empty());
  }
}

// The order of the values matters: 12000 is held because it follows 17000, while the larger 14000
// is not, because 9000 has released the key before it. Pressing therefore needs a further push
// than holding does.
TEST_F(Gamepad, AStickHalfwayIsPressedAndALittleBackIsStillHeld) {
  plugPad();
  const Input& in = f.engine.input();
  for (auto [value, held] : std::vector<std::pair<Sint16, bool>>{
           {8000, false}, {17000, true}, {12000, true}, {9000, false}, {14000, false}}) {
    pad->axis(SDL_CONTROLLER_AXIS_LEFTX, value);
    frame();
    EXPECT_EQ(in.getKey(Key::D), held) << value;
  }
}

TEST_F(Gamepad, PluggedInMidFightItRunsTheHeroAndLettingGoOfThePadKeepsTheKeyboardsKey) {
  enterFight();
  plugPad();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), AppEvent::GamepadAdded), 1);
  GameObject* warrior = f.scene().mainCamera()->getComponent<ChoesnHero>()->warrior.get();
  float x0 = warrior->position().x;
  pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  // Half a second of running.
  frames(32);
  EXPECT_GT(warrior->position().x, x0 + 0.5f) << "the stick runs the hero forward";

  f.engine.input().keyDown(Key::D);  // the keyboard holds the same key
  pad->axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  frame();
  // The stick has let go of D but the keyboard has not, so the key stays down until the keyUp
  // below.
  EXPECT_TRUE(f.engine.input().getKey(Key::D));
  f.engine.input().keyUp(Key::D);
  EXPECT_FALSE(f.engine.input().getKey(Key::D));
}

TEST_F(Gamepad, StartPausesAndResumesAFight) {
  enterFight();
  plugPad();
  pad->button(SDL_CONTROLLER_BUTTON_START, true);
  frame();
  // Released for a frame, so that the second push of the button is a new press and not the first
  // one still held.
  pad->button(SDL_CONTROLLER_BUTTON_START, false);
  frame();
  EXPECT_TRUE(paused());
  pad->button(SDL_CONTROLLER_BUTTON_START, true);
  frame();
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(flow->PauseCollider->activeSelf());
}

TEST_F(Gamepad, UnpluggedMidFightThePauseComesUpAndItsKeysAreLetGo) {
  enterFight();
  plugPad();
  pad->axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  frame();
  // Without this the check after unplugging would pass even if the stick had never pressed the
  // key.
  ASSERT_TRUE(f.engine.input().getKey(Key::A));
  pad->unplug();
  frame();
  EXPECT_EQ(host->gamepadsConnected(), 0);
  EXPECT_TRUE(paused());
  EXPECT_FALSE(f.engine.input().getKey(Key::A));
  EXPECT_EQ(std::count(heard.begin(), heard.end(), AppEvent::GamepadRemoved), 1);
  EXPECT_FALSE(f.audio.suspended()) << "an unplugged pad is no reason to stop the music";
}

// Losing the pad brings up the pause only in a fight; in the menus the panel stays off and time
// runs on.
TEST_F(Gamepad, UnpluggedInTheMenusNothingPauses) {
  plugPad();
  pad->unplug();
  frame();
  EXPECT_FALSE(flow->PauseCollider->activeSelf());
  EXPECT_EQ(f.engine.time().timeScale(), 1.0f);
}

TEST_F(Gamepad, MovesThroughTheMenusWithTheFocusPressesWithAAndGoesBackWithB) {
  plugPad();
  UiSystem& ui = f.scene().ui();
  // Press and release each get a frame of their own, since both happening between two polls could
  // go unseen.
  auto tap = [&](SDL_GameControllerButton b) {
    pad->button(b, true);
    frame();
    pad->button(b, false);
    frame();
  };
  tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  ASSERT_TRUE(ui.focused()) << "the first move shows the focus";
  GameObject* first = ui.focused();
  tap(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  EXPECT_NE(ui.focused(), first);
  // Up to the play button, then A.
  for (int i = 0; i < 8 && ui.focused() != find("Canvas/Menu/Play"); ++i) tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  ASSERT_EQ(ui.focused(), find("Canvas/Menu/Play"));
  tap(SDL_CONTROLLER_BUTTON_A);
  EXPECT_TRUE(find("Canvas/HeroChoice")->activeSelf());
  EXPECT_FALSE(find("Canvas/Menu")->activeSelf());
  ASSERT_TRUE(ui.focused()) << "the focus follows onto the new screen";
  // The focus must sit on a direct child of the new screen, not on a button of the menu just
  // switched off.
  EXPECT_EQ(ui.focused()->parent(), find("Canvas/HeroChoice"));
  tap(SDL_CONTROLLER_BUTTON_B);
  EXPECT_TRUE(find("Canvas/Menu")->activeSelf()) << "B goes back like the back key";
}

}  // namespace
}  // namespace tt
