#pragma once
// Internal to the bridge: the only header that includes <jni.h>. Cached
// classes and method ids, string conversion, exceptions, class loading.
#if LOCKWISE_HAVE_JNI

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::java::internal {

// Global references and ids looked up once per VM (see InitCache).
struct JniCache {
  jclass object = nullptr, string = nullptr, stringArray = nullptr, classClass = nullptr, throwable = nullptr;
  jclass boolean = nullptr, character = nullptr, number = nullptr;
  jclass byteBox = nullptr, shortBox = nullptr, intBox = nullptr, longBox = nullptr, floatBox = nullptr,
         doubleBox = nullptr;
  // Class objects of the primitive types (Integer.TYPE, ...), for the resolver.
  jobject primitive[9] = {};  // indexed by PrimitiveIndex
  jmethodID toString = nullptr, getName = nullptr, forName = nullptr;
  jmethodID booleanValue = nullptr, charValue = nullptr, longValue = nullptr, doubleValue = nullptr;
  jmethodID booleanOf = nullptr, intOf = nullptr, longOf = nullptr, floatOf = nullptr, doubleOf = nullptr;
  jobject loader = nullptr;   // class loader used to find classes by name
  jclass resolver = nullptr;  // com.lockwise.bridge.MethodResolver, if on the class path
  jmethodID resolve = nullptr;
};

inline constexpr const char* kHandlerClass = "com/lockwise/bridge/NativeInvocationHandler";
inline constexpr const char* kMessagesClass = "com/lockwise/bridge/NativeMessages";
inline constexpr const char* kResolverClass = "com/lockwise/bridge/MethodResolver";

// Fills the cache for the VM of `env` and takes `loader` (may be null: the
// system class loader) for class look-ups. False with a message on failure.
bool InitCache(JNIEnv* env, jobject loader, std::string* error);
const JniCache& Cache();
bool CacheReady();

// Index into JniCache::primitive for a primitive JNI descriptor letter, -1 otherwise.
int PrimitiveIndex(char descriptor);

// Pops every local reference made inside it.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, int capacity) : m_env(env), m_ok(env->PushLocalFrame(capacity) == 0) {}
  ~LocalFrame() {
    if (m_ok) m_env->PopLocalFrame(nullptr);
  }
  bool ok() const { return m_ok; }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* m_env;
  bool m_ok;
};

jstring NewJString(JNIEnv* env, std::string_view utf8);
// UTF-8 text of a Java string; empty for null.
std::string ToStdString(JNIEnv* env, jstring s);

// Takes the pending exception: clears it and returns "java.lang.X: message".
// Empty when none is pending.
std::string TakeException(JNIEnv* env);

// The class named `name` (dotted or with slashes) through the cached loader,
// or null with `error` set and no exception pending.
jclass LoadClass(JNIEnv* env, std::string_view name, std::string* error);
// Dotted name of a class ("?" if it cannot be had).
std::string ClassName(JNIEnv* env, jclass cls);

std::string Dotted(std::string_view name);
std::string Slashed(std::string_view name);

// Registers the natives of the bridge's Java helpers (those on the class path).
void RegisterBridgeNatives(JNIEnv* env);

}  // namespace engine::java::internal

#endif  // LOCKWISE_HAVE_JNI
