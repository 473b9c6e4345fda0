#pragma once
// Plumbing of bridge calls shared by JavaClass and JavaObject: arguments
// packed by their C++ type, raw results, and the JNI calls themselves (in the
// .cpp, which alone includes <jni.h>). Use JavaClass / JavaObject instead.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Status.h"
#include "engine/java/GlobalRef.h"
#include "engine/java/JavaSignature.h"

namespace engine::java {

// Result of a call returning R: Status for void, Result<R> otherwise.
template <class R>
using JavaResult = std::conditional_t<std::is_void_v<R>, Status, Result<R>>;

// A method looked up by exact signature ("raw" method id), with what error
// messages and argument checks need.
struct MethodId {
  jmethodID id = nullptr;
  bool isStatic = false;
  std::string className;  // dotted
  std::string name;
  std::string signature;
  explicit operator bool() const { return id != nullptr; }
};

// A native method for RegisterNatives (same fields as JNINativeMethod).
struct NativeMethod {
  const char* name;
  const char* signature;
  void* function;
};

namespace detail {

struct Arg {
  JavaKind kind = JavaKind::Void;
  union {
    bool z;
    std::int8_t b;
    char16_t c;
    std::int16_t s;
    std::int32_t i;
    std::int64_t j;
    float f;
    double d;
    jobject l;
    const std::vector<std::string>* strings;
  } v{};
  std::string_view text;
  bool nullText = false;  // a null const char*: Java null
};

template <class T>
Arg MakeArg(const T& value) {
  constexpr JavaKind kind = JavaType<T>::kind;
  Arg a;
  a.kind = kind;
  if constexpr (kind == JavaKind::Boolean)
    a.v.z = value;
  else if constexpr (kind == JavaKind::Byte)
    a.v.b = value;
  else if constexpr (kind == JavaKind::Char)
    a.v.c = value;
  else if constexpr (kind == JavaKind::Short)
    a.v.s = value;
  else if constexpr (kind == JavaKind::Int)
    a.v.i = static_cast<std::int32_t>(value);
  else if constexpr (kind == JavaKind::Long)
    a.v.j = static_cast<std::int64_t>(value);
  else if constexpr (kind == JavaKind::Float)
    a.v.f = value;
  else if constexpr (kind == JavaKind::Double)
    a.v.d = value;
  else if constexpr (kind == JavaKind::String) {
    if constexpr (std::is_pointer_v<T>) {
      a.nullText = value == nullptr;
      if (value) a.text = value;
    } else {
      a.text = value;
    }
  } else if constexpr (kind == JavaKind::StringArray)
    a.v.strings = &value;
  else if constexpr (std::is_same_v<T, std::nullptr_t>)
    a.v.l = nullptr;
  else
    a.v.l = value.get();
  return a;
}

struct RawResult {
  union {
    bool z;
    std::int8_t b;
    char16_t c;
    std::int16_t s;
    std::int32_t i;
    std::int64_t j;
    float f;
    double d;
  } v{};
  GlobalRef object;
  std::string text;
  std::vector<std::string> texts;
};

enum class CallKind { Static, Instance, Constructor };

// Calls `method` on `target` (the class for Static and Constructor, the object
// for Instance) with `signature`, falling back to a method resolved by the
// arguments' classes when that exact signature does not exist. `className`
// may be empty for instance calls (looked up for messages).
Status Invoke(CallKind kind, jobject target, std::string_view className, std::string_view method,
              std::string_view signature, JavaKind result, std::span<const Arg> args, RawResult& out);
// Calls a raw method id after checking the arguments and result against its signature.
Status InvokeId(CallKind kind, jobject target, const MethodId& method, JavaKind result,
                std::span<const Arg> args, RawResult& out);

Result<GlobalRef> FindClass(std::string_view dottedName);
Result<jmethodID> LookupMethod(jobject cls, std::string_view className, std::string_view name,
                               std::string_view signature, bool isStatic);
Status RegisterNatives(jobject cls, std::string_view className, std::span<const NativeMethod> methods);
Result<GlobalRef> NewString(std::string_view text);
Result<GlobalRef> ObjectClass(jobject object);

template <class R>
JavaResult<R> Finish(Status status, RawResult& raw) {
  if constexpr (std::is_void_v<R>) {
    return status;
  } else {
    if (!status.ok()) return status;
    constexpr JavaKind kind = JavaType<R>::kind;
    if constexpr (kind == JavaKind::Boolean)
      return R(raw.v.z);
    else if constexpr (kind == JavaKind::Byte)
      return R(raw.v.b);
    else if constexpr (kind == JavaKind::Char)
      return R(raw.v.c);
    else if constexpr (kind == JavaKind::Short)
      return R(raw.v.s);
    else if constexpr (kind == JavaKind::Int)
      return R(raw.v.i);
    else if constexpr (kind == JavaKind::Long)
      return R(raw.v.j);
    else if constexpr (kind == JavaKind::Float)
      return R(raw.v.f);
    else if constexpr (kind == JavaKind::Double)
      return R(raw.v.d);
    else if constexpr (kind == JavaKind::String) {
      static_assert(std::is_same_v<R, std::string>, "string results are std::string");
      return std::move(raw.text);
    } else if constexpr (kind == JavaKind::StringArray) {
      return std::move(raw.texts);
    } else {
      static_assert(std::is_same_v<R, JavaObject>, "object results are JavaObject");
      return R(std::move(raw.object));
    }
  }
}

// Packs the arguments (keeping one spare slot so the array is never empty),
// runs `call` with them, and converts the result.
template <class R, class... A, class Call>
JavaResult<R> WithArgs(Call&& call, const A&... args) {
  const Arg packed[] = {MakeArg<ArgType<A>>(args)..., Arg{}};
  RawResult raw;
  Status status = call(std::span<const Arg>(packed, sizeof...(A)), raw);
  return Finish<R>(std::move(status), raw);
}

}  // namespace detail
}  // namespace engine::java
