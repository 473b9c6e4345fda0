#pragma once
// One record of a channel table: what the placeholders with this ID become
// for the channel.

#include <map>
#include <string>

#include "framework/tables/ITabItem.h"

namespace TBChannel {

struct ChannelInfoVo : Tamber::ITabItemWith1Key<int> {
  static constexpr int TypeAddComponent = 0;  // Info: component class name
  static constexpr int TypeReplace = 1;       // Info: resource path of the replacing piece

  int ID = 0;
  int Type = -1;  // any other value: the placeholder stays as it is
  std::string Info;
  std::map<std::string, std::string> Others;  // settings for an added component

  int GetKey1() const override { return ID; }
};

}  // namespace TBChannel
