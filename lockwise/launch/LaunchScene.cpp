/*
 * Picks the first scene to load when the component starts and passes it to the director. The saved
 * first-run flag decides between the first-run and welcome scenes, and the choice is then checked
 * against the shipped resources before anything is loaded.
 */
#include "lockwise/launch/LaunchScene.h"

#include <array>
#include <string_view>

#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SceneAsset.h"
#include "framework/director/TBDirector.h"
#include "lockwise/progress/LWUserDataManager.h"
#include "lockwise/shared/KRInstance.h"

namespace lockwise {
namespace {

bool SceneShipped(std::string_view name) {
  // An empty name, such as a field cleared in content, counts as not shipped.
  if (name.empty()) return false;
  constexpr std::array<std::string_view, 1> extensions{engine::SceneAsset::kExtension};
  return engine::Resources::Exists(engine::SceneAsset::ResourcePathOf(name), extensions);
}

}  // namespace

void LaunchScene::Start() {
  LWUserDataManager* progress = LWUserDataManager::SP();
  std::string chosen = m_WelcomeScene;
  if (progress->IsFrist()) {
    // The flag is cleared before the scene is checked, so it stays cleared even when another scene
    // replaces the first one.
    progress->SetIsFrist(false);
    KRInstance::SP()->isSet = false;
    progress->SetIsGuide(false);
    chosen = m_FirstRunScene;
  }
  // With only the first-run scene missing, the welcome scene is taken; with both missing, or when
  // the welcome scene itself was chosen, the fallback is tried.
  if (!SceneShipped(chosen)) {
    // A first run without its scene goes on to the welcome screen, so the
    // player is not left in a room with no way out.
    const std::string& instead =
        chosen != m_WelcomeScene && SceneShipped(m_WelcomeScene) ? m_WelcomeScene : m_FallbackScene;
    if (!SceneShipped(instead)) {
      engine::log::Error("LaunchScene: neither scene \"" + chosen + "\" nor the fallback \"" + instead +
                         "\" is shipped");
      return;
    }
    engine::log::Warn("LaunchScene: scene \"" + chosen + "\" is not shipped; loading \"" + instead +
                      "\" instead");
    chosen = instead;
  }
  m_chosen = chosen;
  Tamber::TBDirector::SP()->LoadScene(m_chosen);
}

void RegisterLaunchSceneType() {
  engine::RegisterComponent<LaunchScene>("LaunchScene")
      .Field("m_FirstRunScene", &LaunchScene::m_FirstRunScene)
      .Field("m_WelcomeScene", &LaunchScene::m_WelcomeScene)
      .Field("m_FallbackScene", &LaunchScene::m_FallbackScene);
}

}  // namespace lockwise
