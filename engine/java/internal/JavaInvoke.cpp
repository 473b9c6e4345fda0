// The JNI calls behind JavaClass and JavaObject: argument conversion, method
// look-up (exact signature, then the resolver), the call by result kind,
// exceptions and result conversion. Every call runs in its own local frame, so
// threads that never return to Java (the main thread) collect no references.
#include "engine/java/JavaCall.h"
#if LOCKWISE_HAVE_JNI

#include <vector>

#include "engine/java/JavaRuntime.h"
#include "engine/java/internal/Jni.h"

namespace engine::java::detail {
namespace {

using namespace internal;

Status Failed(const std::string& what, const std::string& exception) {
  return Status::Error("Java call " + what + " failed: " + exception);
}

// Fills out[0] to out[args.size() - 1]; the caller provides the room. Strings and arrays made here
// are local references, so the caller must have a LocalFrame open that lasts until the Java call
// is over.
Status ToJValues(JNIEnv* env, std::span<const Arg> args, jvalue* out, const std::string& what) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Arg& a = args[i];
    switch (a.kind) {
      case JavaKind::Boolean:
        out[i].z = a.v.z ? JNI_TRUE : JNI_FALSE;
        break;
      case JavaKind::Byte:
        out[i].b = a.v.b;
        break;
      case JavaKind::Char:
        out[i].c = a.v.c;
        break;
      case JavaKind::Short:
        out[i].s = a.v.s;
        break;
      case JavaKind::Int:
        out[i].i = a.v.i;
        break;
      case JavaKind::Long:
        out[i].j = a.v.j;
        break;
      case JavaKind::Float:
        out[i].f = a.v.f;
        break;
      case JavaKind::Double:
        out[i].d = a.v.d;
        break;
      case JavaKind::Object:
        out[i].l = a.v.l;
        break;
      case JavaKind::String:
        // A null text is passed as Java null, while an empty one becomes an empty String. That is
        // why nullText is tested again below: a null reference is a failure only when a string was
        // wanted.
        out[i].l = a.nullText ? nullptr : NewJString(env, a.text);
        if (!a.nullText && !out[i].l) return Failed(what, TakeException(env));
        break;
      case JavaKind::StringArray: {
        // The argument holds a pointer to the caller's vector, which must stay alive until this
        // conversion is done.
        const auto& texts = *a.v.strings;
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), Cache().string, nullptr);
        if (!array) return Failed(what, TakeException(env));
        for (std::size_t k = 0; k < texts.size(); ++k) {
          jstring s = NewJString(env, texts[k]);
          env->SetObjectArrayElement(array, static_cast<jsize>(k), s);
          // The array keeps the string reachable, so the local reference can go. Otherwise a
          // 1000-element array would hold 1000 references in a frame sized for the argument count
          // plus 16.
          env->DeleteLocalRef(s);
        }
        out[i].l = array;
        break;
      }
      case JavaKind::Void:
        return Status::Error("Java call " + what + ": void argument");
    }
  }
  return Status::Ok();
}

// The Class of each argument for the resolver; null for a null reference.
jobjectArray ArgClasses(JNIEnv* env, std::span<const Arg> args) {
  const JniCache& c = Cache();
  jobjectArray out = env->NewObjectArray(static_cast<jsize>(args.size()), c.classClass, nullptr);
  if (!out) return nullptr;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const Arg& a = args[i];
    jobject cls = nullptr;
    // Only GetObjectClass creates a new local reference. The other classes belong to the shared
    // cache and must not be deleted here.
    bool local = false;
    switch (a.kind) {
      case JavaKind::String:
        cls = a.nullText ? nullptr : c.string;
        break;
      case JavaKind::StringArray:
        cls = c.stringArray;
        break;
      case JavaKind::Object:
        if (a.v.l) {
          // Uses the object's run-time class, so the resolver can match a parameter declared as a
          // superclass or interface.
          cls = env->GetObjectClass(a.v.l);
          local = true;
        }
        break;
      default:
        // The enumerator's value is the character that PrimitiveIndex maps to a slot in the cached
        // primitive classes.
        cls = c.primitive[PrimitiveIndex(static_cast<char>(a.kind))];
        break;
    }
    env->SetObjectArrayElement(out, static_cast<jsize>(i), cls);
    if (local) env->DeleteLocalRef(cls);
  }
  return out;
}

jobject ResultClass(JavaKind result) {
  const JniCache& c = Cache();
  switch (result) {
    case JavaKind::String:
      return c.string;
    case JavaKind::StringArray:
      return c.stringArray;
    case JavaKind::Object:
      return nullptr;  // any reference type
    default:
      return c.primitive[PrimitiveIndex(static_cast<char>(result))];
  }
}

// Fallback look-up through the Java helper, for calls whose C++ types do not spell the exact
// descriptor. Gives null when the helper is absent, throws or finds nothing; the caller turns all
// three into one error.
jmethodID Resolve(JNIEnv* env, jclass cls, CallKind kind, const std::string& method,
                  std::span<const Arg> args, JavaKind result) {
  const JniCache& c = Cache();
  if (!c.resolve) return nullptr;
  jvalue in[5];
  in[0].l = cls;
  in[1].l = NewJString(env, method);
  in[2].l = ArgClasses(env, args);
  // A constructor has no result to match. For a method, null stands for any reference type, so a
  // mismatch shows up only when the result is read.
  in[3].l = kind == CallKind::Constructor ? nullptr : ResultClass(result);
  in[4].z = kind == CallKind::Static ? JNI_TRUE : JNI_FALSE;
  jobject member = env->CallStaticObjectMethodA(c.resolver, c.resolve, in);
  if (env->ExceptionCheck()) {
    // The pending exception must go before the caller makes further JNI calls to build its error
    // text.
    env->ExceptionClear();
    return nullptr;
  }
  // Converts the reflected Method or Constructor to the same kind of id that GetMethodID gives, so
  // the call continues as if the exact look-up had worked.
  return member ? env->FromReflectedMethod(member) : nullptr;
}

// Expects env, kind, cls, target, id and values to be in scope under these names. The A variants
// take arguments as a jvalue array, which is what ToJValues fills.
#define ENGINE_JNI_CALL(Type)                                                 \
  (kind == CallKind::Static ? env->CallStatic##Type##MethodA(cls, id, values) \
                            : env->Call##Type##MethodA(target, id, values))

// Makes the call by result kind, checks for an exception, then converts a reference result. It
// relies on the caller's local frame to release the returned object, and on the id matching both
// the values and the result kind, which JNI itself does not check.
Status Run(JNIEnv* env, CallKind kind, jobject target, jclass cls, jmethodID id, JavaKind result,
           const jvalue* values, RawResult& out, const std::string& what) {
  jobject object = nullptr;
  if (kind == CallKind::Constructor) {
    object = env->NewObjectA(cls, id, values);
    // Makes the conversion below store the new object in out.object, whatever result kind the
    // caller passed.
    result = JavaKind::Object;
  } else {
    switch (result) {
      case JavaKind::Void:
        kind == CallKind::Static ? env->CallStaticVoidMethodA(cls, id, values)
                                 : env->CallVoidMethodA(target, id, values);
        break;
      case JavaKind::Boolean:
        out.v.z = ENGINE_JNI_CALL(Boolean) != JNI_FALSE;
        break;
      case JavaKind::Byte:
        out.v.b = ENGINE_JNI_CALL(Byte);
        break;
      case JavaKind::Char:
        out.v.c = static_cast<char16_t>(ENGINE_JNI_CALL(Char));
        break;
      case JavaKind::Short:
        out.v.s = ENGINE_JNI_CALL(Short);
        break;
      case JavaKind::Int:
        out.v.i = ENGINE_JNI_CALL(Int);
        break;
      case JavaKind::Long:
        out.v.j = ENGINE_JNI_CALL(Long);
        break;
      case JavaKind::Float:
        out.v.f = ENGINE_JNI_CALL(Float);
        break;
      case JavaKind::Double:
        out.v.d = ENGINE_JNI_CALL(Double);
        break;
      case JavaKind::String:
      case JavaKind::StringArray:
      case JavaKind::Object:
        object = ENGINE_JNI_CALL(Object);
        break;
    }
  }
  // Must come before any use of the result: after an exception the value is meaningless, and most
  // JNI functions may not be called while one is pending.
  if (env->ExceptionCheck()) return Failed(what, TakeException(env));

  const JniCache& c = Cache();
  switch (result) {
    case JavaKind::String:
      // The descriptor may promise only Object, as with generic methods, so the real class is
      // checked before the cast. Treating another object as a jstring would be undefined
      // behaviour.
      if (object && !env->IsInstanceOf(object, c.string))
        return Status::Error("Java call " + what + " returned a " +
                             ClassName(env, env->GetObjectClass(object)) + ", not a String");
      out.text = ToStdString(env, static_cast<jstring>(object));
      break;
    case JavaKind::StringArray: {
      if (object && !env->IsInstanceOf(object, c.stringArray))
        return Status::Error("Java call " + what + " returned a " +
                             ClassName(env, env->GetObjectClass(object)) + ", not a String[]");
      auto array = static_cast<jobjectArray>(object);
      // A null array yields no texts, the same as an empty one, so callers cannot tell the two
      // apart.
      const jsize n = array ? env->GetArrayLength(array) : 0;
      for (jsize k = 0; k < n; ++k) {
        auto s = static_cast<jstring>(env->GetObjectArrayElement(array, k));
        out.texts.push_back(ToStdString(env, s));
        env->DeleteLocalRef(s);
      }
      break;
    }
    case JavaKind::Object:
      // The local reference dies with the caller's frame, so a global one is made, and the
      // GlobalRef takes it over. A null result leaves it empty.
      out.object = GlobalRef::Adopt(object ? env->NewGlobalRef(object) : nullptr);
      break;
    default:
      break;
  }
  return Status::Ok();
}

#undef ENGINE_JNI_CALL

// Adds the class and method to the environment error, which alone would not say which call was
// being attempted.
Result<JNIEnv*> EnvForCall(std::string_view className, std::string_view method) {
  Result<JNIEnv*> env = CurrentEnv();
  if (!env)
    return Status::Error(env.message() + " (calling " + std::string(className) + "." + std::string(method) +
                         ")");
  return env;
}

}  // namespace

// One-off call with look-up. The target is the object for an instance call and the class for a
// static call or constructor. The exact signature is tried first because it needs no Java helper;
// only a miss goes to Resolve.
Status Invoke(CallKind kind, jobject target, std::string_view className, std::string_view method,
              std::string_view signature, JavaKind result, std::span<const Arg> args, RawResult& out) {
  Result<JNIEnv*> envResult = EnvForCall(className.empty() ? "?" : className, method);
  if (!envResult) return envResult.status();
  JNIEnv* env = *envResult;
  if (!target)
    return Status::Error("Java call " + std::string(className.empty() ? "?" : className) + "." +
                         std::string(method) + ": null " + (kind == CallKind::Instance ? "object" : "class"));
  // Room for one reference per argument plus 16 for classes, names and the result: three arguments
  // ask for 19. The frame releases them all on every return path.
  LocalFrame frame(env, static_cast<int>(args.size()) + 16);
  if (!frame.ok()) return Failed(std::string(method), TakeException(env));

  // For an instance this is the object's run-time class, so methods added by a subclass are found
  // too.
  auto cls = kind == CallKind::Instance ? env->GetObjectClass(target) : static_cast<jclass>(target);
  const std::string what =
      (className.empty() ? ClassName(env, cls) : std::string(className)) + "." + std::string(method);
  const std::string name(method);
  const std::string sig(signature);
  jmethodID id = kind == CallKind::Static ? env->GetStaticMethodID(cls, name.c_str(), sig.c_str())
                                          : env->GetMethodID(cls, name.c_str(), sig.c_str());
  if (!id) {
    env->ExceptionClear();  // NoSuchMethodError: try the arguments' run-time classes
    // The resolver's match may have other parameter types than sig, but the values are still
    // converted by their C++ kinds.
    id = Resolve(env, cls, kind, name, args, result);
    if (!id)
      return Status::Error(
          "Java call " + what + ": no " + (kind == CallKind::Static ? "static " : "") + "method for " + sig +
          (Cache().resolve ? "" : " (com.lockwise.bridge.MethodResolver not on the class path)"));
  }
  // The extra slot keeps data() pointing at real storage when there are no arguments.
  std::vector<jvalue> values(args.size() + 1);
  ENGINE_TRY(ToJValues(env, args, values.data(), what));
  return Run(env, kind, target, cls, id, result, values.data(), out, what);
}

// Call through an id looked up earlier. JNI would trust the id blindly and read the untagged
// jvalues as the method's types, so the staticness, argument count, argument kinds and result are
// all checked here before anything reaches Java.
Status InvokeId(CallKind kind, jobject target, const MethodId& method, JavaKind result,
                std::span<const Arg> args, RawResult& out) {
  const std::string what = method.className + "." + method.name;
  if (!method.id) return Status::Error("Java call " + what + ": empty method id");
  // Constructors count as not static, so their ids must have been looked up with isStatic false.
  if (method.isStatic != (kind == CallKind::Static))
    return Status::Error("Java call " + what + ": method id is " +
                         (method.isStatic ? "static" : "not static"));
  const std::optional<ParsedSignature> sig = ParseSignature(method.signature);
  if (!sig) return Status::Error("Java call " + what + ": bad signature " + method.signature);
  if (sig->parameters.size() != args.size())
    return Status::Error("Java call " + what + method.signature + ": takes " +
                         std::to_string(sig->parameters.size()) + " arguments, given " +
                         std::to_string(args.size()));
  for (std::size_t i = 0; i < args.size(); ++i)
    if (!KindFitsDescriptor(args[i].kind, sig->parameters[i]))
      return Status::Error("Java call " + what + method.signature + ": argument " + std::to_string(i + 1) +
                           " does not fit " + std::string(sig->parameters[i]));
  // Constructor descriptors end in V although a new object comes back: (I)V takes an int. A Void
  // call needs V too, so discarding a non-void result is refused.
  const bool resultFits = kind == CallKind::Constructor || result == JavaKind::Void
                              ? sig->result == "V"
                              : KindFitsDescriptor(result, sig->result);
  if (!resultFits)
    return Status::Error("Java call " + what + method.signature +
                         ": result does not fit the C++ result type");

  Result<JNIEnv*> envResult = EnvForCall(method.className, method.name);
  if (!envResult) return envResult.status();
  JNIEnv* env = *envResult;
  if (!target)
    return Status::Error("Java call " + what + ": null " + (kind == CallKind::Instance ? "object" : "class"));
  LocalFrame frame(env, static_cast<int>(args.size()) + 16);
  if (!frame.ok()) return Failed(what, TakeException(env));
  std::vector<jvalue> values(args.size() + 1);
  ENGINE_TRY(ToJValues(env, args, values.data(), what));
  // Run uses the class only for static calls and constructors, so an instance call saves the
  // GetObjectClass.
  auto cls = kind == CallKind::Instance ? nullptr : static_cast<jclass>(target);
  return Run(env, kind, target, cls, method.id, result, values.data(), out, what);
}

// The class is loaded inside a small frame and handed out as a global reference, which stays valid
// after the frame closes and on other threads.
Result<GlobalRef> FindClass(std::string_view name) {
  Result<JNIEnv*> envResult = CurrentEnv();
  if (!envResult) return Status::Error(envResult.message() + " (finding class " + Dotted(name) + ")");
  JNIEnv* env = *envResult;
  LocalFrame frame(env, 8);
  std::string error;
  jclass cls = LoadClass(env, name, &error);
  if (!cls) return Status::Error("Java class " + Dotted(name) + " not found: " + error);
  return GlobalRef::Adopt(env->NewGlobalRef(cls));
}

// Exact look-up only, with no resolver fallback, since InvokeId later checks arguments against
// this signature. The id is valid only while its class stays loaded, so keep a reference to the
// class.
Result<jmethodID> LookupMethod(jobject cls, std::string_view className, std::string_view name,
                               std::string_view signature, bool isStatic) {
  Result<JNIEnv*> envResult = EnvForCall(className, name);
  if (!envResult) return envResult.status();
  JNIEnv* env = *envResult;
  if (!cls) return Status::Error("Java method " + std::string(name) + ": null class");
  const std::string n(name), s(signature);
  auto c = static_cast<jclass>(cls);
  jmethodID id =
      isStatic ? env->GetStaticMethodID(c, n.c_str(), s.c_str()) : env->GetMethodID(c, n.c_str(), s.c_str());
  if (!id)
    return Status::Error("Java class " + std::string(className) + " has no " + (isStatic ? "static " : "") +
                         "method " + n + s + ": " + TakeException(env));
  return id;
}

Status RegisterNatives(jobject cls, std::string_view className, std::span<const NativeMethod> methods) {
  Result<JNIEnv*> envResult = EnvForCall(className, "registerNatives");
  if (!envResult) return envResult.status();
  JNIEnv* env = *envResult;
  std::vector<JNINativeMethod> table;
  // The JNI struct wants non-const char pointers, hence the casts. The table is needed only during
  // the call, but the function pointers must stay valid for as long as Java can call them.
  for (const NativeMethod& m : methods)
    table.push_back({const_cast<char*>(m.name), const_cast<char*>(m.signature), m.function});
  if (env->RegisterNatives(static_cast<jclass>(cls), table.data(), static_cast<jint>(table.size())) != JNI_OK)
    return Status::Error("Java class " + std::string(className) +
                         ": RegisterNatives failed: " + TakeException(env));
  return Status::Ok();
}

// Both the conversion and the global reference happen within the frame, so the temporary jstring
// does not pile up on threads that never return to Java.
Result<GlobalRef> NewString(std::string_view text) {
  Result<JNIEnv*> envResult = EnvForCall("java.lang.String", "<init>");
  if (!envResult) return envResult.status();
  JNIEnv* env = *envResult;
  LocalFrame frame(env, 4);
  jstring s = NewJString(env, text);
  if (!s) return Failed("java.lang.String.<init>", TakeException(env));
  return GlobalRef::Adopt(env->NewGlobalRef(s));
}

Result<GlobalRef> ObjectClass(jobject object) {
  Result<JNIEnv*> envResult = EnvForCall("java.lang.Object", "getClass");
  if (!envResult) return envResult.status();
  // GetObjectClass must not be given null, so it is reported as an error first.
  if (!object) return Status::Error("Java call java.lang.Object.getClass: null object");
  JNIEnv* env = *envResult;
  LocalFrame frame(env, 4);
  return GlobalRef::Adopt(env->NewGlobalRef(env->GetObjectClass(object)));
}

}  // namespace engine::java::detail

#endif  // LOCKWISE_HAVE_JNI
