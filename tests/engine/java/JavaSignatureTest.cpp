/*
 * Checks how C++ types are turned into JNI method descriptors, how descriptor text is split back
 * into parameters and a result, and which kinds of value may be passed for a parameter. The first
 * part is done with static_assert, so a wrong mapping stops the build instead of failing a test.
 * None of it needs a running VM.
 */
#include <gtest/gtest.h>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaProxy.h"

namespace {

using engine::java::JavaKind;
using engine::java::JavaObject;
using engine::java::JavaProxy;
using engine::java::JniSignature;
using engine::java::KindFitsDescriptor;
using engine::java::ParseSignature;

// Derived at compile time: these are checked by the compiler.
static_assert(JniSignature<void>() == "()V");
// A proxy is described as plain java.lang.Object, not as the interface it implements. The derived
// text can therefore differ from the descriptor of the Java method that is meant.
static_assert(JniSignature<void, std::string, float, JavaProxy>() ==
              "(Ljava/lang/String;FLjava/lang/Object;)V");
static_assert(JniSignature<bool, std::string>() == "(Ljava/lang/String;)Z");
static_assert(JniSignature<void, std::string, int, int>() == "(Ljava/lang/String;II)V");
static_assert(JniSignature<JavaObject, const char*, JavaObject>() ==
              "(Ljava/lang/String;Ljava/lang/Object;)Ljava/lang/Object;");
// std::int64_t and long long both have to give J, also on platforms where they are distinct types.
static_assert(
    JniSignature<double, std::int8_t, char16_t, std::int16_t, std::int32_t, std::int64_t, long long>() ==
    "(BCSIJJ)D");
// A vector of strings becomes a Java array in both directions. nullptr has no class of its own and
// stands as Object.
static_assert(JniSignature<std::vector<std::string>, std::vector<std::string>, std::nullptr_t>() ==
              "([Ljava/lang/String;Ljava/lang/Object;)[Ljava/lang/String;");

TEST(JavaSignature, ParsesParametersAndResult) {
  struct Case {
    const char* signature;
    std::vector<std::string_view> parameters;
    std::string_view result;
  };
  // The cases cover no parameters, a class name that itself contains an L, nested arrays, and the
  // eight primitive types in a row.
  const Case cases[] = {
      {"()V", {}, "V"},
      {"(Ljava/lang/String;FLcom/x/L;)Ljava/lang/Object;",
       {"Ljava/lang/String;", "F", "Lcom/x/L;"},
       "Ljava/lang/Object;"},
      {"([I[[Ljava/lang/String;J)[B", {"[I", "[[Ljava/lang/String;", "J"}, "[B"},
      {"(ZBCSIJFD)Z", {"Z", "B", "C", "S", "I", "J", "F", "D"}, "Z"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseSignature(c.signature);
    ASSERT_TRUE(parsed) << c.signature;
    EXPECT_EQ(parsed->parameters, c.parameters) << c.signature;
    EXPECT_EQ(parsed->result, c.result) << c.signature;
  }
}

TEST(JavaSignature, RejectsMalformedSignatures) {
  // Among these are a missing result, an unknown letter, an empty class name, a class name without
  // its semicolon, text after the result, an array without an element type, and void as a
  // parameter.
  for (const char* bad :
       {"", "V", "(", "()", "(I", "(X)V", "(L;)V", "(Ljava/lang/String)V", "()VV", "()[", "(V)V"})
    EXPECT_FALSE(ParseSignature(bad)) << bad;
}

TEST(JavaSignature, KindsFitOnlyTheirDescriptors) {
  EXPECT_TRUE(KindFitsDescriptor(JavaKind::Int, "I"));
  // Primitives must match exactly. Even conversions that Java would do by itself, int to long or
  // float to double, are refused.
  EXPECT_FALSE(KindFitsDescriptor(JavaKind::Int, "J"));
  EXPECT_FALSE(KindFitsDescriptor(JavaKind::Float, "D"));
  EXPECT_FALSE(KindFitsDescriptor(JavaKind::Boolean, "Ljava/lang/Boolean;"));
  // Any reference fits any reference parameter; Java checks the class.
  EXPECT_TRUE(KindFitsDescriptor(JavaKind::String, "Ljava/lang/Object;"));
  // An array is a reference too, so it takes an Object, while a primitive parameter does not.
  EXPECT_TRUE(KindFitsDescriptor(JavaKind::Object, "[Ljava/lang/String;"));
  EXPECT_FALSE(KindFitsDescriptor(JavaKind::Object, "I"));
}

}  // namespace
