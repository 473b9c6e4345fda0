/*
 * Copies a string into an object's text component, if it has one.
 */
#include "engine/fsm/actions/SetUIText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

void SetUIText::Reset() {
  gameObject = FsmOwnerDefault::Owner();
  text = FsmString();
  everyFrame = false;
}

void SetUIText::Apply() {
  GameObject* go = Resolve(gameObject);
  Text* t = go ? go->GetComponent<Text>() : nullptr;
  // Comparing first keeps everyFrame from setting an unchanged text again.
  if (t && t->text() != text.Value()) t->SetText(text.Value());
}

}  // namespace engine
