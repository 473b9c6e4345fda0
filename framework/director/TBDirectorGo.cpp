/*
 * Turns engine callbacks on the driver object into director calls. The director's constructor sets
 * m_Director and its destructor clears it, so a callback without a director does nothing.
 */
#include "framework/director/TBDirectorGo.h"

#include "engine/content/SceneManager.h"
#include "framework/director/TBDirector.h"

namespace Tamber {

// Both parameters are taken by value so that the coroutine owns them across the wait.
engine::Routine TBDirectorGo::LoadSceneThenCall(std::string sceneName, std::function<void()> handle) {
  engine::SceneManager::LoadScene(sceneName);
  co_await engine::EndOfFrame{};
  if (handle) handle();
}

void TBDirectorGo::LateUpdate() {
  if (m_Director) m_Director->Tick();
}

void TBDirectorGo::OnApplicationPause(bool pause) {
  if (m_Director) m_Director->OnApplicationPause(pause);
}

void TBDirectorGo::OnApplicationQuit() {
  if (m_Director) m_Director->OnApplicationQuit();
}

}  // namespace Tamber
