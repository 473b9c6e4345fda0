#pragma once
// A Java object held through a global reference, with instance calls whose
// JNI signature comes from the C++ argument and result types:
//
//   Result<JavaObject> wrapper = sdk.CallStatic<JavaObject>("InitAnalysis", cfg);
//   Status s = wrapper->Call<void>("CustomEvent", eventId, map);
//   Result<bool> ready = ads.Call<bool>("AdsIsReady", std::string("banner"));
//
// A Java exception comes back as an error naming the class and the method
// ("Java call com.x.Y.method failed: java.lang.IllegalStateException: ..."),
// and is cleared. Null is a valid JavaObject (IsNull) and travels as Java null.

#include <string>
#include <string_view>

#include "engine/java/JavaCall.h"

namespace engine::java {

class JavaObject {
 public:
  JavaObject() = default;
  explicit JavaObject(GlobalRef ref) : m_ref(std::move(ref)) {}

  // A new java.lang.String holding `text` (UTF-8).
  static Result<JavaObject> FromString(std::string_view text);

  template <class R, class... A>
  JavaResult<R> Call(std::string_view method, const A&... args) const {
    return detail::WithArgs<R, A...>(
        [&](std::span<const detail::Arg> packed, detail::RawResult& raw) {
          return detail::Invoke(detail::CallKind::Instance, get(), {}, method,
                                JniSignature<R, detail::ArgType<A>...>(), JavaType<R>::kind, packed, raw);
        },
        args...);
  }
  // Calls through a method id from JavaClass::GetMethodId; the arguments and R
  // are checked against its signature.
  template <class R, class... A>
  JavaResult<R> CallMethod(const MethodId& method, const A&... args) const {
    return detail::WithArgs<R, A...>(
        [&](std::span<const detail::Arg> packed, detail::RawResult& raw) {
          return detail::InvokeId(detail::CallKind::Instance, get(), method, JavaType<R>::kind, packed, raw);
        },
        args...);
  }

  // The object's class (getClass()).
  Result<JavaClass> GetClass() const;
  // The dotted name of its class, "null" for null.
  std::string ClassName() const;
  // Java's toString(), "null" for null.
  Result<std::string> ToString() const;
  // A second handle on the same Java object.
  JavaObject Share() const { return JavaObject(m_ref.Duplicate()); }

  bool IsNull() const { return !m_ref; }
  explicit operator bool() const { return static_cast<bool>(m_ref); }
  jobject get() const { return m_ref.get(); }
  const GlobalRef& ref() const { return m_ref; }
  GlobalRef TakeRef() { return std::move(m_ref); }

 private:
  GlobalRef m_ref;
};

}  // namespace engine::java
