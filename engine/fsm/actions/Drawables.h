#pragma once
// Colour and sprite of whatever draws an object, for the actions that set
// them: a drawable registered with GraphicTargets (sprite renderers), else a
// UI graphic (image, text).

#include <memory>

#include "engine/math/Vec.h"

namespace engine {

class Component;
class GameObject;
class Sprite;

namespace drawables {

// The component that draws `go`, or null.
Component* Find(GameObject& go);
bool GetColor(GameObject& go, Color& out);
bool SetColor(GameObject& go, Color c);
// False when `go` draws nothing that shows a sprite.
bool SetSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite);

}  // namespace drawables
}  // namespace engine
