#pragma once
// Network reachability from the device's interfaces. Classification is a pure
// function so that it can be checked without touching the real network.

#include <span>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

struct NetInterface {
  std::string name;  // "wlan0", "rmnet_data0", "lo"
  bool up = false;   // IFF_UP and IFF_RUNNING
  bool loopback = false;
  bool routable = false;  // has an IPv4/IPv6 address that is not link-local
};

// Local area wins over carrier (as a phone prefers Wi-Fi); interfaces named
// like cellular modems (rmnet, ccmni, wwan, pdp) count as carrier.
NetworkReachability ClassifyReachability(std::span<const NetInterface> interfaces);

// Lists the interfaces of this device (getifaddrs on Linux and Android).
// Elsewhere returns no interfaces.
std::vector<NetInterface> ListNetInterfaces();

}  // namespace engine
