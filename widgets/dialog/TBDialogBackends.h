#pragma once
// The dialog backends this build has, and the one its platform uses.

#include <memory>

namespace Tamber {

class ITBDialogBackend;

// Android: the Java dialog plugin. Elsewhere: the in-game panel.
std::unique_ptr<ITBDialogBackend> CreatePlatformDialogBackend();
// The Java plugin "com.corvane.tbnative.dialog.TBDialogManager" (any
// platform with a Java runtime).
std::unique_ptr<ITBDialogBackend> CreateJavaDialogBackend();
// A modal panel on the screen with the message and its buttons.
std::unique_ptr<ITBDialogBackend> CreatePanelDialogBackend();

}  // namespace Tamber
