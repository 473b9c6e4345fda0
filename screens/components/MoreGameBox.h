#pragma once
// "More games": ClickRate opens its link in the browser (http and https
// only); bound to a control's click in the scene with the link as argument.

#include <string>

#include "engine/core/Component.h"

namespace lockwise {

class MoreGameBox : public engine::Component {
 public:
  void ClickRate(std::string link);
};

}  // namespace lockwise
