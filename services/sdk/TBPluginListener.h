#pragma once
// Generic callbacks from the SDK by tag. The SDK may call onCallFunc from any
// thread; a handler runs on that thread.

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace TBPluginSDK {

using TBPluginEventHandler = std::function<void()>;

class TBPluginListener {
 public:
  // Replaces any handler of the tag.
  void AddHandler(const std::string& tag, TBPluginEventHandler handler);
  void RemoveHandler(const std::string& tag);
  // Runs the tag's handler; a tag without one is ignored.
  void onCallFunc(const std::string& tag);
  size_t handlerCount() const;

 private:
  mutable std::mutex m_lock;
  std::map<std::string, TBPluginEventHandler> mHandlerMaps;
};

}  // namespace TBPluginSDK
