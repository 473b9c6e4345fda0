/*
 * Converts field values between JSON and engine types. The Load functions check shape and range
 * and report failures as a Status, mostly worded through the LoadContext; the Save functions write
 * the matching JSON. Vectors, rectangles and colours share ReadFloats, while enums, records and
 * components named in events are looked up in TypeRegistry. References load in two stages: LoadRef
 * checks the JSON and registers a fixup, and the target is bound when that fixup runs. Whatever a
 * fixup writes to must therefore stay in place until then.
 */
#include "engine/reflect/Codec.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/log/GccWarnings.h"
#include "engine/reflect/AssetLookup.h"

namespace engine::codec {
namespace {

std::string TypeName(const Json& j) { return j.type_name(); }

Status Expected(LoadContext& ctx, const char* what, const Json& j) {
  return ctx.Fail(std::string("expected ") + what + ", got " + TypeName(j));
}

Status OutOfRange(LoadContext& ctx, const Json& j, const std::string& range) {
  return ctx.Fail(j.dump() + " is out of range (" + range + ")");
}

template <class T>
std::string RangeText(T min, T max) {
  return std::to_string(min) + ".." + std::to_string(max);
}

// A float-typed JSON number that holds a whole value, or an error.
Status WholeNumber(double& d, const Json& j, LoadContext& ctx) {
  d = j.get<double>();
  // Infinity equals its own floor, so it would pass the whole-number test below if it were not
  // refused first.
  if (!std::isfinite(d)) return ctx.Fail("expected a finite number, got " + j.dump());
  // 3.0 passes as a whole number, while 3.5 is refused.
  if (std::floor(d) != d) return Expected(ctx, "an integer", j);
  return Status::Ok();
}

// Fills out[0..] from [a, b, ...] or {"x": a, ...} (`names` gives the keys);
// a value of the wrong shape is reported as "expected <shape>".
Status ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* names,
                  LoadContext& ctx, const char* shape) {
  if (j.is_array()) {
    // Checked before anything is written, so an array of the wrong length leaves out untouched. A
    // bad element further on can leave it partly filled, which is why callers pass a local array
    // and copy it on success.
    if (j.size() < minCount || j.size() > maxCount) return Expected(ctx, shape, j);
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) return Expected(ctx, shape, j);
      if (Status s = LoadFloat(out[i], j[i], ctx); !s.ok())
        return Status::Error(s.message() + " (at index " + std::to_string(i) + ")");
    }
    return Status::Ok();
  }
  if (j.is_object()) {
    size_t found = 0;
    for (size_t i = 0; i < maxCount; ++i) {
      // Keys are single letters, so names must hold at least maxCount characters.
      const char key[2] = {names[i], 0};
      auto it = j.find(key);
      // An absent key leaves out[i] as the caller set it, so the starting contents of the array
      // serve as defaults.
      if (it == j.end()) continue;
      if (!it->is_number()) return Expected(ctx, shape, j);
      if (Status s = LoadFloat(out[i], *it, ctx); !s.ok())
        return Status::Error(s.message() + " (at key \"" + key + "\")");
      ++found;
    }
    // Comparing with j.size() refuses unknown keys: for a Vec2, {"x": 1, "y": 2, "q": 3} finds 2
    // of 3 keys and fails.
    if (found >= minCount && found == j.size()) return Status::Ok();
  }
  return Expected(ctx, shape, j);
}

// Returns 0 to 15, or -1 for a character that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Goes through double so that a number too large for a float, such as 1e39, is reported instead of
// being converted out of range. v changes only on success.
Status LoadFloat(float& v, const Json& j, LoadContext& ctx) {
  double d = 0;
  ENGINE_TRY(LoadDouble(d, j, ctx));
  constexpr double kMax = std::numeric_limits<float>::max();
  if (d < -kMax || d > kMax) return OutOfRange(ctx, j, "float");
  v = static_cast<float>(d);
  return Status::Ok();
}

Status LoadDouble(double& v, const Json& j, LoadContext& ctx) {
  if (!j.is_number()) return Expected(ctx, "a number", j);
  const double d = j.get<double>();
  if (!std::isfinite(d)) return ctx.Fail("expected a finite number, got " + j.dump());
  v = d;
  return Status::Ok();
}

// Accepts an integer in either JSON form or a float with a whole value, and leaves v alone on
// failure. max must not be negative, because it is also compared as an unsigned number.
Status LoadSigned(long long& v, const Json& j, LoadContext& ctx, long long min, long long max) {
  long long x = 0;
  // The JSON library counts unsigned values as integers too, so this test has to come first; a
  // value above the long long range would be altered if read as signed.
  if (j.is_number_unsigned()) {
    const unsigned long long u = j.get<unsigned long long>();
    // With the limits of int, 3000000000 stops here and is reported with the range
    // -2147483648..2147483647.
    if (u > static_cast<unsigned long long>(max)) return OutOfRange(ctx, j, RangeText(min, max));
    x = static_cast<long long>(u);
  } else if (j.is_number_integer()) {
    x = j.get<long long>();
  } else if (j.is_number_float()) {
    double d = 0;
    ENGINE_TRY(WholeNumber(d, j, ctx));
    // [-2^63, 2^63) is exactly the doubles that convert to a long long.
    if (d < -0x1p63 || d >= 0x1p63) return OutOfRange(ctx, j, RangeText(min, max));
    // The value is whole and within range, so the cast is exact; out of range it would be
    // undefined behaviour.
    x = static_cast<long long>(d);
  } else {
    return Expected(ctx, "an integer", j);
  }
  if (x < min || x > max) return OutOfRange(ctx, j, RangeText(min, max));
  v = x;
  return Status::Ok();
}

Status LoadUnsigned(unsigned long long& v, const Json& j, LoadContext& ctx, unsigned long long max) {
  unsigned long long x = 0;
  if (j.is_number_unsigned()) {
    x = j.get<unsigned long long>();
  } else if (j.is_number_integer()) {
    const long long i = j.get<long long>();
    // Refused before the cast, which would turn -1 into 2^64 - 1.
    if (i < 0) return OutOfRange(ctx, j, RangeText(0ull, max));
    x = static_cast<unsigned long long>(i);
  } else if (j.is_number_float()) {
    double d = 0;
    ENGINE_TRY(WholeNumber(d, j, ctx));
    // The bound is strict because 2^64 is the first double past the range; 2^64 - 1 has no exact
    // double.
    if (d < 0 || d >= 0x1p64) return OutOfRange(ctx, j, RangeText(0ull, max));
    x = static_cast<unsigned long long>(d);
  } else {
    return Expected(ctx, "an integer", j);
  }
  if (x > max) return OutOfRange(ctx, j, RangeText(0ull, max));
  v = x;
  return Status::Ok();
}

Status LoadInt(int& v, const Json& j, LoadContext& ctx) {
  long long x = v;
  ENGINE_TRY(LoadSigned(x, j, ctx, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  // LoadSigned has already applied the limits of int, so narrowing loses nothing.
  v = static_cast<int>(x);
  return Status::Ok();
}

Status LoadBool(bool& v, const Json& j, LoadContext& ctx) {
  if (!j.is_boolean()) return Expected(ctx, "true or false", j);
  v = j.get<bool>();
  return Status::Ok();
}

Status LoadString(std::string& v, const Json& j, LoadContext& ctx) {
  // null stands for the empty string and is not an error.
  if (j.is_null()) {
    v.clear();
    return Status::Ok();
  }
  if (!j.is_string()) return Expected(ctx, "a string", j);
  v = j.get<std::string>();
  return Status::Ok();
}

Status LoadVec2(Vec2& v, const Json& j, LoadContext& ctx) {
  float f[2] = {v.x, v.y};
  ENGINE_TRY(ReadFloats(j, f, 2, 2, "xy", ctx, "[x, y]"));
  v = {f[0], f[1]};
  return Status::Ok();
}

Status LoadVec3(Vec3& v, const Json& j, LoadContext& ctx) {
  // z starts at 0, not at v.z, so [1, 2] loads as (1, 2, 0) whatever v held before.
  float f[3] = {v.x, v.y, 0};
  ENGINE_TRY(ReadFloats(j, f, 2, 3, "xyz", ctx, "[x, y, z]"));
  v = {f[0], f[1], f[2]};
  return Status::Ok();
}

Status LoadRect(Rect& v, const Json& j, LoadContext& ctx) {
  float f[4] = {};
  // Refuses the object form, which ReadFloats would otherwise accept.
  if (!j.is_array()) return Expected(ctx, "[x, y, width, height]", j);
  ENGINE_TRY(ReadFloats(j, f, 4, 4, "xywh", ctx, "[x, y, width, height]"));
  v = {f[0], f[1], f[2], f[3]};
  return Status::Ok();
}

Status LoadColor(Color& v, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
      // Alpha starts at 1, so the six-digit form is opaque: "#FF8000" gives 1, 128/255 (about
      // 0.502), 0 and 1.
      float ch[4] = {0, 0, 0, 1};
      bool ok = true;
      for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
        const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
        // ch[i] is meaningless after a bad digit; ok keeps it from reaching v and leads to the
        // error below.
        if (hi < 0 || lo < 0) ok = false;
        ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
      }
      if (ok) {
        v = {ch[0], ch[1], ch[2], ch[3]};
        return Status::Ok();
      }
    }
    return ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
  }
  float f[4] = {v.r, v.g, v.b, 1};
  ENGINE_TRY(ReadFloats(j, f, 3, 4, "rgba", ctx, "a colour"));
  const bool hasAlpha = j.is_array() ? j.size() == 4 : j.contains("a");
  v = {f[0], f[1], f[2], hasAlpha ? f[3] : 1.0f};
  return Status::Ok();
}

Json SaveColor(const Color& c) {
  auto byte = [](float f) {
    // Clamping keeps each channel within two hex digits, so values outside 0..1 are not preserved.
    // 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const float clamped = f < 0 ? 0 : (f > 1 ? 1 : f);
    return static_cast<int>(std::lround(clamped * 255.0f));
  };
  // Room for '#', eight digits and the terminating zero.
  char buf[10];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return std::string(buf);
}

Status LoadEnum(std::type_index type, int& v, const Json& j, LoadContext& ctx) {
  const EnumInfo* info = TypeRegistry::Get().FindEnum(type);
  if (j.is_number_integer()) {
    int x = 0;
    ENGINE_TRY(LoadInt(x, j, ctx));
    // A registered enum takes only numbers that have a name. An unregistered one has no list to
    // check against, so any int passes.
    if (info && !info->NameOf(x)) return ctx.Fail("no value " + std::to_string(x) + " in " + info->name);
    v = x;
    return Status::Ok();
  }
  // Names need a registered enum; without one, a string falls through to the general error at the
  // end.
  if (j.is_string() && info) {
    if (info->ValueOf(j.get<std::string>(), v)) return Status::Ok();
    std::string names;
    for (const auto& [n, x] : info->values) names += (names.empty() ? "" : ", ") + n;
    // GCC 12 false positive on inlined "..." + std::string, PR 105329.
    ENGINE_GCC_IGNORE_BEGIN("-Wrestrict")
    return ctx.Fail("\"" + j.get<std::string>() + "\" is not one of " + names);
    ENGINE_GCC_IGNORE_END
  }
  return Expected(ctx, "an enum name or number", j);
}

// Prefers the name and falls back to the number when the enum is unregistered or the value has no
// name.
Json SaveEnum(std::type_index type, int v) {
  const EnumInfo* info = TypeRegistry::Get().FindEnum(type);
  const std::string* name = info ? info->NameOf(v) : nullptr;
  return name ? Json(*name) : Json(v);
}

// v carries no type of its own, so the caller must pass an object that really is of the given
// type; the registered TypeInfo writes its fields through this pointer.
Status LoadRecord(std::type_index type, void* v, const Json& j, LoadContext& ctx) {
  const TypeInfo* info = TypeRegistry::Get().Find(type);
  if (!info) return ctx.Fail(std::string("record type ") + type.name() + " is not registered");
  if (!j.is_object()) return Expected(ctx, ("a " + info->name + " object").c_str(), j);
  return info->LoadFields(v, j, ctx);
}

// An unregistered type is saved as null, since there is no Status to report it with.
Json SaveRecord(std::type_index type, const void* v) {
  const TypeInfo* info = TypeRegistry::Get().Find(type);
  return info ? info->SaveFields(v) : Json();
}

OrderedJson SaveRecordInOrder(std::type_index type, const void* v) {
  const TypeInfo* info = TypeRegistry::Get().Find(type);
  return info ? info->SaveFieldsInOrder(v) : OrderedJson();
}

// Does nothing when the type is unregistered, leaving dst as it was.
void CopyRecord(std::type_index type, void* dst, const void* src, const CloneMap* map) {
  if (const TypeInfo* info = TypeRegistry::Get().Find(type)) info->CopyFields(dst, src, map);
}

// null clears the field. A failed load leaves out unchanged, because it is assigned only after the
// result is checked.
Status LoadAsset(std::type_index type, std::shared_ptr<Asset>& out, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    out.reset();
    return Status::Ok();
  }
  if (!j.is_string()) return Expected(ctx, "a resource path", j);
  Result<std::shared_ptr<Asset>> r = LoadAssetOfType(type, j.get<std::string>());
  if (!r.ok()) return ctx.Fail(r.message());
  out = *r;
  return Status::Ok();
}

std::string AssetPath(const Asset* asset) { return asset ? asset->path() : std::string(); }

// Checks the form of a reference now and leaves finding the object to a fixup. When that runs,
// pick chooses the game object or one of its components, and bind stores the choice. Whatever bind
// and pick capture must stay valid until then.
Status LoadRef(const Json& j, LoadContext& ctx, bool wantsGameObject, std::function<Status(Object*)> bind,
               std::function<Object*(GameObject&, const std::string&)> pick) {
  // null needs no lookup, so it is bound at once without a fixup.
  if (j.is_null()) return bind(nullptr);
  if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string())
    return ctx.Fail("expected a reference {\"ref\": \"<id>\"}");
  std::string component;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "ref") continue;
    if (it.key() == "component" && it->is_string()) {
      component = it->get<std::string>();
      continue;
    }
    // Reached by unknown keys and by a component that is not a string, so a misspelt key is
    // reported instead of quietly changing what is picked.
    return ctx.Fail("unexpected key \"" + it.key() + "\" in a reference");
  }
  if (wantsGameObject && !component.empty()) return ctx.Fail("a game object reference takes no component");
  // Both callbacks are moved into the fixup because they outlive this call. The object may exist
  // and still lack the wanted component; that shows up only when the fixup runs.
  ctx.AddFixup(j["ref"].get<std::string>(), component,
               [bind = std::move(bind), pick = std::move(pick)](GameObject* target, const std::string& comp) {
                 Object* o = pick(*target, comp);
                 if (!o)
                   return Status::Error("object '" + target->name() + "' has no " +
                                        (comp.empty() ? std::string("matching component") : comp));
                 return bind(o);
               });
  return Status::Ok();
}

// The JSON form decides the stored type: 2 becomes an int, 2.0 a float, and null no argument. For
// numbers the new type is set before the value is read, so on a range error v has already lost its
// old value.
Status LoadMethodArg(MethodArg& v, const Json& j, LoadContext& ctx) {
  if (j.is_null())
    v = std::monostate{};
  else if (j.is_boolean())
    v = j.get<bool>();
  else if (j.is_number_integer())
    ENGINE_TRY(LoadInt(v.emplace<int>(), j, ctx));
  else if (j.is_number())
    ENGINE_TRY(LoadFloat(v.emplace<float>(), j, ctx));
  else if (j.is_string())
    v = j.get<std::string>();
  else
    return ctx.Fail("an argument is a number, bool or string");
  return Status::Ok();
}

// A float such as 2 is written as 2.0, so LoadMethodArg reads it back as a float and not an int.
Json SaveMethodArg(const MethodArg& v) {
  return std::visit(
      [](const auto& arg) -> Json {
        if constexpr (std::is_same_v<std::decay_t<decltype(arg)>, std::monostate>)
          return nullptr;
        else
          return arg;
      },
      v);
}

// Replaces the whole call list; null gives an empty one. An error part way leaves the calls read
// so far in v, so the caller should not use it after a failure.
Status LoadEvent(PersistentEvent& v, const Json& j, LoadContext& ctx) {
  if (j.is_null()) {
    v.calls.clear();
    return Status::Ok();
  }
  if (!j.is_array()) return Expected(ctx, "an array of calls", j);
  // All slots are made up front because fixups keep pointers into this vector; growing it call by
  // call could move them.
  v.calls.assign(j.size(), {});
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& c = j[i];
    if (!c.is_object() || !c.contains("target") || !c.contains("method") || !c["method"].is_string())
      return ctx.Fail("a call needs \"target\" and \"method\" (at index " + std::to_string(i) + ")");
    PersistentEvent::Call& call = v.calls[i];
    call.method = c["method"].get<std::string>();
    if (auto a = c.find("arg"); a != c.end()) ENGINE_TRY(LoadMethodArg(call.arg, *a, ctx));
    for (auto it = c.begin(); it != c.end(); ++it)
      if (it.key() != "target" && it.key() != "method" && it.key() != "arg")
        return ctx.Fail("unexpected key \"" + it.key() + "\" in a call");
    // The vector is not resized again, so the slot stays valid until fixups run.
    Ref<Object>* slot = &call.target;
    // The target may be a game object or a component, hence false for wantsGameObject.
    ENGINE_TRY(LoadRef(
        c["target"], ctx, false,
        [slot](Object* o) {
          *slot = Ref<Object>(o);
          return Status::Ok();
        },
        [](GameObject& go, const std::string& component) -> Object* {
          // Without a component name the target is the game object itself.
          if (component.empty()) return &go;
          const TypeInfo* type = TypeRegistry::Get().Find(component);
          if (!type) return nullptr;
          for (const auto& comp : go.components()) {
            const TypeInfo* ct = TypeRegistry::Get().TypeOf(*comp);
            // IsA also accepts derived types, so a base type's name works. If several components
            // match, the first one is taken.
            if (ct && ct->IsA(*type)) return comp.get();
          }
          return nullptr;
        }));
  }
  return Status::Ok();
}

// Writes the form LoadRef reads. Game objects are identified by content id, so a target without
// one is saved as null, as is a component with no owner.
Json SaveRef(const Object* target) {
  if (!target) return nullptr;
  if (const auto* go = dynamic_cast<const GameObject*>(target))
    return go->contentId().empty() ? Json(nullptr) : Json{{"ref", go->contentId()}};
  const auto* component = dynamic_cast<const Component*>(target);
  if (!component || !component->gameObject()) return nullptr;
  // A component is saved as its owner's reference with the type name added.
  Json ref = SaveRef(component->gameObject());
  // Without a registered type (a transform) the reader takes the object's
  // first component of the field's type.
  const TypeInfo* type = TypeRegistry::Get().TypeOf(*target);
  // The reference is null when the owner has no content id, and then there is nothing to add a
  // name to.
  if (!ref.is_null() && type) ref["component"] = type->name;
  return ref;
}

Json SaveEvent(const PersistentEvent& v) {
  Json a = Json::array();
  for (const auto& c : v.calls) {
    Json call = {{"target", SaveRef(c.target.Get())}, {"method", c.method}};
    // A call without an argument omits the key; LoadEvent then leaves arg at its default.
    if (!std::holds_alternative<std::monostate>(c.arg)) call["arg"] = SaveMethodArg(c.arg);
    a.push_back(std::move(call));
  }
  return a;
}

// After a clone, points calls at the copies of their targets. Targets that are not in the map keep
// pointing at the original object, and a null map changes nothing.
void RemapEvent(PersistentEvent& v, const CloneMap* map) {
  if (!map) return;
  for (auto& c : v.calls)
    if (Object* src = c.target.Get())
      if (Object* mapped = map->Find(src)) c.target = Ref<Object>(mapped);
}

}  // namespace engine::codec
