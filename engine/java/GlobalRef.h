#pragma once
// Owner of one JNI global reference: deleted when the owner goes, on whichever
// thread that happens (the thread is attached for it if needed). Move-only.

#include "engine/java/JniFwd.h"

namespace engine::java {

class GlobalRef {
 public:
  GlobalRef() = default;
  // A new global reference to what `object` (a local, global or weak
  // reference of the current thread's environment) refers to; null stays null.
  static GlobalRef NewFrom(jobject object);
  // Takes over an existing global reference.
  static GlobalRef Adopt(jobject globalRef) { return GlobalRef(globalRef); }

  GlobalRef(GlobalRef&& other) noexcept : m_ref(other.m_ref) { other.m_ref = nullptr; }
  GlobalRef& operator=(GlobalRef&& other) noexcept {
    if (this != &other) {
      reset();
      m_ref = other.m_ref;
      other.m_ref = nullptr;
    }
    return *this;
  }
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;
  ~GlobalRef() { reset(); }

  jobject get() const { return m_ref; }
  explicit operator bool() const { return m_ref != nullptr; }
  // A second global reference to the same object.
  GlobalRef Duplicate() const { return NewFrom(m_ref); }
  void reset();
  // Gives up ownership; the caller deletes the reference.
  jobject release() {
    jobject r = m_ref;
    m_ref = nullptr;
    return r;
  }

 private:
  explicit GlobalRef(jobject ref) : m_ref(ref) {}
  jobject m_ref = nullptr;
};

}  // namespace engine::java
