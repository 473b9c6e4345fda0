#pragma once
// Lets a component veto pointer hits on its own object: the 2D raycaster
// drops a hit when every filter on the hit object answers false.

namespace Tamber {

class ITBRaycastFilter {
 public:
  virtual ~ITBRaycastFilter() = default;
  virtual bool IsRaycastValid() const = 0;
};

}  // namespace Tamber
