/*
 * Maps C++ value types to JSON at compile time: a Codec holds static Load, Save and Copy functions
 * and a `kind` name, and TypeBuilder picks it from a member's type. Container codecs call the
 * codec of their element type, so nested values need no extra registration code. Types without a
 * specialization fall to the primary template, which hands a type_index and an untyped pointer to
 * the codec helpers. Load errors travel up as a Status, with containers adding the index or key on
 * the way. InOrder is a second save path for output whose key order matters.
 */
#pragma once
// How each field value type reads from and writes to JSON, and how references
// inside it are remapped when an object tree is cloned. Included only by
// registration code (TypeBuilder.h), never by component headers.

#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/PersistentEvent.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Asset.h"

namespace engine {

namespace codec {

// Non-template helpers (Codec.cpp) that keep the templates small. Numbers
// must be finite and fit the field's type; an integer field also takes a
// float without a fraction (3.0). Nothing is wrapped or rounded to infinity.
Status LoadFloat(float& v, const Json& j, LoadContext& ctx);
Status LoadDouble(double& v, const Json& j, LoadContext& ctx);
// The caller supplies the range, so one helper serves signed fields of different widths: for a
// signed 8-bit field the codec passes -128 and 127.
Status LoadSigned(long long& v, const Json& j, LoadContext& ctx, long long min, long long max);
Status LoadUnsigned(unsigned long long& v, const Json& j, LoadContext& ctx, unsigned long long max);
Status LoadInt(int& v, const Json& j, LoadContext& ctx);
Status LoadBool(bool& v, const Json& j, LoadContext& ctx);
Status LoadString(std::string& v, const Json& j, LoadContext& ctx);
Status LoadVec2(Vec2& v, const Json& j, LoadContext& ctx);
Status LoadVec3(Vec3& v, const Json& j, LoadContext& ctx);
Status LoadColor(Color& v, const Json& j, LoadContext& ctx);
Status LoadRect(Rect& v, const Json& j, LoadContext& ctx);
// The value travels as a plain int in both directions; the enum's own type appears only in the
// casts inside Codec.
Status LoadEnum(std::type_index type, int& v, const Json& j, LoadContext& ctx);
Json SaveEnum(std::type_index type, int v);
Json SaveColor(const Color& c);
// v must point to an object of exactly the C++ type that `type` names. The void* hides a mismatch
// from the compiler, and the same holds for the other record helpers.
Status LoadRecord(std::type_index type, void* v, const Json& j, LoadContext& ctx);
Json SaveRecord(std::type_index type, const void* v);
OrderedJson SaveRecordInOrder(std::type_index type, const void* v);
void CopyRecord(std::type_index type, void* dst, const void* src, const CloneMap* map);
// The asset codec downcasts `out` without a check, so a non-null result has to be an object of the
// asked type.
Status LoadAsset(std::type_index type, std::shared_ptr<Asset>& out, const Json& j, LoadContext& ctx);
std::string AssetPath(const Asset* asset);
// Reads {"ref": id, "component"?: type}; null clears. `bind` gets the target.
Status LoadRef(const Json& j, LoadContext& ctx, bool wantsGameObject, std::function<Status(Object*)> bind,
               std::function<Object*(GameObject&, const std::string& component)> pick);
// {"ref": id} for a game object, plus "component": type for a component, as
// LoadRef reads it; null for no object or one without a content id.
Json SaveRef(const Object* target);
// A method argument: a string, a bool, an integer (int) or a number with a
// fraction (float); null is no argument.
Status LoadMethodArg(MethodArg& v, const Json& j, LoadContext& ctx);
Json SaveMethodArg(const MethodArg& v);
Status LoadEvent(PersistentEvent& v, const Json& j, LoadContext& ctx);
Json SaveEvent(const PersistentEvent& v);
void RemapEvent(PersistentEvent& v, const CloneMap* map);

}  // namespace codec

// Used when no specialization matches. The unnamed second parameter exists so that the integer and
// asset specializations can switch themselves on with enable_if. A class nobody registered still
// compiles here and is treated as a record.
template <class V, class = void>
struct Codec {
  // Enums and registered records.
  static Status Load(V& v, const Json& j, LoadContext& ctx) {
    // if constexpr drops the other branch for this V; a struct could not be cast to int, so an
    // ordinary if would not compile.
    if constexpr (std::is_enum_v<V>) {
      // Works on a copy, so v keeps its old value when LoadEnum reports an error.
      int i = static_cast<int>(v);
      ENGINE_TRY(codec::LoadEnum(typeid(V), i, j, ctx));
      v = static_cast<V>(i);
      return Status::Ok();
    } else {
      return codec::LoadRecord(typeid(V), &v, j, ctx);
    }
  }
  static Json Save(const V& v) {
    // RegisterEnum stores its values with the same cast to int, so the number passed here compares
    // directly with the table.
    if constexpr (std::is_enum_v<V>)
      return codec::SaveEnum(typeid(V), static_cast<int>(v));
    else
      return codec::SaveRecord(typeid(V), &v);
  }
  // An enum holds no references, so the clone map matters only to the record branch.
  static void Copy(V& dst, const V& src, const CloneMap* map) {
    if constexpr (std::is_enum_v<V>)
      dst = src;
    else
      codec::CopyRecord(typeid(V), &dst, &src, map);
  }
  // InOrder compares this text with "record" at compile time to choose its save path, so the two
  // must change together.
  static constexpr const char* kind = std::is_enum_v<V> ? "enum" : "record";
};

// Shared Save and Copy for types the JSON library converts by itself and that hold no references.
// Load is left to the derived specialization, since reading needs a range or type check of its
// own.
template <class V>
struct PlainCodec {
  static Json Save(const V& v) { return Json(v); }
  static void Copy(V& dst, const V& src, const CloneMap*) { dst = src; }
};

template <>
struct Codec<bool> : PlainCodec<bool> {
  static Status Load(bool& v, const Json& j, LoadContext& ctx) { return codec::LoadBool(v, j, ctx); }
  static constexpr const char* kind = "bool";
};

// The standard trait counts bool as integral, hence the exclusion. Character types count too, and
// are written as numbers, not as text.
template <class V>
struct Codec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> : PlainCodec<V> {
  static Status Load(V& v, const Json& j, LoadContext& ctx) {
    using Limits = std::numeric_limits<V>;
    // Signed and unsigned values take separate paths because neither 64-bit type holds the other's
    // full range. The limits are those of V: a 16-bit signed field passes -32768 and 32767, so
    // 40000 is refused before the narrowing cast could change it.
    if constexpr (std::is_signed_v<V>) {
      long long x = v;
      ENGINE_TRY(codec::LoadSigned(x, j, ctx, Limits::min(), Limits::max()));
      v = static_cast<V>(x);
    } else {
      unsigned long long x = v;
      ENGINE_TRY(codec::LoadUnsigned(x, j, ctx, Limits::max()));
      v = static_cast<V>(x);
    }
    return Status::Ok();
  }
  static constexpr const char* kind = "int";
};

template <>
struct Codec<float> : PlainCodec<float> {
  static Status Load(float& v, const Json& j, LoadContext& ctx) { return codec::LoadFloat(v, j, ctx); }
  static constexpr const char* kind = "float";
};

template <>
struct Codec<double> : PlainCodec<double> {
  static Status Load(double& v, const Json& j, LoadContext& ctx) { return codec::LoadDouble(v, j, ctx); }
  // Both floating-point widths report the same kind, so `kind` does not tell how precise the field
  // is.
  static constexpr const char* kind = "float";
};

template <>
struct Codec<std::string> : PlainCodec<std::string> {
  static Status Load(std::string& v, const Json& j, LoadContext& ctx) { return codec::LoadString(v, j, ctx); }
  static constexpr const char* kind = "string";
};

template <>
struct Codec<Vec2> {
  static Status Load(Vec2& v, const Json& j, LoadContext& ctx) { return codec::LoadVec2(v, j, ctx); }
  // The numbers carry no keys, so their order is the format. Swapping them would still load, but
  // with the axes exchanged.
  static Json Save(const Vec2& v) { return Json::array({v.x, v.y}); }
  static void Copy(Vec2& d, const Vec2& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "Vec2";
};

template <>
struct Codec<Vec3> {
  static Status Load(Vec3& v, const Json& j, LoadContext& ctx) { return codec::LoadVec3(v, j, ctx); }
  static Json Save(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
  static void Copy(Vec3& d, const Vec3& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "Vec3";
};

template <>
struct Codec<Color> {
  static Status Load(Color& v, const Json& j, LoadContext& ctx) { return codec::LoadColor(v, j, ctx); }
  static Json Save(const Color& v) { return codec::SaveColor(v); }
  static void Copy(Color& d, const Color& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "Color";
};

template <>
struct Codec<Rect> {
  static Status Load(Rect& v, const Json& j, LoadContext& ctx) { return codec::LoadRect(v, j, ctx); }
  // Position gives the meaning here too: x 1, y 2, width 30 and height 40 save as four numbers in
  // that order, not as two corner points.
  static Json Save(const Rect& v) { return Json::array({v.x, v.y, v.width, v.height}); }
  static void Copy(Rect& d, const Rect& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "Rect";
};

// Loading replaces the whole array and never merges with the old elements. An error in one element
// leaves the old array as it was.
template <class V>
struct Codec<std::vector<V>> {
  static Status Load(std::vector<V>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) return ctx.Fail("expected an array");
    // Sized once before reading, so elements do not move while they load; a Ref element hands out
    // the address of its slot.
    std::vector<V> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      Status s = Codec<V>::Load(out[i], j[i], ctx);
      // The element's message already begins with file, object and field, so ctx.Fail would repeat
      // them. Nested arrays read from the inside out: element 2 of row 0 ends in "(at index 2) (at
      // index 0)".
      if (!s.ok()) return Status::Error(s.message() + " (at index " + std::to_string(i) + ")");
    }
    // Moving a vector hands over its buffer, so slot addresses taken during the loop stay valid.
    v = std::move(out);
    return Status::Ok();
  }
  static Json Save(const std::vector<V>& v) {
    // Made an array explicitly: a default Json is null, which Load would refuse when an empty
    // vector is read back.
    Json a = Json::array();
    for (const V& x : v) a.push_back(Codec<V>::Save(x));
    return a;
  }
  static void Copy(std::vector<V>& d, const std::vector<V>& s, const CloneMap* map) {
    // Elements already in d are reused and overwritten through their codec; surplus ones are
    // dropped.
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) Codec<V>::Copy(d[i], s[i], map);
  }
  static constexpr const char* kind = "array";
};

// null (or no key) leaves it empty.
template <class V>
struct Codec<std::optional<V>> {
  static Status Load(std::optional<V>& v, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      v.reset();
      return Status::Ok();
    }
    // Starts from the present value, so a record that names only some of its fields keeps the
    // rest. When empty, it starts from V{}. Array elements differ: they start fresh on each load.
    V value = v.value_or(V{});
    ENGINE_TRY(Codec<V>::Load(value, j, ctx));
    v = std::move(value);
    return Status::Ok();
  }
  static Json Save(const std::optional<V>& v) { return v ? Codec<V>::Save(*v) : Json(nullptr); }
  static void Copy(std::optional<V>& d, const std::optional<V>& s, const CloneMap* map) {
    if (!s) {
      d.reset();
      return;
    }
    // Copy writes into an existing object, so an empty destination first needs a
    // default-constructed V.
    if (!d) d.emplace();
    Codec<V>::Copy(*d, *s, map);
  }
  static constexpr const char* kind = Codec<V>::kind;
};

// Keys are strings because JSON object keys are. As with arrays, a load replaces the whole map, or
// leaves it alone on error.
template <class V>
struct Codec<std::map<std::string, V>> {
  using M = std::map<std::string, V>;
  static Status Load(M& v, const Json& j, LoadContext& ctx) {
    if (!j.is_object()) return ctx.Fail("expected an object");
    M out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      // Indexing creates the entry and the value is read in place. Map nodes keep their addresses
      // when `out` is moved into v, so Ref slots inside stay valid.
      Status s = Codec<V>::Load(out[it.key()], it.value(), ctx);
      if (!s.ok()) return Status::Error(s.message() + " (at key \"" + it.key() + "\")");
    }
    v = std::move(out);
    return Status::Ok();
  }
  static Json Save(const M& v) {
    Json o = Json::object();
    for (const auto& [k, x] : v) o[k] = Codec<V>::Save(x);
    return o;
  }
  static void Copy(M& d, const M& s, const CloneMap* map) {
    // Without this, keys that exist only in the destination would survive the copy.
    d.clear();
    for (const auto& [k, x] : s) Codec<V>::Copy(d[k], x, map);
  }
  static constexpr const char* kind = "map";
};

// A value saved with record members in their field tables' order; all but
// records and containers of them save as their codec does.
template <class V>
struct InOrder {
  static OrderedJson Save(const V& v) {
    if constexpr (std::string_view(Codec<V>::kind) == "record")
      return codec::SaveRecordInOrder(typeid(V), &v);
    else
      return OrderedJson(Codec<V>::Save(v));
  }
};

// Needs its own version because order must be kept at each level: once a record has passed through
// Json its keys are sorted, and wrapping the result in OrderedJson cannot restore them.
template <class V>
struct InOrder<std::vector<V>> {
  static OrderedJson Save(const std::vector<V>& v) {
    OrderedJson a = OrderedJson::array();
    for (const V& x : v) a.push_back(InOrder<V>::Save(x));
    return a;
  }
};

// The map's own keys come out in std::map order, that is sorted; only records inside the values
// follow their field tables.
template <class V>
struct InOrder<std::map<std::string, V>> {
  static OrderedJson Save(const std::map<std::string, V>& v) {
    OrderedJson o = OrderedJson::object();
    for (const auto& [k, x] : v) o[k] = InOrder<V>::Save(x);
    return o;
  }
};

template <class T>
struct Codec<Ref<T>> {
  static Status Load(Ref<T>& v, const Json& j, LoadContext& ctx) {
    // The bind function writes through this address once the target is known, which can be after
    // Load has returned. The field must stay where it is until then.
    Ref<T>* slot = &v;
    constexpr bool wantsGameObject = std::is_same_v<T, GameObject>;
    return codec::LoadRef(
        j, ctx, wantsGameObject,
        [slot](Object* o) {
          // Casting null gives null, so a null object clears the reference; the error is for an
          // object that exists but is not a T.
          T* t = dynamic_cast<T*>(o);
          if (o && !t) return Status::Error("referenced object has the wrong type");
          *slot = Ref<T>(t);
          return Status::Ok();
        },
        [](GameObject& go, const std::string& component) -> Object* {
          // A game object is its own target and any component name is ignored. The other branch
          // must not be compiled for it, since GameObject is not a component type.
          if constexpr (wantsGameObject) {
            return &go;
          } else {
            // Without a name the C++ type alone decides.
            if (component.empty()) return go.GetComponent<T>();
            const TypeInfo* type = TypeRegistry::Get().Find(component);
            if (!type) return nullptr;
            for (const auto& c : go.components()) {
              const TypeInfo* ct = TypeRegistry::Get().TypeOf(*c);
              // IsA lets a name match derived types as well. The first match in component order
              // ends the search, even if the cast to T then gives null.
              if (ct && ct->IsA(*type)) return dynamic_cast<T*>(c.get());
            }
            return nullptr;
          }
        });
  }
  static Json Save(const Ref<T>& v) { return codec::SaveRef(v.Get()); }
  static void Copy(Ref<T>& d, const Ref<T>& s, const CloneMap* map) {
    T* src = s.Get();
    Object* mapped = map && src ? map->Find(src) : nullptr;
    // A target inside the cloned tree is swapped for its copy; one outside, or any target when
    // there is no map, stays shared with the source. A button pointing at its own child gets the
    // cloned child, but one pointing at an outside camera keeps that camera. The map must hold the
    // whole tree before fields are copied, and the cast relies on a copy having its source's
    // class.
    d = mapped ? Ref<T>(static_cast<T*>(mapped)) : s;
  }
  static constexpr const char* kind = "Ref";
};

template <>
struct Codec<MethodArg> {
  static Status Load(MethodArg& v, const Json& j, LoadContext& ctx) {
    return codec::LoadMethodArg(v, j, ctx);
  }
  static Json Save(const MethodArg& v) { return codec::SaveMethodArg(v); }
  static void Copy(MethodArg& d, const MethodArg& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "arg";
};

// Kept as read, for values whose shape depends on another field (checked
// once every field is read).
template <>
struct Codec<Json> {
  // Cannot fail, so a wrong shape passes through here and has to be caught by a later check such
  // as afterLoad.
  static Status Load(Json& v, const Json& j, LoadContext&) {
    v = j;
    return Status::Ok();
  }
  static Json Save(const Json& v) { return v; }
  static void Copy(Json& d, const Json& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "json";
};

template <>
struct Codec<PersistentEvent> {
  static Status Load(PersistentEvent& v, const Json& j, LoadContext& ctx) {
    return codec::LoadEvent(v, j, ctx);
  }
  static Json Save(const PersistentEvent& v) { return codec::SaveEvent(v); }
  static void Copy(PersistentEvent& d, const PersistentEvent& s, const CloneMap* map) {
    // The assignment brings over the source's targets unchanged; remapping then works on the copy,
    // so the source event is not touched.
    d = s;
    codec::RemapEvent(d, map);
  }
  static constexpr const char* kind = "event";
};

// Limited to pointers to Asset types; any other shared_ptr falls to the primary template.
template <class A>
struct Codec<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
  static Status Load(std::shared_ptr<A>& v, const Json& j, LoadContext& ctx) {
    std::shared_ptr<Asset> a;
    ENGINE_TRY(codec::LoadAsset(typeid(A), a, j, ctx));
    v = std::static_pointer_cast<A>(a);
    return Status::Ok();
  }
  static Json Save(const std::shared_ptr<A>& v) {
    if (!v) return nullptr;
    return codec::AssetPath(v.get());
  }
  // Copies the pointer, not the asset, so clones share one asset object.
  static void Copy(std::shared_ptr<A>& d, const std::shared_ptr<A>& s, const CloneMap*) { d = s; }
  static constexpr const char* kind = "asset";
};

}  // namespace engine
