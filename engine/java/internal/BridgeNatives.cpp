// Native methods of the bridge's Java helpers: interface proxy calls
// (NativeInvocationHandler.invokeNative) and scene messages
// (NativeMessages.sendMessage). Both run on the calling Java thread.
#include "engine/java/internal/Jni.h"
#if LOCKWISE_HAVE_JNI

#include <atomic>
#include <exception>

#include "engine/java/JavaProxy.h"
#include "engine/java/JavaRuntime.h"
#include "engine/java/SceneMessages.h"

namespace engine::java {
namespace internal {
namespace {

// Set once the matching Java class has accepted its native method. They are separate because
// either helper class may be missing without the other.
std::atomic<bool> g_proxyNatives{false};
std::atomic<bool> g_messageNatives{false};

// The value of a boxed primitive; Java does not throw here, but JNI wants
// every call's exception state looked at.
template <class T>
JavaValue Checked(JNIEnv* env, T value) {
  // A pending exception would make the following JNI calls invalid, so it is cleared and the value
  // becomes empty.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return std::monostate{};
  }
  return value;
}

// Tests the run-time class, since proxy arguments arrive as plain Object references. Null becomes
// monostate, and anything that is not a string or a box is kept as a JavaObject.
JavaValue Unbox(JNIEnv* env, jobject o) {
  const JniCache& c = Cache();
  if (!o) return std::monostate{};
  if (env->IsInstanceOf(o, c.string)) return ToStdString(env, static_cast<jstring>(o));
  if (env->IsInstanceOf(o, c.boolean))
    return Checked(env, env->CallBooleanMethod(o, c.booleanValue) != JNI_FALSE);
  // A Character is widened to a 64-bit integer, so a handler sees 'A' as 65.
  if (env->IsInstanceOf(o, c.character))
    return Checked(env, static_cast<std::int64_t>(env->CallCharMethod(o, c.charValue)));
  // Float and Double both arrive as double; the original width is not kept.
  if (env->IsInstanceOf(o, c.floatBox) || env->IsInstanceOf(o, c.doubleBox))
    return Checked(env, env->CallDoubleMethod(o, c.doubleValue));
  if (env->IsInstanceOf(o, c.byteBox) || env->IsInstanceOf(o, c.shortBox) || env->IsInstanceOf(o, c.intBox) ||
      env->IsInstanceOf(o, c.longBox))
    return Checked(env, static_cast<std::int64_t>(env->CallLongMethod(o, c.longValue)));
  // The argument's local reference is deleted right after unboxing, so the object needs a global
  // one to outlive it.
  return JavaObject(GlobalRef::NewFrom(o));
}

// The case numbers are positions in the ProxyResult variant, so reordering its alternatives means
// changing them here too. Index 0 and anything unlisted return null to Java.
jobject Box(JNIEnv* env, const ProxyResult& result) {
  const JniCache& c = Cache();
  jvalue v[1];
  switch (result.index()) {
    case 1:
      v[0].z = std::get<bool>(result) ? JNI_TRUE : JNI_FALSE;
      return env->CallStaticObjectMethodA(c.boolean, c.booleanOf, v);
    case 2:
      v[0].i = std::get<std::int32_t>(result);
      return env->CallStaticObjectMethodA(c.intBox, c.intOf, v);
    case 3:
      v[0].j = std::get<std::int64_t>(result);
      return env->CallStaticObjectMethodA(c.longBox, c.longOf, v);
    case 4:
      v[0].f = std::get<float>(result);
      return env->CallStaticObjectMethodA(c.floatBox, c.floatOf, v);
    case 5:
      v[0].d = std::get<double>(result);
      return env->CallStaticObjectMethodA(c.doubleBox, c.doubleOf, v);
    case 6:
      return NewJString(env, std::get<std::string>(result));
    default:
      return nullptr;
  }
}

void ThrowRuntime(JNIEnv* env, const std::string& message) {
  // An exception that is already pending is kept: it is the earlier cause, and FindClass must not
  // be called while one is pending.
  if (env->ExceptionCheck()) return;
  jclass cls = env->FindClass("java/lang/RuntimeException");
  if (cls) env->ThrowNew(cls, message.c_str());
  env->DeleteLocalRef(cls);
}

// Turns a Java interface call into a ProxyCall, dispatches it by handle and boxes the answer. No
// C++ exception may unwind into the JVM, so both catch blocks turn it into a Java
// RuntimeException.
jobject JNICALL InvokeNative(JNIEnv* env, jclass, jlong handle, jstring method, jobjectArray args) {
  // Declared outside the try block so that the catch blocks can name the method.
  std::string name;
  try {
    name = ToStdString(env, method);
    std::vector<JavaValue> values;
    const jsize n = args ? env->GetArrayLength(args) : 0;
    values.reserve(static_cast<std::size_t>(n));
    for (jsize i = 0; i < n; ++i) {
      jobject e = env->GetObjectArrayElement(args, i);
      values.push_back(Unbox(env, e));
      // Frees each element at once, so a long argument list does not fill the local reference
      // table.
      env->DeleteLocalRef(e);
    }
    const ProxyCall call(name, std::move(values));
    const std::optional<ProxyResult> result = detail::DispatchProxyCall(handle, call);
    // A handler that left a Java exception pending: let it reach the caller.
    if (!result || env->ExceptionCheck()) return nullptr;
    return Box(env, *result);
  } catch (const std::exception& e) {
    ThrowRuntime(env, "native handler of " + name + " failed: " + e.what());
  } catch (...) {
    ThrowRuntime(env, "native handler of " + name + " failed");
  }
  // Reached with a Java exception pending, so Java sees the exception and not this null.
  return nullptr;
}

void JNICALL SendMessageNative(JNIEnv* env, jclass, jstring object, jstring method, jstring message) {
  try {
    // Only queues the text; the Java caller returns before the message is delivered and never
    // learns whether an object took it.
    SceneMessages::Post(ToStdString(env, object), ToStdString(env, method), ToStdString(env, message));
  } catch (const std::exception& e) {
    ThrowRuntime(env, std::string("sendMessage failed: ") + e.what());
  }
}

// False means the class is absent or refused the method. The caller leaves its flag unset, so a
// later call tries again.
bool Register(JNIEnv* env, const char* className, const JNINativeMethod& method) {
  std::string error;
  jclass cls = LoadClass(env, className, &error);
  if (!cls) return false;
  const bool ok = env->RegisterNatives(cls, &method, 1) == JNI_OK;
  // Leaves no exception pending for the registration or Java code that follows.
  if (!ok) env->ExceptionClear();
  env->DeleteLocalRef(cls);
  return ok;
}

}  // namespace

void RegisterBridgeNatives(JNIEnv* env) {
  // The signature string must match the Java declaration and the C++ parameters: J is the handle,
  // then come the String and the Object array.
  static const JNINativeMethod invoke = {
      const_cast<char*>("invokeNative"),
      const_cast<char*>("(JLjava/lang/String;[Ljava/lang/Object;)Ljava/lang/Object;"),
      reinterpret_cast<void*>(&InvokeNative)};
  static const JNINativeMethod send = {
      const_cast<char*>("sendMessage"),
      const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
      reinterpret_cast<void*>(&SendMessageNative)};
  if (!g_proxyNatives) g_proxyNatives = Register(env, kHandlerClass, invoke);
  if (!g_messageNatives) g_messageNatives = Register(env, kMessagesClass, send);
}

}  // namespace internal

namespace detail {

// Succeeds without an environment once the proxy class is bound. The message class is tried as
// well, but its absence is not an error here, since proxies do not need it.
Status EnsureBridgeNatives() {
  if (internal::g_proxyNatives) return Status::Ok();
  Result<JNIEnv*> env = CurrentEnv();
  if (!env) return env.status();
  internal::RegisterBridgeNatives(*env);
  if (internal::g_proxyNatives) return Status::Ok();
  return Status::Error("Java bridge: com.lockwise.bridge.NativeInvocationHandler is not on the class path");
}

}  // namespace detail
}  // namespace engine::java

#endif  // LOCKWISE_HAVE_JNI
