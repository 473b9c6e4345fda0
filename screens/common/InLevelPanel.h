#pragma once
// What the in-level panels share: showing inside the running level (the
// first time, while its root has no parent, the view announces itself with
// "LWUI_GameUI_AddChild" so that the HUD or the lose panel takes it in), the
// frame that pops open from nothing with a slight overshoot, and showing or
// hiding a button's object.

#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

namespace Tamber {
class TBButtonScale;
class TBUIBaseView;
}  // namespace Tamber

namespace lockwise {

void ShowInLevel(Tamber::TBUIBaseView& view);
void PopOpen(const engine::Ref<engine::RectTransform>& box);
void SetShown(const engine::Ref<Tamber::TBButtonScale>& button, bool shown);

}  // namespace lockwise
