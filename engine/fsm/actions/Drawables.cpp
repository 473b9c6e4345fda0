/*
 * Resolves what draws an object by trying GraphicTargets first and a UI graphic second. The colour
 * functions and Find share that order, so a colour is read from the same drawable it is written
 * to.
 */
#include "engine/fsm/actions/Drawables.h"

#include "engine/animation/GraphicTargets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine::drawables {

Component* Find(GameObject& go) {
  if (GraphicTarget t = GraphicTargets::Find(go)) return t.component;
  return go.GetComponent<Graphic>();
}

bool GetColor(GameObject& go, Color& out) {
  if (GraphicTarget t = GraphicTargets::Find(go)) {
    out = t.color();
    return true;
  }
  if (auto* g = go.GetComponent<Graphic>()) {
    out = g->color();
    return true;
  }
  // out is left untouched when nothing draws the object.
  return false;
}

bool SetColor(GameObject& go, Color c) {
  if (GraphicTarget t = GraphicTargets::Find(go)) {
    t.SetColor(c);
    return true;
  }
  if (auto* g = go.GetComponent<Graphic>()) {
    g->SetColor(c);
    return true;
  }
  return false;
}

bool SetSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
  // A target that refuses the sprite does not end the search; an Image on the object is tried
  // next.
  if (GraphicTarget t = GraphicTargets::Find(go))
    if (t.SetSprite(sprite)) return true;
  if (auto* image = go.GetComponent<Image>()) {
    image->SetSprite(sprite);
    return true;
  }
  return false;
}

}  // namespace engine::drawables
