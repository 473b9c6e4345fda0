#pragma once
// Deferred-handler tags of the escape-game framework (TBExecuteMgr).

namespace lockwise {

struct LWExecuteTag {
  static constexpr int SaveUserData = 0;  // the coalesced save of the progress
  static constexpr int TagMaxNum = 1;     // number of tags, for TBExecuteMgr::Init
};

}  // namespace lockwise
