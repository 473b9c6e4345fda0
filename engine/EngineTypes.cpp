/*
 * Ties type and field names to the C++ classes and members behind them, so that components can be
 * filled in by name. One function does all of it in a single pass: asset loaders first, then the
 * camera and renderer types described here, then the types each other engine area registers for
 * itself. The two check functions are attached to single fields and get the value with a
 * LoadContext, through which one only warns and the other rejects.
 */
#include "engine/EngineTypes.h"

#include "engine/ResourceLoaders.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/events/EventTypes.h"
#include "engine/fsm/FsmTypes.h"
#include "engine/fsm/actions/StockActions.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/BlurEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {
namespace {

// A layer the project does not declare draws in "Default": legal, but never what was meant.
Status CheckSortingLayer(const std::string& name, LoadContext& ctx) {
  if (!SortingLayers::Has(name)) ctx.Warn("unknown sorting layer \"" + name + "\" (drawn in \"Default\")");
  // Ok even after the warning, so a misspelt layer name does not fail the load.
  return Status::Ok();
}

Status CheckOrthographicSize(const float& size, LoadContext& ctx) {
  // Written as a negated test so that NaN fails too: NaN > 0 is false, just as 0 > 0 is.
  if (!(size > 0)) return ctx.Fail("must be greater than 0");
  return Status::Ok();
}

}  // namespace

void RegisterEngineTypes() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from within a registration below returns at once.
  done = true;

  RegisterResourceLoaders();
  // Materials are looked up by name with Material::Find; a miss becomes an error carrying the
  // path, not a null pointer.
  Resources::RegisterLoader<Material>([](std::string_view path) -> Result<std::shared_ptr<Material>> {
    if (auto m = Material::Find(path)) return m;
    return Status::Error("Resources: no material \"" + std::string(path) + "\"");
  });

  RegisterEnum<Camera::ClearFlags>("CameraClearFlags", {{"SolidColor", Camera::ClearFlags::SolidColor},
                                                        {"Depth", Camera::ClearFlags::Depth},
                                                        {"Nothing", Camera::ClearFlags::Nothing}});
  RegisterComponent<Camera>("Camera")
      .Field("orthographic", &Camera::m_orthographic)
      .Field("orthographicSize", &Camera::m_orthographicSize, CheckOrthographicSize)
      .Field("nearClipPlane", &Camera::m_nearClipPlane)
      .Field("farClipPlane", &Camera::m_farClipPlane)
      .Field("depth", &Camera::m_depth)
      .Field("backgroundColor", &Camera::m_backgroundColor)
      .Field("clearFlags", &Camera::m_clearFlags);

  RegisterComponent<Renderer>("Renderer")
      .Field("sortingLayer", &Renderer::m_sortingLayerName, CheckSortingLayer)
      .Field("sortingOrder", &Renderer::m_sortingOrder)
      .Field("material", &Renderer::m_material);
  // Renderer is named as the base, so its sorting and material fields are not listed again here.
  RegisterComponent<SpriteRenderer, Renderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::m_sprite)
      .Field("color", &SpriteRenderer::m_color)
      .Field("flipX", &SpriteRenderer::m_flipX)
      .Field("flipY", &SpriteRenderer::m_flipY);

  RegisterComponent<BlurEffect>("BlurEffect").Field("material", &BlurEffect::m_material);

  RegisterAnimationTypes();
  RegisterTweenTypes();
  RegisterAudioTypes();
  RegisterFsmTypes();
  RegisterStockActions();
  RegisterPhysics2DTypes();
  RegisterEventTypes();
  RegisterUiTypes();
}

}  // namespace engine
