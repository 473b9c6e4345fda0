/*
 * Holds the panels' UI records in one static map that the public calls share: Init fills it, and
 * the two lookups read it by id or by view resource. Init has to run first, since before it
 * GetTBUIVo throws and IdOf gives 0.
 */
#include "lockwise/launch/UIConfig.h"

#include <stdexcept>
#include <string>

#include "lockwise/shared/LWUIConfig.h"

namespace lockwise {

using Tamber::TBUIVo;

std::map<int, TBUIVo>& UIConfig::m_UIMaps() {
  static std::map<int, TBUIVo> maps;
  return maps;
}

void UIConfig::Init() {
  auto& maps = m_UIMaps();
  // Without this a second Init would keep the old records, as emplace does not overwrite an
  // existing id.
  maps.clear();
  const auto add = [&maps](int id, const char* url, int order, bool isLink) {
    maps.emplace(id, TBUIVo::Create(id, url, order, isLink));
  };
  add(LWUIConfig::GameUI, "GameUI", 0, false);
  // The result panels stack above every other panel.
  add(LWUIConfig::GameWinPanel, "GameWinPanel", 10, false);
  add(LWUIConfig::GameLosePanel, "GameLosePanel", 10, false);
  add(LWUIConfig::BagItemPanel, "BagItemPanel", 0, false);
  add(LWUIConfig::SetUpPanel, "SetUpPanel", 0, false);
  add(LWUIConfig::AnswerPanel, "AnswerPanel", 0, false);
  add(LWUIConfig::TipPanel, "TipPanel", 0, false);
  // The bag is part of the HUD's view and links itself.
  add(LWUIConfig::BagPanel, "BagPanel", 0, true);
  add(LWUIConfig::GuidePanel, "GuidePanel", 0, false);
}

int UIConfig::IdOf(std::string_view url) {
  for (const auto& [id, vo] : m_UIMaps())
    if (vo.Url == url) return id;
  return 0;
}

// The reference points into the map, so the next Init leaves it dangling.
const TBUIVo& UIConfig::GetTBUIVo(int uiid) {
  const auto& maps = m_UIMaps();
  const auto it = maps.find(uiid);
  if (it == maps.end()) throw std::out_of_range("UIConfig: no UI record for id " + std::to_string(uiid));
  return it->second;
}

}  // namespace lockwise
