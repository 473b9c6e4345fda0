#pragma once
// The running world told in text, and a digest of that text: two runs that end
// in the same state give the same digest. Covers the active scene's name,
// every object of the active and the persistent scene (path and active flag),
// each of their state machines (name, active state, variables) and the
// global variables. Items in the bag and panels are objects and machines too.

#include <cstdint>
#include <string>

namespace engine {

std::string DescribeWorld();
// FNV-1a of DescribeWorld, as 16 hex digits.
std::string WorldDigest();

}  // namespace engine
