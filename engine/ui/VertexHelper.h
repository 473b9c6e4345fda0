#pragma once
// The mesh a UI graphic draws, in the local space of its rectangle:
// vertices with colour and texture coordinates, and triangle indices. Mesh
// modifiers (IMeshModifier) receive it after the graphic filled it.

#include <vector>

#include "engine/math/Vec.h"

namespace engine {

struct UIVertex {
  Vec2 position;  // local units of the graphic's rectangle
  Color color;
  Vec2 uv;  // 0..1, origin bottom left
};

class VertexHelper {
 public:
  std::vector<UIVertex> vertices;
  std::vector<int> indices;  // three per triangle

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int currentVertCount() const { return static_cast<int>(vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(indices.size()); }
  int AddVert(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) {
    indices.push_back(a);
    indices.push_back(b);
    indices.push_back(c);
  }
  // Two triangles covering `rect` with texture region `uv`.
  void AddQuad(const Rect& rect, const Rect& uv, Color color) {
    const int i = AddVert({rect.x, rect.y}, color, {uv.x, uv.y});
    AddVert({rect.x, rect.yMax()}, color, {uv.x, uv.yMax()});
    AddVert({rect.xMax(), rect.yMax()}, color, {uv.xMax(), uv.yMax()});
    AddVert({rect.xMax(), rect.y}, color, {uv.xMax(), uv.y});
    AddTriangle(i, i + 1, i + 2);
    AddTriangle(i + 2, i + 3, i);
  }
};

}  // namespace engine
