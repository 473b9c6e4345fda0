#pragma once
// The panel controllers the launch registers with the UI manager, by UI id.
// Each layer that owns panels adds its factories at type registration; the
// launch creates the controllers in its fixed order and skips ids that have
// none.

#include <memory>

#include "framework/ui/TBUIVo.h"

namespace Tamber {
class TBUIBaseCtrl;
}

namespace lockwise {

class LaunchPanels {
 public:
  using Factory = std::unique_ptr<Tamber::TBUIBaseCtrl> (*)(Tamber::TBUIVo vo);

  // Replaces the factory of the id.
  static void Register(int uiid, Factory factory);
  // Null when no layer registered the id.
  static Factory Find(int uiid);

  template <class Ctrl>
  static void Register(int uiid) {
    Register(uiid, [](Tamber::TBUIVo vo) -> std::unique_ptr<Tamber::TBUIBaseCtrl> {
      return std::make_unique<Ctrl>(std::move(vo));
    });
  }
};

}  // namespace lockwise
