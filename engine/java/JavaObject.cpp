/*
 * Builds Java strings and reads an object's class and text, passing on the status of a failed Java
 * call except in ClassName.
 */
#include "engine/java/JavaObject.h"

#include "engine/java/JavaClass.h"

namespace engine::java {

Result<JavaObject> JavaObject::FromString(std::string_view text) {
  Result<GlobalRef> ref = detail::NewString(text);
  if (!ref) return ref.status();
  return JavaObject(std::move(*ref));
}

Result<JavaClass> JavaObject::GetClass() const {
  Result<GlobalRef> cls = detail::ObjectClass(get());
  if (!cls) return cls.status();
  // Wrapped as an object just long enough to call getName on it; TakeRef then moves the same
  // reference into the JavaClass.
  JavaObject classObject(std::move(*cls));
  Result<std::string> name = classObject.Call<std::string>("getName");
  if (!name) return name.status();
  return JavaClass(classObject.TakeRef(), std::move(*name));
}

std::string JavaObject::ClassName() const {
  if (IsNull()) return "null";
  Result<JavaClass> cls = GetClass();
  return cls ? cls->name() : "?";
}

Result<std::string> JavaObject::ToString() const {
  if (IsNull()) return std::string("null");
  return Call<std::string>("toString");
}

}  // namespace engine::java
