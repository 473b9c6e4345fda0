#pragma once
// How the level manager loads levels. The plain command loads the current
// level's scene directly; subclasses may go through another scene first.

namespace lockwise {

class LevelBaseCommand {
 public:
  virtual ~LevelBaseCommand() = default;

  // Starts the current level.
  virtual void CreateLevel();
  // Loads the current level's scene after a transition (nothing here).
  virtual void LoadLevel();
  // Loads the current level's scene again from the start.
  virtual void ResetLevel();

 protected:
  // Loads the scene named by the current level's Path; nothing before the
  // first level.
  void createLevel();
};

}  // namespace lockwise
