/*
 * Picks and loads a channel's table, then changes placeholder objects as its records say.
 * ApplyChannelLink looks the record up and branches on its type: one path attaches a component
 * created by class name, the other puts an instantiated piece where the placeholder was. Init has
 * to run before placeholders are applied, since the lookup reads the table it fills.
 */
#include "services/channel/ChannelManager.h"

#include <optional>

#include "engine/content/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "services/channel/ChannelInfoVoCfgMgr.h"
#include "services/channel/IChannelLink.h"
#include "services/sdk/TBPluginSDKMgr.h"

namespace TBChannel {

void ChannelManager::Init(const std::string& channelCfgPath) {
  // Views the asset's text, so `asset` stays in scope across the table's Init. A path that loads
  // nothing passes an empty optional, not an empty string.
  std::optional<std::string_view> text;
  std::shared_ptr<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(channelCfgPath);
  if (asset) text = asset->text();
  ChannelInfoVoCfgMgr::SP()->Init(text);
}

std::string ChannelManager::ChannelName() { return TBPluginSDK::TBPluginSDKMgr::ChannelName(); }

std::string ChannelManager::ChannelCfgPath(std::string_view channelName) {
  static constexpr std::pair<std::string_view, const char*> kTables[] = {
      {"appstore", "Configs/ChannelAppStoreCfg"},  {"googleplay", "Configs/ChannelGooglePlayCfg"},
      {"taptap", "Configs/ChannelTapTapCfg"},      {"oppo", "Configs/ChannelOppoCfg"},
      {"vivo", "Configs/ChannelVivoCfg"},          {"m4399", "Configs/ChannelM4399Cfg"},
      {"review", "Configs/ChannelReviewNoAdsCfg"},
  };
  // Names match exactly, case included: "oppo" gives Configs/ChannelOppoCfg, while "Oppo" gets the
  // default table.
  for (const auto& [name, path] : kTables)
    if (name == channelName) return path;
  return DefaultChannelCfg;
}

void ChannelManager::ApplyChannelLink(int id, engine::GameObject* data) {
  if (!data) return;
  const ChannelInfoVo* record = ChannelInfoVoCfgMgr::SP()->GetConfig(id);
  if (!record) return;
  if (record->Type == ChannelInfoVo::TypeReplace)
    createFromResource(*record, *data);
  else if (record->Type == ChannelInfoVo::TypeAddComponent)
    createScripts(*record, *data);
}

void ChannelManager::createScripts(const ChannelInfoVo& record, engine::GameObject& data) {
  if (record.Info.empty()) return;
  const engine::TypeInfo* type = engine::TypeRegistry::Get().Find(record.Info);
  // The class name is table data, so it must be registered, be a component and have a factory
  // before anything is created.
  if (!type || type->kind != engine::TypeKind::Component || !type->createObject) {
    engine::log::Error("ChannelManager: no component class named " + record.Info);
    return;
  }
  std::unique_ptr<engine::Object> made = type->createObject();
  auto* component = dynamic_cast<engine::Component*>(made.get());
  if (!component) return;
  // Released only after the cast succeeded; on the early return above, `made` still owns the
  // object and deletes it.
  made.release();
  data.AttachComponent(std::unique_ptr<engine::Component>(component));
  if (auto* link = dynamic_cast<IChannelLink*>(component)) link->ChannelLink(record.Others);
}

void ChannelManager::createFromResource(const ChannelInfoVo& record, engine::GameObject& data) {
  if (record.Info.empty()) return;
  // Null for a placeholder without a parent; the piece then gets no parent and no sibling index.
  engine::Transform* parent = data.transform()->parent();
  engine::Result<engine::GameObject*> piece = engine::TryInstantiate(record.Info, parent);
  if (!piece.ok()) {
    engine::log::Error("ChannelManager: " + piece.message());
    return;
  }
  // The piece takes the placeholder's place among its siblings.
  if (parent) (*piece)->transform()->SetSiblingIndex(data.transform()->GetSiblingIndex());
  // Destroyed last because its sibling index is read above. A failed instantiation returns earlier
  // and leaves the placeholder in place.
  engine::World::Get().Destroy(&data);
}

}  // namespace TBChannel
