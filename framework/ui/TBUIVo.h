#pragma once
// The record of one panel: its UI id, the resource path of its view, its
// stacking order on the UI canvas and whether its view lives in a scene.

#include <string>

namespace Tamber {

struct TBUIVo {
  int UIID = 0;
  std::string Url;
  int Order = 0;
  // The view is placed in a scene and attached through TBUILink; informational.
  bool IsLink = false;

  static TBUIVo Create(int uiid, std::string url, int order, bool isLink) {
    return TBUIVo{uiid, std::move(url), order, isLink};
  }
};

}  // namespace Tamber
