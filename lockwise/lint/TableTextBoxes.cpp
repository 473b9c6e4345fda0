/*
 * Keeps the registered boxes in one list, in the order their names were first registered.
 */
#include "lockwise/lint/TableTextBoxes.h"

namespace lockwise::lint {
namespace {
// A local static is built on first use, so boxes can be registered even during static
// initialisation.
std::vector<TableTextBox>& Boxes() {
  static std::vector<TableTextBox> boxes;
  return boxes;
}
}  // namespace

void RegisterTableTextBox(TableTextBox box) {
  for (TableTextBox& b : Boxes())
    if (b.name == box.name) {
      b = std::move(box);
      return;
    }
  Boxes().push_back(std::move(box));
}

const std::vector<TableTextBox>& TableTextBoxes() { return Boxes(); }

}  // namespace lockwise::lint
