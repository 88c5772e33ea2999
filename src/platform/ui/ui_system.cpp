/*
 * Lays out, hit-tests, drives and draws the interface of one scene. The object tree is flattened
 * into a list in draw order, rebuilt before hit tests and before drawing; read forwards it paints,
 * read backwards it finds what is on top. A press opens a hold keyed by pointer id, moves look
 * that hold up, and a lift closes it and delivers the release and perhaps a click. Console presses
 * use the same holds under ids of their own, and key focus picks its targets from the same list.
 * Pointers into the element and target lists last only until the next rebuild.
 */
#include "platform/ui/ui_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/core/scene.hpp"
#include "platform/render/painter.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace tt {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// One laid-out object. The pointer does not own the object, and `clip` has a meaning only while
// `clipped` is true.
struct Element {
  GameObject* obj;
  Rect rect;  // reference pixels
  // Inside a scroll window the element shows, and takes touches, only within the window.
  bool clipped = false;
  Rect clip;
  bool shows(Vec2 p) const { return rect.contains(p) && (!clipped || clip.contains(p)); }
};

// Rectangles that do not meet give a zero side, not a negative one: spans 0..10 and 15..20 yield
// start 15 and width max(0, 10 - 15) = 0. Callers test for that zero to find what is out of view.
Rect intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Past this many reference pixels a press inside a scroll window becomes a drag of its column.
constexpr float kDragStart = 12;

// A held pointer (or console hold): the release goes to the bindings that got the press.
struct Hold {
  std::int64_t pointer = 0;
  Ref<Button> button;
  Ref<Slider> slider;
  // Taken from the button when it is pressed, so finish() can deliver the release even after the
  // button is destroyed or has been let go by a drag.
  BindingList release;
  bool console = false;
  // A press inside a scroll window: where it went down, the column's offset then, and whether it has
  // become a drag (then it clicks nothing).
  Ref<ScrollRect> scroll;
  Vec2 start;
  // Moves are measured from this offset and `start`, not from the previous move.
  float startOffset = 0;
  bool dragging = false;
};

// Adding 127 before dividing rounds to the nearest step: 100 * 130 gives 13127 / 255 = 51, where
// plain division would give 50. A factor of 255 leaves a channel unchanged.
Color multiply(Color a, Color b) {
  auto m = [](unsigned char x, unsigned char y) { return static_cast<unsigned char>((x * y + 127) / 255); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// The grey is a brightness-weighted sum, so pure red (255, 0, 0) becomes 76. It carries the
// colour's own alpha, so greying does not change how transparent the result is.
Color greyed(Color c) {
  auto g = static_cast<unsigned char>(std::clamp(0.3f * c.r + 0.59f * c.g + 0.11f * c.b, 0.0f, 255.0f));
  return mix(c, {g, g, g, c.a}, 0.7f);
}

// An enabled Button counts even when it is not interactable, so it still blocks what lies under
// it. A slider that is not interactable counts only if another component on the object takes
// touches.
bool takesTouches(const GameObject& o) {
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget) return true;
    if (dynamic_cast<const Button*>(c.get())) return true;
    if (auto* s = dynamic_cast<const Slider*>(c.get()); s && s->interactable) return true;
    if (auto* t = dynamic_cast<const Text*>(c.get()); t && t->raycastTarget) return true;
  }
  return false;
}

// Looks only at the component's own switch. Whether the object is active is a separate matter,
// settled for listed elements by collectFrom().
template <class T>
T* enabledComponent(const GameObject& o) {
  T* c = o.getComponent<T>();
  return c && c->enabled() ? c : nullptr;
}

// An empty result means the object is alive and active all the way up. Otherwise the walk stops at
// the nearest inactive object, starting with the object itself, and names it.
std::string hiddenReason(const GameObject& o) {
  if (o.destroyed()) return "'" + o.name + "' was destroyed";
  for (const GameObject* a = &o; a; a = a->parent())
    if (!a->activeSelf())
      return a == &o ? "'" + o.path() + "' is hidden (inactive)"
                     : "'" + o.path() + "' is hidden ('" + a->path() + "' is inactive)";
  return {};
}

}  // namespace

// Something the focus can rest on: a clickable button or an interactable slider a press would reach.
struct FocusTarget {
  GameObject* obj;
  Rect rect;  // reference pixels
  // Exactly one of `button` and `slider` is set; an object with both enabled counts as a button.
  Button* button;
  Slider* slider;
};

constexpr Color kFocusColor{255, 214, 90, 255};
constexpr Color kFocusShadow{0, 0, 0, 170};

// Owned through a shared_ptr so that a HeldPress can watch it with a weak_ptr and notice when the
// interface is gone.
struct UiSystem::Impl {
  explicit Impl(Scene& s) : scene(s) {}
  Scene& scene;
  std::vector<Element> elements;  // draw order, rebuilt on demand, capacity kept
  // Looked up by pointer id. Adding or erasing a hold may move the others, so a Hold pointer must
  // not be kept across press(), finish() or a call that runs bindings.
  std::vector<Hold> holds;
  // Outline points for drawRadial(), kept here so that its storage is reused between calls.
  std::vector<Vec2> scratch;
  // Counts down with each console press (-1000, then -1001), so a handle to an ended press does
  // not match a later one.
  std::int64_t nextConsolePointer = -1000;
  std::vector<FocusTarget> targets;  // capacity kept
  // May still name an object while the focus is hidden; it counts only together with `focusShown`.
  ObjRef focus;
  bool focusShown = false;

  // Adds the object before its children, which puts children over their parent. An object without
  // a RectTransform is not listed but hands its parent's rectangle on. A scroll window keeps the
  // clip it was given, while its children get its own rectangle, cut by any outer window: an outer
  // span of 0..100 and an inner one of 80..140 leave 80..100. An inactive or destroyed object
  // drops its whole subtree.
  void collectFrom(GameObject* o, const Rect& parentRect, bool clipped, const Rect& clip) {
    if (o->destroyed() || !o->activeSelf()) return;
    Rect r = parentRect;
    if (auto* rt = o->getComponent<RectTransform>()) {
      r = rt->rectIn(parentRect);
      elements.push_back({o, r, clipped, clip});
      if (enabledComponent<ScrollRect>(*o)) {
        // What lies under a scroll window shows only inside it.
        for (GameObject* ch : o->children()) collectFrom(ch, r, true, clipped ? intersect(clip, r) : r);
        return;
      }
    }
    for (GameObject* ch : o->children()) collectFrom(ch, r, clipped, clip);
  }

  // Starts from the objects without a parent and recurses from there. Every Element pointer handed
  // out earlier is invalid after this.
  void collect(const UiScreen& screen) {
    elements.clear();
    Rect full = screen.referenceRect();
    for (auto& o : scene.objects())
      if (!o->parent()) collectFrom(o.get(), full, false, full);
  }

  // Searches from the last drawn element back. An element that takes no touches is passed over, so
  // a press goes through it to what lies below. It reads the list as it stands, so the caller must
  // have run collect().
  const Element* topAt(Vec2 ref) const {
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
      if (it->shows(ref) && takesTouches(*it->obj)) return &*it;
    return nullptr;
  }

  const Element* elementOf(const GameObject* o) const {
    for (const Element& e : elements)
      if (e.obj == o) return &e;
    return nullptr;
  }

  // The scroll window a press on an element would drag: the element's own, or the nearest around it.
  static ScrollRect* scrollOf(GameObject* o) {
    if (auto* sr = enabledComponent<ScrollRect>(*o)) return sr;
    return ScrollRect::around(*o);
  }

  // Positive notches lower the offset and negative ones raise it. Nothing moves when the point
  // hits no touch-taking element or one outside any scroll window.
  void wheel(Vec2 ref, float notches) {
    const Element* e = topAt(ref);
    if (ScrollRect* sr = e ? scrollOf(e->obj) : nullptr) sr->ScrollBy(-notches * ScrollRect::kWheelStep);
  }

  // The nearest enabled button or interactable slider at or above the element.
  static void handlerOf(GameObject* o, Button*& button, Slider*& slider) {
    button = nullptr;
    slider = nullptr;
    for (GameObject* a = o; a; a = a->parent()) {
      // A button that is enabled but not interactable ends the search too, so a press on it does
      // not fall through to a handler further up. A slider that is not interactable is skipped
      // instead.
      if ((button = enabledComponent<Button>(*a))) return;
      if (auto* s = enabledComponent<Slider>(*a); s && s->interactable) {
        slider = s;
        return;
      }
    }
  }

  // Null also when a slider is the nearer handler. Like topAt(), it relies on a fresh collect().
  Button* buttonAt(Vec2 ref) const {
    const Element* e = topAt(ref);
    if (!e) return nullptr;
    Button* b;
    Slider* s;
    handlerOf(e->obj, b, s);
    return b;
  }

  // The same rectangle collect() finds for a shown element, without walking the whole interface.
  static Rect rectOf(const GameObject& o, const UiScreen& screen) {
    auto* rt = o.getComponent<RectTransform>();
    return rt ? rt->rect(screen) : Rect{};
  }

  // With a handle, the travel is shortened by half the height at both ends, matching where
  // drawSlider() puts the handle. For x 100, width 220, height 20, the span is 200 and a touch at
  // 160 gives (160 - 100 - 10) / 200 = 0.25. A slider too narrow to have a span goes to 0.
  void dragSlider(Slider& s, Vec2 ref, const UiScreen& screen) {
    Rect r = rectOf(s.gameObject(), screen);
    float inset = s.showHandle ? r.h * 0.5f : 0.0f;
    float span = r.w - 2 * inset;
    float t = span > 0 ? (ref.x - r.x - inset) / span : 0.0f;
    s.setNormalizedValue(std::clamp(t, 0.0f, 1.0f));
  }

  Hold* findHold(std::int64_t pointer) {
    for (auto& h : holds)
      if (h.pointer == pointer) return &h;
    return nullptr;
  }

  // The hold is stored and the held count raised before the press bindings run, so a binding that
  // asks whether the button is held, or releases it, finds the state already in place.
  void press(Button& b, std::int64_t pointer, bool console) {
    Hold h;
    h.pointer = pointer;
    h.button = &b;
    h.release = b.onRelease;
    h.console = console;
    holds.push_back(std::move(h));
    UiSystem::adjustHeld(b, +1);
    invokeAll(b.onPress);
  }

  // Ends a hold: the release always; the click only when `at` still reaches the same live button.
  void finish(std::int64_t pointer, const Vec2* at, const UiScreen& screen) {
    auto it = std::find_if(holds.begin(), holds.end(), [&](const Hold& h) { return h.pointer == pointer; });
    if (it == holds.end()) return;
    // Taken out of the list before any binding runs: a binding that ends the same pointer again
    // finds nothing, and changes to the list cannot disturb this hold.
    Hold h = std::move(*it);
    holds.erase(it);
    // Null for a slider or a plain column drag, for a button that was destroyed, and for one let
    // go by a drag. pointerMove() has already lowered the count in the drag case.
    Button* b = h.button.get();
    if (b) UiSystem::adjustHeld(*b, -1);
    invokeAll(h.release);
    if (!b || !at) return;
    b = h.button.get();  // the release may have destroyed it
    if (!b || !b->interactable || !b->isActiveAndEnabled()) return;
    // The release bindings may have moved, hidden or covered things, so the layout is rebuilt
    // before deciding the click. Lifting over another child of the same button still clicks,
    // because buttonAt() climbs to the handler.
    collect(screen);
    if (buttonAt(*at) == b) invokeAll(b->onClick);
  }

  void finishConsole(std::int64_t pointer, Button* b);

  void pointerDown(std::int64_t id, Vec2 ref, const UiScreen& screen) {
    if (findHold(id)) finish(id, nullptr, screen);  // a lost lift: end the old hold first
    collect(screen);
    const Element* e = topAt(ref);
    // No hold is made, so later moves and the lift of this pointer do nothing.
    if (!e) return;
    Button* b;
    Slider* s;
    handlerOf(e->obj, b, s);
    ScrollRect* scroll = scrollOf(e->obj);
    if (b) {
      if (b->interactable) press(*b, id, false);
      // Looked up afresh because the press bindings may already have ended the hold. Remembering
      // the scroll window here lets pointerMove() turn the press into a drag later.
      if (Hold* h = findHold(id); h && scroll) {
        h->scroll = scroll;
        h->start = ref;
        h->startOffset = scroll->offset;
      }
      // A button that takes no press can still be used to drag the column it sits in.
      if (!b->interactable && scroll) dragOnly(id, ref, *scroll);
    } else if (scroll && !s) {
      dragOnly(id, ref, *scroll);
    } else if (s) {
      // The slider wins over a scroll window around it: the hold records no scroll, so the pointer
      // moves only the slider. The value jumps to the pressed point at once.
      Hold h;
      h.pointer = id;
      h.slider = s;
      holds.push_back(std::move(h));
      dragSlider(*s, ref, screen);
    }
  }

  // The hold has no button and no release bindings, so lifting it delivers nothing.
  void dragOnly(std::int64_t id, Vec2 ref, ScrollRect& scroll) {
    Hold h;
    h.pointer = id;
    h.scroll = &scroll;
    h.start = ref;
    h.startOffset = scroll.offset;
    holds.push_back(std::move(h));
  }

  void pointerMove(std::int64_t id, Vec2 ref, const UiScreen& screen) {
    Hold* h = findHold(id);
    if (!h) return;
    if (ScrollRect* sr = h->scroll.get(); sr && sr->isActiveAndEnabled()) {
      // Only vertical travel counts, and it must exceed the limit: from y 300, reaching 312 is
      // still a press and 313 is a drag. Once dragging, going back to the start does not restore
      // the click.
      if (!h->dragging && std::fabs(ref.y - h->start.y) > kDragStart) {
        // A drag after all: the button under the finger lets go and clicks nothing.
        h->dragging = true;
        // The count is lowered here because finish() will no longer find a button to lower it on.
        // The release bindings stay in the hold and still run at the lift.
        if (Button* b = h->button.get()) UiSystem::adjustHeld(*b, -1);
        h->button.reset();
      }
      // The column follows the finger.
      if (h->dragging) sr->ScrollBy(h->startOffset + (ref.y - h->start.y) - sr->offset);
      return;
    }
    Slider* s = h->slider.get();
    if (!s || !s->interactable || !s->isActiveAndEnabled()) return;
    dragSlider(*s, ref, screen);
  }

  // The group an element belongs to: the screen or panel right below its root that holds it, or the
  // root itself for an element placed on the root directly.
  static const GameObject* groupOf(const GameObject* o) {
    if (!o->parent()) return o;
    // The loop below stops at the object whose parent is the root: for root/menu/row/ok that is
    // menu. A direct child of the root has the root as its group, so it shares one with its
    // siblings.
    if (!o->parent()->parent()) return o->parent();
    while (o->parent()->parent()) o = o->parent();
    return o;
  }

  // Fills `targets` with what the focus may rest on: the targets of the group drawn last (the top-most
  // panel or screen), so the focus stays inside an open panel. False when hold controls are up (a play
  // screen, where the focus stays away).
  bool collectTargets(const UiScreen& screen) {
    collect(screen);
    targets.clear();
    Rect full = screen.referenceRect();
    for (const Element& e : elements) {
      // Out of view in a scroll window, it is reached by scrolling to it.
      const bool outOfView = e.clipped && !e.clip.contains(e.rect.centre());
      // Drops elements without area and those centred off the screen. One scrolled out of its
      // window is exempt, since focusing it brings it into view.
      if (e.rect.w <= 0 || e.rect.h <= 0 || (!outOfView && !full.contains(e.rect.centre()))) continue;
      Button* b = enabledComponent<Button>(*e.obj);
      Slider* sl = b ? nullptr : enabledComponent<Slider>(*e.obj);
      if (b ? !b->interactable : !(sl && sl->interactable)) continue;
      if (outOfView) {
        // As long as nothing covers the window itself.
        ScrollRect* sr = ScrollRect::around(*e.obj);
        // The target's own centre cannot be hit while it is scrolled away, so the middle of the
        // visible window is tested instead. What is on top there must belong to that window.
        const Element* over = sr ? topAt(e.clip.centre()) : nullptr;
        if (!over || !over->obj->isDescendantOf(sr->gameObject())) continue;
        if (b && b->onClick.empty()) continue;
        targets.push_back({e.obj, e.rect, b, sl});
        continue;
      }
      const Element* top = topAt(e.rect.centre());
      if (!top) continue;
      Button* hb;
      Slider* hs;
      handlerOf(top->obj, hb, hs);
      // The centre must lead to this very handler. A label on top of the button passes, because
      // handlerOf() climbs from the label to the button.
      if (b ? hb != b : hs != sl) continue;  // covered
      if (b && b->onClick.empty()) {
        // An uncovered button with press bindings but no click marks a hold control. `targets` may
        // be partly filled at this point, so callers must check the result before using it.
        if (!b->onPress.empty()) return false;
        continue;
      }
      targets.push_back({e.obj, e.rect, b, sl});
    }
    if (!targets.empty()) {
      // The last target is the one drawn last. Its group is worked out before erasing, since
      // erase_if() moves the entries.
      const GameObject* group = groupOf(targets.back().obj);
      std::erase_if(targets, [group](const FocusTarget& t) { return groupOf(t.obj) != group; });
    }
    return true;
  }

  const FocusTarget* targetFor(const GameObject* o) const {
    for (const FocusTarget& t : targets)
      if (t.obj == o) return &t;
    return nullptr;
  }

  // Where the focus lands when it has nowhere to be: the top-left target, as one reads a screen.
  const FocusTarget* landing() const {
    // Reference y grows upwards, so the larger y is higher. Centres within 1 pixel count as one
    // row, where the left one wins: of (300, 500) and (100, 500.5) the second is chosen. The
    // result is null only for an empty list.
    const FocusTarget* best = nullptr;
    for (const FocusTarget& t : targets) {
      Vec2 c = t.rect.centre(), b = best ? best->rect.centre() : Vec2{};
      if (!best || c.y > b.y + 1.0f || (std::fabs(c.y - b.y) <= 1.0f && c.x < b.x)) best = &t;
    }
    return best;
  }

  // The nearest target in a direction, sideways distance counting double.
  const FocusTarget* neighbour(const FocusTarget& from, Vec2 dir) const {
    const FocusTarget* best = nullptr;
    float bestScore = 0;
    Vec2 c = from.rect.centre();
    for (const FocusTarget& t : targets) {
      if (&t == &from) continue;
      Vec2 d = t.rect.centre() - c;
      // `dir` is a unit step along one axis, so this is the distance forwards and the cross
      // product below is the distance sideways. Going right, an offset of (100, 0) scores 100 and
      // (60, 30) scores 60 + 2 * 30 = 120, so the first wins. Targets level with or behind the
      // start are skipped, so the focus does not wrap around.
      float along = d.x * dir.x + d.y * dir.y;
      if (along <= 1.0f) continue;
      float score = along + 2.0f * std::fabs(d.x * dir.y - d.y * dir.x);
      if (!best || score < bestScore) {
        best = &t;
        bestScore = score;
      }
    }
    return best;
  }

  void setFocus(const FocusTarget& t) {
    focus = t.obj;
    focusShown = true;
    // What the focus lands on comes into view.
    if (ScrollRect* sr = ScrollRect::around(*t.obj)) sr->scrollIntoView(*t.obj);
  }

  // A step is a tenth of the range. For whole numbers it is rounded but at least 1: a range of 25
  // steps by 3, and a range of 4 by 1, where rounding 0.4 alone would leave the slider stuck.
  static void stepSlider(Slider& s, float sign) {
    float range = s.maxValue() - s.minValue();
    float step = s.wholeNumbers ? std::max(1.0f, std::round(range / 10)) : range / 10;
    s.setValue(s.value() + sign * step);
  }

  // Relies on the list draw() has just collected and runs after all elements, so the ring lies
  // over them. A focused object that is no longer listed gets no ring.
  void drawFocus(Painter& p) {
    if (!focusShown || !focus || !focus->activeInHierarchy()) return;
    for (const Element& e : elements) {
      if (e.obj != focus.get()) continue;
      auto* img = e.obj->getComponent<Image>();
      const float pad = 7;
      Vec2 mn{e.rect.x - pad, e.rect.y - pad}, mx{e.rect.x + e.rect.w + pad, e.rect.y + e.rect.h + pad};
      if (img && img->shape == ImageShape::Circle) {
        float r = std::min(e.rect.w, e.rect.h) * 0.5f + pad;
        // The dark ring is wider and goes down first, so the bright one is drawn over it.
        p.arc(e.rect.centre(), r + 2, 0, 360, 7, kFocusShadow);
        p.arc(e.rect.centre(), r, 0, 360, 4, kFocusColor);
      } else {
        float rad = (img && img->shape == ImageShape::RoundedRect ? img->cornerRadius : 0) + pad;
        // A corner radius cannot exceed half the shorter side, here measured on the padded
        // rectangle.
        rad = std::min({rad, (mx.x - mn.x) * 0.5f, (mx.y - mn.y) * 0.5f});
        p.roundedRectOutlined({mn.x - 2, mn.y - 2}, {mx.x + 2, mx.y + 2}, rad + 2, {0, 0, 0, 0}, kFocusShadow, 7);
        p.roundedRectOutlined(mn, mx, rad, {0, 0, 0, 0}, kFocusColor, 4);
      }
      return;
    }
  }

  // Drawing.
  void drawShape(Painter& p, ImageShape shape, Vec2 mn, Vec2 mx, float radius, Color fill) {
    switch (shape) {
      case ImageShape::Rect: p.rect(mn, mx, fill); break;
      case ImageShape::RoundedRect: {
        // Limits the radius to half the shorter side: a 40 by 10 box asking for 20 gets 5. At half
        // a unit or less the corners are not worth rounding and a plain rectangle is drawn.
        float r = std::min({radius, (mx.x - mn.x) * 0.5f, (mx.y - mn.y) * 0.5f});
        if (r > 0.5f)
          p.roundedRect(mn, mx, r, fill);
        else
          p.rect(mn, mx, fill);
        break;
      }
      case ImageShape::Circle: {
        Vec2 c = (mn + mx) * 0.5f;
        p.circle(c, std::min(mx.x - mn.x, mx.y - mn.y) * 0.5f, fill);
        break;
      }
    }
  }

  // Follows the full rectangle whatever the fill amount, so a partly filled or empty bar keeps its
  // whole frame. The rounded shape gets a transparent fill to leave the picture under it visible.
  void drawOutline(Painter& p, const Image& img, const Rect& r) {
    if (img.outlineWidth <= 0 || img.outlineColor.a == 0) return;
    Vec2 mn = r.min(), mx = r.max();
    switch (img.shape) {
      case ImageShape::Rect: {
        Vec2 pts[4] = {mn, {mx.x, mn.y}, mx, {mn.x, mx.y}};
        p.polyline(pts, img.outlineWidth, img.outlineColor, true);
        break;
      }
      case ImageShape::RoundedRect: {
        float rad = std::min({img.cornerRadius, r.w * 0.5f, r.h * 0.5f});
        p.roundedRectOutlined(mn, mx, std::max(rad, 0.0f), {0, 0, 0, 0}, img.outlineColor, img.outlineWidth);
        break;
      }
      case ImageShape::Circle:
        p.arc(r.centre(), std::min(r.w, r.h) * 0.5f, 0, 360, img.outlineWidth, img.outlineColor);
        break;
    }
  }

  // Draws a partial fill as a polygon that starts at the centre and runs along the edge. Shapes
  // other than a circle follow the straight sides of the rectangle, without rounded corners.
  void drawRadial(Painter& p, const Image& img, const Rect& r, float fill, Color col) {
    Vec2 c = r.centre();
    float hw = r.w * 0.5f, hh = r.h * 0.5f;
    bool circle = img.shape == ImageShape::Circle;
    float rad = std::min(hw, hh);
    // A nearly full turn uses up to 64 segments and a quarter 16, so the step stays about even. At
    // least two are used, so a thin slice still has an edge.
    int n = std::max(2, static_cast<int>(std::ceil(64 * fill)));
    scratch.clear();
    scratch.push_back(c);
    for (int i = 0; i <= n; ++i) {
      // From the top, clockwise on screen (counter-clockwise when filling from the end).
      float a = kPi * 0.5f + (img.fillFromEnd ? 1.0f : -1.0f) * 2 * kPi * fill * static_cast<float>(i) / n;
      Vec2 d{std::cos(a), std::sin(a)};
      if (circle) {
        scratch.push_back(c + d * rad);
      } else {
        // Finds how far the ray travels to the vertical and horizontal sides; the shorter distance
        // is the edge it meets. With half sizes 50 and 20 at 45 degrees these are about 70.7 and
        // 28.3, so it ends at (20, 20) from the centre. The huge value stands in for a side the
        // ray runs along, avoiding a division by zero.
        float tx = std::fabs(d.x) > 1e-6f ? hw / std::fabs(d.x) : 1e9f;
        float ty = std::fabs(d.y) > 1e-6f ? hh / std::fabs(d.y) : 1e9f;
        scratch.push_back(c + d * std::min(tx, ty));
      }
    }
    p.polygon(scratch, col);
  }

  // The button is the enabled one on the same object, if there is one, and tints or greys only the
  // fill. The outline and the icon are drawn even when the fill is empty or transparent.
  void drawImage(Painter& p, const Image& img, const Rect& r, const Button* button) {
    Color col = img.color;
    if (button) {
      col = multiply(col, button->tint());
      if (!button->interactable) col = greyed(col);
    }
    float fill = img.fillAmount();
    if (col.a > 0 && fill > 0) {
      Vec2 mn = r.min(), mx = r.max();
      switch (img.fillMethod) {
        case ImageFill::None: drawShape(p, img.shape, mn, mx, img.cornerRadius, col); break;
        case ImageFill::Horizontal:
        case ImageFill::Vertical: {
          bool horizontal = img.fillMethod == ImageFill::Horizontal;
          // References into the corners, so moving `lo` or `hi` resizes the shape drawn below.
          // With x 10, width 200 and fill 0.25, the bar runs from 10 to 60, or from 160 to 210
          // when filled from the end.
          float& lo = horizontal ? mn.x : mn.y;
          float& hi = horizontal ? mx.x : mx.y;
          float length = (horizontal ? r.w : r.h) * fill;
          if (img.fillFromEnd)
            lo = hi - length;
          else
            hi = lo + length;
          // A circle fills as a pill, round across its thickness.
          bool circle = img.shape == ImageShape::Circle;
          drawShape(p, circle ? ImageShape::RoundedRect : img.shape, mn, mx,
                    circle ? (horizontal ? r.h : r.w) * 0.5f : img.cornerRadius, col);
          break;
        }
        case ImageFill::Radial:
          // A complete fill takes the ordinary shape, which keeps the rounded corners that
          // drawRadial() leaves out.
          if (fill >= 1)
            drawShape(p, img.shape, mn, mx, img.cornerRadius, col);
          else
            drawRadial(p, img, r, fill, col);
          break;
      }
    }
    drawOutline(p, img, r);
    if (img.icon) {
      // Pictures are drawn y-down around their centre, like the screen they end up on.
      Vec2 c = r.centre();
      p.push();
      // Mirrors y about the centre, so y becomes 2 * c.y - y: with the centre at 300, 310 maps to
      // 290 and 300 stays put. The push and pop keep the flip from reaching later drawing.
      p.concat(Affine2{1, 0, 0, -1, 0, 2 * c.y});
      img.icon(p, c, std::min(r.w, r.h));
      p.pop();
    }
  }

  void drawSlider(Painter& p, const Slider& s, const Rect& r) {
    float th = std::max(2.0f, r.h * std::clamp(s.trackHeight, 0.05f, 1.0f));
    float cy = r.y + r.h * 0.5f;
    float handleR = s.showHandle ? r.h * 0.5f : 0.0f;
    Vec2 mn{r.x, cy - th * 0.5f}, mx{r.x + r.w, cy + th * 0.5f};
    float rad = th * 0.5f;
    p.roundedRectOutlined(mn, mx, rad, s.trackColor, s.outlineColor, 1.5f);
    float t = std::clamp(s.normalizedValue(), 0.0f, 1.0f);
    // The inverse of dragSlider(): with x 100, width 220, height 20 and t 0.25 the handle sits at
    // 100 + 10 + 200 * 0.25 = 160, right under the touch that set it.
    float fx = s.showHandle ? r.x + handleR + (r.w - 2 * handleR) * t : r.x + r.w * t;
    if (fx - r.x > 0.5f) {
      // A short fill gets a smaller radius, so its rounded ends do not outgrow its width.
      float fr = std::min(rad, (fx - r.x) * 0.5f);
      p.roundedRect(mn, {fx, mx.y}, fr, s.fillColor);
      // The lighter upper half gives the bar its two-tone shading.
      p.roundedRect({mn.x, cy}, {fx, mx.y}, std::min(fr, th * 0.25f), withAlpha(shade(s.fillColor, 1.25f), 110));
    }
    if (s.showHandle) {
      Vec2 c{fx, cy};
      p.circleOutlined(c, handleR * 0.9f, s.handleColor, s.outlineColor, 2.0f);
    }
  }

  // Works in window pixels straight on the canvas, not through the painter, so the rectangle, font
  // size and shadow offset are all converted by hand.
  void drawText(Canvas& canvas, const UiScreen& screen, const Text& t, const Rect& r) {
    if (t.text.empty() || t.fontSize <= 0) return;
    float s = screen.scale();
    Rect wr = screen.toWindow(r);
    const Text::Layout& lay = t.layout(canvas, wr.w, wr.h, t.fontSize * s);
    float total = lay.lineHeight * static_cast<float>(lay.lines.size());
    float y = wr.y;
    // Window y runs down, so `y` starts as the top of the block. Two lines of 20 in a box 100 high
    // start (100 - 40) / 2 = 30 below its top. Text taller than the box gives a negative shift and
    // spills over evenly at both ends.
    if (t.verticalAlignment == TextVAlign::Middle) y += (wr.h - total) * 0.5f;
    if (t.verticalAlignment == TextVAlign::Bottom) y += wr.h - total;
    float x = wr.x;
    if (t.alignment == TextAlign::Center) x += wr.w * 0.5f;
    if (t.alignment == TextAlign::Right) x += wr.w;
    // The offset is given with y up, hence the sign change for the window.
    Vec2 sh{t.shadowOffset.x * s, -t.shadowOffset.y * s};
    for (const std::string& line : lay.lines) {
      if (!line.empty()) {
        if (t.shadow && t.shadowColor.a > 0) {
          Color sc = t.shadowColor;
          // The shadow fades along with the text: a shadow alpha of 128 under a text alpha of 127
          // becomes 63.
          sc.a = static_cast<unsigned char>(sc.a * t.color.a / 255);
          canvas.text(line, {x + sh.x, y + sh.y}, lay.px, sc, t.alignment, t.bold);
        }
        canvas.text(line, {x, y}, lay.px, t.color, t.alignment, t.bold);
      }
      // Empty lines draw nothing but still take up their height.
      y += lay.lineHeight;
    }
  }
};

UiSystem::UiSystem(Scene& scene) : impl_(std::make_shared<Impl>(scene)) {}
UiSystem::~UiSystem() = default;

// A count rather than a flag, because several pointers and a console press can hold one button
// together. It does not go below zero.
void UiSystem::adjustHeld(Button& b, int delta) { b.held_.n = std::max(0, b.held_.n + delta); }

UiScreen UiSystem::screenOf(Scene& scene) {
  Engine& e = scene.engine();
  return {e.screenWidth(), e.screenHeight()};
}

UiScreen UiSystem::screen() const { return screenOf(impl_->scene); }

Rect UiSystem::referenceRect(const RectTransform& rt) const { return rt.rect(screen()); }
Rect UiSystem::screenRect(const RectTransform& rt) const {
  UiScreen s = screen();
  return s.toWindow(rt.rect(s));
}

// Copies the entries out, so a later rebuild of the internal list does not change the result.
std::vector<UiSystem::Shown> UiSystem::shown() const {
  impl_->collect(screen());
  std::vector<Shown> out;
  out.reserve(impl_->elements.size());
  for (const Element& e : impl_->elements) out.push_back({e.obj, e.rect, e.clipped, e.clip});
  return out;
}

GameObject* UiSystem::elementAtReference(Vec2 ref) const {
  impl_->collect(screen());
  const Element* e = impl_->topAt(ref);
  return e ? e->obj : nullptr;
}

Button* UiSystem::buttonAtReference(Vec2 ref) const {
  impl_->collect(screen());
  return impl_->buttonAt(ref);
}

Button* UiSystem::buttonAt(Vec2 windowPixel) const { return buttonAtReference(screen().toReference(windowPixel)); }

// Uses the size passed in with the events rather than screen(), so positions and layout agree.
void UiSystem::handlePointers(const std::vector<PointerEvent>& events, int screenW, int screenH) {
  if (events.empty()) return;
  UiScreen screen{screenW, screenH};
  for (const PointerEvent& e : events) {
    Vec2 ref = screen.toReference({e.x, e.y});
    switch (e.type) {
      case PointerEvent::Type::Down: impl_->pointerDown(e.id, ref, screen); break;
      case PointerEvent::Type::Move: impl_->pointerMove(e.id, ref, screen); break;
      case PointerEvent::Type::Up: impl_->finish(e.id, &ref, screen); break;
      case PointerEvent::Type::Wheel:
        // wheel() does not rebuild the list itself, unlike pointerDown() and finish().
        impl_->collect(screen);
        impl_->wheel(ref, e.wheel);
        break;
    }
  }
}

// The checks go from the button's own state to its place on screen, so `why` gives the most basic
// reason. A refused press creates no hold and runs no bindings.
bool UiSystem::pressButton(Button& b, std::string& why, HeldPress* held) {
  GameObject& o = b.gameObject();
  if (std::string hidden = hiddenReason(o); !hidden.empty()) {
    why = "button " + hidden;
    return false;
  }
  if (!b.enabled()) {
    why = "button '" + o.path() + "' is switched off";
    return false;
  }
  if (!b.interactable) {
    why = "button '" + o.path() + "' is not interactable";
    return false;
  }
  auto* rt = o.getComponent<RectTransform>();
  if (!rt) {
    why = "button '" + o.path() + "' has no RectTransform, so it is not on screen";
    return false;
  }
  // One console hold per button. A pointer holding the same button does not stand in the way.
  for (auto& h : impl_->holds)
    if (h.console && h.button.get() == &b) {
      why = "button '" + o.path() + "' is already held";
      return false;
    }
  UiScreen s = screen();
  impl_->collect(s);
  Vec2 centre = Impl::rectOf(o, s).centre();
  // Tested before the cover check, since a clipped button cannot be hit at its centre and would
  // otherwise be reported as covered or off screen.
  if (const Element* e = impl_->elementOf(&o); e && e->clipped && !e->clip.contains(centre)) {
    const ScrollRect* sr = ScrollRect::around(o);
    why = "button '" + o.path() + "' is scrolled out of view" + (sr ? " in '" + sr->gameObject().path() + "'" : "");
    return false;
  }
  if (Button* there = impl_->buttonAt(centre); there != &b) {
    const Element* top = impl_->topAt(centre);
    why = top ? "button '" + o.path() + "' is covered by '" + top->obj->path() + "'"
              : "button '" + o.path() + "' is off screen or has no size";
    return false;
  }
  const std::int64_t pointer = impl_->nextConsolePointer--;
  impl_->press(b, pointer, true);
  // Filled in after the press bindings have run. If one of them ended the hold, the handle simply
  // reads as already released.
  if (held) *held = {impl_, pointer};
  return true;
}

// Only chooses the lift point; finish() still decides whether that point reaches the button, so
// one that has since been covered gets no click.
void UiSystem::Impl::finishConsole(std::int64_t pointer, Button* b) {
  UiScreen s = UiSystem::screenOf(scene);
  // The lift happens where the button is now; a hidden or destroyed button gets its release but no click.
  if (b && b->gameObject().activeInHierarchy()) {
    Vec2 at = rectOf(b->gameObject(), s).centre();
    finish(pointer, &at, s);
  } else {
    finish(pointer, nullptr, s);
  }
}

bool UiSystem::releaseButton(Button& b, std::string& why) {
  for (auto& h : impl_->holds)
    if (h.console && h.button.get() == &b) {
      // Returns straight after this call, because it erases from the list being looped over.
      impl_->finishConsole(h.pointer, &b);
      return true;
    }
  why = "button '" + b.gameObject().path() + "' is not held";
  return false;
}

// The locked pointer keeps the interface state alive until the call returns, even if a release
// binding drops its owner.
bool UiSystem::release(const HeldPress& held, std::string& why) {
  std::shared_ptr<Impl> ui = held.ui.lock();
  if (!ui) {
    why = "the scene it was pressed in is gone";
    return false;
  }
  Hold* h = ui->findHold(held.pointer);
  if (!h) {
    why = "it was already released";
    return false;
  }
  ui->finishConsole(held.pointer, h->button.get());
  return true;
}

// A press that succeeds is reported as success even if its own bindings ended the hold, hence the
// ignored reason.
bool UiSystem::clickButton(Button& b, std::string& why) {
  if (!pressButton(b, why)) return false;
  std::string ignored;
  releaseButton(b, ignored);
  return true;
}

bool UiSystem::isHeld(const Button& b) const {
  for (auto& h : impl_->holds)
    if (h.button.get() == &b) return true;
  return false;
}

// Takes the front hold afresh each time, because release bindings may add or end holds while this
// runs. It stops only when none are left, so holds added meanwhile are lifted too.
void UiSystem::releaseAll() {
  UiScreen s = screen();
  while (!impl_->holds.empty()) impl_->finish(impl_->holds.front().pointer, nullptr, s);
}

GameObject* UiSystem::focused() const {
  return impl_->focusShown && impl_->focus ? impl_->focus.get() : nullptr;
}

void UiSystem::handleKeys(const Input& input) {
  Impl& m = *impl_;
  for (const PointerEvent& e : input.pointerEvents())
    if (e.type == PointerEvent::Type::Down) m.focusShown = false;
  Vec2 dir{0, 0};
  // Later lines override earlier ones, so only one direction is taken per frame: Up and Right
  // together move right.
  if (input.getKeyDown(Key::Up)) dir = {0, 1};
  if (input.getKeyDown(Key::Down)) dir = {0, -1};
  if (input.getKeyDown(Key::Left)) dir = {-1, 0};
  if (input.getKeyDown(Key::Right)) dir = {1, 0};
  const bool moved = dir.x != 0 || dir.y != 0;
  const bool accept = input.getKeyDown(Key::Enter);
  // While the focus is shown the work goes on without a key, so it can move off a target that has
  // vanished or been covered.
  if (!moved && !accept && !m.focusShown) return;
  UiScreen s = screen();
  // The result is checked before the list, which may be half filled on false. Past this point the
  // list is not empty, so landing() returns a target.
  if (!m.collectTargets(s) || m.targets.empty()) {
    m.focusShown = false;
    return;
  }
  const FocusTarget* cur = m.focusShown ? m.targetFor(m.focus.get()) : nullptr;
  if (!cur) {
    // The first key shows where the focus is and does nothing else; a shown focus whose button went
    // away or was covered by a new panel lands on the top-most screen at once.
    m.setFocus(*m.landing());
    return;
  }
  // Left and right change a focused slider's value, so only up and down move the focus off it.
  if (moved && cur->slider && dir.x != 0) {
    Impl::stepSlider(*cur->slider, dir.x);
  } else if (moved) {
    // With nothing in that direction the focus stays where it is.
    if (const FocusTarget* next = m.neighbour(*cur, dir)) m.setFocus(*next);
  } else if (accept && cur->button) {
    std::string why;
    clickButton(*cur->button, why);
  }
}

void UiSystem::draw(Canvas& canvas) {
  // Lays out for the canvas being drawn on, not for the engine's screen size.
  UiScreen screen{canvas.width(), canvas.height()};
  Impl& m = *impl_;
  m.collect(screen);
  if (m.elements.empty()) return;
  float s = screen.scale();
  // Scales reference units and turns y over: at scale 2 on a canvas 720 high, y 100 lands at 720 -
  // 200 = 520.
  Painter p(canvas, Affine2{s, 0, 0, -s, 0, static_cast<float>(screen.height)});
  p.setAntialias(m.scene.engine().app().quality() != 0);
  bool clipping = false;
  Rect clipNow;
  // What lies under an opaque panel over the whole screen (the cover of the loading pass) is not seen:
  // drawing starts at the top-most such panel.
  std::size_t first = 0;
  const Rect full = screen.referenceRect();
  for (std::size_t i = m.elements.size(); i-- > 0;) {
    const Element& e = m.elements[i];
    // A clipped panel may be cut by its window, so it cannot count as covering the screen. Buttons
    // are ruled out below because their tint can change the drawn colour.
    const Image* img = e.clipped ? nullptr : enabledComponent<Image>(*e.obj);
    if (img && img->color.a == 255 && img->shape == ImageShape::Rect && img->fillAmount() >= 1 &&
        e.rect.x <= full.x && e.rect.y <= full.y && e.rect.x + e.rect.w >= full.x + full.w &&
        e.rect.y + e.rect.h >= full.y + full.h && !enabledComponent<Button>(*e.obj)) {
      first = i;
      break;
    }
  }
  for (std::size_t i = first; i < m.elements.size(); ++i) {
    const Element& e = m.elements[i];
    const GameObject& o = *e.obj;
    if (e.rect.w <= 0 && e.rect.h <= 0) continue;
    if (e.clipped) {
      const Rect seen = intersect(e.rect, e.clip);
      if (seen.w <= 0 || seen.h <= 0) continue;  // scrolled out of the window
    }
    // The clip is changed only when it differs from the last one set, so neighbours in the same
    // scroll window share one call.
    if (e.clipped != clipping || (e.clipped && !(e.clip == clipNow))) {
      clipping = e.clipped;
      clipNow = e.clip;
      if (clipping) {
        const Rect w = screen.toWindow(e.clip);
        canvas.clip(w.x, w.y, w.w, w.h);
      } else {
        canvas.clip(0, 0, 0, 0);
      }
    }
    const Button* button = enabledComponent<Button>(o);
    // Components are drawn in their order on the object, so a later one lies over an earlier one.
    for (auto& c : o.components()) {
      if (!c->enabled()) continue;
      if (auto* img = dynamic_cast<const Image*>(c.get()))
        m.drawImage(p, *img, e.rect, button);
      else if (auto* sl = dynamic_cast<const Slider*>(c.get()))
        m.drawSlider(p, *sl, e.rect);
      else if (auto* t = dynamic_cast<const Text*>(c.get()))
        m.drawText(canvas, screen, *t, e.rect);
    }
  }
  // Lifts the last window's clip so that it does not cut the focus ring.
  if (clipping) canvas.clip(0, 0, 0, 0);
  m.drawFocus(p);
}

}  // namespace tt
