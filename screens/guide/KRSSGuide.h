#pragma once
// The tutorial's piece in the level selection: waits for the first touch to
// begin on the first level's bookmark (within half a world unit of `pos`),
// gives the bookmark a pressed look and, a moment later, opens level "s1".
// Once it has taken a tap, the bookmark's own tap only selects it in the
// book, so the level starts once, after the pressed look. Gone at once for
// a player who has finished the tutorial.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/routine/Routine.h"

namespace lockwise {

class Bookmark;

class KRSSGuide : public engine::Component {
 public:
  engine::Vec2 pos{-1.81f, 1.73f};
  engine::Vec2 m_ClickPoint;
  // The first level's bookmark; its first child takes the pressed look.
  engine::Ref<Bookmark> Level1;

  // The first touch in world units; false without one.
  bool onClickPoint();
  static bool PosContain(engine::Vec2 center, engine::Vec2 point);
  engine::Routine InitGuide();

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool m_started = false;
};

}  // namespace lockwise
