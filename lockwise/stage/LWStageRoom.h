#pragma once
// The stage handling of a level scene for rooms that run outside the level
// flow (demo rooms, tools): when it starts it takes the stage transition of
// its object (adding the default one when there is none), initialises it
// with m_CurStage of m_TotalStage and, for more than one stage, turns
// "ChangeStage" (a step, or 0 and an absolute stage) into Transform. It
// shows no HUD and ends nothing. The level scenes build on it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Status.h"
#include "framework/events/TBEventEntry.h"

namespace engine {
class LoadContext;
}

namespace lockwise {

class LWStageTransitionBase;

class LWStageRoom : public engine::Component {
 public:
  int m_TotalStage = 1;
  int m_CurStage = 1;

  LWStageTransitionBase* transition() const;

  // Content check after load: at least one stage, the start stage among
  // them; `type` names the registered type in the message.
  engine::Status CheckStages(const std::string& type, engine::LoadContext& ctx) const;

  // Handler of "ChangeStage".
  void onChangeStage(const std::string& tag, const Tamber::TBEventArgs& args);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<LWStageTransitionBase> m_Transition;
};

}  // namespace lockwise
