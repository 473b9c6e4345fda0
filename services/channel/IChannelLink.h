#pragma once
// Implemented by components that a channel table may add to a placeholder;
// they receive the record's settings right after being added.

#include <map>
#include <string>

namespace TBChannel {

class IChannelLink {
 public:
  virtual ~IChannelLink() = default;
  virtual void ChannelLink(const std::map<std::string, std::string>& obj) = 0;
};

}  // namespace TBChannel
