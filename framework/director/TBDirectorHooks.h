#pragma once
// Subsystems the director starts but that live in other folders (pointer
// input, audio, UI canvas) register their parts here from their type
// registration, so the director never includes them. A hook left empty means
// that subsystem is not part of the build; its start-up step is skipped.

#include <functional>

#include "engine/core/Status.h"

namespace engine {
class Camera;
class Component;
class GameObject;
}  // namespace engine

namespace Tamber {

struct TBDirectorHooks {
  // Adds the pointer input module to the driver object and returns it.
  std::function<engine::Component*(engine::GameObject& driver)> addInputModule;
  // Gives a scene's main camera object a 2D pointer raycaster (at most 32
  // hits per ray) unless it has one.
  std::function<void(engine::GameObject& cameraObject)> addRaycaster;

  // Creates the audio manager with `audioRoot` (the driver object) as the
  // holder of its audio sources and sets its SP.
  std::function<void(engine::GameObject& audioRoot)> createAudioManager;
  // Releases finished sound sources; run by every frame tick.
  std::function<void()> updateAudio;
  // Drops the audio manager (director shutdown in tests).
  std::function<void()> destroyAudioManager;

  // Instantiates the UI resource "TBUICanvas", makes it persistent and
  // initialises it; returns the canvas component.
  std::function<engine::Result<engine::Component*>()> createUICanvas;
  // Hands a newly active scene's main camera to the canvas.
  std::function<void(engine::Component& canvas, engine::Camera& camera)> setCanvasCamera;

  static TBDirectorHooks& Get();
};

}  // namespace Tamber
