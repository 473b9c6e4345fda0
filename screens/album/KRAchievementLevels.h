#pragma once
// The header of a level's row in the album: the level number.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace lockwise {

class KRAchievementLevels : public engine::Component {
 public:
  engine::Ref<engine::Text> m_text;
};

}  // namespace lockwise
