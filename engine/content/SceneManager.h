#pragma once
// Loads scenes by name in single mode from "Scenes/<name>.scene.json". A load
// requested during a frame is applied at the start of the next frame.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Status.h"

namespace engine {

class Scene;

class SceneManager {
 public:
  static void LoadScene(std::string_view name);
  // Loads at once: builds the new scene's objects, and only when that worked
  // replaces the active scene and runs the new objects' hooks.
  static Status LoadSceneNow(std::string_view name);
  static bool HasPendingLoad() { return s_pending.has_value(); }
  // The scene a load was asked for, applied at the next frame start.
  static const std::optional<std::string>& pendingLoad() { return s_pending; }
  // Applies a requested load; called by the frame loop at frame start.
  static Status ApplyPendingLoad();
  static Scene* GetActiveScene();

 private:
  static inline std::optional<std::string> s_pending;
};

}  // namespace engine
