/*
 * Switches the whole object off, not just this component.
 */
#include "screens/components/HideObjectScript.h"

#include "engine/core/GameObject.h"

namespace lockwise {

void HideObjectScript::Start() { gameObject()->SetActive(false); }

}  // namespace lockwise
