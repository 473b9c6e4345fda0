/*
 * Builds an ordered list of places where a JVM library may be, then opens them in turn until one
 * offers both JNI entry points. The list holds unchecked guesses as well as files found on disk,
 * so the loader tests each path again. Order is priority: the first usable library wins and is
 * never closed.
 */
#include "engine/java/LibJvm.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/java/JavaRuntime.h"

namespace engine::java {
namespace {

namespace fs = std::filesystem;

void AddJavaHome(std::vector<std::string>& out, const fs::path& home) {
  for (const char* rel :
       {"lib/server/libjvm.so", "jre/lib/server/libjvm.so", "jre/lib/amd64/server/libjvm.so"})
    out.push_back((home / rel).string());
}

}  // namespace

std::vector<std::string> LibJvmCandidates(const char* javaHome) {
  std::vector<std::string> out;
  if (javaHome && *javaHome) AddJavaHome(out, javaHome);

  std::error_code ec;
  // /usr/bin/java -> /etc/alternatives/java -> <jdk>/bin/java
  const fs::path java = fs::canonical("/usr/bin/java", ec);
  // Two steps up from the real binary give the JDK root: /opt/jdk/bin/java becomes /opt/jdk.
  if (!ec && java.has_parent_path()) AddJavaHome(out, java.parent_path().parent_path());
  AddJavaHome(out, "/usr/lib/jvm/default-java");

  std::vector<std::string> installed;
  for (const auto& entry : fs::directory_iterator("/usr/lib/jvm", ec)) {
    const fs::path lib = entry.path() / "lib/server/libjvm.so";
    if (fs::exists(lib, ec)) installed.push_back(lib.string());
  }
  // Directory order is unspecified, so sorting makes the choice repeatable. It compares text, not
  // versions: java-11 comes before java-8.
  std::sort(installed.begin(), installed.end());
  out.insert(out.end(), installed.begin(), installed.end());

  // Repeats (a symlinked JDK seen twice) are harmless; drop exact ones.
  std::vector<std::string> unique;
  // A linear search keeps the first occurrence and with it the priority order.
  for (auto& c : out)
    if (std::find(unique.begin(), unique.end(), c) == unique.end()) unique.push_back(std::move(c));
  return unique;
}

Result<LibJvm> LoadLibJvm(const std::vector<std::string>& candidates) {
  std::string tried;
  for (const std::string& path : candidates) {
    std::error_code ec;
    // Absent paths are skipped silently, so the final error lists only libraries that were there
    // but unusable.
    if (!fs::exists(path, ec)) continue;
    // RTLD_NOW makes unresolved symbols fail here, where the next candidate can still be tried,
    // not in a later call.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      const char* why = dlerror();
      tried += "; " + path + ": " + (why ? why : "cannot load");
      continue;
    }
    LibJvm lib;
    lib.path = path;
    lib.createJavaVM = dlsym(handle, "JNI_CreateJavaVM");
    lib.getCreatedJavaVMs = dlsym(handle, "JNI_GetCreatedJavaVMs");
    if (lib.createJavaVM && lib.getCreatedJavaVMs) return lib;  // the library stays loaded for the process
    tried += "; " + path + ": no JNI entry points";
    dlclose(handle);
  }
  return Status::Error(std::string(kNoJavaRuntime) +
                       ": libjvm.so not found (install a JDK or set JAVA_HOME)" + tried);
}

}  // namespace engine::java
