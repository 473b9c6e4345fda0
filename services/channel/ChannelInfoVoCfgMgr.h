#pragma once
// The channel table chosen at launch, keyed by record ID.

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "services/channel/ChannelInfoVo.h"

namespace TBChannel {

class ChannelInfoVoCfgMgr : public Tamber::CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, int, ChannelInfoVo> {
 public:
  ChannelInfoVoCfgMgr() : CCfg1KeyMgrTemplate("ChannelInfoVoCfgMgr") {}
  // Empties the table so another one can be loaded (a fresh run in the same process).
  void Clear() { m_ItemTable.clear(); }
};

}  // namespace TBChannel
