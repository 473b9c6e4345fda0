#pragma once
// The rating button of a distribution channel: the channel table adds it to
// the button's placeholder with the store address under "Key1"; a click on
// the button opens that address in the browser (http and https only).

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/channel/IChannelLink.h"

namespace engine {
class Button;
}

namespace lockwise {

class RateOpenUrlScript : public engine::Component, public TBChannel::IChannelLink {
 public:
  static constexpr const char* kUrlKey = "Key1";

  engine::Ref<engine::Button> m_Btn;
  std::string m_URL;

  void ChannelLink(const std::map<std::string, std::string>& data) override;
  void onClickBtn();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int m_listener = -1;
};

}  // namespace lockwise
