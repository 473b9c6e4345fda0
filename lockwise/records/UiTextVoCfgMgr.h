#pragma once
// The table of screen texts, keyed by name.

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "lockwise/records/UiTextVo.h"

namespace lockwise {

class UiTextVoCfgMgr : public Tamber::CCfg1KeyMgrTemplate<UiTextVoCfgMgr, std::string, UiTextVo> {
 public:
  UiTextVoCfgMgr() : CCfg1KeyMgrTemplate("UiTextVoCfgMgr") {}
};

}  // namespace lockwise
