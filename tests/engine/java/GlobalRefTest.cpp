// Ownership of Java objects: a global reference keeps its object alive
// exactly as long as some owner holds it.
#include "tests/engine/java/JvmTest.h"

namespace {

using engine::java::GlobalRef;
using engine::java::JavaClass;
using engine::java::JavaObject;

class GlobalRefTest : public testsupport::JvmTest {
 protected:
  void SetUp() override {
    JvmTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    probe = MustFind("com.lockwise.bridge.tests.BridgeProbe");
  }
  // A fresh object that Java watches through a weak reference.
  JavaObject Watched() {
    auto made = probe.New();
    EXPECT_TRUE(made.ok()) << made.message();
    EXPECT_TRUE(probe.CallStatic<void>("watch", *made).ok());
    return made.ok() ? std::move(*made) : JavaObject();
  }
  bool Collected() {
    auto collected = probe.CallStatic<bool>("watchedCollected");
    EXPECT_TRUE(collected.ok()) << collected.message();
    return collected.ok() && *collected;
  }
  JavaClass probe;
};

TEST_F(GlobalRefTest, ObjectLivesWhileHeldAndIsFreedWhenReleased) {
  JavaObject object = Watched();
  ASSERT_FALSE(object.IsNull());
  EXPECT_FALSE(Collected());
  object = JavaObject();
  EXPECT_TRUE(Collected());
}

TEST_F(GlobalRefTest, MovedReferenceKeepsTheObject) {
  GlobalRef moved;
  {
    JavaObject object = Watched();
    moved = object.TakeRef();
    EXPECT_TRUE(object.IsNull());
  }  // the emptied owner deletes nothing
  EXPECT_FALSE(Collected());
  GlobalRef again(std::move(moved));
  EXPECT_FALSE(moved);
  EXPECT_FALSE(Collected());
  again.reset();
  EXPECT_TRUE(Collected());
}

TEST_F(GlobalRefTest, DuplicateIsASecondOwner) {
  JavaObject first = Watched();
  JavaObject second = first.Share();
  EXPECT_NE(first.get(), second.get());                         // two references ...
  EXPECT_TRUE(*probe.CallStatic<bool>("same", first, second));  // ... to one object
  first = JavaObject();
  EXPECT_FALSE(Collected());
  second = JavaObject();
  EXPECT_TRUE(Collected());
}

TEST_F(GlobalRefTest, ReleasedOnAnotherThread) {
  JavaObject object = Watched();
  std::thread([held = std::move(object)]() mutable { held = JavaObject(); }).join();
  EXPECT_TRUE(Collected());
}

}  // namespace
