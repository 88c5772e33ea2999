#pragma once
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

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member, bool isPrivate = false) {
    FieldInfo f;
    f.name = std::move(name);
    f.isPrivate = isPrivate;
    bind<M>(f, [member](T& t) -> M& { return t.*member; });
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A number (or vector) field that accepts only values in the range.
  template <class M>
  TypeBuilder& field(std::string name, M T::*member, ValueRange range) {
    static_assert(std::is_same_v<M, int> || std::is_same_v<M, float> || std::is_same_v<M, Vec2> ||
                      std::is_same_v<M, Vec3> || std::is_enum_v<M>,
                  "a range applies to number and vector fields");
    FieldInfo f;
    f.name = std::move(name);
    f.range = range;
    bind<M>(f, [member](T& t) -> M& { return t.*member; });
    info_.fields.push_back(std::move(f));
    return *this;
  }
  // A field that is not a plain member (an element of an array, say), reached through an accessor.
  template <class M>
  TypeBuilder& fieldAt(std::string name, std::function<M&(T&)> access, bool isPrivate = false) {
    FieldInfo f;
    f.name = std::move(name);
    f.isPrivate = isPrivate;
    bind<M>(f, [access](T& t) -> M& { return access(t); });
    info_.fields.push_back(std::move(f));
    return *this;
  }
  template <class M>
  TypeBuilder& privateField(std::string name, M T::*member) {
    return field(std::move(name), member, true);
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
  static T& self(const Component& c) { return const_cast<T&>(static_cast<const T&>(c)); }

  // A value shown and written as text: `parse` gives nothing for text it cannot read.
  template <class M, class Acc, class Format, class Parse>
  static void textValue(FieldInfo& f, FieldKind kind, Acc acc, Format format, Parse parse, const char* expected) {
    f.kind = kind;
    f.get = [acc, format](const Component& c) -> std::string { return format(acc(self(c))); };
    std::string rule = expected;
    std::optional<ValueRange> range = f.range;
    if (range) rule += (kind == FieldKind::Int || kind == FieldKind::Float ? " " : ", each ") + range->text();
    f.set = [acc, parse, rule, range](Component& c, std::string_view s, const ValueContext&) -> std::string {
      std::optional<M> v = parse(s);
      if (!v || (range && !inRange(*v, *range))) return range ? rule + ", found " + std::string(s) : rule;
      acc(static_cast<T&>(c)) = *v;
      return {};
    };
  }

  static bool inRange(int v, const ValueRange& r) { return r.contains(static_cast<float>(v)); }
  static bool inRange(float v, const ValueRange& r) { return r.contains(v); }
  static bool inRange(Vec2 v, const ValueRange& r) { return r.contains(v.x) && r.contains(v.y); }
  static bool inRange(Vec3 v, const ValueRange& r) { return r.contains(v.x) && r.contains(v.y) && r.contains(v.z); }
  template <class E>
  static bool inRange(E v, const ValueRange& r) {
    if constexpr (std::is_enum_v<E>)
      return r.contains(static_cast<float>(static_cast<int>(v)));
    else
      return true;  // colours have their own bounds
  }

  // The parsers that fill an out-parameter, as an optional.
  template <class M, bool (*P)(std::string_view, M&)>
  static std::optional<M> parsed(std::string_view s) {
    M v;
    if (!P(s, v)) return std::nullopt;
    return v;
  }

  template <class M, class Acc>
  void bind(FieldInfo& f, Acc acc) {
    if constexpr (std::is_same_v<M, int>) {
      textValue<M>(f, FieldKind::Int, acc, [](int v) { return std::to_string(v); }, parseInt,
                   "expected a whole number");
    } else if constexpr (std::is_same_v<M, float>) {
      textValue<M>(f, FieldKind::Float, acc, formatFloat, parseFloat, "expected a number");
    } else if constexpr (std::is_same_v<M, bool>) {
      textValue<M>(f, FieldKind::Bool, acc, [](bool v) { return std::string(v ? "true" : "false"); }, parseBool,
                   "expected true or false");
    } else if constexpr (std::is_same_v<M, std::string>) {
      f.kind = FieldKind::String;
      f.get = [acc](const Component& c) { return acc(self(c)); };
      f.set = [acc](Component& c, std::string_view s, const ValueContext&) -> std::string {
        acc(static_cast<T&>(c)) = std::string(s);
        return {};
      };
    } else if constexpr (std::is_same_v<M, Vec2>) {
      textValue<M>(f, FieldKind::Other, acc, formatVec2, parsed<Vec2, parseVec2>, "expected two numbers x y");
    } else if constexpr (std::is_same_v<M, Vec3>) {
      textValue<M>(f, FieldKind::Vec3, acc, formatVec3, parsed<Vec3, parseVec3>, "expected three numbers x y z");
    } else if constexpr (std::is_same_v<M, Color>) {
      textValue<M>(f, FieldKind::Color, acc, formatColor, parsed<Color, parseColor>,
                   "expected a colour r g b [a], each 0..255");
    } else if constexpr (std::is_same_v<M, ObjRef>) {
      f.kind = FieldKind::Object;
      f.getObject = [acc](const Component& c) { return acc(self(c)).get(); };
      f.setObject = [acc](Component& c, GameObject* o) { acc(static_cast<T&>(c)) = o; };
      f.get = [acc](const Component& c) { return objectLabel((acc(self(c))).get()); };
      f.set = [acc](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
        if (s == "none") {
          (acc(static_cast<T&>(c))).reset();
          return {};
        }
        GameObject* o = ctx.findObject ? ctx.findObject(s) : nullptr;
        if (!o) return "no object at that path";
        acc(static_cast<T&>(c)) = o;
        return {};
      };
      f.remap = [acc](Component& c, const std::function<GameObject*(GameObject*)>& map) {
        auto& r = acc(static_cast<T&>(c));
        if (r) r = map(r.get());
      };
    } else if constexpr (std::is_same_v<M, std::vector<ObjRef>>) {
      f.kind = FieldKind::ObjectList;
      f.get = [acc](const Component& c) {
        std::string out;
        for (auto& r : acc(self(c))) out += (out.empty() ? "" : ", ") + objectLabel(r.get());
        return "[" + out + "]";
      };
      f.remap = [acc](Component& c, const std::function<GameObject*(GameObject*)>& map) {
        for (auto& r : acc(static_cast<T&>(c)))
          if (r) r = map(r.get());
      };
    } else if constexpr (detail::IsRef<M>::value) {
      using Target = typename detail::IsRef<M>::Target;
      f.kind = FieldKind::ComponentRef;
      f.getObject = [acc](const Component& c) { return acc(self(c)).object(); };
      f.setObject = [acc](Component& c, GameObject* o) { acc(static_cast<T&>(c)) = detail::findComponentOn<Target>(o); };
      f.get = [acc](const Component& c) { return objectLabel((acc(self(c))).object()); };
      f.set = [acc](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
        if (s == "none") {
          (acc(static_cast<T&>(c))).reset();
          return {};
        }
        GameObject* o = ctx.findObject ? ctx.findObject(s) : nullptr;
        if (!o) return "no object at that path";
        Target* t = detail::findComponentOn<Target>(o);
        if (!t) return "that object has no component of the right type";
        acc(static_cast<T&>(c)) = t;
        return {};
      };
      f.remap = [acc](Component& c, const std::function<GameObject*(GameObject*)>& map) {
        auto& r = acc(static_cast<T&>(c));
        Target* cur = r.get();
        if (!cur) return;
        GameObject* from = detail::ownerOf(cur);
        GameObject* to = map(from);
        if (to == from) return;
        r.rebind(to, static_cast<Target*>(detail::componentAt(to, detail::componentIndex(cur))));
      };
    } else if constexpr (std::is_same_v<M, AudioClip>) {
      f.kind = FieldKind::Clip;
      f.get = [acc](const Component& c) {
        auto& clip = acc(self(c));
        return clip ? clip->name : std::string("none");
      };
      f.set = [acc](Component& c, std::string_view s, const ValueContext& ctx) -> std::string {
        if (s == "none") {
          (acc(static_cast<T&>(c))).reset();
          return {};
        }
        AudioClip clip = ctx.findClip ? ctx.findClip(s) : nullptr;
        if (!clip) return "no clip of that name";
        acc(static_cast<T&>(c)) = clip;
        return {};
      };
    } else if constexpr (std::is_enum_v<M>) {
      textValue<M>(
          f, FieldKind::Int, acc, [](M v) { return std::to_string(static_cast<int>(v)); },
          [](std::string_view s) -> std::optional<M> {
            auto v = parseInt(s);
            if (!v) return std::nullopt;
            return static_cast<M>(*v);
          },
          "expected a whole number");
    } else {
      f.kind = FieldKind::Other;
      f.get = [](const Component&) { return std::string("(not shown)"); };
    }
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
