/*
 * Binds the one-key table template to BagItemCombineVo records with int keys, adding only the name
 * it passes on.
 */
#pragma once
// The table of item recipes.

#include "framework/tables/CCfg1KeyMgrTemplate.h"
#include "lockwise/records/BagItemCombineVo.h"

namespace lockwise {

class BagItemCombineVoCfgMgr
    : public Tamber::CCfg1KeyMgrTemplate<BagItemCombineVoCfgMgr, int, BagItemCombineVo> {
 public:
  BagItemCombineVoCfgMgr() : CCfg1KeyMgrTemplate("BagItemCombineVoCfgMgr") {}
};

}  // namespace lockwise
