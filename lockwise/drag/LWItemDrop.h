#pragma once
// Makes targetObject take dropped items while the state is active: on enter
// it takes (or adds) the object's LWItemDropComponent, lets the 2D raycaster
// hit it and subscribes. An accepted item then sets the int `variableName` of
// the machine `fsmName` on the target to the item's id (when fsmName is set),
// marks the item used up when isDeleteItem, and sends Event to the own
// machine. On exit the object stops taking hits and the subscription goes.
// Finishes on enter.

#include <string>

#include "engine/core/Ref.h"
#include "engine/fsm/FsmStateAction.h"

namespace engine {
class GameObject;
}

namespace lockwise {

struct DragDataInfo;
class LWItemDropComponent;

class LWItemDrop : public engine::FsmStateAction {
 public:
  engine::FsmOwnerDefault targetObject;
  engine::FsmString fsmName = engine::FsmString::None();
  engine::FsmString variableName;
  engine::FsmBool isDeleteItem = true;
  engine::FsmEvent Event;

  ~LWItemDrop() override;
  void Reset() override;
  void OnEnter() override;
  void OnExit() override;
  void Disarm() override { OnExit(); }
  void Rearm() override { Listen(); }

  // Subscribed to the drop component's OnDropHandle while the state is active.
  void onPointerClick(DragDataInfo& drag);

 private:
  void Listen();
  void Unsubscribe();
  // The machine `name` on `go`, looked up again only when either changed.
  engine::Fsm* findFsm(engine::GameObject* go, const std::string& name);

  engine::Ref<LWItemDropComponent> m_ItemDropComponent;
  engine::Ref<engine::GameObject> go;
  engine::Ref<engine::Fsm> fsm;
  engine::Ref<engine::GameObject> goLastFrame;
  std::string fsmNameLastFrame;
};

}  // namespace lockwise
