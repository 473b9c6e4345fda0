#pragma once

namespace engine {

// Registers the Ease enum and the TweenAnimation component, and advances tweens in the animation phase of
// every frame. Called from RegisterEngineTypes.
void RegisterTweenTypes();

}  // namespace engine
