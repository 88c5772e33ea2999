#pragma once
#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/audio/audio_device.hpp"
#include "platform/core/math.hpp"
#include "platform/core/ref.hpp"

namespace tt {

class Component;
class GameObject;
class Collider2D;

// Everything the console, the inspector and template copies need to reach a component by its names.
enum class FieldKind { Int, Float, Bool, String, Vec3, Color, Object, ComponentRef, ObjectList, Clip, Other };

// How text values are turned into objects and clips (the console resolves paths; copies use a map).
struct ValueContext {
  std::function<GameObject*(std::string_view)> findObject;
  std::function<AudioClip(std::string_view)> findClip;
};

// The values a number field accepts, both ends included; vector fields apply it to each component.
// Setting by text (the console, scripts, game code that sets fields by name) refuses anything outside.
struct ValueRange {
  float min = 0;
  float max = 0;
  constexpr bool contains(float v) const { return v >= min && v <= max; }
  // The nearest value inside; `otherwise` for a value that is not a number at all.
  constexpr float clamp(float v, float otherwise) const {
    return v != v ? otherwise : (v < min ? min : (v > max ? max : v));
  }
  std::string text() const;  // "from MIN to MAX"
};

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Other;
  bool isPrivate = false;
  std::optional<ValueRange> range;
  std::function<std::string(const Component&)> get;
  // Returns an error text, empty on success.
  std::function<std::string(Component&, std::string_view, const ValueContext&)> set;
  // Points references that lead into a copied subtree at the copy.
  std::function<void(Component&, const std::function<GameObject*(GameObject*)>&)> remap;
  // For object and component references: the object referred to (null when empty).
  std::function<GameObject*(const Component&)> getObject;
  std::function<void(Component&, GameObject*)> setObject;
  // What the accessors above reach the field through, when it is not a plain member.
  std::shared_ptr<const void> keep;
};

struct OpArg {
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
  AudioClip clip;
  ObjRef obj;
};

enum class ArgKind { None, Int, Float, Bool, String, Clip, Object };

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const OpArg&)> call;
};

// Which hooks a component type overrides: the scene lists only those components per phase, and contacts
// go only to components that listen to them.
enum ComponentHooks : unsigned {
  kUpdateHook = 1u << 0,
  kFixedUpdateHook = 1u << 1,
  kCollisionEnterHook = 1u << 2,
  kCollisionStayHook = 1u << 3,
  kCollisionExitHook = 1u << 4,
  kTriggerEnterHook = 1u << 5,
  kTriggerStayHook = 1u << 6,
  kTriggerExitHook = 1u << 7,
  kAllHooks = (1u << 8) - 1,
};

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract or non-default-constructible types
  unsigned hooks = kAllHooks;
  std::size_t size = 0, align = 0;  // of the concrete type, for reusing a destroyed copy's memory
  // Answers of "is this type a T" per looked-up type T (see isKind): 0 not asked yet, 1 yes, -1 no.
  mutable std::vector<signed char> kinds;
  const FieldInfo* field(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
  const OpInfo* op(std::string_view n) const {
    for (auto& o : ops)
      if (o.name == n) return &o;
    return nullptr;
  }
};

// Text form of values, shared by the console and the inspector.
std::string formatFloat(float v);  // shortest form up to 7 significant digits, "-0" printed as "0"
// The same text written into `out` without allocating; returns its length.
std::size_t formatFloatTo(float v, char (&out)[32]);
std::optional<int> parseInt(std::string_view s);
std::optional<float> parseFloat(std::string_view s);
std::optional<bool> parseBool(std::string_view s);
std::string objectLabel(const GameObject* o);  // scene path, or "none"
// Words of a value separated by spaces or commas; "x y", "x y z" and "r g b [a]" forms.
std::vector<std::string_view> splitValueWords(std::string_view s);
std::string formatVec2(Vec2 v);
bool parseVec2(std::string_view s, Vec2& out);
std::string formatVec3(Vec3 v);
bool parseVec3(std::string_view s, Vec3& out);  // z may be left out
std::string formatColor(Color c);
bool parseColor(std::string_view s, Color& out);  // alpha may be left out

// Registry of every component type by name.
class TypeRegistry {
 public:
  static TypeRegistry& instance();
  void add(const TypeInfo& t) { byName_[t.name] = &t; }
  const TypeInfo* find(std::string_view n) const {
    auto it = byName_.find(std::string(n));
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::map<std::string, const TypeInfo*>& all() const { return byName_; }

 private:
  std::map<std::string, const TypeInfo*> byName_;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};
int componentIndex(const Component* c);
Component* componentAt(GameObject* o, int index);
GameObject* ownerOf(const Component* c);
template <class T>
T* findComponentOn(GameObject* o);  // defined with GameObject

// The hooks a component class overrides, from the classes where the hooks' names are declared.
template <class C>
constexpr unsigned hookIf(unsigned bit) {
  return std::is_same_v<C, Component> ? 0u : bit;
}
template <class U, class F, class CE, class CS, class CX, class TE, class TS, class TX>
constexpr unsigned hooksOf(void (U::*)(), void (F::*)(), void (CE::*)(Collider2D&), void (CS::*)(Collider2D&),
                           void (CX::*)(Collider2D&), void (TE::*)(Collider2D&), void (TS::*)(Collider2D&),
                           void (TX::*)(Collider2D&)) {
  return hookIf<U>(kUpdateHook) | hookIf<F>(kFixedUpdateHook) | hookIf<CE>(kCollisionEnterHook) |
         hookIf<CS>(kCollisionStayHook) | hookIf<CX>(kCollisionExitHook) | hookIf<TE>(kTriggerEnterHook) |
         hookIf<TS>(kTriggerStayHook) | hookIf<TX>(kTriggerExitHook);
}
}  // namespace detail

namespace detail {

// Where a field lives in its component: `at` gives the field's address from the component and `data` (a
// data member pointer's bytes, or the address of an accessor). It is the only part of a field made once
// per component type; its text forms, checks and references below are made once per field type.
struct FieldPlace {
  void* (*at)(Component&, std::ptrdiff_t) = nullptr;
  std::ptrdiff_t data = 0;
  template <class M>
  M& of(const Component& c) const {
    return *static_cast<M*>(at(const_cast<Component&>(c), data));
  }
};

template <class T, class M>
void* memberAt(Component& c, std::ptrdiff_t data) {
  M T::*member;
  static_assert(sizeof member == sizeof data, "a data member pointer is an offset");
  std::memcpy(&member, &data, sizeof member);
  return &(static_cast<T&>(c).*member);
}

template <class T, class M>
void* accessorAt(Component& c, std::ptrdiff_t data) {
  const auto& access = *reinterpret_cast<const std::function<M&(T&)>*>(data);
  return &access(static_cast<T&>(c));
}

// How a value type is written and read as text.
template <class M, class = void>
struct ValueText {
  static constexpr bool kText = false;
};
template <>
struct ValueText<int> {
  static constexpr bool kText = true;
  static constexpr FieldKind kKind = FieldKind::Int;
  static constexpr const char* kExpected = "expected a whole number";
  static std::string format(int v) { return std::to_string(v); }
  static std::optional<int> parse(std::string_view s) { return parseInt(s); }
};
template <>
struct ValueText<float> {
  static constexpr bool kText = true;
  static constexpr FieldKind kKind = FieldKind::Float;
  static constexpr const char* kExpected = "expected a number";
  static std::string format(float v) { return formatFloat(v); }
  static std::optional<float> parse(std::string_view s) { return parseFloat(s); }
};
template <>
struct ValueText<bool> {
  static constexpr bool kText = true;
  static constexpr FieldKind kKind = FieldKind::Bool;
  static constexpr const char* kExpected = "expected true or false";
  static std::string format(bool v) { return v ? "true" : "false"; }
  static std::optional<bool> parse(std::string_view s) { return parseBool(s); }
};
template <class M, bool (*Parse)(std::string_view, M&), std::string (*Format)(M)>
struct ParsedText {
  static constexpr bool kText = true;
  static std::string format(M v) { return Format(v); }
  static std::optional<M> parse(std::string_view s) {
    M v;
    if (!Parse(s, v)) return std::nullopt;
    return v;
  }
};
template <>
struct ValueText<Vec2> : ParsedText<Vec2, parseVec2, formatVec2> {
  static constexpr FieldKind kKind = FieldKind::Other;
  static constexpr const char* kExpected = "expected two numbers x y";
};
template <>
struct ValueText<Vec3> : ParsedText<Vec3, parseVec3, formatVec3> {
  static constexpr FieldKind kKind = FieldKind::Vec3;
  static constexpr const char* kExpected = "expected three numbers x y z";
};
template <>
struct ValueText<Color> : ParsedText<Color, parseColor, formatColor> {
  static constexpr FieldKind kKind = FieldKind::Color;
  static constexpr const char* kExpected = "expected a colour r g b [a], each 0..255";
};
template <class M>
struct ValueText<M, std::enable_if_t<std::is_enum_v<M>>> {
  static constexpr bool kText = true;
  static constexpr FieldKind kKind = FieldKind::Int;
  static constexpr const char* kExpected = "expected a whole number";
  static std::string format(M v) { return std::to_string(static_cast<int>(v)); }
  static std::optional<M> parse(std::string_view s) {
    auto v = parseInt(s);
    if (!v) return std::nullopt;
    return static_cast<M>(*v);
  }
};

inline bool inRange(int v, const ValueRange& r) { return r.contains(static_cast<float>(v)); }
inline bool inRange(float v, const ValueRange& r) { return r.contains(v); }
inline bool inRange(Vec2 v, const ValueRange& r) { return r.contains(v.x) && r.contains(v.y); }
inline bool inRange(Vec3 v, const ValueRange& r) { return r.contains(v.x) && r.contains(v.y) && r.contains(v.z); }
inline bool inRange(bool, const ValueRange&) { return true; }
inline bool inRange(Color, const ValueRange&) { return true; }  // colours have their own bounds
template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
bool inRange(E v, const ValueRange& r) {
  return r.contains(static_cast<float>(static_cast<int>(v)));
}

// "expected a number from 0 to 100, found x": what a refused text is answered with.
std::string refusal(const char* expected, FieldKind kind, const std::optional<ValueRange>& range, std::string_view s);

// Fills in the field's accessors for its value type.
template <class M>
void bindField(FieldInfo& f, FieldPlace p) {
  if constexpr (ValueText<M>::kText) {
    using V = ValueText<M>;
    f.kind = V::kKind;
    f.get = [p](const Component& c) -> std::string { return V::format(p.of<M>(c)); };
    f.set = [p, range = f.range](Component& c, std::string_view s, const ValueContext&) -> std::string {
      std::optional<M> v = V::parse(s);
      if (!v || (range && !inRange(*v, *range))) return refusal(V::kExpected, V::kKind, range, s);
      p.of<M>(c) = *v;
      return {};
    };
  } else if constexpr (std::is_same_v<M, std::string>) {
    f.kind = FieldKind::String;
    f.get = [p](const Component& c) { return p.of<M>(c); };
    f.set = [p](Component& c, std::string_view s, const ValueContext&) -> std::string {
      p.of<M>(c) = std::string(s);
      return {};
    };
  } else if constexpr (std::is_same_v<M, ObjRef>) {
    f.kind = FieldKind::Object;
    f.getObject = [p](const Component& c) { return p.of<M>(c).get(); };
    f.setObject = [p](Component& c, GameObject* o) { p.of<M>(c) = o; };
    f.get = [p](const Component& c) { return objectLabel(p.of<M>(c).get()); };
    f.set = [p](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
      if (s == "none") {
        p.of<M>(c).reset();
        return {};
      }
      GameObject* o = ctx.findObject ? ctx.findObject(s) : nullptr;
      if (!o) return "no object at that path";
      p.of<M>(c) = o;
      return {};
    };
    f.remap = [p](Component& c, const std::function<GameObject*(GameObject*)>& map) {
      auto& r = p.of<M>(c);
      if (r) r = map(r.get());
    };
  } else if constexpr (std::is_same_v<M, std::vector<ObjRef>>) {
    f.kind = FieldKind::ObjectList;
    f.get = [p](const Component& c) {
      std::string out;
      for (auto& r : p.of<M>(c)) out += (out.empty() ? "" : ", ") + objectLabel(r.get());
      return "[" + out + "]";
    };
    f.remap = [p](Component& c, const std::function<GameObject*(GameObject*)>& map) {
      for (auto& r : p.of<M>(c))
        if (r) r = map(r.get());
    };
  } else if constexpr (IsRef<M>::value) {
    using Target = typename IsRef<M>::Target;
    f.kind = FieldKind::ComponentRef;
    f.getObject = [p](const Component& c) { return p.of<M>(c).object(); };
    f.setObject = [p](Component& c, GameObject* o) { p.of<M>(c) = findComponentOn<Target>(o); };
    f.get = [p](const Component& c) { return objectLabel(p.of<M>(c).object()); };
    f.set = [p](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
      if (s == "none") {
        p.of<M>(c).reset();
        return {};
      }
      GameObject* o = ctx.findObject ? ctx.findObject(s) : nullptr;
      if (!o) return "no object at that path";
      Target* t = findComponentOn<Target>(o);
      if (!t) return "that object has no component of the right type";
      p.of<M>(c) = t;
      return {};
    };
    f.remap = [p](Component& c, const std::function<GameObject*(GameObject*)>& map) {
      auto& r = p.of<M>(c);
      Target* cur = r.get();
      if (!cur) return;
      GameObject* from = ownerOf(cur);
      GameObject* to = map(from);
      if (to == from) return;
      r.rebind(to, static_cast<Target*>(componentAt(to, componentIndex(cur))));
    };
  } else if constexpr (std::is_same_v<M, AudioClip>) {
    f.kind = FieldKind::Clip;
    f.get = [p](const Component& c) {
      auto& clip = p.of<M>(c);
      return clip ? clip->name : std::string("none");
    };
    f.set = [p](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
      if (s == "none") {
        p.of<M>(c).reset();
        return {};
      }
      AudioClip clip = ctx.findClip ? ctx.findClip(s) : nullptr;
      if (!clip) return "no clip of that name";
      p.of<M>(c) = clip;
      return {};
    };
  } else {
    f.kind = FieldKind::Other;
    f.get = [](const Component&) { return std::string("(not shown)"); };
  }
}

template <class M>
void addField(TypeInfo& info, std::string_view name, FieldPlace place, bool isPrivate,
              std::optional<ValueRange> range, std::shared_ptr<const void> keep = nullptr) {
  FieldInfo f;
  f.name = std::string(name);
  f.isPrivate = isPrivate;
  f.range = range;
  f.keep = std::move(keep);
  bindField<M>(f, place);
  info.fields.push_back(std::move(f));
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string_view name, M T::*member, bool isPrivate = false) {
    detail::addField<M>(info_, name, place(member), isPrivate, std::nullopt);
    return *this;
  }
  // A number (or vector) field that accepts only values in the range.
  template <class M>
  TypeBuilder& field(std::string_view name, M T::*member, ValueRange range) {
    static_assert(std::is_same_v<M, int> || std::is_same_v<M, float> || std::is_same_v<M, Vec2> ||
                      std::is_same_v<M, Vec3> || std::is_enum_v<M>,
                  "a range applies to number and vector fields");
    detail::addField<M>(info_, name, place(member), false, range);
    return *this;
  }
  // A field that is not a plain member (an element of an array, say), reached through an accessor.
  template <class M>
  TypeBuilder& fieldAt(std::string_view name, std::function<M&(T&)> access, bool isPrivate = false) {
    auto kept = std::make_shared<const std::function<M&(T&)>>(std::move(access));
    const detail::FieldPlace p{&detail::accessorAt<T, M>, reinterpret_cast<std::ptrdiff_t>(kept.get())};
    detail::addField<M>(info_, name, p, isPrivate, std::nullopt, std::move(kept));
    return *this;
  }
  template <class M>
  TypeBuilder& privateField(std::string_view name, M T::*member) {
    return field(name, member, true);
  }

  // Narrows a number field already registered (by a helper shared between types) to a range: setting it
  // by text outside the range is refused like any ranged field's.
  TypeBuilder& limit(std::string_view name, ValueRange range) {
    for (FieldInfo& f : info_.fields) {
      if (f.name != name || (f.kind != FieldKind::Int && f.kind != FieldKind::Float)) continue;
      f.range = range;
      const std::string rule =
          std::string(f.kind == FieldKind::Int ? "expected a whole number " : "expected a number ") + range.text();
      f.set = [set = std::move(f.set), rule, range](Component& c, std::string_view s, const ValueContext& ctx) {
        std::optional<float> v = parseFloat(s);
        if (!v || !range.contains(*v)) return rule + ", found " + std::string(s);
        return set(c, s, ctx);
      };
    }
    return *this;
  }

  // A field with hand-written accessors (a clamping setter, a list of bindings, a type bind() does not know).
  TypeBuilder& custom(FieldInfo f) {
    info_.fields.push_back(std::move(f));
    return *this;
  }

  TypeBuilder& op(std::string name, void (T::*fn)()) {
    info_.ops.push_back({std::move(name), ArgKind::None,
                         [fn](Component& c, const OpArg&) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(int)) {
    info_.ops.push_back({std::move(name), ArgKind::Int,
                         [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.i); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(float)) {
    info_.ops.push_back({std::move(name), ArgKind::Float,
                         [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.f); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(bool)) {
    info_.ops.push_back({std::move(name), ArgKind::Bool,
                         [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.b); }});
    return *this;
  }
  TypeBuilder& op(std::string name, void (T::*fn)(AudioClip)) {
    info_.ops.push_back({std::move(name), ArgKind::Clip,
                         [fn](Component& c, const OpArg& a) { (static_cast<T&>(c).*fn)(a.clip); }});
    return *this;
  }

 private:
  template <class M>
  static detail::FieldPlace place(M T::*member) {
    detail::FieldPlace p{&detail::memberAt<T, M>, 0};
    std::memcpy(&p.data, &member, sizeof p.data);
    return p;
  }

  TypeInfo& info_;
};

// The reflection record of component type T, built once from T::reflect(TypeBuilder<T>&).
template <class T>
const TypeInfo& typeOf() {
  static const TypeInfo info = [] {
    TypeInfo t;
    t.name = T::kTypeName;
    TypeBuilder<T> b(t);
    T::reflect(b);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      t.create = [] { return std::unique_ptr<Component>(new T()); };
    t.hooks = T::ttHooks();
    t.size = sizeof(T);
    t.align = alignof(T);
    return t;
  }();
  static const bool registered = (TypeRegistry::instance().add(info), true);
  (void)registered;
  return info;
}

// Reaching a component's fields and operations by name, for code that works across component types
// (level flow resets bosses by table; the console). Each returns false when the name is unknown.
bool setFieldText(Component* c, std::string_view field, std::string_view value);
bool setFieldObject(Component* c, std::string_view field, GameObject* o);
GameObject* fieldObject(const Component* c, std::string_view field);
std::optional<std::string> fieldText(const Component* c, std::string_view field);
bool callOperation(Component* c, std::string_view op, const OpArg& arg = {});

}  // namespace tt

// Declares the game-facing type name and the reflect hook inside a component class.
#define TT_COMPONENT(Name)                                                  \
 public:                                                                    \
  static constexpr const char* kTypeName = #Name;                           \
  static void reflect(::tt::TypeBuilder<Name>& b);                          \
  static constexpr unsigned ttHooks() {                                     \
    return ::tt::detail::hooksOf(&Name::update, &Name::fixedUpdate, &Name::onCollisionEnter,      \
                                 &Name::onCollisionStay, &Name::onCollisionExit,                  \
                                 &Name::onTriggerEnter, &Name::onTriggerStay, &Name::onTriggerExit); \
  }

// Makes sure a component type is in the registry at start-up (put it in the type's .cpp).
#define TT_REGISTER(Name) \
  static const bool ttRegistered_##Name = (::tt::typeOf<Name>(), true);
