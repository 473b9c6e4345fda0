#pragma once
// A native object implementing a Java interface: a java.lang.reflect.Proxy
// whose invocation handler (com.lockwise.bridge.NativeInvocationHandler)
// forwards each call, by method name, to the handler registered here.
//
//   Result<JavaProxy> listener = JavaProxy::Create("com.tamber.tbpluginsdk.TBADSListener");
//   listener->On("onAdLoaded", [](const ProxyCall& c) { ... c.String(0) ... });
//   sdk.CallStatic<JavaObject>("InitAds", cfg, scale, *listener);
//
// Threads: handlers run on the Java thread that called the interface method,
// at once. Code that touches main-thread state must hop to the main thread
// itself (the framework's main-thread queue). The handlers of one proxy run
// one at a time; destroying the proxy waits for a running handler, after
// which Java calls on it do nothing (and answer null, false or 0).
//
// Methods without a handler do the same. Overloads share their name's handler.
// The methods of Object (equals, hashCode, toString) are answered on the Java
// side by identity.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/java/JavaObject.h"

namespace engine::java {

// An argument as Java boxed it: null, Boolean, a whole number (Byte, Short,
// Integer, Long, Character), a floating number (Float, Double), a String, or
// any other object.
using JavaValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, JavaObject>;

// What a handler answers: nothing (null), or a value the Java side converts
// to the method's declared result type.
using ProxyResult =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

class ProxyCall {
 public:
  ProxyCall(std::string method, std::vector<JavaValue> args)
      : m_method(std::move(method)), m_args(std::move(args)) {}

  const std::string& method() const { return m_method; }
  std::size_t size() const { return m_args.size(); }
  // The argument, or null past the end.
  const JavaValue& arg(std::size_t i) const;
  bool IsNull(std::size_t i) const { return std::holds_alternative<std::monostate>(arg(i)); }

  // Typed reads; an argument of another kind (or missing) gives the empty
  // value. Numbers convert among themselves.
  std::string String(std::size_t i) const;
  double Double(std::size_t i) const;
  float Float(std::size_t i) const { return static_cast<float>(Double(i)); }
  std::int64_t Long(std::size_t i) const;
  std::int32_t Int(std::size_t i) const { return static_cast<std::int32_t>(Long(i)); }
  bool Bool(std::size_t i) const;
  const JavaObject* Object(std::size_t i) const { return std::get_if<JavaObject>(&arg(i)); }

 private:
  std::string m_method;
  std::vector<JavaValue> m_args;
};

using ProxyHandler = std::function<ProxyResult(const ProxyCall&)>;

class JavaProxy {
 public:
  JavaProxy() = default;
  // A proxy implementing the interface `interfaceName` ("com.x.Listener").
  static Result<JavaProxy> Create(std::string_view interfaceName);

  JavaProxy(JavaProxy&&) noexcept;
  JavaProxy& operator=(JavaProxy&&) noexcept;
  ~JavaProxy();

  // Sets the handler of `method` (replacing one set before); callable from
  // any thread. Handlers returning void answer null.
  template <class F>
  JavaProxy& On(std::string method, F&& handler) {
    using R = std::invoke_result_t<F&, const ProxyCall&>;
    if constexpr (std::is_void_v<R>) {
      return SetHandler(std::move(method),
                        [h = std::forward<F>(handler)](const ProxyCall& call) mutable -> ProxyResult {
                          h(call);
                          return {};
                        });
    } else {
      return SetHandler(std::move(method), ProxyHandler(std::forward<F>(handler)));
    }
  }

  // The Java proxy object, to pass to Java.
  const JavaObject& object() const { return m_object; }
  jobject get() const { return m_object.get(); }
  const std::string& interfaceName() const { return m_interface; }
  explicit operator bool() const { return static_cast<bool>(m_object); }

  struct Core;

 private:
  JavaProxy& SetHandler(std::string method, ProxyHandler handler);
  void Release();

  std::shared_ptr<Core> m_core;
  std::int64_t m_handle = 0;
  JavaObject m_object;
  std::string m_interface;
};

namespace detail {
// Runs the handler for a call from Java on proxy `handle`; nullopt when the
// proxy is gone or has no handler for the method.
std::optional<ProxyResult> DispatchProxyCall(std::int64_t handle, const ProxyCall& call);
// Registers the native methods of the bridge's Java helpers once a VM is set.
Status EnsureBridgeNatives();
}  // namespace detail

}  // namespace engine::java
