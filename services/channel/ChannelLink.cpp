/*
 * On waking, passes the record ID and target object to ChannelManager, which reads the table then.
 */
#include "services/channel/ChannelLink.h"

#include "engine/core/GameObject.h"
#include "services/channel/ChannelManager.h"

namespace TBChannel {

void ChannelLink::Awake() {
  engine::GameObject* target = Go.Get();
  ChannelManager::SP()->ApplyChannelLink(ID, target ? target : gameObject());
}

}  // namespace TBChannel
