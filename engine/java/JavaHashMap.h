#pragma once
// Key/value parameters marshalled into a java.util.HashMap for Java APIs that
// take one: keys as java.lang.String, texts as java.lang.String, numbers as
// java.lang.Double (a float goes through its shortest decimal text, so 0.1f
// arrives as 0.1), an absent value as null. No entries gives a null map.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/java/JavaObject.h"

namespace engine::java {

using JavaMapValue = std::variant<std::monostate, std::string, int, std::int64_t, float, double>;

Result<JavaObject> MakeJavaHashMap(const std::vector<std::pair<std::string, JavaMapValue>>& entries);
Result<JavaObject> MakeJavaHashMap(const std::map<std::string, JavaMapValue>& entries);

// The number a value stands for in the map; nullopt for texts and absent values.
std::optional<double> JavaMapNumber(const JavaMapValue& value);

}  // namespace engine::java
