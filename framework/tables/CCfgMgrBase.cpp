/*
 * Checks for a missing text first, so a null text on a filled table is logged as "text is null",
 * not "already inited".
 */
#include "framework/tables/CCfgMgrBase.h"

namespace Tamber {

bool CCfgMgrBase::CheckText(std::optional<std::string_view> text, bool inited) const {
  if (!text) {
    tables::LogInitError(m_TableName, "text is null");
    return false;
  }
  if (inited) {
    tables::LogInitError(m_TableName, "already inited");
    return false;
  }
  return true;
}

}  // namespace Tamber
