/*
 * Decides how the device is connected from its list of network interfaces. ListNetInterfaces
 * gathers IP addresses and flags from the system, and ClassifyReachability reduces such a list to
 * one answer, using name prefixes to tell carrier links from the rest.
 */
#include "engine/platform/Reachability.h"

#include <string_view>

#ifdef __linux__
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

namespace engine {
namespace {

bool IsCarrierName(std::string_view name) {
  // Matches the front of the name only, so "v4-rmnet" needs its own entry beside "rmnet".
  for (std::string_view prefix : {"rmnet", "ccmni", "wwan", "pdp", "v4-rmnet", "usb_rmnet"})
    if (name.starts_with(prefix)) return true;
  return false;
}

}  // namespace

NetworkReachability ClassifyReachability(std::span<const NetInterface> interfaces) {
  bool carrier = false;
  for (const NetInterface& i : interfaces) {
    if (!i.up || i.loopback || !i.routable) continue;
    // One usable non-carrier interface settles the answer, so list order does not matter.
    if (!IsCarrierName(i.name)) return NetworkReachability::ReachableViaLocalArea;
    carrier = true;
  }
  return carrier ? NetworkReachability::ReachableViaCarrier : NetworkReachability::NotReachable;
}

std::vector<NetInterface> ListNetInterfaces() {
  std::vector<NetInterface> out;
#ifdef __linux__
  ifaddrs* list = nullptr;
  // On failure the list is empty, which classifies as NotReachable.
  if (getifaddrs(&list) != 0) return out;
  // There is one node per address, so a name can repeat.
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_addr || !a->ifa_name) continue;
    bool routable = false;
    if (a->ifa_addr->sa_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
      const uint32_t addr = ntohl(in->sin_addr.s_addr);
      // In host order the top 16 bits are the first two octets: 0xA9 is 169, 0xFE is 254.
      routable = (addr >> 16) != 0xA9FE && addr != 0;  // not 169.254/16
    } else if (a->ifa_addr->sa_family == AF_INET6) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
      routable = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&in6->sin6_addr);
    } else {
      continue;
    }
    NetInterface n;
    n.name = a->ifa_name;
    n.up = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    n.loopback = a->ifa_flags & IFF_LOOPBACK;
    n.routable = routable;
    out.push_back(std::move(n));
  }
  freeifaddrs(list);
#endif
  return out;
}

}  // namespace engine
