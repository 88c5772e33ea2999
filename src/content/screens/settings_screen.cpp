// Settings: the two volumes and their save, the two resets (each asks first) and quit.
#include "content/content_tables.hpp"
#include "content/scene_parts.hpp"
#include "content/screens/screen_components.hpp"
#include "content/ui_kit.hpp"
#include "shell/language_choice.hpp"
#include "shell/sound_play.hpp"

namespace tt {

using namespace kit;
using kit::palette::kGold;

// Builds the panel under p.settings from the top down, then leaves three things in p for other
// code: its quit button, the No buttons of its two questions, and its Back button. p.sound,
// p.canvas and p.menu must already be set, as their pointers are used or bound here. Presses are
// bound by component and method name on the hub, so a renamed method must be renamed in these
// strings too.
void buildSettings(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject* hub = p.hub;
  const Config& settings = p.data.settings;
  // Near opaque: the hero standing at the menu place is behind it.
  Image& sp = panel(s, *p.settings, "Panel", {0.5f, 0.5f}, {0, 0}, {820, 620}, palette::kCard);
  GameObject& sPanel = sp.gameObject();
  label(s, sPanel, "Title", "Настройки", "Settings", {0.5f, 1}, {0, -45}, {700, 60}, 44, kGold, true);
  label(s, sPanel, "MusicLabel", "Музыка", "Music", {0.5f, 1}, {-250, -115}, {240, 40}, 28);
  Slider& musicSlider = slider(s, sPanel, "MusicVolume", {0.5f, 1}, {110, -115}, {420, 40}, 0, 1,
                               settings.num("audio.musicVolume", 0, 1));
  label(s, sPanel, "EffectsLabel", "Звуки", "Sounds", {0.5f, 1}, {-250, -175}, {240, 40}, 28);
  Slider& effectsSlider = slider(s, sPanel, "GameVolume", {0.5f, 1}, {110, -175}, {420, 40}, 0, 1,
                                 settings.num("audio.effectsVolume", 0, 1));
  // The sound component holds both sliders itself, which is why the saveVolume bindings below name
  // only the method and pass no values.
  p.sound->MusicVolume = &musicSlider;
  p.sound->GameVolume = &effectsSlider;

  // The language: the system's, or one the player picks; the current one is outlined.
  label(s, sPanel, "LanguageLabel", "Язык", "Language", {0.5f, 1}, {-250, -240}, {240, 40}, 28);
  // op is the LanguageChoice method a press runs, while choice is the value the outline is tested
  // against. The two must agree in each row, or picking one language would outline another.
  struct LanguageRow {
    const char* name;
    const char* ru;
    const char* en;
    const char* op;
    int choice;
  };
  // Each language is named in itself in both columns, so a player can find his own whichever one
  // is showing; only "System" is translated.
  const LanguageRow languages[3] = {{"System", "Системный", "System", "chooseSystem", LanguageChoice::kSystem},
                                    {"Russian", "Русский", "Русский", "chooseRussian", LanguageChoice::kRussian},
                                    {"English", "English", "English", "chooseEnglish", LanguageChoice::kEnglish}};
  Ref<LanguageChoice> language(hub->getComponent<LanguageChoice>());
  for (int i = 0; i < 3; ++i) {
    const LanguageRow& row = languages[i];
    // Centres fall at -20, 130 and 280. With buttons 140 wide, that leaves gaps of 10, which the
    // outlines, reaching 5 out on each side, just fill.
    const float x = -20.0f + 150.0f * static_cast<float>(i);
    const Vec2 size{140, 52};
    Button& b = button(s, sPanel, std::string("Language") + row.name, row.ru, row.en, {0.5f, 1}, {x, -240}, size,
                       {.fill = Color{48, 70, 120, 255}, .fontSize = 18});
    b.onClick.push_back(op(hub, "LanguageChoice", row.op));
    Image* img = b.gameObject().getComponent<Image>();
    // Assigning a new icon replaces the drawer the button was built with, so the old one is kept
    // and called first. It may be empty, hence the test before the call.
    auto baseIcon = img->icon;
    // Everything is captured by value because row and size are gone by the time this draws. The
    // choice is read at each draw, so the outline moves to the new language without any press
    // handler touching it.
    img->icon = [baseIcon, language, choice = row.choice, size](Painter& pt, Vec2 c, float sz) {
      if (baseIcon) baseIcon(pt, c, sz);
      if (language && language->choice == choice)
        pt.roundedRectOutlined({c.x - size.x * 0.5f - 5, c.y - size.y * 0.5f - 5},
                               {c.x + size.x * 0.5f + 5, c.y + size.y * 0.5f + 5}, 16, Color{0, 0, 0, 0}, kGold, 4);
    };
  }

  Button& save = button(s, sPanel, "Save", "Сохранить", "Save", {0.5f, 1}, {-40, -315}, {320, 70},
                        {.fill = Color{60, 140, 80, 255}, .icon = Icon::Check, .fontSize = 26});
  save.onClick.push_back(op(hub, "SoundPlay", "saveVolume"));
  Text& saved = dynamicText(s, sPanel, "Saved", {0.5f, 1}, {230, -315}, {180, 40}, 24, Color{140, 230, 140, 255}, true);
  saved.alignment = TextAlign::Left;
  saved.gameObject().addComponent<SavedNote>();
  save.onClick.push_back(op(&saved.gameObject(), "SavedNote", "show"));

  // Builds a hidden question on the canvas and returns it for a reset button to open. opName is
  // the ToLevel_1 method that only Yes runs.
  auto confirm = [&](const std::string& name, const std::string& ru, const std::string& en, const char* opName) {
    GameObject& c = floatingPanel(s, *p.canvas, name, {0, 0}, {700, 300}, Color{30, 12, 16, 252});
    label(s, c, "Question", ru, en, {0.5f, 1}, {0, -80}, {640, 110}, 30, palette::kText, true);
    Button& yes = button(s, c, "Yes", "Стереть", "Erase", {0.5f, 0}, {-150, 70}, {240, 76},
                         {.fill = palette::kDanger, .icon = Icon::Trash, .fontSize = 26});
    yes.onClick.push_back(Binding::setActive(&c, false));
    yes.onClick.push_back(op(hub, "ToLevel_1", opName));
    Button& no = button(s, c, "No", "Отмена", "Cancel", {0.5f, 0}, {150, 70}, {240, 76}, {.icon = Icon::Close, .fontSize = 26});
    no.onClick.push_back(Binding::setActive(&c, false));
    c.setActive(false);
    // No is listed as this question's way out, so going back cancels and erases nothing.
    p.back.confirmations.push_back(&no.gameObject());
    return &c;
  };
  GameObject* askLevels = confirm("ConfirmDeleteLevels", "Стереть прогресс уровней? Золото, снаряжение и навыки останутся.",
                                  "Erase the level progress? Gold, equipment and skills stay.", "DeleteLevels");
  GameObject* askAll = confirm("ConfirmDeleteKeys", "Стереть весь прогресс? Игра начнётся заново.",
                               "Erase all progress? The game starts over.", "DeleteKeys");
  Button& delLevels = button(s, sPanel, "DeleteLevels", "Сбросить уровни", "Reset levels", {0.5f, 1}, {-190, -405},
                             {340, 70}, {.fill = Color{120, 70, 40, 255}, .icon = Icon::Trash, .fontSize = 24});
  // The reset button only opens its question; the erasing is bound to Yes inside it.
  delLevels.onClick.push_back(Binding::setActive(askLevels, true));
  Button& delAll = button(s, sPanel, "DeleteKeys", "Сбросить всё", "Reset everything", {0.5f, 1}, {190, -405}, {340, 70},
                          {.fill = palette::kDanger, .icon = Icon::Trash, .fontSize = 24});
  delAll.onClick.push_back(Binding::setActive(askAll, true));
  Button& sQuit = button(s, sPanel, "Quit", "Выйти из игры", "Quit the game", {0.5f, 0}, {190, 60}, {340, 70},
                         {.fill = Color{70, 70, 90, 255}, .icon = Icon::Door, .fontSize = 24});
  // Volumes are saved on this press, before the question is answered, so they are kept even if the
  // player then stays.
  sQuit.onClick.push_back(op(hub, "SoundPlay", "saveVolume"));
  // The opening of the question is not bound here: buildQuitQuestion adds it to each button in
  // this list.
  p.quitButtons.push_back(&sQuit);
  Button& sBack = button(s, sPanel, "Back", "Назад", "Back", {0.5f, 0}, {-190, 60}, {340, 70}, {.icon = Icon::ArrowLeft, .fontSize = 24});
  // Leaving keeps what the sliders show: the volumes are heard as they move, so they are what was chosen.
  sBack.onClick.push_back(op(hub, "SoundPlay", "saveVolume"));
  sBack.onClick.push_back(showOnly({p.menu}, {p.settings}));
  p.back.settingsBack = &sBack.gameObject();
}

// Builds one question shared by every button in p.quitButtons. It must run after the screens that
// fill that list, since a button added later would never open it.
void buildQuitQuestion(GameSceneParts& p) {
  Scene& s = p.s;
  GameObject& ask = floatingPanel(s, *p.canvas, "ConfirmQuit", {0, 0}, {640, 280}, Color{30, 12, 16, 252});
  label(s, ask, "Question", "Выйти из игры?", "Quit the game?", {0.5f, 1}, {0, -75}, {580, 70}, 34, palette::kText, true);
  Button& yes = button(s, ask, "Yes", "Выйти", "Quit", {0.5f, 0}, {-140, 70}, {240, 76},
                       {.fill = palette::kDanger, .icon = Icon::Door, .fontSize = 26});
  yes.onClick.push_back(Binding::setActive(&ask, false));
  yes.onClick.push_back(op(p.hub, "GameQuit", "Quit"));
  Button& no = button(s, ask, "No", "Остаться", "Stay", {0.5f, 0}, {140, 70}, {240, 76}, {.icon = Icon::Close, .fontSize = 26});
  no.onClick.push_back(Binding::setActive(&ask, false));
  ask.setActive(false);
  // The binding is appended, so what a button already does stays: the one in the settings still
  // saves the volumes too.
  for (Button* b : p.quitButtons) b->onClick.push_back(Binding::setActive(&ask, true));
  p.back.confirmations.push_back(&no.gameObject());
}

}  // namespace tt
