/*
 * Simulates playback with slots that record a start time, a length and a serial. Nothing runs in
 * the background: each query compares the clock with those values, so a sound ends simply by time
 * passing. Live decides whether a voice still counts, and the other calls that take a voice go
 * through it.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/time/Time.h"

namespace engine {

SilentAudioBackend::SilentAudioBackend(Clock clock) : m_clock(std::move(clock)) { m_slots.reserve(64); }

double SilentAudioBackend::Now() const { return m_clock ? m_clock() : Time::realtimeSinceStartup(); }

const SilentAudioBackend::Slot* SilentAudioBackend::Live(Voice v) const {
  if (!v || v.index >= m_slots.size()) return nullptr;
  const Slot& s = m_slots[v.index];
  if (s.serial != v.serial) return nullptr;
  // Started at 10 with length 2, a voice is live at 11.9 and ended at 12.
  if (!s.loop && Now() - s.start >= s.length) return nullptr;
  return &s;
}

Voice SilentAudioBackend::Play(const AudioClip& clip, bool loop, float volume) {
  const double now = Now();
  // Reuse a slot whose sound has ended.
  size_t index = m_slots.size();
  for (size_t i = 0; i < m_slots.size(); ++i) {
    const Slot& s = m_slots[i];
    if (s.serial == 0 || (!s.loop && now - s.start >= s.length)) {
      index = i;
      break;
    }
  }
  if (index == m_slots.size()) m_slots.emplace_back();
  if (++m_nextSerial == 0) m_nextSerial = 1;
  // Overwriting the serial makes the voice that held this slot before stale.
  m_slots[index] = {m_nextSerial, now, clip.length(), loop, volume};
  return {static_cast<uint32_t>(index), m_nextSerial};
}

void SilentAudioBackend::Stop(Voice v) {
  if (Live(v)) m_slots[v.index].serial = 0;
}

bool SilentAudioBackend::IsPlaying(Voice v) const { return Live(v) != nullptr; }

void SilentAudioBackend::SetVolume(Voice v, float volume) {
  if (Live(v)) m_slots[v.index].volume = volume;
}

float SilentAudioBackend::VolumeOf(Voice v) const {
  const Slot* s = Live(v);
  return s ? s->volume : -1;
}

int SilentAudioBackend::playingCount() const {
  // One reading serves all slots, so they are judged at the same moment.
  const double now = Now();
  int n = 0;
  for (const Slot& s : m_slots)
    if (s.serial != 0 && (s.loop || now - s.start < s.length)) ++n;
  return n;
}

}  // namespace engine
