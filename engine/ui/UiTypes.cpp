/*
 * Describes the UI toolkit to the reflection system in one long function, so that content can
 * refer to components, fields, enum values and methods by string. Each chain ties a string to a
 * C++ member pointer, and the string need not match the member's name. Enums and records come
 * before the components that use them, and Graphic and Selectable come before the types that name
 * them as base. ValueEventCodec.h supplies the codec for the ValueEvent fields and has to stay
 * below TypeBuilder.h in the include list.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/RectTransform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ValueEventCodec.h"

namespace engine {

// Unlike RegisterTamberTypes, this keeps no flag of an earlier run, so a second call would go
// through every registration again. Changing a string here changes what existing content must say,
// while renaming a C++ member does not.
void RegisterUiTypes() {
  using RM = Canvas::RenderMode;
  // The pairs are written by hand, so an enumerator added to the C++ enum has no name until it
  // gets a pair here. The registered name carries the owner's name, since nested enums such as
  // Slider::Direction and Scrollbar::Direction would otherwise both be "Direction".
  RegisterEnum<RM>("CanvasRenderMode", {{"ScreenSpaceOverlay", RM::ScreenSpaceOverlay},
                                        {"ScreenSpaceCamera", RM::ScreenSpaceCamera},
                                        {"WorldSpace", RM::WorldSpace}});
  // The second template argument names the base type, here Renderer. Field names belong to their
  // component: scaleFactor and referencePixelsPerUnit appear again on CanvasScaler, bound to that
  // class's own members.
  RegisterComponent<Canvas, Renderer>("Canvas")
      .Field("renderMode", &Canvas::m_renderMode)
      .Field("worldCamera", &Canvas::m_worldCamera)
      .Field("planeDistance", &Canvas::m_planeDistance)
      .Field("overrideSorting", &Canvas::m_overrideSorting)
      .Field("scaleFactor", &Canvas::m_scaleFactor)
      .Field("referencePixelsPerUnit", &Canvas::m_referencePixelsPerUnit);

  using SM = CanvasScaler::ScaleMode;
  using MM = CanvasScaler::ScreenMatchMode;
  RegisterEnum<SM>("CanvasScaleMode", {{"ConstantPixelSize", SM::ConstantPixelSize},
                                       {"ScaleWithScreenSize", SM::ScaleWithScreenSize}});
  RegisterEnum<MM>(
      "CanvasScreenMatchMode",
      {{"MatchWidthOrHeight", MM::MatchWidthOrHeight}, {"Expand", MM::Expand}, {"Shrink", MM::Shrink}});
  RegisterComponent<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::m_uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::m_scaleFactor)
      .Field("referenceResolution", &CanvasScaler::m_referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::m_screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::m_matchWidthOrHeight)
      .Field("referencePixelsPerUnit", &CanvasScaler::m_referencePixelsPerUnit);

  // UiKindOf recognises CanvasGroup, RectMask2D and the other UI roles by C++ type, so the strings
  // given here play no part in that lookup.
  RegisterComponent<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::m_alpha)
      .Field("interactable", &CanvasGroup::m_interactable)
      .Field("blocksRaycasts", &CanvasGroup::m_blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::m_ignoreParentGroups);
  RegisterComponent<RectMask2D>("RectMask2D").Field("padding", &RectMask2D::m_padding);
  RegisterComponent<GraphicRaycaster, BaseRaycaster>("GraphicRaycaster")
      .Field("ignoreReversedGraphics", &GraphicRaycaster::m_ignoreReversedGraphics);

  // Image and Text name Graphic as their base and do not list these three fields again, so a field
  // dropped here is dropped for them as well.
  RegisterComponent<Graphic>("Graphic")
      .Field("color", &Graphic::m_color)
      .Field("raycastTarget", &Graphic::m_raycastTarget)
      .Field("material", &Graphic::m_material);

  using IT = Image::Type;
  using FM = Image::FillMethod;
  RegisterEnum<IT>("ImageType", {{"Simple", IT::Simple}, {"Sliced", IT::Sliced}, {"Filled", IT::Filled}});
  RegisterEnum<FM>(
      "ImageFillMethod",
      {{"Horizontal", FM::Horizontal}, {"Vertical", FM::Vertical}, {"Radial360", FM::Radial360}});
  RegisterComponent<Image, Graphic>("Image")
      .Field("sprite", &Image::m_sprite)
      .Field("imageType", &Image::m_type)  // "type" names the component in content
      .Field("preserveAspect", &Image::m_preserveAspect)
      .Field("fillCenter", &Image::m_fillCenter)
      .Field("fillMethod", &Image::m_fillMethod)
      .Field("fillAmount", &Image::m_fillAmount)
      .Field("fillClockwise", &Image::m_fillClockwise)
      .Field("fillOrigin", &Image::m_fillOrigin)
      .Field("pixelsPerUnitMultiplier", &Image::m_pixelsPerUnitMultiplier)
      .Method("SetNativeSize", &Image::SetNativeSize);

  RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                          {"UpperCenter", TextAnchor::UpperCenter},
                                          {"UpperRight", TextAnchor::UpperRight},
                                          {"MiddleLeft", TextAnchor::MiddleLeft},
                                          {"MiddleCenter", TextAnchor::MiddleCenter},
                                          {"MiddleRight", TextAnchor::MiddleRight},
                                          {"LowerLeft", TextAnchor::LowerLeft},
                                          {"LowerCenter", TextAnchor::LowerCenter},
                                          {"LowerRight", TextAnchor::LowerRight}});
  // Both wrap enums have an "Overflow" value; being registered as separate types, each string
  // resolves within its own enum.
  RegisterEnum<HorizontalWrapMode>(
      "HorizontalWrapMode", {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
  RegisterEnum<VerticalWrapMode>("VerticalWrapMode", {{"Truncate", VerticalWrapMode::Truncate},
                                                      {"Overflow", VerticalWrapMode::Overflow}});
  RegisterEnum<FontStyle>("FontStyle", {{"Normal", FontStyle::Normal},
                                        {"Bold", FontStyle::Bold},
                                        {"Italic", FontStyle::Italic},
                                        {"BoldItalic", FontStyle::BoldItalic}});
  // Only settings are registered. The cached m_rendered and the m_lineCount of the last frame are
  // results of drawing and stay out. With resizeTextForBestFit on, fontSize is unused and the size
  // comes from the min and max fields, 10 to 40 by default. The text can be reached both as a
  // field, bound to m_text, and through SetText.
  RegisterComponent<Text, Graphic>("Text")
      .Field("text", &Text::m_text)
      .Field("language", &Text::m_language)
      .Field("font", &Text::m_font)
      .Field("fontSize", &Text::m_fontSize)
      .Field("fontStyle", &Text::m_fontStyle)
      .Field("lineSpacing", &Text::m_lineSpacing)
      .Field("alignment", &Text::m_alignment)
      .Field("horizontalOverflow", &Text::m_horizontalOverflow)
      .Field("verticalOverflow", &Text::m_verticalOverflow)
      .Field("resizeTextForBestFit", &Text::m_resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::m_resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::m_resizeTextMaxSize)
      .Method("SetText", &Text::SetText);

  // A record is a plain value without a component's identity, so it goes through RegisterRecord
  // and names no base.
  RegisterRecord<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
  using TR = Selectable::Transition;
  RegisterEnum<TR>("SelectableTransition", {{"None", TR::None}, {"ColorTint", TR::ColorTint}});
  // Base of Button, Toggle, Slider and Scrollbar below, which list only what they add. ScrollRect
  // does not name it as base.
  RegisterComponent<Selectable>("Selectable")
      .Field("interactable", &Selectable::m_interactable)
      .Field("transition", &Selectable::m_transition)
      .Field("colors", &Selectable::m_colors)
      .Field("targetGraphic", &Selectable::m_targetGraphic)
      .Method("SetInteractable", &Selectable::SetInteractable)
      .Method("Select", &Selectable::Select);
  RegisterComponent<Button, Selectable>("Button")
      .Field("onClick", &Button::m_onClick)
      .Method("Press", &Button::Press);
  // The member list m_toggles is no field: it is kept at run time through RegisterToggle and
  // UnregisterToggle, and content states membership in each toggle's own group field.
  RegisterComponent<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::m_allowSwitchOff);
  // isOn is bound to the data member, so writing the field does not pass through SetIsOn, which
  // raises onValueChanged when the state differs. SetIsOn takes a bool, which suits a call without
  // "arg": if this event fires with true and its call targets another toggle's SetIsOn, that
  // toggle receives true.
  RegisterComponent<Toggle, Selectable>("Toggle")
      .Field("isOn", &Toggle::m_isOn)
      .Field("graphic", &Toggle::m_graphic)
      .Field("group", &Toggle::m_group)
      .Field("onValueChanged", &Toggle::m_onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);

  using SD = Slider::Direction;
  RegisterEnum<SD>("SliderDirection", {{"LeftToRight", SD::LeftToRight},
                                       {"RightToLeft", SD::RightToLeft},
                                       {"BottomToTop", SD::BottomToTop},
                                       {"TopToBottom", SD::TopToBottom}});
  // For a ValueEvent field the codec loads, saves and copies only the designer calls. Listeners
  // added from code are neither written out nor carried over to a clone. As with isOn, value is
  // the bare member and SetValue is the separate way in.
  RegisterComponent<Slider, Selectable>("Slider")
      .Field("fillRect", &Slider::m_fillRect)
      .Field("handleRect", &Slider::m_handleRect)
      .Field("direction", &Slider::m_direction)
      .Field("minValue", &Slider::m_minValue)
      .Field("maxValue", &Slider::m_maxValue)
      .Field("wholeNumbers", &Slider::m_wholeNumbers)
      .Field("value", &Slider::m_value)
      .Field("onValueChanged", &Slider::m_onValueChanged)
      .Method("SetValue", &Slider::SetValue);

  using BD = Scrollbar::Direction;
  RegisterEnum<BD>("ScrollbarDirection", {{"LeftToRight", BD::LeftToRight},
                                          {"RightToLeft", BD::RightToLeft},
                                          {"BottomToTop", BD::BottomToTop},
                                          {"TopToBottom", BD::TopToBottom}});
  RegisterComponent<Scrollbar, Selectable>("Scrollbar")
      .Field("handleRect", &Scrollbar::m_handleRect)
      .Field("direction", &Scrollbar::m_direction)
      .Field("value", &Scrollbar::m_value)
      .Field("size", &Scrollbar::m_size)
      .Field("numberOfSteps", &Scrollbar::m_numberOfSteps)
      .Field("onValueChanged", &Scrollbar::m_onValueChanged)
      .Method("SetValue", &Scrollbar::SetValue);

  using MT = ScrollRect::MovementType;
  RegisterEnum<MT>("ScrollMovementType",
                   {{"Unrestricted", MT::Unrestricted}, {"Elastic", MT::Elastic}, {"Clamped", MT::Clamped}});
  // No method is registered here, so unlike Slider and Scrollbar this type offers fields only.
  RegisterComponent<ScrollRect>("ScrollRect")
      .Field("content", &ScrollRect::m_content)
      .Field("viewport", &ScrollRect::m_viewport)
      .Field("horizontal", &ScrollRect::m_horizontal)
      .Field("vertical", &ScrollRect::m_vertical)
      .Field("movementType", &ScrollRect::m_movementType)
      .Field("elasticity", &ScrollRect::m_elasticity)
      .Field("inertia", &ScrollRect::m_inertia)
      .Field("decelerationRate", &ScrollRect::m_decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::m_horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::m_verticalScrollbar)
      .Field("onValueChanged", &ScrollRect::m_onValueChanged);
}

}  // namespace engine
