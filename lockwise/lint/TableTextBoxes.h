#pragma once
// The text boxes in which the panels show texts of the tip and answer tables,
// for the layout check. Each panel's folder registers the box of its view
// type along with its types.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lockwise::lint {

enum class TableTexts { Tips, Answers };

struct TableTextBox {
  std::string name;  // registering a name again replaces its box
  TableTexts table;
  // The Text of `go` (an object of a prefab or scene) that shows the table's
  // texts; null when `go` holds none.
  std::function<const engine::Text*(const engine::GameObject& go)> find;
};

void RegisterTableTextBox(TableTextBox box);
const std::vector<TableTextBox>& TableTextBoxes();

}  // namespace lockwise::lint
