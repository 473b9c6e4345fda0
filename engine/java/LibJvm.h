#pragma once
// Finding and loading libjvm at run time, so that the game links and starts
// without Java installed.

#include <string>
#include <vector>

#include "engine/core/Status.h"

namespace engine::java {

struct LibJvm {
  std::string path;
  void* createJavaVM = nullptr;       // JNI_CreateJavaVM
  void* getCreatedJavaVMs = nullptr;  // JNI_GetCreatedJavaVMs
};

// Where to look, in order: $JAVA_HOME (null or empty: skipped), the JDK behind
// /usr/bin/java (the system's alternatives), /usr/lib/jvm/default-java, then
// every JDK under /usr/lib/jvm.
std::vector<std::string> LibJvmCandidates(const char* javaHome);

// Loads the first candidate that exists and exports the JNI entry points; an
// error beginning with kNoJavaRuntime when none does.
Result<LibJvm> LoadLibJvm(const std::vector<std::string>& candidates);

}  // namespace engine::java
