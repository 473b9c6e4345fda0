#pragma once
// A Java class, found by name ("com.x.Y" or "com/x/Y") through the
// application's class loader (so from any thread), with static calls,
// construction, raw method ids and native method registration:
//
//   Result<JavaClass> sdk = JavaClass::Find("com.tamber.tbpluginsdk.TBPluginSDK");
//   Result<std::string> channel = sdk->CallStatic<std::string>("GetChannelName");
//   Result<JavaObject> map = NewObject("java.util.HashMap", 4);
//   Result<MethodId> put = map->GetClass()->GetMethodId(
//       "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
//   map->CallMethod<JavaObject>(*put, key, value);
//
// Calls by name use the signature derived from the C++ types. When the class
// has no method with exactly that signature (a result declared as a subclass,
// a parameter declared as an interface the argument implements), the public
// method of that name whose parameters accept the arguments' run-time classes
// is used; primitives must match exactly.

#include <span>
#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"

namespace engine::java {

class JavaClass {
 public:
  JavaClass() = default;
  static Result<JavaClass> Find(std::string_view name);

  // Dotted name, as in error messages.
  const std::string& name() const { return m_name; }
  jobject get() const { return m_ref.get(); }
  jclass clazz() const { return reinterpret_cast<jclass>(m_ref.get()); }
  bool IsNull() const { return !m_ref; }
  JavaClass Share() const { return JavaClass(m_ref.Duplicate(), m_name); }

  template <class R, class... A>
  JavaResult<R> CallStatic(std::string_view method, const A&... args) const {
    return detail::WithArgs<R, A...>(
        [&](std::span<const detail::Arg> packed, detail::RawResult& raw) {
          return detail::Invoke(detail::CallKind::Static, get(), m_name, method,
                                JniSignature<R, detail::ArgType<A>...>(), JavaType<R>::kind, packed, raw);
        },
        args...);
  }
  template <class R, class... A>
  JavaResult<R> CallStaticMethod(const MethodId& method, const A&... args) const {
    return detail::WithArgs<R, A...>(
        [&](std::span<const detail::Arg> packed, detail::RawResult& raw) {
          return detail::InvokeId(detail::CallKind::Static, get(), method, JavaType<R>::kind, packed, raw);
        },
        args...);
  }

  // A new instance through the constructor that takes these arguments.
  template <class... A>
  Result<JavaObject> New(const A&... args) const {
    return detail::WithArgs<JavaObject, A...>(
        [&](std::span<const detail::Arg> packed, detail::RawResult& raw) {
          return detail::Invoke(detail::CallKind::Constructor, get(), m_name, "<init>",
                                JniSignature<void, detail::ArgType<A>...>(), JavaKind::Object, packed, raw);
        },
        args...);
  }
  // A new instance through a constructor id from GetConstructorId.
  template <class... A>
  Result<JavaObject> NewObject(const MethodId& constructor, const A&... args) const {
    return detail::WithArgs<JavaObject, A...>(
        [&](std::span<const detail::Arg> packed, detail::RawResult& raw) {
          return detail::InvokeId(detail::CallKind::Constructor, get(), constructor, JavaKind::Object, packed,
                                  raw);
        },
        args...);
  }

  Result<MethodId> GetMethodId(std::string_view name, std::string_view signature) const;
  Result<MethodId> GetStaticMethodId(std::string_view name, std::string_view signature) const;
  Result<MethodId> GetConstructorId(std::string_view signature) const;

  // Binds native functions to this class's native methods (RegisterNatives).
  Status RegisterNatives(std::span<const NativeMethod> methods) const;

  // Class.isInstance.
  bool IsInstance(const JavaObject& object) const;

 private:
  friend class JavaObject;
  JavaClass(GlobalRef ref, std::string name) : m_ref(std::move(ref)), m_name(std::move(name)) {}
  Result<MethodId> Lookup(std::string_view name, std::string_view signature, bool isStatic) const;

  GlobalRef m_ref;
  std::string m_name;
};

// Construction by class name.
template <class... A>
Result<JavaObject> NewObject(std::string_view className, const A&... args) {
  Result<JavaClass> cls = JavaClass::Find(className);
  if (!cls) return cls.status();
  return cls->New(args...);
}

}  // namespace engine::java
