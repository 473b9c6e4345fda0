#pragma once
// The table of text tips, keyed by AnswerID.

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "lockwise/records/TipVo.h"

namespace lockwise {

class TipVoCfgMgr : public Tamber::CCfg1KeyMgrTemplate<TipVoCfgMgr, int, TipVo> {
 public:
  TipVoCfgMgr() : CCfg1KeyMgrTemplate("TipVoCfgMgr") {}
};

}  // namespace lockwise
