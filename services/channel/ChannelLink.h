#pragma once
// A channel placeholder: when its object comes alive, the channel table's
// record `ID` is applied to `Go` (or to this object when `Go` is not set).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace TBChannel {

class ChannelLink final : public engine::Component {
 public:
  int ID = 0;
  engine::Ref<engine::GameObject> Go;

 protected:
  void Awake() override;
};

}  // namespace TBChannel
