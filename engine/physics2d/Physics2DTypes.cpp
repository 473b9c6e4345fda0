/*
 * Describes the collider classes to the engine's type system by name and public field. The shared
 * offset and trigger flag are listed once on the base, which the three concrete types name as
 * their parent.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterPhysics2DTypes() {
  RegisterComponent<Collider2D>("Collider2D")
      .Field("offset", &Collider2D::m_offset)
      .Field("isTrigger", &Collider2D::m_isTrigger);
  RegisterComponent<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::m_size);
  RegisterComponent<CircleCollider2D, Collider2D>("CircleCollider2D")
      .Field("radius", &CircleCollider2D::m_radius);
  RegisterComponent<PolygonCollider2D, Collider2D>("PolygonCollider2D")
      .Field("points", &PolygonCollider2D::m_points);
}

}  // namespace engine
