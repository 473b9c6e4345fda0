/*
 * Picks the fade that suits the object's drawable and hands it to TweenAction to run.
 */
#include "engine/fsm/actions/TweenAlpha.h"

#include "engine/animation/GraphicTargets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

void TweenAlpha::Reset() {
  TweenAction::Reset();
  to = 0.0f;
}

Tween TweenAlpha::StartTween(GameObject& go) {
  if (GraphicTarget t = GraphicTargets::Find(go))
    return Tweens::Fade(*t.component, to.Value(), duration.Value());
  // UI graphics: through a value tween that dies with the graphic.
  Graphic* g = go.GetComponent<Graphic>();
  // An empty handle is not active, so OnEnter finishes at once and sends finishEvent.
  if (!g) return {};
  Ref<Graphic> target(g);
  return Tweens::Value(g, g->color().a, to.Value(), duration.Value(), [target](float a) {
    if (Graphic* live = target.Get()) {
      // Read afresh at each step, so red, green and blue changed meanwhile are kept.
      Color c = live->color();
      c.a = a;
      live->SetColor(c);
    }
  });
}

}  // namespace engine
