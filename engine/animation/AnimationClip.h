#pragma once
// An animation clip: keyed curves on properties of an object and of its
// children, plus events that call a method by name. Loaded from
// "<path>.anim.json":
//
//   {
//     "name": "Jump",              optional; default: the last part of the path
//     "length": 1.0,               seconds; default: the last key or event time
//     "loop": false,
//     "curves": [
//       { "path": "Arm/Hand",      child path from the animated object; "" = itself
//         "property": "position",  see below
//         "interp": "linear",      "linear" (default), "step" or "smooth"
//         "keys": [[0, [0, 0]], [0.5, [0, 1.2]], [1, [0, 0]]] }
//     ],
//     "events": [ { "time": 1.0, "function": "onTBAnimateComplete" },
//                 { "time": 0.4, "function": "onTBEvent", "arg": "stomp" } ]
//   }
//
// Properties and the value of each key:
//   "position" [x, y] or [x, y, z] local position (z kept when only x, y)
//   "position.x", "position.y"      one local coordinate (number)
//   "scale" [x, y] or [x, y, z];    "scale.x", "scale.y" (number)
//   "rotation"                      degrees about z (number)
//   "color" "#RRGGBB[AA]" or [r, g, b, a] of the object's sprite or image
//   "alpha"                         its alpha alone (number)
//   "active"                        true/false (always stepped)
//   "sprite"                        sprite resource path (always stepped)
// An event calls the method on every component of the animated object that
// registered it; "arg" is a string, a bool, an integer (int) or a number with
// a fraction (float).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Asset.h"

namespace engine {

class Sprite;

enum class AnimProperty : unsigned char {
  Position,
  PositionX,
  PositionY,
  Scale,
  ScaleX,
  ScaleY,
  Rotation,
  Color,
  Alpha,
  Active,
  Sprite
};
enum class AnimInterp : unsigned char { Linear, Step, Smooth };

struct AnimKey {
  float time = 0;
  float value[4] = {};
};

struct AnimCurve {
  std::string path;
  AnimProperty property = AnimProperty::Position;
  AnimInterp interp = AnimInterp::Linear;
  int components = 1;                            // values per key that are set (position/scale: 2 or 3)
  std::vector<AnimKey> keys;                     // sorted by time
  std::vector<std::shared_ptr<Sprite>> sprites;  // per key, for "sprite"

  // Index of the last key at or before t (0 before the first key).
  size_t KeyAt(float t) const;
  // The curve's value at t into out[0..components).
  void Sample(float t, float out[4]) const;
};

struct AnimEvent {
  float time = 0;
  std::string function;
  MethodArg arg;
};

class AnimationClip : public Asset {
 public:
  static constexpr std::string_view kExtension = ".anim.json";

  float length() const { return m_length; }
  bool loop() const { return m_loop; }
  const std::vector<AnimCurve>& curves() const { return m_curves; }
  const std::vector<AnimEvent>& events() const { return m_events; }  // sorted by time

  // Reads a clip from JSON text; `file` names it in errors, `path` gives
  // the default name.
  static Result<std::shared_ptr<AnimationClip>> Parse(std::string_view text, std::string_view file,
                                                      std::string_view path);
  // The loader registered for AnimationClip.
  static Result<std::shared_ptr<AnimationClip>> ReadResource(std::string_view path);

  // For clips made in code (tests, tools).
  void SetLength(float length) { m_length = length; }
  void SetLoop(bool loop) { m_loop = loop; }
  void AddCurve(AnimCurve curve);
  void AddEvent(AnimEvent event);

 private:
  float m_length = 0;
  bool m_loop = false;
  std::vector<AnimCurve> m_curves;
  std::vector<AnimEvent> m_events;
};

}  // namespace engine
