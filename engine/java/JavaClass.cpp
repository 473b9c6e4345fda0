/*
 * Finds Java classes and method ids through the detail functions, passing their error status on
 * and bundling each id with the names that later checks and messages need.
 */
#include "engine/java/JavaClass.h"

namespace engine::java {

Result<JavaClass> JavaClass::Find(std::string_view name) {
  Result<GlobalRef> ref = detail::FindClass(name);
  if (!ref) return ref.status();
  // The lookup gets the name as given; the stored copy is dotted, so "com/x/Y" becomes "com.x.Y".
  std::string dotted(name);
  for (char& c : dotted)
    if (c == '/') c = '.';
  return JavaClass(std::move(*ref), std::move(dotted));
}

Result<MethodId> JavaClass::Lookup(std::string_view name, std::string_view signature, bool isStatic) const {
  Result<jmethodID> id = detail::LookupMethod(get(), m_name, name, signature, isStatic);
  if (!id) return id.status();
  return MethodId{*id, isStatic, m_name, std::string(name), std::string(signature)};
}

Result<MethodId> JavaClass::GetMethodId(std::string_view name, std::string_view signature) const {
  return Lookup(name, signature, false);
}

Result<MethodId> JavaClass::GetStaticMethodId(std::string_view name, std::string_view signature) const {
  return Lookup(name, signature, true);
}

Result<MethodId> JavaClass::GetConstructorId(std::string_view signature) const {
  // JNI looks constructors up as non-static methods named "<init>", with a void return in the
  // signature.
  return Lookup("<init>", signature, false);
}

Status JavaClass::RegisterNatives(std::span<const NativeMethod> methods) const {
  return detail::RegisterNatives(get(), m_name, methods);
}

bool JavaClass::IsInstance(const JavaObject& object) const {
  if (IsNull()) return false;
  // isInstance is called on the class object itself. The temporary JavaObject gets a duplicate
  // because it owns its reference, and m_ref must outlive it.
  Result<bool> is = JavaObject(m_ref.Duplicate()).Call<bool>("isInstance", object);
  // A failed call counts as not an instance.
  return is.ok() && *is;
}

}  // namespace engine::java
