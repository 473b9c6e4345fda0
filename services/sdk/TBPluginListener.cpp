/*
 * Keeps one handler per tag behind a mutex, so the game can change handlers while SDK threads call
 * in.
 */
#include "services/sdk/TBPluginListener.h"

namespace TBPluginSDK {

void TBPluginListener::AddHandler(const std::string& tag, TBPluginEventHandler handler) {
  std::lock_guard lock(m_lock);
  mHandlerMaps[tag] = std::move(handler);
}

void TBPluginListener::RemoveHandler(const std::string& tag) {
  std::lock_guard lock(m_lock);
  mHandlerMaps.erase(tag);
}

void TBPluginListener::onCallFunc(const std::string& tag) {
  TBPluginEventHandler handler;
  {
    std::lock_guard lock(m_lock);
    auto it = mHandlerMaps.find(tag);
    if (it == mHandlerMaps.end() || !it->second) return;
    // Copied, so the function stays alive if its entry is replaced or removed during the call. A
    // removal does not stop a call already past this point.
    handler = it->second;
  }
  // Outside the lock, so a handler may change the map.
  handler();
}

size_t TBPluginListener::handlerCount() const {
  std::lock_guard lock(m_lock);
  return mHandlerMaps.size();
}

}  // namespace TBPluginSDK
