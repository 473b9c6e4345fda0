/*
 * Passes the clip and loop flag to the audio manager, and does nothing while no manager exists.
 */
#include "framework/audio/TBAudioSource.h"

#include "framework/audio/TBAudioManager.h"

namespace Tamber {

void TBAudioSource::Play() {
  if (TBAudioManager* m = TBAudioManager::SP()) m->PlaySound(m_AudioClip, m_Loop);
}

void TBAudioSource::Stop() {
  if (!m_Loop) return;
  if (TBAudioManager* m = TBAudioManager::SP()) m->StopSound(m_AudioClip);
}

}  // namespace Tamber
