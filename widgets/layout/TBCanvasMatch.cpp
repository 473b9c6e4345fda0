/*
 * Copies the director's screen adaptation into the canvas scaler on the same object.
 */
#include "widgets/layout/TBCanvasMatch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/director/TBDirector.h"
#include "framework/director/TBEngineConfig.h"

namespace Tamber {

void TBCanvasMatch::Apply() {
  auto* scaler = gameObject()->GetComponent<engine::CanvasScaler>();
  TBDirector* director = TBDirector::SP();
  // Nothing retries later: if the director or its configuration is not there yet, Apply has to be
  // called again.
  if (!scaler || !director || !director->EngineConfig()) return;
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  scaler->SetReferenceResolution(director->EngineConfig()->ReferenceResolution());
  scaler->SetMatchWidthOrHeight(director->MatchWidthOrHeight());
  // Comes after the setters so that it works with the complete settings.
  scaler->Handle();
}

}  // namespace Tamber
