#pragma once
// Access to the Java virtual machine.
//
// On Android the application hands its VM over (SetJavaVM, typically from
// JNI_OnLoad); on the desktop StartEmbeddedJvm loads libjvm at run time
// (JAVA_HOME, then the system's default JDK) and starts one VM for the
// process. Without either (or in a build without a JDK), every bridge call
// fails with an error that begins with kNoJavaRuntime.
//
// Threads: the thread that sets or starts the VM is the bridge's main thread.
// Any other thread is attached on its first bridge call (as a daemon thread,
// so it never keeps the VM alive) and detached when it ends.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "engine/java/JniFwd.h"

namespace engine::java {

inline constexpr std::string_view kNoJavaRuntime = "no Java runtime";

// Android: the application's VM; call on the game's main thread. Also takes
// the calling thread's context class loader (used to find application
// classes from any thread), registers the bridge's native methods and
// installs the per-frame delivery of scene messages. Null detaches the bridge
// from the VM (global references released meanwhile are left behind).
Status SetJavaVM(JavaVM* vm);
JavaVM* GetJavaVM();

// Desktop and tests: starts the process's VM with `classPath` (entries
// separated by ':') and extra VM options. A second call with the same class
// path succeeds without doing anything; a different one is an error, since
// JNI allows one VM per process.
Status StartEmbeddedJvm(const std::string& classPath, const std::vector<std::string>& options = {});

bool IsJavaAvailable();
// True for the error of a call made while no VM can be had.
inline bool IsNoJavaRuntime(const Status& status) {
  return !status.ok() && std::string_view(status.message()).starts_with(kNoJavaRuntime);
}

// The calling thread's JNI environment, attaching the thread when needed.
Result<JNIEnv*> CurrentEnv();

// True on the thread that set or started the VM.
bool IsBridgeMainThread();

}  // namespace engine::java
