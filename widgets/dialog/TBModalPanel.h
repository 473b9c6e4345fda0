#pragma once
// A modal panel drawn above everything on its own screen-overlay canvas: a
// shade that swallows input, a box with a title, a message and a row of
// buttons. It survives scene loads and lives until closed. Used where the
// platform has no dialog of its own (the desktop) and for simulated adverts.
//
//   auto* panel = TBModalPanel::Create("Dialog", {"", "No Permission!", {"close"}});
//   panel->onButton = [](int index) { ... };   // the panel closes itself after

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Tamber {

class TBModalPanel final : public engine::Component {
 public:
  // Above every canvas of the game.
  static constexpr int kSortingOrder = 30000;

  struct Options {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  // left to right
  };

  static TBModalPanel* Create(const std::string& name, const Options& options);
  // A persistent screen-overlay canvas laid out for the game's design screen
  // and taking taps, drawn above the game at `sortingOrder`: the root of a
  // modal panel or of anything else shown over every scene.
  static engine::GameObject* CreateOverlayRoot(const std::string& name, int sortingOrder);

  // Runs when a button is clicked, before the panel closes; the panel stays
  // open when it returns false.
  std::function<bool(int index)> onButton;

  void SetTitle(const std::string& text);
  void SetMessage(const std::string& text);
  const std::string& message() const;
  size_t buttonCount() const { return m_buttons.size(); }
  engine::Button* button(size_t index) const;
  // Clicks a button as the player would.
  void Click(size_t index);
  // Destroys the panel without calling onButton.
  void Close();
  bool closed() const { return m_closed; }

 private:
  void build(const Options& options);

  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_message;
  std::vector<engine::Ref<engine::Button>> m_buttons;
  bool m_closed = false;
};

}  // namespace Tamber
