#pragma once
// Underlines its text: when it starts it adds a copy of its own object as a
// child whose text is a row of "_" as wide as the text (to the nearest
// underscore), and gives the object's click listener an empty click
// handler, so taps on the text stop there.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class PointerEventData;
class Text;
}  // namespace engine

namespace Tamber {
class TBEventTriggerListener;
}

namespace lockwise {

class TextUnderLine : public engine::Component {
 public:
  engine::Ref<engine::Text> txt;
  engine::Ref<Tamber::TBEventTriggerListener> mEventTrigger;

  void CreateUnderLine();
  void AddTriggerListener();
  void TriggerCallBack(engine::GameObject* go, engine::PointerEventData& data);
  // The underline made by CreateUnderLine; null before.
  engine::Text* underline() const { return m_line.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Text> m_line;
};

}  // namespace lockwise
