#include "engine/java/GlobalRef.h"
#if LOCKWISE_HAVE_JNI

#include "engine/java/JavaRuntime.h"
#include "engine/java/internal/Jni.h"

namespace engine::java {

GlobalRef GlobalRef::NewFrom(jobject object) {
  if (!object) return {};
  Result<JNIEnv*> env = CurrentEnv();
  if (!env) return {};
  return GlobalRef((*env)->NewGlobalRef(object));
}

void GlobalRef::reset() {
  if (!m_ref) return;
  jobject ref = m_ref;
  m_ref = nullptr;
  // Without a VM (detached by SetJavaVM(nullptr)) the reference is left behind.
  if (Result<JNIEnv*> env = CurrentEnv()) (*env)->DeleteGlobalRef(ref);
}

}  // namespace engine::java

#endif  // LOCKWISE_HAVE_JNI
