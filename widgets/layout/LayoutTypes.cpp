/*
 * Makes the three layout components known to the engine by name; only the mirroring one exposes
 * fields, its two flags, while the others take their values from the running screen and director.
 */
#include "widgets/layout/LayoutTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "widgets/layout/TBCanvasMatch.h"
#include "widgets/layout/TBLayoutSafeArea.h"
#include "widgets/layout/TBUIFlippable.h"

namespace Tamber {

void RegisterLayoutTypes() {
  engine::RegisterComponent<TBLayoutSafeArea>("TBLayoutSafeArea");
  engine::RegisterComponent<TBCanvasMatch>("TBCanvasMatch");
  engine::RegisterComponent<TBUIFlippable>("TBUIFlippable")
      .Field("m_Horizontal", &TBUIFlippable::m_Horizontal)
      .Field("m_Veritical", &TBUIFlippable::m_Veritical);
}

}  // namespace Tamber
