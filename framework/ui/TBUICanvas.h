#pragma once
// The persistent UI canvas that draws every panel of the UI manager. The
// director creates it from the UI resource "TBUICanvas" at start-up and hands
// it the main camera of every new scene. It adopts a view the first time the
// view is shown and stacks its views by their Order (stable: equal orders
// keep the order in which they were adopted).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/events/TBEventEntry.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Tamber {

class TBUIBaseView;

class TBUICanvas : public engine::Component {
 public:
  // The UI resource the director instantiates.
  static constexpr const char* kResourcePath = "TBUICanvas";

  // The canvas component on the same object, cached on first use.
  engine::Canvas* Canvas();
  engine::Camera* Camera();
  // Gives the canvas camera c and puts it in the "TBUILayer" sorting layer,
  // or last in "Default" when that layer does not exist. Nothing happens
  // when c is already the canvas's camera.
  void SetCamera(engine::Camera* c);

  // Called once by the director after creating the canvas: screen space with
  // a camera, and the adopt/forget event handlers.
  void init();

  // Adopted views in stacking order, lowest first.
  const std::vector<engine::Ref<TBUIBaseView>>& views() const { return m_Views; }

  static int Comparer(const TBUIBaseView& x, const TBUIBaseView& y);

 protected:
  void OnDestroy() override;

 private:
  void onAddUICanvas(const std::string& tag, const TBEventArgs& args);
  void onRemoveCanvas(const std::string& tag, const TBEventArgs& args);

  std::vector<engine::Ref<TBUIBaseView>> m_Views;
  engine::Ref<engine::Canvas> m_Canvas;
  bool m_registered = false;
};

}  // namespace Tamber
