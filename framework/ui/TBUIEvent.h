#pragma once
// Event tags of the UI manager and the UI canvas. A UI id travels as a boxed
// int at position 0; user data at position 1; a view as the only argument of
// the canvas tags.

namespace Tamber {

struct TBUIEvent {
  static constexpr const char* UICreate = "TBUICreate";
  static constexpr const char* UIShow = "TBUIShow";
  static constexpr const char* UIHide = "TBUIHide";
  static constexpr const char* UIDestory = "TBUIDestory";
  static constexpr const char* UIDestoryAll = "UIDestoryAll";
  static constexpr const char* UIAddCanvas = "TBUIAddCanvas";
  static constexpr const char* UIRemoveCanvas = "UIRemoveCanvas";
  static constexpr const char* UIUserData = "TBUIUserData";
};

}  // namespace Tamber
