/*
 * Turns dialog requests into static calls on a Java class. The three show methods share showWith,
 * which hands their arguments on and returns the plugin's id; DissmissDialog makes its own call
 * because it has no id to return. Failures go to report, so callers see only -1 or nothing.
 */
#include "widgets/dialog/TBJavaDialogBackend.h"

#include "engine/java/JavaClass.h"
#include "engine/log/Log.h"
#include "widgets/dialog/TBDialogBackends.h"

namespace Tamber {

namespace {
void report(const engine::Status& s) {
  if (!s.ok()) engine::log::Error("TBDialogManager: " + s.message());
}

// Both failure paths return -1, which the manager reads as not shown, so it keeps no entry for the
// dialog.
template <class... A>
int showWith(const char* method, const A&... args) {
  engine::Result<engine::java::JavaClass> cls = engine::java::JavaClass::Find(TBJavaDialogBackend::ClassName);
  if (!cls.ok()) {
    report(cls.status());
    return -1;
  }
  engine::Result<int> id = cls->CallStatic<int>(method, args...);
  if (!id.ok()) {
    report(id.status());
    return -1;
  }
  return *id;
}
}  // namespace

int TBJavaDialogBackend::ShowDialog(const std::string& title, const std::string& msg) {
  // The method is chosen by its text, so renaming it here or in the plugin breaks the call only at
  // run time.
  return showWith("TBShowDialog", title, msg);
}

int TBJavaDialogBackend::ShowDialogOK(const std::string& title, const std::string& msg, const std::string& ok,
                                      const std::string& close) {
  return showWith("TBShowDialogOK", title, msg, ok, close);
}

int TBJavaDialogBackend::ShowDialogClose(const std::string& title, const std::string& msg,
                                         const std::string& close) {
  return showWith("TBShowDialogClose", title, msg, close);
}

void TBJavaDialogBackend::DissmissDialog(int id) {
  engine::Result<engine::java::JavaClass> cls = engine::java::JavaClass::Find(ClassName);
  if (!cls.ok()) return report(cls.status());
  report(cls->CallStatic<void>("TBDissmissDialog", id));
}

std::unique_ptr<ITBDialogBackend> CreateJavaDialogBackend() {
  return std::make_unique<TBJavaDialogBackend>();
}

}  // namespace Tamber
