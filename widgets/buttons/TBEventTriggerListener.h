#pragma once
// Code-side click listener. Game code subscribes delegates; the input module
// delivers pointer click, down, up, enter and exit. RaycasetValid false lets
// taps pass through this object to what lies behind it (2D raycaster).
//
//   TBEventTriggerListener::Get(go)->OnClick.Add(
//       TBEventTriggerListener::VoidDelegate1::Handler::Bind<&Door::OnTap>(this));

#include "engine/core/Component.h"
#include "engine/events/EventInterfaces.h"
#include "framework/events/TBMulticastDelegate.h"
#include "widgets/input/ITBRaycastFilter.h"

namespace engine {
class GameObject;
}

namespace Tamber {

class TBEventTriggerListener : public engine::Component,
                               public engine::IPointerClickHandler,
                               public engine::IPointerDownHandler,
                               public engine::IPointerEnterHandler,
                               public engine::IPointerExitHandler,
                               public engine::IPointerUpHandler,
                               public ITBRaycastFilter {
 public:
  // (the listener's own object, the record the input module passed in)
  using VoidDelegate1 = TBMulticastDelegate<engine::GameObject*, engine::PointerEventData&>;

  // The listener already on `go`, or a new one added to it.
  static TBEventTriggerListener* Get(engine::GameObject* go);

  VoidDelegate1 OnClick;
  VoidDelegate1 OnDown;
  VoidDelegate1 OnEnter;
  VoidDelegate1 OnExit;
  VoidDelegate1 OnUp;
  bool RaycasetValid = true;

  void OnPointerClick(engine::PointerEventData& data) override;
  void OnPointerDown(engine::PointerEventData& data) override;
  void OnPointerEnter(engine::PointerEventData& data) override;
  void OnPointerExit(engine::PointerEventData& data) override;
  void OnPointerUp(engine::PointerEventData& data) override;

  bool IsRaycastValid() const override { return RaycasetValid; }
};

}  // namespace Tamber
