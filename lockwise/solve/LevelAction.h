#pragma once
// One thing a player can do in a level, as the solver tries it: tap a scene
// object, confirm the item panel, drag a bag item onto a drop target, or go
// to the next or the previous stage.

#include <string>
#include <vector>

namespace lockwise::solve {

struct LevelAction {
  enum class Kind { Tap, Confirm, Drag, NextStage, PreviousStage };
  Kind kind = Kind::Tap;
  std::string target;  // Tap, Drag: the scene object's name
  int item = 0;        // Drag: the item id

  bool operator==(const LevelAction&) const = default;
  // "tap Drawer", "confirm the item", "drag item 101 onto Drawer",
  // "next stage", "previous stage".
  std::string Describe() const;
  // The walkthrough form: "tap", "confirm", "drag", "next", "previous".
  static const char* KindName(Kind kind);
};

// Each action's Describe(), joined by ", "; empty for none.
std::string DescribeActions(const std::vector<LevelAction>& actions);

}  // namespace lockwise::solve
