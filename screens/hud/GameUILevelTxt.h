#pragma once
// Shows the number of the current level (its Order plus 1) in a text when it
// starts; outside a level the text keeps what its resource says.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace lockwise {

class GameUILevelTxt : public engine::Component {
 public:
  engine::Ref<engine::Text> m_LevelText;

 protected:
  void Start() override;
};

}  // namespace lockwise
