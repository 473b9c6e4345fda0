#include "lockwise/fsm/LWHelpUtils.h"

#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/fsm/Fsm.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace lockwise {

namespace {
engine::Ref<engine::RectTransform>& dragLayer() {
  static engine::Ref<engine::RectTransform> layer;
  return layer;
}
}  // namespace

engine::RectTransform* LWHelpUtils::ItemDragLayer() { return dragLayer().Get(); }

void LWHelpUtils::SetItemDragLayer(engine::RectTransform* layer) { dragLayer() = layer; }

std::string_view LWHelpUtils::LanguageCode(std::string_view lang) {
  // The platform keeps the region of Chinese tags and drops it for the rest.
  if (lang == "zh" || lang == "zh-cn" || lang == "zh-sg" || lang == "zh-hans") return "zh-cn";
  if (lang == "zh-tw" || lang == "zh-hk" || lang == "zh-mo" || lang == "zh-hant") return "zh-hk";
  if (lang.starts_with("zh-")) return "zh-cn";
  if (lang == "ja") return "jp";
  if (lang == "ko") return "ko";
  return "en";
}

std::string LWHelpUtils::SystemLanguage() {
  return std::string(LanguageCode(engine::Application::SystemLanguage()));
}

void LWHelpUtils::ChangeFSMState(engine::Fsm* fsm, std::string_view stateName) {
  if (!fsm) return;
  if (fsm->started()) {
    fsm->SwitchState(stateName);
    return;
  }
  if (!fsm->SetStartState(stateName))
    engine::log::Warn(
                          fsm->Describe() + ": no state '" + std::string(stateName) + "' to start in");
}

}  // namespace lockwise
