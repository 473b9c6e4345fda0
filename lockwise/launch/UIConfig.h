#pragma once
// The UI records of the game's panels: view resource, draw order and link
// flag by UI id.

#include <map>
#include <string_view>

#include "framework/ui/TBUIVo.h"

namespace lockwise {

class UIConfig {
 public:
  // Builds the table (again, from scratch).
  static void Init();
  // The record of an id; an id without a record throws std::out_of_range.
  static const Tamber::TBUIVo& GetTBUIVo(int uiid);
  // The id of the panel whose view resource is `url`; 0 for none.
  static int IdOf(std::string_view url);

 private:
  static std::map<int, Tamber::TBUIVo>& m_UIMaps();
};

}  // namespace lockwise
