/*
 * Raises one-argument events and attaches announced panels to a parent transform.
 */
#include "screens/common/PanelEvents.h"

#include "engine/core/Transform.h"
#include "engine/log/Assert.h"
#include "framework/ui/TBUIBaseView.h"

namespace lockwise {

void RaiseEvent(const char* tag, std::any arg) {
  if (Tamber::TBEventManager* events = Tamber::TBEventManager::SP())
    events->ExecuteEvent(tag, {std::move(arg)});
}

void AdoptAnnouncedPanel(const Tamber::TBEventArgs& args, engine::Transform* parent) {
  // The argument must have been stored as exactly TBUIBaseView*; a pointer stored under a derived
  // view's type does not match and gives null.
  Tamber::TBUIBaseView* const* child = EventArg<Tamber::TBUIBaseView*>(args, 0);
  ENGINE_ASSERT(child && *child, "LWUI_GameUI_AddChild carries the panel's Tamber::TBUIBaseView*");
  if (!child || !*child || !parent) return;
  (*child)->transform()->SetParent(parent, false);
}

}  // namespace lockwise
