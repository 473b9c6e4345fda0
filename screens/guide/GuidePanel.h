#pragma once
// The guide panel's view: nothing of its own. The panel's root also carries
// KRLevel1GuideCtrl, which runs the steps; hands, bag highlight, item picture
// and masks are laid out in the "GuidePanel" resource.

#include "framework/ui/TBUIBaseView.h"

namespace lockwise {

class GuidePanel : public Tamber::TBUIBaseView {};

}  // namespace lockwise
