#pragma once
// Colour and sprite of whatever draws an object, for the actions that set
// them: the first drawable component of the object.

#include <memory>

#include "engine/math/Vec.h"

namespace engine {

class Component;
class GameObject;
class Sprite;

namespace drawables {

// The drawable component of `go`, or null.
Component* Find(GameObject& go);
bool GetColor(GameObject& go, Color& out);
bool SetColor(GameObject& go, Color c);
bool SetSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite);

}  // namespace drawables
}  // namespace engine
