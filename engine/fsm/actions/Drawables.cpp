#include "engine/fsm/actions/Drawables.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::drawables {

Component* Find(GameObject& go) { return go.GetComponent<SpriteRenderer>(); }

bool GetColor(GameObject& go, Color& out) {
  auto* r = go.GetComponent<SpriteRenderer>();
  if (!r) return false;
  out = r->color();
  return true;
}

bool SetColor(GameObject& go, Color c) {
  auto* r = go.GetComponent<SpriteRenderer>();
  if (!r) return false;
  r->SetColor(c);
  return true;
}

bool SetSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
  auto* r = go.GetComponent<SpriteRenderer>();
  if (!r) return false;
  r->SetSprite(sprite);
  return true;
}

}  // namespace engine::drawables
