#pragma once

namespace engine {

// Registers the Animator component, the clip and controller loaders, sprite
// renderers and UI graphics as animation and tween targets, and advances
// animators in the animation phase of every frame. Called from
// RegisterEngineTypes.
void RegisterAnimationTypes();

}  // namespace engine
