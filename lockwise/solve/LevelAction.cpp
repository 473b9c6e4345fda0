/*
 * Turns solver actions into text: a kind word, a full phrase, or a joined list of phrases.
 */
#include "lockwise/solve/LevelAction.h"

namespace lockwise::solve {

const char* LevelAction::KindName(Kind kind) {
  switch (kind) {
    case Kind::Tap:
      return "tap";
    case Kind::Confirm:
      return "confirm";
    case Kind::Drag:
      return "drag";
    case Kind::NextStage:
      return "next";
    case Kind::PreviousStage:
      return "previous";
  }
  // Reached only by a value outside the enum, as the switch names all five kinds.
  return "?";
}

std::string LevelAction::Describe() const {
  switch (kind) {
    case Kind::Tap:
      return "tap " + target;
    case Kind::Confirm:
      return "confirm the item";
    case Kind::Drag:
      return "drag item " + std::to_string(item) + " onto " + target;
    case Kind::NextStage:
      return "next stage";
    case Kind::PreviousStage:
      return "previous stage";
  }
  return "?";
}

std::string DescribeActions(const std::vector<LevelAction>& actions) {
  std::string s;
  // The text is empty only before the first action, so no separator leads: "tap Drawer, next
  // stage".
  for (const LevelAction& a : actions) s += (s.empty() ? "" : ", ") + a.Describe();
  return s;
}

}  // namespace lockwise::solve
