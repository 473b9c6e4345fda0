/*
 * Checks where the JVM library is looked for and what comes back when it can or cannot be loaded.
 * LibJvmCandidates turns a JAVA_HOME value into an ordered list of paths, and LoadLibJvm takes
 * such a list. No VM is started here.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/java/JavaRuntime.h"
#include "engine/java/LibJvm.h"

namespace {

using engine::java::IsNoJavaRuntime;
using engine::java::LibJvmCandidates;
using engine::java::LoadLibJvm;

TEST(LibJvm, JavaHomeComesFirst) {
  const auto candidates = LibJvmCandidates("/opt/some-jdk");
  ASSERT_FALSE(candidates.empty());
  EXPECT_EQ(candidates.front(), "/opt/some-jdk/lib/server/libjvm.so");
  EXPECT_NE(std::find(candidates.begin(), candidates.end(), "/usr/lib/jvm/default-java/lib/server/libjvm.so"),
            candidates.end());
  // Without JAVA_HOME the system's own JDKs remain.
  const auto fallback = LibJvmCandidates(nullptr);
  EXPECT_EQ(std::count(fallback.begin(), fallback.end(), "/opt/some-jdk/lib/server/libjvm.so"), 0);
  // An empty JAVA_HOME counts as unset. Otherwise it would add a path starting at the root
  // directory.
  EXPECT_EQ(LibJvmCandidates("").size(), fallback.size());
}

TEST(LibJvm, NothingToLoadIsNoJavaRuntime) {
  auto lib = LoadLibJvm({"/nonexistent/lib/server/libjvm.so"});
  ASSERT_FALSE(lib.ok());
  // The failure has to be recognisable as a missing runtime, because JvmTest skips on exactly that
  // status and fails on others.
  EXPECT_TRUE(IsNoJavaRuntime(lib.status())) << lib.message();
  EXPECT_NE(lib.message().find("JAVA_HOME"), std::string::npos);
}

TEST(LibJvm, LoadsAnInstalledJdk) {
  // getenv returns null when the variable is unset, which LibJvmCandidates accepts.
  auto lib = LoadLibJvm(LibJvmCandidates(std::getenv("JAVA_HOME")));
  if (!lib.ok()) GTEST_SKIP() << lib.message();
  EXPECT_NE(lib->createJavaVM, nullptr);
  EXPECT_NE(lib->getCreatedJavaVMs, nullptr);
  EXPECT_NE(lib->path.find("libjvm.so"), std::string::npos);
}

}  // namespace
