/*
 * Makes the vignette and bloom components known to the engine by name, with the fields that can be
 * set on each.
 */
#include "widgets/effects/TBEffectTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "widgets/effects/TBBloomComponent.h"
#include "widgets/effects/TBVignetteComponent.h"

namespace Tamber {

void RegisterEffectTypes() {
  static bool done = false;
  // A repeat call ends here, and because the flag is set before the work, a nested call would too.
  if (done) return;
  done = true;
  engine::RegisterComponent<TBVignetteComponent>("TBVignetteComponent")
      .Field("m_Color", &TBVignetteComponent::m_Color)
      .Field("m_CenterPos", &TBVignetteComponent::m_CenterPos)
      .Field("m_Intensity", &TBVignetteComponent::m_Intensity)
      .Field("m_Smooth", &TBVignetteComponent::m_Smooth);
  engine::RegisterComponent<TBBloomComponent>("TBBloomComponent")
      .Field("intensity", &TBBloomComponent::intensity)
      .Field("threshold", &TBBloomComponent::threshold);
}

}  // namespace Tamber
