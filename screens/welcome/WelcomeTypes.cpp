/*
 * Ties string names to Welcome's fields and click methods through the engine's component registry.
 */
#include "screens/welcome/WelcomeTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "screens/welcome/Welcome.h"
#include "widgets/buttons/TBButtonToggle.h"

namespace lockwise {

void RegisterWelcomeTypes() {
  // The strings are independent of the C++ names, so renaming a member leaves its string
  // unchanged.
  engine::RegisterComponent<Welcome>("Welcome")
      .Field("m_SoundToggle", &Welcome::m_SoundToggle)
      .Field("m_OpenBtn", &Welcome::m_OpenBtn)
      // For the buttons' click bindings.
      .Method("ClickStart", &Welcome::ClickStart)
      .Method("ClickOpen", &Welcome::ClickOpen);
}

}  // namespace lockwise
