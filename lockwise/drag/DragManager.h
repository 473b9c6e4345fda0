#pragma once
// Follows the finger during a drag and, when it lifts, finds the drop target
// under it from the input module's current raycast of that finger (no raycast
// of its own). At most one drag exists at a time.
//
//   DragManager::SP()->Init();              // once, at launch
//   DragManager::SP()->StartDrag(record);   // a drag source took the finger
//   DragManager::SP()->ForceDestroy();      // level end: no verdict, no return
//
// A drag also ends, as a return (OnDrop(false, ...)), when its dragged object
// is destroyed by someone else, when the application loses focus, when the
// touch is cancelled, and when another drag replaces it.

#include <memory>

#include "framework/utils/TBSingleton.h"

namespace lockwise {

struct DragDataInfo;
class DragEntryComponent;

class DragManager : public Tamber::TBSingleton<DragManager> {
 public:
  // Registers the per-frame step with the scheduler.
  void Init();
  void StartDrag(std::shared_ptr<DragDataInfo> dragDataInfo);
  void ForceDestroy();
  bool IsDragging() const { return m_DragDataInfo != nullptr; }
  const DragDataInfo* current() const { return m_DragDataInfo.get(); }

  // Ends the drag of `entry`, when it is the one in progress, as a return.
  void CancelDrag(DragEntryComponent* entry);

 private:
  friend class Tamber::TBSingleton<DragManager>;
  DragManager() = default;
  ~DragManager();

  void _onLoop(float dlt);
  // Judges the drop under the finger and tells the dragged object; `drag` is
  // no longer the drag in progress.
  static void FindDropGo(int fingerId, DragDataInfo& drag);
  // Forgets the drag in progress and returns it.
  std::shared_ptr<DragDataInfo> Take();

  std::shared_ptr<DragDataInfo> m_DragDataInfo;
};

}  // namespace lockwise
