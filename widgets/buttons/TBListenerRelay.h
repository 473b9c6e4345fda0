#pragma once
// Lets content react to a click listener: on the listener's object, it
// subscribes to the TBEventTriggerListener there (adding one if needed) and
// raises designer-bound events for its clicks, downs and ups.

#include "engine/core/Component.h"
#include "engine/reflect/PersistentEvent.h"

namespace engine {
class GameObject;
class PointerEventData;
}  // namespace engine

namespace Tamber {

class TBListenerRelay : public engine::Component {
 public:
  engine::PersistentEvent onClick;
  engine::PersistentEvent onDown;
  engine::PersistentEvent onUp;

  int clickCount() const { return m_clicks; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Clicked(engine::GameObject* go, engine::PointerEventData& data);
  void Pressed(engine::GameObject* go, engine::PointerEventData& data);
  void Released(engine::GameObject* go, engine::PointerEventData& data);

  int m_clicks = 0;
};

}  // namespace Tamber
