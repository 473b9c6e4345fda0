/*
 * Turns the component's content fields into a single tween on its own object. Play drops the tween
 * still running, picks the factory for the property, applies the optional start value and the
 * timing options, and keeps the handle so that Kill and IsPlaying can reach the tween later.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/animation/GraphicTargets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine {

void TweenAnimation::Start() {
  if (m_playOnStart) Play();
}

// The tween is bound to the transform or the coloured component, which can outlive this one, so it
// has to be stopped here.
void TweenAnimation::OnDestroy() { Kill(); }

void TweenAnimation::Kill() { m_tween.Kill(); }

void TweenAnimation::Play() {
  // Keeps two tweens from writing the same property. The old one stops where it is, without its
  // completion event, and stays stopped if an error below ends the call.
  Kill();
  Transform& t = *transform();
  Tween tw;
  switch (m_property) {
    case Property::Position:
      tw = Tweens::Move(t, m_to, m_duration);
      break;
    case Property::LocalPosition:
      tw = Tweens::MoveLocal(t, m_to, m_duration);
      break;
    case Property::LocalX:
      tw = Tweens::MoveLocalX(t, m_value, m_duration);
      break;
    case Property::LocalY:
      tw = Tweens::MoveLocalY(t, m_value, m_duration);
      break;
    case Property::Scale:
      tw = Tweens::Scale(t, m_to, m_duration);
      break;
    case Property::Rotation:
      tw = Tweens::Rotate(t, m_value, m_duration);
      break;
    case Property::AnchoredPosition:
    case Property::AnchoredX:
    case Property::AnchoredY: {
      auto* rt = dynamic_cast<RectTransform*>(&t);
      if (!rt) {
        log::Error("TweenAnimation on '" + gameObject()->name() +
                   "': an anchored position needs a UI object");
        return;
      }
      // Only x and y of the vector are used for an anchored position.
      tw = m_property == Property::AnchoredPosition ? Tweens::MoveAnchored(*rt, m_to.xy(), m_duration)
           : m_property == Property::AnchoredX      ? Tweens::MoveAnchoredX(*rt, m_value, m_duration)
                                                    : Tweens::MoveAnchoredY(*rt, m_value, m_duration);
      break;
    }
    case Property::Color:
    case Property::Alpha: {
      GraphicTarget g = GraphicTargets::Find(*gameObject());
      if (!g) {
        log::Error("TweenAnimation on '" + gameObject()->name() + "': the object has nothing with a colour");
        return;
      }
      tw = m_property == Property::Color ? Tweens::Color(*g.component, m_color, m_duration)
                                         : Tweens::Fade(*g.component, m_value, m_duration);
      break;
    }
  }
  if (m_useFrom) {
    // The From overload has to fill the slots this property uses: three for vectors, four for a
    // colour, one for the rest.
    const bool vector = m_property == Property::Position || m_property == Property::LocalPosition ||
                        m_property == Property::Scale || m_property == Property::AnchoredPosition;
    if (vector)
      tw.From(m_from);
    else if (m_property == Property::Color)
      tw.From(m_fromColor);
    else
      tw.From(m_fromValue);
  }
  tw.SetEase(m_ease).SetDelay(m_delay).SetLoops(m_loops, m_yoyo).SetRealtime(m_realtime);
  // The callback holds a Ref and not a plain pointer, so it can tell when the component is gone by
  // the time the tween ends.
  Ref<TweenAnimation> self(this);
  tw.OnComplete([self] {
    if (TweenAnimation* a = self.Get()) a->m_onComplete.Invoke();
  });
  m_tween = tw;
}

}  // namespace engine
