/*
 * Describes the channel record and the placeholder component to the engine's reflection, field by
 * field, under string names that do not follow a renamed member by themselves.
 */
#include "services/channel/ChannelTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "services/channel/ChannelInfoVo.h"
#include "services/channel/ChannelLink.h"

namespace TBChannel {

void RegisterChannelTypes() {
  static bool done = false;
  // Later calls return here, so each type is registered once per process.
  if (done) return;
  done = true;
  engine::RegisterRecord<ChannelInfoVo>("ChannelInfoVo")
      .Field("ID", &ChannelInfoVo::ID)
      .Field("Type", &ChannelInfoVo::Type)
      .Field("Info", &ChannelInfoVo::Info)
      .Field("Others", &ChannelInfoVo::Others);
  engine::RegisterComponent<ChannelLink>("ChannelLink")
      .Field("ID", &ChannelLink::ID)
      .Field("Go", &ChannelLink::Go);
}

}  // namespace TBChannel
