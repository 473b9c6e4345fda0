// The bridge in a build without a JDK: every call fails with "no Java runtime"
// and the engine runs on without Java.
#if !LOCKWISE_HAVE_JNI

#include "engine/java/JavaCall.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaRuntime.h"

namespace engine::java {
namespace {

// The text starts with kNoJavaRuntime, the same prefix LoadLibJvm uses, so a caller can recognise
// the failure in either build.
Status NoJava() {
  return Status::Error(std::string(kNoJavaRuntime) +
                       ": this build has no Java support (no JDK when it was built)");
}

}  // namespace

// Passing null succeeds because there is no VM to let go of; a real VM is refused, as nothing here
// could use it.
Status SetJavaVM(JavaVM* vm) { return vm ? NoJava() : Status::Ok(); }
JavaVM* GetJavaVM() { return nullptr; }
Status StartEmbeddedJvm(const std::string&, const std::vector<std::string>&) { return NoJava(); }
bool IsJavaAvailable() { return false; }
// The error Status converts to a failed Result, so callers take their usual error path and get no
// environment pointer.
Result<JNIEnv*> CurrentEnv() { return NoJava(); }
bool IsBridgeMainThread() { return false; }

// Gives an empty reference even for a non-null object, since no VM exists to pin it.
GlobalRef GlobalRef::NewFrom(jobject) { return {}; }
// Without a VM there is no global reference to delete, so dropping the pointer is enough.
void GlobalRef::reset() { m_ref = nullptr; }

namespace detail {

// The RawResult is left untouched; callers must look at the Status before reading it.
Status Invoke(CallKind, jobject, std::string_view, std::string_view, std::string_view, JavaKind,
              std::span<const Arg>, RawResult&) {
  return NoJava();
}
Status InvokeId(CallKind, jobject, const MethodId&, JavaKind, std::span<const Arg>, RawResult&) {
  return NoJava();
}
Result<GlobalRef> FindClass(std::string_view) { return NoJava(); }
Result<jmethodID> LookupMethod(jobject, std::string_view, std::string_view, std::string_view, bool) {
  return NoJava();
}
Status RegisterNatives(jobject, std::string_view, std::span<const NativeMethod>) { return NoJava(); }
Result<GlobalRef> NewString(std::string_view) { return NoJava(); }
Result<GlobalRef> ObjectClass(jobject) { return NoJava(); }
Status EnsureBridgeNatives() { return NoJava(); }

}  // namespace detail
}  // namespace engine::java

#endif  // !LOCKWISE_HAVE_JNI
