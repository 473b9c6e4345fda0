#pragma once
// How animations and tweens reach the colour and the sprite of whatever draws
// an object (sprite renderers here; UI images register themselves the same
// way). Each drawable type registers once:
//
//   GraphicTargets::Register<SpriteRenderer>();   // needs color(), SetColor(Color)
//                                                  // and, optionally, SetSprite(...)

#include <memory>
#include <type_traits>

#include "engine/math/Vec.h"

namespace engine {

class Component;
class GameObject;
class Sprite;

struct GraphicAccess {
  void* (*cast)(Component&) = nullptr;  // the typed object, or null if not this type
  Color (*getColor)(void*) = nullptr;
  void (*setColor)(void*, Color) = nullptr;
  void (*setSprite)(void*, const std::shared_ptr<Sprite>&) = nullptr;  // may be null
};

// A component that has a colour, with its access functions.
// `object` is the component cast to its registered type; use it only while
// the component is alive.
struct GraphicTarget {
  Component* component = nullptr;
  void* object = nullptr;
  const GraphicAccess* access = nullptr;
  explicit operator bool() const { return component != nullptr; }

  Color color() const;
  void SetColor(Color c) const;
  bool SetSprite(const std::shared_ptr<Sprite>& s) const;  // false if it has no sprite
};

class GraphicTargets {
 public:
  template <class T>
  static void Register() {
    GraphicAccess a;
    a.cast = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
    a.getColor = [](void* p) { return static_cast<T*>(p)->color(); };
    a.setColor = [](void* p, Color c) { static_cast<T*>(p)->SetColor(c); };
    if constexpr (requires(T & t, std::shared_ptr<Sprite> s) { t.SetSprite(s); })
      a.setSprite = [](void* p, const std::shared_ptr<Sprite>& s) { static_cast<T*>(p)->SetSprite(s); };
    Add(a);
  }

  // The access for this component's type; null when it has no colour.
  static GraphicTarget For(Component& component);
  // The first component of `go` that has a colour.
  static GraphicTarget Find(const GameObject& go);

 private:
  static void Add(const GraphicAccess& access);
};

}  // namespace engine
