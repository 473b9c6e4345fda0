/*
 * Registers the UI component types with the engine and gives the director two functions: one
 * builds the persistent canvas, the other hands it a camera. Both trade in engine::Component
 * rather than TBUICanvas, so the concrete type is recovered by a cast on this side.
 */
#include "framework/ui/UITypes.h"

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/director/TBDirectorHooks.h"
#include "framework/ui/TBUIBaseView.h"
#include "framework/ui/TBUICanvas.h"
#include "framework/ui/TBUILink.h"

namespace Tamber {

namespace {

engine::Result<engine::Component*> CreateUICanvas() {
  engine::Result<engine::GameObject*> made = engine::TryInstantiate(TBUICanvas::kResourcePath);
  if (!made.ok()) return made.status();
  engine::GameObject* go = *made;
  auto* canvas = go->GetComponent<TBUICanvas>();
  // The instance is already in the world here, so it is destroyed before the error is returned;
  // otherwise a useless object would stay behind.
  if (!canvas) {
    engine::World::Get().Destroy(go);
    return engine::Status::Error(std::string(TBUICanvas::kResourcePath) +
                                 ": the root object has no TBUICanvas component");
  }
  engine::World::Get().DontDestroyOnLoad(go);
  canvas->init();
  return static_cast<engine::Component*>(canvas);
}

void SetCanvasCamera(engine::Component& canvas, engine::Camera& camera) {
  // A component of another type makes the cast null and the call does nothing.
  if (auto* ui = dynamic_cast<TBUICanvas*>(&canvas)) ui->SetCamera(&camera);
}

}  // namespace

void RegisterUITypes() {
  engine::RegisterComponent<TBUIBaseView>("TBUIBaseView");
  engine::RegisterComponent<TBUILink>("TBUILink").Field("UIID", &TBUILink::UIID);
  engine::RegisterComponent<TBUICanvas>("TBUICanvas");

  TBDirectorHooks& hooks = TBDirectorHooks::Get();
  hooks.createUICanvas = &CreateUICanvas;
  hooks.setCanvasCamera = &SetCanvasCamera;
}

}  // namespace Tamber
