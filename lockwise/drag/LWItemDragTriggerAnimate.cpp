/*
 * Counts the item's trigger areas it is inside, so only steps from and to zero reach the animator.
 */
#include "lockwise/drag/LWItemDragTriggerAnimate.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

namespace lockwise {

void LWItemDragTriggerAnimate::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!IsItemTrigger(other)) return;
  if (m_Count == 0) play(EnterAnimateName);
  ++m_Count;
}

void LWItemDragTriggerAnimate::OnTriggerExit2D(engine::Collider2D* other) {
  // An area entered before the item was known was never counted.
  if (!IsItemTrigger(other) || m_Count == 0) return;
  // Entering A and B, then leaving A and B, counts 1, 2, 1, 0: the exit state plays only at the
  // last step.
  if (--m_Count == 0) play(ExitAnimateName);
}

void LWItemDragTriggerAnimate::play(const std::string& state) {
  if (!m_Animator) m_Animator = GetComponent<engine::Animator>();
  if (engine::Animator* animator = m_Animator.Get()) animator->Play(state);
}

}  // namespace lockwise
