#pragma once
// Placement of the album's copied headers, rows, slots and pages, which the
// scenes cannot lay out themselves.

#include <vector>

namespace engine {
class RectTransform;
}

namespace lockwise::album {

// Stacks the children of `content` from its top down, each at its own
// height, and makes `content` as tall as the stack with `padding` above
// and below.
void StackTopDown(engine::RectTransform& content, float padding);
// Places `items` (first one as laid out in the resource) side by side,
// `spacing` apart, centred on where the first one was.
void RowCentred(const std::vector<engine::RectTransform*>& items, float spacing);
// Places `items` in a grid of `columns` over the rectangle of their parent,
// each centred in its cell, row by row from the top left.
void Grid(const std::vector<engine::RectTransform*>& items, int columns, int rows);

}  // namespace lockwise::album
