#pragma once

namespace engine {

// Registers the Animator component, the clip and controller loaders, sprite
// renderers as animation targets, and advances animators in the animation
// phase of every frame. Called from RegisterEngineTypes.
void RegisterAnimationTypes();

}  // namespace engine
