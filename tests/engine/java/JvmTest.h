#pragma once
// Fixture for tests against the embedded JVM (one per process, started by the
// first such test) with the bridge helpers and the Java test doubles on its
// class path. Without a JDK at build time, or without libjvm at run time, the
// test is skipped, never passed.

#include <gtest/gtest.h>

#include "engine/java/Java.h"
#include "support/EngineTest.h"

namespace testsupport {

#ifdef LOCKWISE_JAVA_TEST_CLASSPATH
inline constexpr const char* kJavaTestClassPath = LOCKWISE_JAVA_TEST_CLASSPATH;
#else
inline constexpr const char* kJavaTestClassPath = "";
#endif

class JvmTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!*kJavaTestClassPath) GTEST_SKIP() << "no JDK at build time: the Java test classes were not built";
    // A small heap and quick start: ctest runs many test processes at once.
    const engine::Status started = engine::java::StartEmbeddedJvm(
        kJavaTestClassPath, {"-Xms16m", "-Xmx256m", "-XX:TieredStopAtLevel=1"});
    if (engine::java::IsNoJavaRuntime(started)) GTEST_SKIP() << started.message();
    ASSERT_TRUE(started.ok()) << started.message();
  }

  // A class that must exist; fails the test otherwise.
  static engine::java::JavaClass MustFind(std::string_view name) {
    engine::Result<engine::java::JavaClass> cls = engine::java::JavaClass::Find(name);
    EXPECT_TRUE(cls.ok()) << cls.message();
    return cls.ok() ? std::move(*cls) : engine::java::JavaClass();
  }
};

}  // namespace testsupport
