#pragma once
// Scrolls the picture of the renderer on its object: every frame the main
// texture offset of its material moves by (m_SpeedX, m_SpeedY) per second;
// a coordinate that passes 1 is brought back by 1. The renderer gets a
// material of its own when it woke with a shared one, so that only it
// scrolls.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace engine {
class Material;
}

namespace lockwise {

class TBSpriteRendererOffsetUV : public engine::Component {
 public:
  float m_SpeedX = 0;
  float m_SpeedY = 0;
  std::shared_ptr<engine::Material> m_Material;
  engine::Vec2 m_UVOffset{0, 0};

  void SetSpeedX(float speed) { m_SpeedX = speed; }
  void SetSpeedY(float speed) { m_SpeedY = speed; }
  // One frame's step of `dt` seconds.
  void Advance(float dt);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace lockwise
