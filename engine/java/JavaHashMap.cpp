/*
 * Both public overloads funnel into one template, Build, which resolves HashMap.put and
 * Double.valueOf once and then boxes and inserts the entries one by one. Each Java step yields a
 * Result, and the first failure ends the build with its status, so a caller gets a complete map or
 * an error.
 */
#include "engine/java/JavaHashMap.h"

#include <charconv>

#include "engine/java/JavaClass.h"

namespace engine::java {
namespace {

template <class Entries>
Result<JavaObject> Build(const Entries& entries) {
  // Returns before any class lookup, so an empty list succeeds even when no VM is running.
  if (entries.empty()) return JavaObject();
  Result<JavaClass> mapClass = JavaClass::Find("java.util.HashMap");
  if (!mapClass) return mapClass.status();
  // This is an initial capacity, not a limit: 13 entries give a table of 16, which at HashMap's
  // load factor of 0.75 still grows on the 13th put.
  Result<JavaObject> map = mapClass->New(static_cast<int>(entries.size()));
  if (!map) return map.status();
  Result<MethodId> put =
      mapClass->GetMethodId("put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
  if (!put) return put.status();
  Result<JavaClass> doubleClass = JavaClass::Find("java.lang.Double");
  if (!doubleClass) return doubleClass.status();
  Result<MethodId> valueOf = doubleClass->GetStaticMethodId("valueOf", "(D)Ljava/lang/Double;");
  if (!valueOf) return valueOf.status();

  for (const auto& [key, value] : entries) {
    Result<JavaObject> k = JavaObject::FromString(key);
    if (!k) return k.status();
    JavaObject v;  // absent: null
    if (const auto* text = std::get_if<std::string>(&value)) {
      Result<JavaObject> s = JavaObject::FromString(*text);
      if (!s) return s.status();
      v = std::move(*s);
    } else if (const std::optional<double> number = JavaMapNumber(value)) {
      Result<JavaObject> d = doubleClass->CallStaticMethod<JavaObject>(*valueOf, *number);
      if (!d) return d.status();
      v = std::move(*d);
    }
    // put answers the value it displaced, null for a new key, so only the status matters. A key
    // repeated in the vector form keeps its last value.
    Result<JavaObject> previous = map->CallMethod<JavaObject>(*put, *k, v);
    if (!previous) return previous.status();
  }
  return map;
}

}  // namespace

std::optional<double> JavaMapNumber(const JavaMapValue& value) {
  if (const auto* i = std::get_if<int>(&value)) return *i;
  // Whole numbers beyond 2^53 are rounded: 9007199254740993 becomes 9007199254740992.
  if (const auto* l = std::get_if<std::int64_t>(&value)) return static_cast<double>(*l);
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* f = std::get_if<float>(&value)) {
    // Through the float's shortest text, as a float's decimal form would be
    // read on the Java side: 0.1f gives 0.1, not 0.10000000149011612.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, *f);
    double out = 0;
    std::from_chars(text, written.ptr, out);
    return out;
  }
  return std::nullopt;
}

Result<JavaObject> MakeJavaHashMap(const std::vector<std::pair<std::string, JavaMapValue>>& entries) {
  return Build(entries);
}

Result<JavaObject> MakeJavaHashMap(const std::map<std::string, JavaMapValue>& entries) {
  return Build(entries);
}

}  // namespace engine::java
