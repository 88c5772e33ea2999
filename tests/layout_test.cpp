// Every screen and panel the game has, found by playing through its buttons from a few saved games, laid
// out at the four landscape shapes a phone or a tablet has and in both languages: no button or label may
// leave the screen, run out of its box or lie over another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_stats.hpp"
#include "game_scene.hpp"
#include "heroes/hero_controller_base.hpp"
#include "heroes/hero_stats.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slide_animator.hpp"
#include "platform/ui/slider.hpp"

namespace tt::testing {
namespace {

struct Shape {
  const char* name;
  int w, h;
};
// A tablet, the common phone, and the two long phones.
const Shape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1280, 720}, {"20:9", 1600, 720}, {"21:9", 1680, 720}};

// One step of the way to a state: a click on a button, or a fight ended as a player ends it.
struct Step {
  enum Kind { Click, Win, Lose } kind = Click;
  std::string path;
  std::string text() const { return kind == Win ? "(win)" : kind == Lose ? "(lose)" : path; }
};
using Way = std::vector<Step>;

std::string wayText(const Way& way) {
  std::string s;
  for (const Step& st : way) s += (s.empty() ? "" : " > ") + st.text();
  return s.empty() ? "(the start)" : s;
}

// A saved game the walk starts from.
struct Start {
  const char* name;
  SavedKeys keys;
  int scene = 1;
  bool adsSupported = true;
};

SavedKeys seasoned() {
  SavedKeys k{{"DLevelChose", 1}, {"WarriorGold", 100000}, {"WizardGold", 100000}, {"rewards", 2}};
  // Every level won in every mode up to 9, which opens level 10 as well.
  for (int n = 1; n <= 9; ++n)
    for (int m = 1; m <= 3; ++m) k.emplace_back("Level_" + std::to_string(n) + "_Type_" + std::to_string(m), 1);
  for (const char* hero : {"WarriorSkill_", "WizardSkill_"}) {
    const std::string h = hero;
    for (int n = 2; n <= 6; ++n) k.emplace_back(h + std::to_string(n) + "_Level", n == 6 ? 10 : 1);
    k.emplace_back(h + "1_Level", 10);
    k.emplace_back(h + "2", 2);
    k.emplace_back(h + "3", 3);
  }
  return k;
}

const std::vector<Start>& starts() {
  static const std::vector<Start> s = {
      // An advert token, too, so the watch button leads to what a device without adverts says.
      {"a first run on a device without adverts", {{"rewards", 1}}, 0, false},
      {"a seasoned game", seasoned(), 1},
  };
  return s;
}

// The game at a state: a fresh engine on the start's keys, the way replayed as a player plays it.
class Played {
 public:
  // Loaded, and not a frame run yet: the language and the adverts are read from the first frame on.
  Played(const Start& start, const std::string& language) : game_(start.keys, start.scene, false) {
    game_.f.app.language = language;
    game_.f.ads.supported = start.adsSupported;
  }
  void begin() {
    game_.f.frames(2);
    settle();
  }
  bool play(const Step& st, std::string& why) {
    if (st.kind == Step::Click) {
      if (!game_.click(st.path, why)) return false;
      game_.f.frames(1);
      settle();
      return true;
    }
    ObjRef hub(game_.f.scene().mainCamera());
    HeroControllerBase* hero = currentHeroController(hub);
    EnemyStats* boss = currentBossStats(hub);
    if (!hero || !boss || !hero->heroStats()) {
      why = "no fight to end";
      return false;
    }
    // Three kills for the mode that asks for them; one does for the others.
    for (int i = 0; i < 3; ++i) {
      if (st.kind == Step::Win) boss->Health = 0;
      else hero->heroStats()->Health = 0;
      game_.f.frames(8);
    }
    game_.f.frames(100);
    settle();
    return true;
  }
  Scene& scene() { return game_.f.scene(); }
  Engine& engine() { return game_.f.engine; }
  // The screen turned or the window sized, and a frame for the game to follow it, as it would.
  void resize(int w, int h) {
    game_.f.engine.setScreenSize(w, h);
    game_.f.frames(1);
  }
  bool inFight() {
    ObjRef hub(scene().mainCamera());
    GameObject* fight = scene().find("Canvas/Fight");
    return currentBossStats(hub) && fight && fight->activeInHierarchy() && currentBossStats(hub)->Health > 0;
  }

 private:
  // Frames until the screen holds still: no black screen, the same elements shown for a few frames.
  void settle() {
    std::string last;
    int still = 0;
    for (int i = 0; i < 64 * 5 && still < 6; ++i) {
      game_.f.frames(1);
      std::string now = signature(scene());
      GameObject* black = scene().find("Canvas/BlackScreen");
      auto* slide = black ? black->getComponent<SlideAnimator>() : nullptr;
      const bool dark = slide && (slide->showing() || slide->progress() > 0);
      still = now == last && !dark ? still + 1 : 0;
      last = now;
    }
  }

 public:
  // What is on screen, as the set of shown elements a player could press or that hold them (a word
  // coming and going makes no other screen), and whose screens they are: the chosen hero's fights and
  // shops differ from the other's.
  static std::string signature(Scene& s) {
    std::string sig;
    if (GameObject* cam = s.mainCamera())
      if (auto* heroes = cam->getComponent<ChoesnHero>(); heroes && heroes->Hero) sig = heroes->Hero->name + "\n";
    for (const UiSystem::Shown& e : s.ui().shown()) {
      const GameObject& o = *e.obj;
      bool counts = o.getComponent<Button>() || o.getComponent<Slider>();
      if (auto* img = o.getComponent<Image>()) counts = counts || (img->raycastTarget && img->color.a > 0);
      if (counts) sig += o.path() + "\n";
    }
    return sig;
  }

 private:
  GameScene game_;
};

bool isAncestor(const GameObject* a, const GameObject* of) {
  for (const GameObject* o = of ? of->parent() : nullptr; o; o = o->parent())
    if (o == a) return true;
  return false;
}

bool overlaps(const Rect& a, const Rect& b, float by = 1.0f) {
  const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > by && h > by;
}

bool inside(const Rect& in, const Rect& of, float slack = 1.0f) {
  return in.x >= of.x - slack && in.y >= of.y - slack && in.x + in.w <= of.x + of.w + slack &&
         in.y + in.h <= of.y + of.h + slack;
}

std::string rectText(const Rect& r) {
  char b[96];
  std::snprintf(b, sizeof b, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.w, r.h);
  return b;
}

// What a layout check looks at: the buttons, sliders, labels (by the ink of their text) and panels shown.
struct Item {
  enum Kind { Button, Slider, Label, Panel } kind;
  GameObject* obj;
  Rect rect;  // reference pixels, as much as shows of it (a scroll window cuts it); a label's is its ink
  Rect box;   // its own rectangle
  std::size_t order;
};

Rect cut(const Rect& r, const UiSystem::Shown& e) {
  if (!e.clipped) return r;
  const float x0 = std::max(r.x, e.clip.x), y0 = std::max(r.y, e.clip.y);
  const float x1 = std::min(r.x + r.w, e.clip.x + e.clip.w), y1 = std::min(r.y + r.h, e.clip.y + e.clip.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where a label's text is drawn, laid out as the interface lays it out on this screen.
Rect inkOf(const Text& t, const Rect& box, const UiScreen& screen, Canvas& canvas) {
  const float s = screen.scale();
  const Rect wr = screen.toWindow(box);
  const Text::Layout& lay = t.layout(canvas, wr.w, wr.h, t.fontSize * s);
  float width = 0;
  for (const std::string& line : lay.lines) width = std::max(width, canvas.measureText(line, lay.px, t.bold).x);
  const float height = lay.lineHeight * static_cast<float>(lay.lines.size());
  float x = wr.x;
  if (t.alignment == TextAlign::Center) x += (wr.w - width) * 0.5f;
  if (t.alignment == TextAlign::Right) x += wr.w - width;
  float y = wr.y;
  if (t.verticalAlignment == TextVAlign::Middle) y += (wr.h - height) * 0.5f;
  if (t.verticalAlignment == TextVAlign::Bottom) y += wr.h - height;
  // Back to reference pixels, y up.
  return {x / s, (static_cast<float>(screen.height) - y - height) / s, width / s, height / s};
}

std::vector<Item> itemsShown(Scene& s, Canvas& canvas) {
  const UiScreen screen = s.ui().screen();
  std::vector<Item> items;
  std::size_t order = 0;
  for (const UiSystem::Shown& e : s.ui().shown()) {
    ++order;
    const Rect shown = cut(e.rect, e);
    // Scrolled out of its window: not on screen.
    if (shown.w <= 0 || shown.h <= 0) continue;
    GameObject* o = e.obj;
    if (auto* b = o->getComponent<tt::Button>(); b && b->enabled()) {
      items.push_back({Item::Button, o, shown, e.rect, order});
    } else if (o->getComponent<tt::Slider>()) {
      items.push_back({Item::Slider, o, shown, e.rect, order});
    } else if (auto* img = o->getComponent<Image>(); img && img->enabled() && img->raycastTarget && img->color.a > 0) {
      items.push_back({Item::Panel, o, shown, e.rect, order});
    }
    if (auto* t = o->getComponent<Text>(); t && t->enabled() && !t->text.empty() && t->fontSize > 0 && t->color.a > 0) {
      const Rect ink = inkOf(*t, e.rect, screen, canvas);
      // A label runs out of its box by its whole ink; it shows only as far as its window lets it.
      if (!inside(ink, e.rect, 1.5f)) items.push_back({Item::Label, o, ink, e.rect, order});
      else if (Rect seen = cut(ink, e); seen.w > 0 && seen.h > 0) items.push_back({Item::Label, o, seen, e.rect, order});
    }
  }
  return items;
}

// The faults of what is on screen now.
std::vector<std::string> layoutFaults(Scene& s, Canvas& canvas) {
  const Rect screen = s.ui().screen().referenceRect();
  std::vector<Item> all = itemsShown(s, canvas);
  // A panel over the whole screen (a shade, the loading cover) hides what lies under it.
  std::size_t shadeAt = 0;
  for (const Item& it : all)
    if (it.kind == Item::Panel && inside(screen, it.rect, 0)) shadeAt = std::max(shadeAt, it.order);
  std::vector<const Item*> shown;
  for (const Item& it : all) {
    if (it.order < shadeAt || (it.kind == Item::Panel && inside(screen, it.rect, 0))) continue;
    // Slid all the way out (the fight's controls after a death): not on screen, not in the way.
    if (!overlaps(it.rect, screen, 0)) continue;
    shown.push_back(&it);
  }
  std::vector<std::string> faults;
  auto name = [](const Item& it) { return "'" + it.obj->path() + "'"; };
  // What a slide has put away must be out of view, even under a shade (which a player sees through).
  for (const Item& it : all) {
    if (it.kind == Item::Panel || !overlaps(it.rect, screen, 0)) continue;
    for (const GameObject* o = it.obj; o; o = o->parent())
      if (auto* slide = o->getComponent<SlideAnimator>(); slide && !slide->fade) {
        if (!slide->showing() && slide->progress() == 0)
          faults.push_back(name(it) + " is slid away by '" + o->path() + "' yet shows at " + rectText(it.rect));
        break;
      }
  }
  for (const Item* it : shown) {
    if (it->kind == Item::Panel) continue;
    if (!inside(it->rect, screen))
      faults.push_back(name(*it) + " leaves the screen " + rectText(screen) + ": " + rectText(it->rect));
    if (it->kind == Item::Label && !inside(it->rect, it->box, 1.5f))
      faults.push_back(name(*it) + " runs out of its box " + rectText(it->box) + ": its text takes " +
                       rectText(it->rect));
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const Item* a = shown[i];
      const Item* b = shown[j];  // drawn after a
      if (a->obj == b->obj || isAncestor(a->obj, b->obj) || isAncestor(b->obj, a->obj)) continue;
      if (a->kind == Item::Panel && b->kind == Item::Panel) continue;
      if (!overlaps(a->rect, b->rect)) continue;
      // What is drawn on a panel and lies wholly on it is its content (a card's words, a cover over a button).
      if (a->kind == Item::Panel && inside(b->rect, a->rect)) continue;
      if (b->kind == Item::Panel && a->rect == b->rect) continue;
      faults.push_back(name(*b) + " " + rectText(b->rect) + (b->kind == Item::Panel ? " covers " : " lies over ") +
                       name(*a) + " " + rectText(a->rect));
    }
  return faults;
}

// Whether `o` belongs to the first entry of the column of the scroll window it is in.
bool inFirstEntry(const GameObject& o) {
  ScrollRect* window = ScrollRect::around(o);
  GameObject* column = window ? window->content.get() : nullptr;
  if (!column || column->children().empty()) return true;
  const GameObject* first = column->children().front();
  return first == &o || isAncestor(first, &o);
}

// Every state the buttons reach from a start, each with the way to it: a walk over the clicks a player
// can make (hold buttons are played, not navigated), and in a fight its two ends.
struct Walk {
  std::map<std::string, Way> states;  // by signature
  std::vector<std::string> refused;
};

std::vector<Step> stepsFrom(Played& g) {
  std::vector<Step> steps;
  UiSystem& ui = g.scene().ui();
  for (const UiSystem::Shown& e : ui.shown()) {
    auto* b = e.obj->getComponent<Button>();
    if (!b || !b->enabled() || !b->interactable || b->onClick.empty()) continue;
    // The entries of a scrolled list are alike: the walk presses only those of its first one.
    if (e.clipped && !inFirstEntry(*e.obj)) continue;
    // A press lands on its middle, which must show and not be covered.
    if ((e.clipped && !e.clip.contains(e.rect.centre())) || ui.buttonAtReference(e.rect.centre()) != b) continue;
    steps.push_back({Step::Click, e.obj->path()});
  }
  if (g.inFight()) {
    steps.push_back({Step::Win, {}});
    steps.push_back({Step::Lose, {}});
  }
  return steps;
}

Walk walk(const Start& start) {
  Walk w;
  std::vector<Way> todo{{}};
  constexpr std::size_t kMostStates = 400;
  while (!todo.empty() && w.states.size() <= kMostStates) {
    Way way = todo.front();
    todo.erase(todo.begin());
    Played g(start, "en");
    g.begin();
    std::string why;
    bool ok = true;
    for (const Step& st : way) ok = ok && g.play(st, why);
    if (!ok) {
      w.refused.push_back(wayText(way) + ": " + why);
      continue;
    }
    std::string sig = Played::signature(g.scene());
    if (w.states.count(sig)) continue;
    w.states[sig] = way;
    for (const Step& st : stepsFrom(g)) {
      Way next = way;
      next.push_back(st);
      todo.push_back(next);
    }
  }
  return w;
}

TEST(Layout, EveryScreenAndPanelTheButtonsReachLaysOutCleanlyAtEveryShapeInBothLanguages) {
  std::string error;
  auto host = sdl::SdlHost::createOffscreen(64, 64, error);  // its canvas measures text with the real font
  ASSERT_TRUE(host) << error;
  Canvas& canvas = host->canvas();
  std::set<std::string> screensSeen;
  for (const Start& start : starts()) {
    Walk w = walk(start);
    ASSERT_LT(w.states.size(), 400u) << start.name << ": the walk found more states than it can check";
    if (std::getenv("TT_LAYOUT_WAYS"))
      for (const auto& [sig, way] : w.states) std::printf("%s: %s\n", start.name, wayText(way).c_str());
    for (const std::string& r : w.refused) ADD_FAILURE() << start.name << ": a step the walk found was refused: " << r;
    for (const char* language : {"en", "ru"})
      for (const auto& [sig, way] : w.states) {
        Played g(start, language);
        g.begin();
        std::string why;
        bool ok = true;
        for (const Step& st : way) ok = ok && g.play(st, why);
        if (!ok) {
          ADD_FAILURE() << start.name << ", " << language << ": " << wayText(way) << " refused: " << why;
          continue;
        }
        for (const Shape& shape : kShapes) {
          g.resize(shape.w, shape.h);
          for (const std::string& f : layoutFaults(g.scene(), canvas))
            ADD_FAILURE() << shape.name << " " << language << ", " << start.name << ", " << wayText(way) << ":\n  " << f;
        }
        for (const UiSystem::Shown& e : g.scene().ui().shown())
          if (e.obj->parent() && e.obj->parent()->name == "Canvas") screensSeen.insert(e.obj->path());
      }
  }
  // Every screen and panel with something to press in it was reached: one the walk never found would go
  // unchecked (and a player could not find it either).
  std::set<std::string> screens;
  for (const Start& start : starts())
    for (int scene : {0, 1}) {
      Start s = start;
      s.scene = scene;
      Played g(s, "en");
      g.begin();
      if (GameObject* canvas = g.scene().find("Canvas"))
        for (GameObject* screen : canvas->children())
          if (screen->getComponentInChildren<Button>()) screens.insert(screen->path());
    }
  ASSERT_GT(screens.size(), 10u);
  for (const std::string& screen : screens) EXPECT_TRUE(screensSeen.count(screen)) << screen << " was never reached";
}

}  // namespace
}  // namespace tt::testing
