/*
 * Keeps the panel factories in one map created on first use, so Register works however early it is
 * called; the last registration of an id wins.
 */
#include "lockwise/shared/LaunchPanels.h"

#include <map>

namespace lockwise {
namespace {
std::map<int, LaunchPanels::Factory>& factories() {
  static std::map<int, LaunchPanels::Factory> map;
  return map;
}
}  // namespace

void LaunchPanels::Register(int uiid, Factory factory) { factories()[uiid] = factory; }

LaunchPanels::Factory LaunchPanels::Find(int uiid) {
  const auto it = factories().find(uiid);
  return it == factories().end() ? nullptr : it->second;
}

}  // namespace lockwise
