#pragma once
// The row of dots under a paged view: dot `m_prevPage` shows selectedState,
// the others defaultState. With `interactive`, tapping a dot sends its page
// to the page view (iPage), unless several fingers are down.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class PointerEventData;
class Sprite;
}  // namespace engine

namespace Tamber {

class ITBPage;

class TBPageIndicator : public engine::Component {
 public:
  std::shared_ptr<engine::Sprite> defaultState;
  std::shared_ptr<engine::Sprite> selectedState;
  bool interactive = true;
  float space = 0;
  float m_PageItemWidth = 0;
  float m_PageItemHeight = 0;
  std::shared_ptr<engine::Material> material;
  int m_prevPage = 0;
  int m_layer = 0;  // kept for content, unused

  // The target of dot taps (write-only in use).
  void SetIPage(ITBPage* page);
  // Creates `count` dots, centred on the indicator. Meant to run once:
  // existing dots are kept. Does nothing without both sprites.
  void Build(int count);
  void ShowPage(int pageIndex);

 private:
  void OnDotClick(engine::GameObject* dot, engine::PointerEventData& data);
  ITBPage* LiveIPage() const;
  void SetDotSprite(int index, const std::shared_ptr<engine::Sprite>& sprite);

  ITBPage* m_IPage = nullptr;
  // Liveness of m_IPage when it is a scene component (the usual page view).
  engine::Ref<engine::Object> m_IPageObject;
  bool m_IPageIsObject = false;
};

}  // namespace Tamber
