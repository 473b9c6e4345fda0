/*
 * Keeps the address from the channel data and opens it when the button on the same object is
 * clicked. The address is read at the click, so ChannelLink may run before or after Start.
 */
#include "screens/components/RateOpenUrlScript.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "screens/components/GameLinks.h"

namespace lockwise {

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& data) {
  // Data without the key clears an address set earlier.
  const auto it = data.find(kUrlKey);
  m_URL = it == data.end() ? std::string() : it->second;
}

void RateOpenUrlScript::Start() {
  m_Btn = gameObject()->GetComponent<engine::Button>();
  // Without a button m_listener stays -1, and OnDestroy has nothing to remove.
  if (engine::Button* button = m_Btn.Get())
    m_listener = button->onClick().AddListener([this] { onClickBtn(); });
}

void RateOpenUrlScript::OnDestroy() {
  // The button may outlive this component.
  if (engine::Button* button = m_Btn.Get(); button && m_listener >= 0)
    button->onClick().RemoveListener(m_listener);
  m_listener = -1;
}

void RateOpenUrlScript::onClickBtn() { OpenGameLink(m_URL, "RateOpenUrlScript"); }

}  // namespace lockwise
