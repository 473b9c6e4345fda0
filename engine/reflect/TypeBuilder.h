/*
 * Turns member pointers into the untyped functions that a TypeInfo stores. Register creates the
 * entry, copies in the base's tables, moves it to the registry and returns a TypeBuilder that goes
 * on editing the stored entry. The generated functions cast their void* straight to T*, so callers
 * must pass a pointer to exactly that type, as castObject gives for Object types. Fields and
 * methods added to a base after a derived type was registered do not reach the derived one.
 */
#pragma once
// Registration helpers: one call per type builds its TypeInfo.
//
//   RegisterComponent<Door>("Door").Field("m_Open", &Door::m_Open).Method("Toggle", &Door::Toggle);
//   RegisterEnum<Mode>("Mode", {{"A", Mode::A}, {"B", Mode::B}});

#include <memory>
#include <string>
#include <type_traits>

#include "engine/reflect/Codec.h"

namespace engine {

// Holds just a reference to the registered TypeInfo, so the builder itself may be dropped at the
// end of the chain.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : m_info(info) {}

  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member) {
    // The template arguments are spelled out because V could not be deduced from a plain nullptr.
    return Field<C, V>(std::move(name), member, nullptr);
  }
  // `check` sees the value once read: an error refuses it, a warning goes
  // through ctx.Warn.
  template <class C, class V>
  TypeBuilder& Field(std::string name, V C::*member, Status (*check)(const V& value, LoadContext& ctx)) {
    // For an inherited member, &Derived::x has the type of the class that declares x, so C may be
    // a base of T and need not equal it.
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo f;
    f.name = std::move(name);
    f.valueKind = Codec<V>::kind;
    f.load = [member, check](void* o, const Json& j, LoadContext& ctx) {
      V& value = static_cast<T*>(o)->*member;
      ENGINE_TRY(Codec<V>::Load(value, j, ctx));
      // The check sees the value after it has been stored in the object, and runs only if the
      // codec accepted it.
      return check ? check(value, ctx) : Status::Ok();
    };
    f.copy = [member](void* d, const void* s, const CloneMap* map) {
      Codec<V>::Copy(static_cast<T*>(d)->*member, static_cast<const T*>(s)->*member, map);
    };
    f.save = [member](const void* o) { return Codec<V>::Save(static_cast<const T*>(o)->*member); };
    f.saveInOrder = [member](const void* o) { return InOrder<V>::Save(static_cast<const T*>(o)->*member); };
    AddField(std::move(f));
    return *this;
  }

  template <class C>
  TypeBuilder& Method(std::string name, void (C::*fn)()) {
    return AddMethod(std::move(name), "", [fn](void* o, const MethodArg&) { (static_cast<T*>(o)->*fn)(); });
  }
  template <class C, class A>
  TypeBuilder& Method(std::string name, void (C::*fn)(A)) {
    using D = std::remove_cvref_t<A>;
    static_assert(std::is_same_v<D, int> || std::is_same_v<D, float> || std::is_same_v<D, bool> ||
                      std::is_same_v<D, std::string>,
                  "invokable methods take nothing, an int, a float, a bool or a string");
    const char* kind = std::is_same_v<D, int>     ? "int"
                       : std::is_same_v<D, float> ? "float"
                       : std::is_same_v<D, bool>  ? "bool"
                                                  : "string";
    return AddMethod(std::move(name), kind, [fn](void* o, const MethodArg& arg) {
      // get_if matches the exact alternative. With no argument given, the method receives D{}: 0,
      // false or an empty string.
      const D* value = std::get_if<D>(&arg);
      (static_cast<T*>(o)->*fn)(value ? *value : D{});
    });
  }

  TypeInfo& info() { return m_info; }

 private:
  void AddField(FieldInfo f) {
    for (auto& existing : m_info.fields)
      if (existing.name == f.name) {
        // Replacing in place keeps the field's position: with base fields a and b, redefining a
        // leaves the order a, b, which ordered saves follow.
        existing = std::move(f);  // a derived type redefines a base field
        return;
      }
    m_info.fields.push_back(std::move(f));
  }
  TypeBuilder& AddMethod(std::string name, const char* kind,
                         std::function<void(void*, const MethodArg&)> fn) {
    m_info.methods.push_back({std::move(name), kind, std::move(fn)});
    return *this;
  }

  TypeInfo& m_info;
};

namespace detail {

// Copies the base's fields and methods, adjusting the object pointer.
template <class T, class Base>
void InheritFrom(TypeInfo& info) {
  // The base must already be registered with its fields and methods. If it is not found, nothing
  // is inherited and info.base stays null.
  const TypeInfo* base = TypeRegistry::Get().Find(typeid(Base));
  if (!base) return;
  info.base = base;
  // A base part may lie at another address than the whole object, and a void* cannot be adjusted
  // later. Going through T* first lets the compiler apply the offset.
  auto up = [](void* o) -> void* { return static_cast<Base*>(static_cast<T*>(o)); };
  auto cup = [](const void* o) -> const void* { return static_cast<const Base*>(static_cast<const T*>(o)); };
  for (const FieldInfo& bf : base->fields) {
    // Name and value kind carry over as they are; the four functions are wrapped to move from T to
    // Base before calling the base's version.
    FieldInfo f = bf;
    f.load = [l = bf.load, up](void* o, const Json& j, LoadContext& ctx) { return l(up(o), j, ctx); };
    f.copy = [c = bf.copy, up, cup](void* d, const void* s, const CloneMap* m) { c(up(d), cup(s), m); };
    f.save = [sv = bf.save, cup](const void* o) { return sv(cup(o)); };
    f.saveInOrder = [sv = bf.saveInOrder, cup](const void* o) { return sv(cup(o)); };
    info.fields.push_back(std::move(f));
  }
  for (const MethodInfo& bm : base->methods) {
    MethodInfo m = bm;
    m.invoke = [i = bm.invoke, up](void* o, const MethodArg& a) { i(up(o), a); };
    info.methods.push_back(std::move(m));
  }
}

template <class T, class Base>
TypeBuilder<T> Register(std::string name, TypeKind kind) {
  TypeInfo info;
  info.name = std::move(name);
  info.kind = kind;
  info.type = typeid(T);
  if constexpr (std::is_base_of_v<Object, T>) {
    // Abstract types, and those without a default constructor, are registered with an empty
    // createObject, so test it before calling.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.createObject = [] { return std::unique_ptr<Object>(new T()); };
    info.castObject = [](Object* o) -> void* { return static_cast<T*>(o); };
  }
  // Runs before the caller's first Field call, so base fields come first and AddField can find the
  // ones to replace.
  if constexpr (!std::is_void_v<Base>) InheritFrom<T, Base>(info);
  return TypeBuilder<T>(TypeRegistry::Get().Add(std::move(info)));
}

}  // namespace detail

// Base must be named here even though T derives from it in C++; left out, the base's registered
// fields and methods are not picked up.
template <class T, class Base = void>
TypeBuilder<T> RegisterComponent(std::string name) {
  return detail::Register<T, Base>(std::move(name), TypeKind::Component);
}
template <class T, class Base = void>
TypeBuilder<T> RegisterDataAsset(std::string name) {
  return detail::Register<T, Base>(std::move(name), TypeKind::DataAsset);
}
template <class T, class Base = void>
TypeBuilder<T> RegisterAction(std::string name) {
  return detail::Register<T, Base>(std::move(name), TypeKind::Action);
}

// Records are plain structs: table rows and nested settings.
template <class T>
TypeBuilder<T> RegisterRecord(std::string name) {
  return detail::Register<T, void>(std::move(name), TypeKind::Record);
}

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  EnumInfo info;
  info.name = std::move(name);
  // List order matters when two names share a value: with "Off" and "None" both 0, NameOf(0) gives
  // "Off", while ValueOf accepts either.
  for (const auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
  TypeRegistry::Get().AddEnum(typeid(E), std::move(info));
}

}  // namespace engine
