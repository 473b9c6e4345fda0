#pragma once
// The director's driver component on the hidden, persistent object
// "TBDirectorGo": runs the framework's tick in the late phase of every frame,
// hosts the director's routines and forwards application pause and quit.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace Tamber {

class TBDirector;

class TBDirectorGo final : public engine::Component {
 public:
  TBDirector* m_Director = nullptr;

  // Requests the scene load, waits for the end of this frame, then calls `handle`.
  engine::Routine LoadSceneThenCall(std::string sceneName, std::function<void()> handle);

 protected:
  void LateUpdate() override;
  void OnApplicationPause(bool pause) override;
  void OnApplicationQuit() override;
};

}  // namespace Tamber
