/*
 * Routes interface calls made in Java to C++ handlers through a process-wide table from integer
 * handles to shared Cores. Create enters a Core and gives its handle to the Java helper,
 * DispatchProxyCall turns the handle back into the Core and runs the handler stored under the
 * method name, and Release removes the entry and marks the Core dead. The table's mutex is held
 * just for lookups and edits, while a Core's mutex is held for the whole handler run.
 */
#include "engine/java/JavaProxy.h"

#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/java/JavaClass.h"

namespace engine::java {

struct JavaProxy::Core {
  // Recursive: a handler may call Java, which may call this proxy again on
  // the same thread, or destroy the proxy.
  std::recursive_mutex mutex;
  bool alive = true;
  std::map<std::string, ProxyHandler, std::less<>> handlers;
};

namespace {

// Java holds a proxy's handle, never a pointer: a handle whose proxy is gone
// simply finds nothing.
struct Registry {
  std::mutex mutex;
  std::unordered_map<std::int64_t, std::shared_ptr<JavaProxy::Core>> live;
  std::int64_t next = 0;
};

Registry& Proxies() {
  static auto* registry = new Registry;  // never destroyed: Java threads may call in at exit
  return *registry;
}

constexpr const char* kHandlerClass = "com.lockwise.bridge.NativeInvocationHandler";

}  // namespace

const JavaValue& ProxyCall::arg(std::size_t i) const {
  // Static because a reference to it is returned and must outlive the call.
  static const JavaValue kNull;
  return i < m_args.size() ? m_args[i] : kNull;
}

std::string ProxyCall::String(std::size_t i) const {
  const auto* s = std::get_if<std::string>(&arg(i));
  return s ? *s : std::string();
}

// Texts are not parsed: the string "3.5" reads as 0.
double ProxyCall::Double(std::size_t i) const {
  const JavaValue& v = arg(i);
  if (const auto* d = std::get_if<double>(&v)) return *d;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return static_cast<double>(*n);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}

std::int64_t ProxyCall::Long(std::size_t i) const {
  const JavaValue& v = arg(i);
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n;
  if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(*d);
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}

bool ProxyCall::Bool(std::size_t i) const {
  const JavaValue& v = arg(i);
  if (const auto* b = std::get_if<bool>(&v)) return *b;
  if (const auto* n = std::get_if<std::int64_t>(&v)) return *n != 0;
  // Tests the double itself, so 0.5 is true here although Long truncates it to 0.
  if (const auto* d = std::get_if<double>(&v)) return *d != 0;
  return false;
}

Result<JavaProxy> JavaProxy::Create(std::string_view interfaceName) {
  Result<JavaClass> iface = JavaClass::Find(interfaceName);
  if (!iface) return iface.status();
  ENGINE_TRY(detail::EnsureBridgeNatives());
  Result<JavaClass> helper = JavaClass::Find(kHandlerClass);
  if (!helper) return helper.status();

  auto core = std::make_shared<Core>();
  Registry& registry = Proxies();
  std::int64_t handle;
  {
    std::lock_guard lock(registry.mutex);
    // Handles start at 1, so the 0 left in an empty or moved-from proxy matches no entry.
    handle = ++registry.next;
    // Entered before the Java object exists, so a call can be dispatched as soon as Java has the
    // proxy; the entry is taken out again if newProxy fails.
    registry.live.emplace(handle, core);
  }
  Result<JavaObject> object = helper->CallStatic<JavaObject>("newProxy", *iface, handle);
  if (!object) {
    std::lock_guard lock(registry.mutex);
    registry.live.erase(handle);
    return object.status();
  }
  JavaProxy proxy;
  proxy.m_core = std::move(core);
  proxy.m_handle = handle;
  proxy.m_object = std::move(*object);
  proxy.m_interface = iface->name();
  return proxy;
}

// The Core stays where it is and keeps its handle, so Java's calls go on reaching the same
// handlers. The source is left without a Core, which makes its Release a no-op.
JavaProxy::JavaProxy(JavaProxy&& other) noexcept
    : m_core(std::move(other.m_core)),
      m_handle(std::exchange(other.m_handle, 0)),
      m_object(std::move(other.m_object)),
      m_interface(std::move(other.m_interface)) {}

JavaProxy& JavaProxy::operator=(JavaProxy&& other) noexcept {
  if (this != &other) {
    // Without this the old Core's table entry would stay live with no owner left to remove it.
    Release();
    m_core = std::move(other.m_core);
    m_handle = std::exchange(other.m_handle, 0);
    m_object = std::move(other.m_object);
    m_interface = std::move(other.m_interface);
  }
  return *this;
}

JavaProxy::~JavaProxy() { Release(); }

void JavaProxy::Release() {
  if (!m_core) return;
  {
    Registry& registry = Proxies();
    std::lock_guard lock(registry.mutex);
    registry.live.erase(m_handle);
  }
  {
    std::lock_guard lock(m_core->mutex);  // waits for a handler running on another thread
    m_core->alive = false;
  }
  // Comes after the lock's scope, since dropping the last reference destroys the mutex.
  m_core.reset();
}

JavaProxy& JavaProxy::SetHandler(std::string method, ProxyHandler handler) {
  if (m_core) {
    std::lock_guard lock(m_core->mutex);
    // Waits for a handler running on another thread; a handler may also call this on its own
    // proxy, as the mutex is recursive.
    m_core->handlers[std::move(method)] = std::move(handler);
  }
  return *this;
}

namespace detail {

std::optional<ProxyResult> DispatchProxyCall(std::int64_t handle, const ProxyCall& call) {
  // Declared before the Core's lock so that it is destroyed after it: when a handler destroys its
  // own proxy, this reference keeps the mutex alive until it is unlocked.
  std::shared_ptr<JavaProxy::Core> core;
  {
    Registry& registry = Proxies();
    std::lock_guard lock(registry.mutex);
    const auto it = registry.live.find(handle);
    if (it == registry.live.end()) return std::nullopt;
    core = it->second;
  }
  std::lock_guard lock(core->mutex);
  // The proxy may have been released between the table lookup and taking this lock.
  if (!core->alive) return std::nullopt;
  const auto it = core->handlers.find(call.method());
  if (it == core->handlers.end()) return std::nullopt;
  // A copy: the handler may replace itself while it runs.
  const ProxyHandler handler = it->second;
  return handler(call);
}

}  // namespace detail
}  // namespace engine::java
