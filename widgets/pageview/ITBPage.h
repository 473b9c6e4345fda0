#pragma once
// Something that can be sent to a page: the page view; the indicator's dots
// call it.

namespace Tamber {

class ITBPage {
 public:
  virtual ~ITBPage() = default;
  virtual void ShowPage(int index) = 0;
};

}  // namespace Tamber
