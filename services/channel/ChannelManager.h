#pragma once
// Turns channel placeholders into what the current distribution channel
// wants: a component added and configured from the channel table (type 0),
// a scene piece that replaces the placeholder (type 1), or nothing.
//
//   ChannelManager::SP()->Init(ChannelManager::ChannelCfgPath(ChannelManager::ChannelName()));
//   ChannelManager::SP()->ApplyChannelLink(3, placeholder);

#include <string>
#include <string_view>

#include "framework/utils/TBSingleton.h"

namespace engine {
class GameObject;
}

namespace TBChannel {

struct ChannelInfoVo;

class ChannelManager : public Tamber::TBSingleton<ChannelManager> {
 public:
  static constexpr const char* DefaultChannelCfg = "Configs/ChannelDefualtCfg";

  // Loads the channel table text at the resource path into ChannelInfoVoCfgMgr.
  void Init(const std::string& channelCfgPath);
  // The channel name the plugin SDK reports.
  static std::string ChannelName();
  // The table of a channel name; unknown names get the default table.
  static std::string ChannelCfgPath(std::string_view channelName);

  // Applies record `id` to `data`; an id without a record changes nothing.
  void ApplyChannelLink(int id, engine::GameObject* data);

 private:
  friend class Tamber::TBSingleton<ChannelManager>;
  ChannelManager() = default;

  void createScripts(const ChannelInfoVo& record, engine::GameObject& data);
  void createFromResource(const ChannelInfoVo& record, engine::GameObject& data);
};

}  // namespace TBChannel
