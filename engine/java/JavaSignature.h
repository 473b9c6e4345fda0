#pragma once
// The Java type of each C++ type the bridge passes or returns, and JNI method
// signatures derived from them at compile time:
//
//   JniSignature<void, std::string, float>()  == "(Ljava/lang/String;F)V"
//   JniSignature<JavaObject, int>()           == "(I)Ljava/lang/Object;"
//
// Object handles (JavaObject, JavaProxy) appear as java.lang.Object; a call
// whose exact signature does not exist is resolved by argument classes at run
// time (see JavaClass.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::java {

class JavaObject;
class JavaClass;
class JavaProxy;

enum class JavaKind : char {
  Void = 'V',
  Boolean = 'Z',
  Byte = 'B',
  Char = 'C',
  Short = 'S',
  Int = 'I',
  Long = 'J',
  Float = 'F',
  Double = 'D',
  String = 's',       // java.lang.String <-> UTF-8 std::string
  StringArray = 'a',  // String[] <-> std::vector<std::string>
  Object = 'L',       // any other reference
};

namespace detail {
template <class T>
inline constexpr bool kNoJavaType = false;
}

template <class T>
struct JavaType {
  static_assert(detail::kNoJavaType<T>,
                "no Java type for this C++ type: use bool, integers, float, double, "
                "std::string, std::vector<std::string>, JavaObject, JavaClass or JavaProxy");
};

#define ENGINE_JAVA_TYPE(T, K, D)                     \
  template <>                                         \
  struct JavaType<T> {                                \
    static constexpr JavaKind kind = JavaKind::K;     \
    static constexpr std::string_view descriptor = D; \
  }

ENGINE_JAVA_TYPE(void, Void, "V");
ENGINE_JAVA_TYPE(bool, Boolean, "Z");
ENGINE_JAVA_TYPE(signed char, Byte, "B");
ENGINE_JAVA_TYPE(char16_t, Char, "C");
ENGINE_JAVA_TYPE(short, Short, "S");
ENGINE_JAVA_TYPE(int, Int, "I");
ENGINE_JAVA_TYPE(long long, Long, "J");
ENGINE_JAVA_TYPE(float, Float, "F");
ENGINE_JAVA_TYPE(double, Double, "D");
ENGINE_JAVA_TYPE(std::string, String, "Ljava/lang/String;");
ENGINE_JAVA_TYPE(std::string_view, String, "Ljava/lang/String;");
ENGINE_JAVA_TYPE(const char*, String, "Ljava/lang/String;");
ENGINE_JAVA_TYPE(char*, String, "Ljava/lang/String;");
ENGINE_JAVA_TYPE(std::vector<std::string>, StringArray, "[Ljava/lang/String;");
ENGINE_JAVA_TYPE(JavaObject, Object, "Ljava/lang/Object;");
ENGINE_JAVA_TYPE(JavaProxy, Object, "Ljava/lang/Object;");
ENGINE_JAVA_TYPE(JavaClass, Object, "Ljava/lang/Class;");
ENGINE_JAVA_TYPE(std::nullptr_t, Object, "Ljava/lang/Object;");

#undef ENGINE_JAVA_TYPE

// `long` is a Java long where it has 64 bits (LP64), an int otherwise.
template <>
struct JavaType<long> {
  static constexpr JavaKind kind = sizeof(long) == 8 ? JavaKind::Long : JavaKind::Int;
  static constexpr std::string_view descriptor = sizeof(long) == 8 ? "J" : "I";
};

namespace detail {

template <class R, class... A>
constexpr auto MakeSignature() {
  constexpr std::size_t size =
      2 + (std::size_t{0} + ... + JavaType<A>::descriptor.size()) + JavaType<R>::descriptor.size();
  std::array<char, size + 1> out{};
  std::size_t at = 0;
  auto put = [&](std::string_view part) {
    for (char c : part) out[at++] = c;
  };
  put("(");
  (put(JavaType<A>::descriptor), ...);
  put(")");
  put(JavaType<R>::descriptor);
  return out;
}

template <class R, class... A>
inline constexpr auto kSignature = MakeSignature<R, A...>();

// An argument's C++ type as the bridge sees it: string literals are const char*.
template <class A>
using ArgType = std::conditional_t<std::is_array_v<A>, const std::remove_extent_t<A>*, std::decay_t<A>>;

}  // namespace detail

template <class R, class... A>
constexpr std::string_view JniSignature() {
  return {detail::kSignature<R, A...>.data(), detail::kSignature<R, A...>.size() - 1};
}

// The parameter descriptors and the result descriptor of a JNI method
// signature; nullopt when it is malformed.
struct ParsedSignature {
  std::vector<std::string_view> parameters;
  std::string_view result;
};
std::optional<ParsedSignature> ParseSignature(std::string_view signature);

// Whether a value of `kind` can be passed to (or received from) a parameter
// with JNI descriptor `descriptor`.
bool KindFitsDescriptor(JavaKind kind, std::string_view descriptor);

}  // namespace engine::java
