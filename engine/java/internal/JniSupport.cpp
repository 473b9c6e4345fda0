/*
 * Builds a table of global class references and method ids and offers the string, exception and
 * class-loading helpers that read it. InitCache fills a private JniCache, publishes it through an
 * atomic pointer, and then runs LoadClass against it to find the optional resolver. Until that
 * store CacheReady is false and the helpers fall back: LoadClass to FindClass, TakeException to a
 * fixed text, ClassName to "?".
 */
#include "engine/java/internal/Jni.h"
#if LOCKWISE_HAVE_JNI

#include <atomic>

#include "engine/java/Utf16.h"

namespace engine::java::internal {
namespace {

// Never freed: Java threads may still call in while the process exits.
std::atomic<JniCache*> g_cache{nullptr};

// FindClass gives a local reference, which dies when the native call returns, so it is traded for
// a global one that stays valid across calls and threads. When the class is not found the
// exception stays pending for the caller to clear.
jclass GlobalClass(JNIEnv* env, const char* name) {
  jclass local = env->FindClass(name);
  if (!local) return nullptr;
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  env->DeleteLocalRef(local);
  return global;
}

// Reads the static TYPE field of a box class: from java.lang.Integer it yields the Class object of
// int, which FindClass cannot look up by name.
jobject PrimitiveClass(JNIEnv* env, jclass box) {
  jfieldID type = env->GetStaticFieldID(box, "TYPE", "Ljava/lang/Class;");
  if (!type) return nullptr;
  jobject local = env->GetStaticObjectField(box, type);
  jobject global = local ? env->NewGlobalRef(local) : nullptr;
  env->DeleteLocalRef(local);
  return global;
}

}  // namespace

// The order must match the boxes array in InitCache, which fills JniCache::primitive by the same
// index. 'I' gives 4 and boxes[4] is Integer, so primitive[4] is the Class object of int. Object
// and array descriptors ('L', '[') give -1, so test the result before indexing.
int PrimitiveIndex(char descriptor) {
  switch (descriptor) {
    case 'Z':
      return 0;
    case 'B':
      return 1;
    case 'C':
      return 2;
    case 'S':
      return 3;
    case 'I':
      return 4;
    case 'J':
      return 5;
    case 'F':
      return 6;
    case 'D':
      return 7;
    case 'V':
      return 8;
    default:
      return -1;
  }
}

bool InitCache(JNIEnv* env, jobject loader, std::string* error) {
  auto* c = new JniCache;
  const struct {
    jclass* slot;
    const char* name;
  } classes[] = {
      {&c->object, "java/lang/Object"},         {&c->string, "java/lang/String"},
      {&c->stringArray, "[Ljava/lang/String;"}, {&c->classClass, "java/lang/Class"},
      {&c->throwable, "java/lang/Throwable"},   {&c->boolean, "java/lang/Boolean"},
      {&c->character, "java/lang/Character"},   {&c->number, "java/lang/Number"},
      {&c->byteBox, "java/lang/Byte"},          {&c->shortBox, "java/lang/Short"},
      {&c->intBox, "java/lang/Integer"},        {&c->longBox, "java/lang/Long"},
      {&c->floatBox, "java/lang/Float"},        {&c->doubleBox, "java/lang/Double"},
  };
  for (const auto& k : classes) {
    *k.slot = GlobalClass(env, k.name);
    if (!*k.slot) {
      env->ExceptionClear();
      *error = std::string("core class ") + k.name + " missing";
      return false;
    }
  }
  // Void is needed only for its TYPE, so its global reference is dropped once the Class object of
  // void has been read.
  jclass voidBox = GlobalClass(env, "java/lang/Void");
  const jclass boxes[9] = {c->boolean, c->byteBox,  c->character, c->shortBox, c->intBox,
                           c->longBox, c->floatBox, c->doubleBox, voidBox};
  for (int i = 0; i < 9; ++i) c->primitive[i] = boxes[i] ? PrimitiveClass(env, boxes[i]) : nullptr;
  if (voidBox) env->DeleteGlobalRef(voidBox);

  c->toString = env->GetMethodID(c->object, "toString", "()Ljava/lang/String;");
  c->getName = env->GetMethodID(c->classClass, "getName", "()Ljava/lang/String;");
  c->forName = env->GetStaticMethodID(c->classClass, "forName",
                                      "(Ljava/lang/String;ZLjava/lang/ClassLoader;)Ljava/lang/Class;");
  c->booleanValue = env->GetMethodID(c->boolean, "booleanValue", "()Z");
  c->charValue = env->GetMethodID(c->character, "charValue", "()C");
  // Looked up on Number, so one id serves all the numeric boxes through virtual dispatch.
  c->longValue = env->GetMethodID(c->number, "longValue", "()J");
  c->doubleValue = env->GetMethodID(c->number, "doubleValue", "()D");
  c->booleanOf = env->GetStaticMethodID(c->boolean, "valueOf", "(Z)Ljava/lang/Boolean;");
  c->intOf = env->GetStaticMethodID(c->intBox, "valueOf", "(I)Ljava/lang/Integer;");
  c->longOf = env->GetStaticMethodID(c->longBox, "valueOf", "(J)Ljava/lang/Long;");
  c->floatOf = env->GetStaticMethodID(c->floatBox, "valueOf", "(F)Ljava/lang/Float;");
  c->doubleOf = env->GetStaticMethodID(c->doubleBox, "valueOf", "(D)Ljava/lang/Double;");
  // A failed look-up leaves an exception pending. On a first call the cache is not published yet,
  // so TakeException can add only its fixed text.
  if (env->ExceptionCheck()) {
    *error = "core methods missing: " + TakeException(env);
    return false;
  }
  c->loader = loader ? env->NewGlobalRef(loader) : nullptr;

  // Publish before looking up the resolver: LoadClass reads the cache.
  g_cache.store(c, std::memory_order_release);
  std::string ignored;
  // The resolver is optional: without it InitCache still succeeds. If the class loads but lacks
  // this find signature, resolver is set and resolve stays null, so test resolve before calling.
  if (jclass r = LoadClass(env, kResolverClass, &ignored)) {
    c->resolver = static_cast<jclass>(env->NewGlobalRef(r));
    env->DeleteLocalRef(r);
    c->resolve = env->GetStaticMethodID(c->resolver, "find",
                                        "(Ljava/lang/Class;Ljava/lang/String;[Ljava/lang/Class;Ljava/lang/"
                                        "Class;Z)Ljava/lang/reflect/Member;");
    if (!c->resolve) env->ExceptionClear();
  }
  return true;
}

// Dereferences without a test, so InitCache must have stored a cache first. The acquire load pairs
// with the release store: a thread that sees the pointer also sees the fields written before it.
const JniCache& Cache() { return *g_cache.load(std::memory_order_acquire); }
bool CacheReady() { return g_cache.load(std::memory_order_acquire) != nullptr; }

// Goes through UTF-16 because NewStringUTF expects Java's modified UTF-8, which encodes NUL and
// characters above U+FFFF differently. U+1F600 is four bytes here and becomes two units.
jstring NewJString(JNIEnv* env, std::string_view utf8) {
  const std::u16string units = Utf8ToUtf16(utf8);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string ToStdString(JNIEnv* env, jstring s) {
  if (!s) return {};
  const jsize n = env->GetStringLength(s);
  std::u16string units(static_cast<std::size_t>(n), u'\0');
  env->GetStringRegion(s, 0, n, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

std::string TakeException(JNIEnv* env) {
  jthrowable t = env->ExceptionOccurred();
  if (!t) return {};
  // Must come before toString is called, since Java methods may not be called while an exception
  // is pending.
  env->ExceptionClear();
  std::string text;
  if (CacheReady()) {
    auto s = static_cast<jstring>(env->CallObjectMethod(t, Cache().toString));
    // toString can itself throw; that second exception is cleared too, and the text falls back to
    // the class name.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
      jclass cls = env->GetObjectClass(t);
      text = ClassName(env, cls) + " (toString failed)";
      env->DeleteLocalRef(cls);
    } else {
      text = ToStdString(env, s);
    }
    env->DeleteLocalRef(s);
  } else {
    text = "a Java exception";
  }
  env->DeleteLocalRef(t);
  return text;
}

std::string Dotted(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c == '/') c = '.';
  return out;
}

std::string Slashed(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c == '.') c = '/';
  return out;
}

jclass LoadClass(JNIEnv* env, std::string_view name, std::string* error) {
  if (CacheReady() && Cache().loader) {
    jstring jname = NewJString(env, Dotted(name));
    // forName wants dots where FindClass wants slashes, hence the two conversions. JNI_TRUE also
    // runs the class's static initialisers, and an exception from them ends up in error.
    auto cls = static_cast<jclass>(
        env->CallStaticObjectMethod(Cache().classClass, Cache().forName, jname, JNI_TRUE, Cache().loader));
    env->DeleteLocalRef(jname);
    if (!env->ExceptionCheck() && cls) return cls;
    *error = TakeException(env);
    return nullptr;
  }
  jclass cls = env->FindClass(Slashed(name).c_str());
  if (cls) return cls;
  *error = TakeException(env);
  return nullptr;
}

std::string ClassName(JNIEnv* env, jclass cls) {
  if (!cls || !CacheReady()) return "?";
  auto s = static_cast<jstring>(env->CallObjectMethod(cls, Cache().getName));
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return "?";
  }
  std::string out = ToStdString(env, s);
  env->DeleteLocalRef(s);
  return out;
}

}  // namespace engine::java::internal

#endif  // LOCKWISE_HAVE_JNI
