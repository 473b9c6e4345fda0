// Native dialogs: open dialogs by id, answers and dismissals, the desktop's
// panel dialogs, and the Java dialog plugin through a real JVM (skipped,
// not passed, without a JDK).

#include <gtest/gtest.h>

#include <thread>

#include "engine/content/SceneManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"
#include "support/HeadlessEngine.h"
#include "support/LogLines.h"
#include "tests/engine/java/JvmTest.h"
#include "widgets/dialog/DialogTypes.h"
#include "widgets/dialog/ITBDialogBackend.h"
#include "widgets/dialog/TBDialogBackends.h"
#include "widgets/dialog/TBDialogManager.h"
#include "widgets/dialog/TBModalPanel.h"
#include "widgets/dialog/TBPanelDialogBackend.h"

namespace Tamber {
namespace {

using Lines = std::vector<std::string>;

// Stands in for the platform: it shows nothing, writes each call as one line with the arguments
// split by "|", and hands out ids from 1, so tests can name a dialog's id in advance. The manager
// owns the backend, so the log is a reference to the fixture's and can be read after the backend
// has been replaced.
class RecordingBackend final : public ITBDialogBackend {
 public:
  explicit RecordingBackend(Lines& log) : m_log(log) {}
  int ShowDialog(const std::string& t, const std::string& m) override {
    return add("ShowDialog " + t + "|" + m);
  }
  int ShowDialogOK(const std::string& t, const std::string& m, const std::string& ok,
                   const std::string& c) override {
    return add("ShowDialogOK " + t + "|" + m + "|" + ok + "|" + c);
  }
  int ShowDialogClose(const std::string& t, const std::string& m, const std::string& c) override {
    return add("ShowDialogClose " + t + "|" + m + "|" + c);
  }
  // Only records; the answer a dismissal gives has to come from the manager.
  void DissmissDialog(int id) override { m_log.push_back("Dismiss " + std::to_string(id)); }

 private:
  int add(std::string line) {
    m_log.push_back(std::move(line));
    return ++m_next;
  }
  Lines& m_log;
  int m_next = 0;
};

class DialogTest : public testsupport::EngineTest {
 protected:
  // The types are registered first because answers also arrive by method name through the type
  // registry.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterDialogTypes();
    TBDialogManager::SetBackend(std::make_unique<RecordingBackend>(backendLog));
    eng = testsupport::MakeHeadlessEngine(160, 284);
  }
  void TearDown() override {
    // The backend refers to backendLog, a member of this fixture, so it is dropped while that
    // still exists, and before the engine goes.
    TBDialogManager::SetBackend(nullptr);
    eng.reset();
    EngineTest::TearDown();
  }
  // The name is copied into the handle, as the handle outlives this call; the answers go to the
  // fixture's list in the order they come.
  TBDialogHandle Recorder(const std::string& name) {
    return [this, name](bool b) { answers.push_back(name + (b ? " true" : " false")); };
  }
  void Frames(int n) { testsupport::RunFrames(*eng, n); }

  std::unique_ptr<engine::Engine> eng;
  Lines backendLog, answers;
  testsupport::LogLines diagnostics;
};

// Ids come from the backend and tie an answer to its dialog. Answering 2 before 1 shows that order
// does not matter, and each answer takes its dialog off the open list: three less two leaves id 3.
TEST_F(DialogTest, ShowsKeepTheDialogUntilItsAnswer) {
  TBDialogManager* m = TBDialogManager::SP();
  auto a = m->ShowDialogClose("T", "M", "close", Recorder("a"));
  auto b = m->ShowDialogOK("T2", "M2", "yes", "no", Recorder("b"));
  auto c = m->ShowDialog("T3", "M3", Recorder("c"));
  EXPECT_EQ(backendLog,
            (Lines{"ShowDialogClose T|M|close", "ShowDialogOK T2|M2|yes|no", "ShowDialog T3|M3"}));
  EXPECT_EQ(a->ID, 1);
  EXPECT_EQ(a->Close, "close");
  EXPECT_EQ(b->Ok, "yes");
  EXPECT_EQ(b->Close, "no");
  // Plain ShowDialog takes no labels, so none is kept.
  EXPECT_EQ(c->Close, "");
  EXPECT_EQ(m->openCount(), 3u);

  m->OnSubmit("2");
  m->OnCancel("1");
  EXPECT_EQ(answers, (Lines{"b true", "a false"}));
  EXPECT_EQ(m->openCount(), 1u);
  EXPECT_TRUE(m->IsOpen(3));
}

TEST_F(DialogTest, DismissThenSubmitOnlyLogsUndefinedId) {
  TBDialogManager* m = TBDialogManager::SP();
  auto d = m->ShowDialogClose("", "msg", "close", Recorder("d"));
  // The dismissal itself answers false and closes the dialog. A submit that the platform sends
  // afterwards therefore finds no dialog 1 and is logged, not passed to the handle again.
  m->DissmissDialog(d->ID);
  EXPECT_EQ(answers, Lines{"d false"});
  EXPECT_EQ(backendLog.back(), "Dismiss 1");
  m->OnSubmit("1");
  EXPECT_EQ(answers, Lines{"d false"});
  EXPECT_EQ(diagnostics.lines(), Lines{"undefined id:1"});
  EXPECT_TRUE(diagnostics.Has(engine::log::Level::Warn, "undefined id:1"));
}

TEST_F(DialogTest, AnswersForUnknownOrMalformedIdsAreLogged) {
  TBDialogManager* m = TBDialogManager::SP();
  m->ShowDialogClose("", "msg", "close", Recorder("d"));
  // Dialog 1 is open, so "1x" would close it if the number were read only as far as it goes. "7"
  // is well formed but not open; all five take the same path and are logged with the text as it
  // came.
  for (const char* id : {"7", "abc", "", "1x", "-1"}) m->OnCancel(id);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(diagnostics.lines(), (Lines{"undefined id:7", "undefined id:abc",
                                        "undefined id:", "undefined id:1x", "undefined id:-1"}));
  EXPECT_TRUE(m->IsOpen(1));
}

TEST_F(DialogTest, DismissOfAClosedIdStillAsksThePlatformAndCallsNothing) {
  TBDialogManager* m = TBDialogManager::SP();
  // The manager passes the id on without needing a dialog of its own for it, and it logs no answer
  // since there is no handle to call.
  m->DissmissDialog(42);
  EXPECT_EQ(backendLog, Lines{"Dismiss 42"});
  EXPECT_TRUE(answers.empty());
}

TEST_F(DialogTest, DialogWithoutHandleClosesQuietlyAndHandlesRunOnce) {
  TBDialogManager* m = TBDialogManager::SP();
  auto quiet = m->ShowDialogClose("", "msg", "close", nullptr);
  // A null handle is allowed: the dialog closes and nothing is called or logged.
  m->OnSubmit("1");
  EXPECT_FALSE(m->IsOpen(1));
  EXPECT_TRUE(diagnostics.empty());

  auto once = m->ShowDialogClose("", "msg", "close", Recorder("once"));
  once->onClose(true);
  // The first answer uses up the handle, so the second is dropped even though its value differs.
  once->onClose(false);
  EXPECT_EQ(answers, Lines{"once true"});
  // Destroy dismisses the dialog through the manager.
  once->Destroy();
  EXPECT_EQ(backendLog.back(), "Dismiss 2");
}

// Object name and method names are a contract with the platform side, which knows only these
// strings. Renaming either would leave answers undelivered without a compile error.
TEST_F(DialogTest, ManagerLivesOnAPersistentObjectThatAnswersByMethodName) {
  TBDialogManager* m = TBDialogManager::SP();
  EXPECT_EQ(m->gameObject()->name(), "TBDialogManager");
  EXPECT_EQ(TBDialogManager::SP(), m);
  EXPECT_EQ(m->m_CloseLabel, "Close");
  m->ShowDialogClose("", "msg", "close", Recorder("d"));
  // The platform answers by a message to the object named "TBDialogManager".
  engine::GameObject* go = engine::World::Get().Find("TBDialogManager");
  ASSERT_NE(go, nullptr);
  EXPECT_TRUE(engine::TypeRegistry::Get().Invoke(*go, "OnSubmit", std::string("1")));
  EXPECT_EQ(answers, Lines{"d true"});
  // On the persistent scene the manager outlasts scene changes, so an answer that comes after one
  // still finds it.
  EXPECT_EQ(go->scene(), engine::World::Get().persistentScene());
}

class PanelDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    auto backend = std::make_unique<TBPanelDialogBackend>();
    // The manager takes ownership in the next statement, so the raw pointer is taken first. It
    // stays valid until TearDown removes the backend.
    panels = backend.get();
    TBDialogManager::SetBackend(std::move(backend));
  }
  TBPanelDialogBackend* panels = nullptr;
};

TEST_F(PanelDialogTest, CloseDialogIsAModalPanelWithOneCloseButton) {
  auto d = TBDialogManager::SP()->ShowDialogClose("", "No Permission!", "close", Recorder("d"));
  TBModalPanel* panel = panels->Panel(d->ID);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->message(), "No Permission!");
  ASSERT_EQ(panel->buttonCount(), 1u);
  // The single button is the close button, so its press is a cancel and the handle gets false.
  panel->button(0)->Press();  // as a click
  EXPECT_EQ(answers, Lines{"d false"});
  EXPECT_FALSE(TBDialogManager::SP()->IsOpen(d->ID));
  // The answer is given at once, but the panel's object is only gone after a frame.
  Frames(1);
  EXPECT_EQ(panels->Panel(d->ID), nullptr);
  EXPECT_EQ(engine::World::Get().Find("TBDialogPanel"), nullptr);
}

TEST_F(PanelDialogTest, OkSubmitsAndDismissRemovesThePanelWithoutASecondAnswer) {
  auto ok = TBDialogManager::SP()->ShowDialogOK("T", "M", "yes", "no", Recorder("ok"));
  ASSERT_EQ(panels->Panel(ok->ID)->buttonCount(), 2u);
  // Button 0 is the OK button when there are two, and the close button when there is only one.
  panels->Panel(ok->ID)->Click(0);
  auto other = TBDialogManager::SP()->ShowDialogClose("T", "M", "close", Recorder("other"));
  // Kept because the dismissal comes from the manager's side. No frame runs afterwards, so the
  // panel can still be asked whether it closed, and a late click on it must give no second answer.
  TBModalPanel* panel = panels->Panel(other->ID);
  TBDialogManager::SP()->DissmissDialog(other->ID);
  EXPECT_EQ(answers, (Lines{"ok true", "other false"}));
  EXPECT_TRUE(panel->closed());
  panel->Click(0);  // gone: no answer
  EXPECT_EQ(answers.size(), 2u);
  EXPECT_TRUE(diagnostics.empty());
}

TEST_F(PanelDialogTest, PanelSurvivesASceneLoad) {
  auto d = TBDialogManager::SP()->ShowDialogClose("", "msg", "close", Recorder("d"));
  TBModalPanel* panel = panels->Panel(d->ID);
  // No scene is loaded here: belonging to the persistent scene is what keeps the panel through a
  // load.
  EXPECT_EQ(panel->gameObject()->scene(), engine::World::Get().persistentScene());
}

TEST(DialogBackends, DesktopUsesThePanel) {
  auto backend = CreatePlatformDialogBackend();
  EXPECT_NE(dynamic_cast<TBPanelDialogBackend*>(backend.get()), nullptr);
}

// The Java dialog plugin's test double in a real JVM.
class JavaDialogTest : public DialogTest {
 protected:
  // The base fixture installs the recording backend first, and the Java one replaces it at the
  // end. Missing test classes or a missing Java runtime skip the test; any other failure to start
  // the JVM fails it.
  void SetUp() override {
    DialogTest::SetUp();
    if (!*testsupport::kJavaTestClassPath)
      GTEST_SKIP() << "no JDK at build time: the Java test classes were not built";
    const engine::Status started = engine::java::StartEmbeddedJvm(
        testsupport::kJavaTestClassPath, {"-Xms16m", "-Xmx256m", "-XX:TieredStopAtLevel=1"});
    if (engine::java::IsNoJavaRuntime(started)) GTEST_SKIP() << started.message();
    ASSERT_TRUE(started.ok()) << started.message();
    auto cls = engine::java::JavaClass::Find("com.corvane.tbnative.dialog.TBDialogManager");
    ASSERT_TRUE(cls.ok()) << cls.message();
    plugin = std::move(*cls);
    // The plugin's state is static and stays in the JVM from one test to the next. Without the
    // reset, ids would not start at 1 and old calls would show in Calls; the messages still queued
    // are cleared for the same reason.
    ASSERT_TRUE(plugin.CallStatic<void>("reset").ok());
    engine::java::SceneMessages::Clear();
    TBDialogManager::SetBackend(CreateJavaDialogBackend());
  }
  // A failed call is reported as a test failure and read as an empty list.
  Lines Calls() {
    auto calls = plugin.CallStatic<std::vector<std::string>>("calls");
    EXPECT_TRUE(calls.ok()) << calls.message();
    return calls.ok() ? *calls : Lines{};
  }
  // Makes the plugin answer as the user would. The answer is only queued, so a frame has to run
  // before the manager hears it.
  void Answer(int id, bool submit) { ASSERT_TRUE(plugin.CallStatic<std::string>("answer", id, submit).ok()); }
  engine::java::JavaClass plugin;
};

TEST_F(JavaDialogTest, CallsThePluginWithItsArgumentsAndHearsAnswersAsMessages) {
  TBDialogManager* m = TBDialogManager::SP();
  auto a = m->ShowDialogClose("", "No Permission!", "close", Recorder("a"));
  auto b = m->ShowDialogOK("T", "M", "ok", "close", Recorder("b"));
  auto c = m->ShowDialog("T", "M", Recorder("c"));
  EXPECT_EQ(a->ID, 1);
  EXPECT_EQ(b->ID, 2);
  EXPECT_EQ(c->ID, 3);
  EXPECT_EQ(Calls(),
            (Lines{"TBShowDialogClose(\"\", \"No Permission!\", \"close\")",
                   "TBShowDialogOK(\"T\", \"M\", \"ok\", \"close\")", "TBShowDialog(\"T\", \"M\")"}));
  Answer(2, true);
  Answer(1, false);
  EXPECT_TRUE(answers.empty());  // delivered on the main thread, in the next frame
  // The frame delivers the queued messages in the order they were sent, so b's answer comes before
  // a's.
  Frames(1);
  EXPECT_EQ(answers, (Lines{"b true", "a false"}));
}

TEST_F(JavaDialogTest, DismissThenSubmitLogsUndefinedId) {
  TBDialogManager* m = TBDialogManager::SP();
  auto d = m->ShowDialogClose("", "msg", "close", Recorder("d"));
  m->DissmissDialog(d->ID);
  EXPECT_EQ(Calls().back(), "TBDissmissDialog(1)");
  EXPECT_EQ(answers, Lines{"d false"});
  // The plugin answers a dialog that is already dismissed, as can happen when a tap and a
  // dismissal cross. The message still arrives in the next frame, finds id 1 closed and is only
  // logged.
  Answer(d->ID, true);
  Frames(1);
  EXPECT_EQ(answers, Lines{"d false"});
  EXPECT_EQ(diagnostics.lines(), Lines{"undefined id:1"});
}

}  // namespace
}  // namespace Tamber
