#pragma once
// One playable level of the level table ("Configs/LevelCfg").

#include <string>

#include "framework/tables/ITabItem.h"

namespace lockwise {

struct LevelVo : Tamber::ITabItemWith1Key<std::string> {
  std::string ID;      // "s1": key of the table and of the level's progress entry
  std::string Path;    // scene loaded for the level
  int Order = 0;       // position in the game, from 0; distinct per level
  int AnswerID = 0;    // key of the level's TipVo and AnswerVo group
  std::string NextID;  // following level; empty for the last one
  int LockType = 0;
  std::string Img;

  std::string GetKey1() const override { return ID; }
  LevelVo Clone() const { return *this; }
};

}  // namespace lockwise
