#pragma once
// The answer pages, grouped by AnswerID in text order.

#include "framework/tables/CCfg1GroupMgrTemplate.h"
#include "lockwise/records/AnswerVo.h"

namespace lockwise {

class AnswerVoCfgMgr : public Tamber::CCfg1GroupMgrTemplate<AnswerVoCfgMgr, int, AnswerVo> {
 public:
  AnswerVoCfgMgr() : CCfg1GroupMgrTemplate("AnswerVoCfgMgr") {}
};

}  // namespace lockwise
