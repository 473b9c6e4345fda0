#pragma once
// Result of an advert show request.

#include <cstdint>

namespace TBPluginSDK {

enum class TBAdsCode : int32_t {
  None = 0,          // nothing done (banner shown or queued, interstitial not due)
  Null = 1,          // no unit with that id
  NoPermission = 2,  // the SDK does not permit this advert
  NoReady = 3,       // no advert loaded yet
  OK = 4,            // the advert is being shown
  Error = 5,         // the ads layer is not initialised
};

}  // namespace TBPluginSDK
