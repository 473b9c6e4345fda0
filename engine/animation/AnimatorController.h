#pragma once
// An animator controller: layers of named states, each playing one clip.
// Loaded from "<path>.controller.json":
//
//   {
//     "layers": [
//       { "name": "Base",              optional; default "Layer <index>"
//         "defaultState": "Idle",      optional; default the first state
//         "states": [
//           { "name": "Idle", "clip": "Animations/Robot/Idle" },
//           { "name": "Wave", "clip": "Animations/Robot/Wave", "speed": 1.5,
//             "next": "Idle" }         when a clip that does not loop ends
//         ] }
//     ]
//   }
//
// Layers are applied in order; a later layer overrides what an earlier one
// set on the same property.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Status.h"
#include "engine/resources/Asset.h"

namespace engine {

class AnimationClip;

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  std::string next;  // state entered when a clip that does not loop ends; "" stays
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;
  std::vector<AnimatorState> states;

  const AnimatorState* Find(std::string_view state) const;
  int IndexOf(std::string_view state) const;  // -1 when missing
};

class AnimatorController : public Asset {
 public:
  static constexpr std::string_view kExtension = ".controller.json";

  const std::vector<AnimatorLayer>& layers() const { return m_layers; }
  void AddLayer(AnimatorLayer layer) { m_layers.push_back(std::move(layer)); }

  static Result<std::shared_ptr<AnimatorController>> Parse(std::string_view text, std::string_view file,
                                                           std::string_view path);
  // The loader registered for AnimatorController.
  static Result<std::shared_ptr<AnimatorController>> ReadResource(std::string_view path);

 private:
  std::vector<AnimatorLayer> m_layers;
};

}  // namespace engine
