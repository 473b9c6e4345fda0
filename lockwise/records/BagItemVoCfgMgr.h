#pragma once
// The table of bag items.

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "lockwise/records/BagItemVo.h"

namespace lockwise {

class BagItemVoCfgMgr : public Tamber::CCfg1KeyMgrTemplate<BagItemVoCfgMgr, int, BagItemVo> {
 public:
  BagItemVoCfgMgr() : CCfg1KeyMgrTemplate("BagItemVoCfgMgr") {}
};

}  // namespace lockwise
