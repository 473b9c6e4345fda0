/*
 * Computes positions by hand for three arrangements: a vertical stack, a centred row and a grid.
 * The sizes are those the rects have at the time of the call, so it must run after the children
 * are in place and again if they change.
 */
#include "screens/album/AlbumLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"

namespace lockwise::album {

void StackTopDown(engine::RectTransform& content, float padding) {
  float y = padding;
  for (size_t i = 0; i < content.childCount(); ++i) {
    auto* child = dynamic_cast<engine::RectTransform*>(content.GetChild(i));
    if (!child) continue;
    const float height = child->size().y;
    child->SetAnchors({child->anchorMin().x, 1}, {child->anchorMax().x, 1});
    child->SetPivot({child->pivot().x, 1});
    child->SetAnchoredPosition({child->anchoredPosition().x, -y});
    y += height;
  }
  // With padding 10 and heights 50 and 100 the tops lie at -10 and -60, y ends at 160 and the
  // content becomes 170 tall.
  content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, y + padding);
}

void RowCentred(const std::vector<engine::RectTransform*>& items, float spacing) {
  if (items.empty() || !items.front()) return;
  const engine::Vec2 centre = items.front()->anchoredPosition();
  const float step = items.front()->size().x + spacing;
  // Three items 100 wide with spacing 20 have a step of 120 and land at -120, 0 and +120 from the
  // old centre; a single item stays put.
  const float first = centre.x - step * static_cast<float>(items.size() - 1) * 0.5f;
  for (size_t k = 0; k < items.size(); ++k)
    if (engine::RectTransform* item = items[k])
      item->SetAnchoredPosition({first + step * static_cast<float>(k), centre.y});
}

void Grid(const std::vector<engine::RectTransform*>& items, int columns, int rows) {
  if (items.empty() || columns < 1 || rows < 1 || !items.front()) return;
  const auto* parent = dynamic_cast<const engine::RectTransform*>(items.front()->parent());
  if (!parent) return;
  const engine::Rect area = parent->rect();
  const float cellW = area.width / static_cast<float>(columns);
  const float cellH = area.height / static_cast<float>(rows);
  for (size_t i = 0; i < items.size(); ++i) {
    engine::RectTransform* item = items[i];
    if (!item) continue;
    const int col = static_cast<int>(i) % columns;
    const int row = static_cast<int>(i) / columns;
    // Anchored at the parent's centre: the cell's centre relative to it.
    item->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // In a 300 by 400 parent with 3 columns and 4 rows, item 4 is column 1, row 1, so x = 150 -
    // 150 = 0 and y = 200 - 150 = 50.
    const float x = cellW * (static_cast<float>(col) + 0.5f) - area.width * 0.5f;
    const float y = area.height * 0.5f - cellH * (static_cast<float>(row) + 0.5f);
    item->SetAnchoredPosition({x, y});
  }
}

}  // namespace lockwise::album
