/*
 * Describes the stock actions to the state machine's type registry: a string name, the C++ base,
 * and fields given as a string with a member pointer. Shared fields are declared once on a base
 * entry. The two intermediate bases, EveryFrameAction and TweenAction, come ahead of the entries
 * that name them, and derived entries list just what they add. The LogLevel names likewise precede
 * DebugLog, which has the logLevel field. The strings match the C++ names, but they are separate
 * literals, so renaming a member does not rename its string.
 */
#include "engine/fsm/actions/StockActions.h"

#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/fsm/actions/ActivateGameObject.h"
#include "engine/fsm/actions/BoolFlip.h"
#include "engine/fsm/actions/BoolTest.h"
#include "engine/fsm/actions/CallMethod.h"
#include "engine/fsm/actions/DebugLog.h"
#include "engine/fsm/actions/EveryFrameAction.h"
#include "engine/fsm/actions/GetFsmVariable.h"
#include "engine/fsm/actions/IntAdd.h"
#include "engine/fsm/actions/IntCompare.h"
#include "engine/fsm/actions/IntSwitch.h"
#include "engine/fsm/actions/NextFrameEvent.h"
#include "engine/fsm/actions/RandomInt.h"
#include "engine/fsm/actions/SendEvent.h"
#include "engine/fsm/actions/SetAlpha.h"
#include "engine/fsm/actions/SetBoolValue.h"
#include "engine/fsm/actions/SetColor.h"
#include "engine/fsm/actions/SetFsmVariable.h"
#include "engine/fsm/actions/SetGlobalVariable.h"
#include "engine/fsm/actions/SetIntValue.h"
#include "engine/fsm/actions/SetPosition.h"
#include "engine/fsm/actions/SetScale.h"
#include "engine/fsm/actions/SetSprite.h"
#include "engine/fsm/actions/SetUIText.h"
#include "engine/fsm/actions/StringCompare.h"
#include "engine/fsm/actions/TweenAlpha.h"
#include "engine/fsm/actions/TweenPosition.h"
#include "engine/fsm/actions/TweenScale.h"
#include "engine/fsm/actions/Wait.h"

namespace engine {

// A new public field needs a Field line here as well as its declaration. Run-time state such as
// Wait's m_elapsed or TweenAction's m_tween stays out, because the action sets it up itself in
// OnEnter.
void RegisterStockActions() {
  using Base = FsmStateAction;
  // Actions that apply once or every frame share the one "everyFrame" field.
  using EveryFrame = EveryFrameAction;
  // The second template argument is the direct base; FsmStateAction itself gets no entry here.
  RegisterAction<EveryFrame, Base>("EveryFrameAction").Field("everyFrame", &EveryFrame::everyFrame);

  // Time and events.
  RegisterAction<Wait, Base>("Wait")
      .Field("time", &Wait::time)
      .Field("finishEvent", &Wait::finishEvent)
      .Field("realTime", &Wait::realTime);
  RegisterAction<NextFrameEvent, Base>("NextFrameEvent").Field("sendEvent", &NextFrameEvent::sendEvent);
  RegisterAction<SendEvent, Base>("SendEvent")
      .Field("eventTarget", &SendEvent::eventTarget)
      .Field("sendEvent", &SendEvent::sendEvent)
      .Field("delay", &SendEvent::delay);

  // Objects.
  RegisterAction<ActivateGameObject, EveryFrame>("ActivateGameObject")
      .Field("gameObject", &ActivateGameObject::gameObject)
      .Field("activate", &ActivateGameObject::activate)
      .Field("recursive", &ActivateGameObject::recursive)
      .Field("resetOnExit", &ActivateGameObject::resetOnExit);
  // On the plain base because SetSprite acts once in OnEnter and then finishes, so an everyFrame
  // switch would have nothing to control.
  RegisterAction<SetSprite, Base>("SetSprite")
      .Field("gameObject", &SetSprite::gameObject)
      .Field("sprite", &SetSprite::sprite);
  RegisterAction<SetColor, EveryFrame>("SetColor")
      .Field("gameObject", &SetColor::gameObject)
      .Field("color", &SetColor::color);
  RegisterAction<SetAlpha, EveryFrame>("SetAlpha")
      .Field("gameObject", &SetAlpha::gameObject)
      .Field("alpha", &SetAlpha::alpha);
  // x, y and z are fields of their own so that one coordinate can be given alone; those left none
  // keep the base value. A vector of (1, 2, 3) with y = 7 gives (1, 7, 3).
  RegisterAction<SetPosition, EveryFrame>("SetPosition")
      .Field("gameObject", &SetPosition::gameObject)
      .Field("vector", &SetPosition::vector)
      .Field("x", &SetPosition::x)
      .Field("y", &SetPosition::y)
      .Field("z", &SetPosition::z)
      .Field("local", &SetPosition::local);
  // There is no local field as in SetPosition, since SetScale reads and writes the local scale
  // alone.
  RegisterAction<SetScale, EveryFrame>("SetScale")
      .Field("gameObject", &SetScale::gameObject)
      .Field("vector", &SetScale::vector)
      .Field("x", &SetScale::x)
      .Field("y", &SetScale::y)
      .Field("z", &SetScale::z);

  // With everyFrame, a text bound to a variable follows its changes.
  RegisterAction<SetUIText, EveryFrame>("SetUIText")
      .Field("gameObject", &SetUIText::gameObject)
      .Field("text", &SetUIText::text);
  RegisterAction<CallMethod, Base>("CallMethod")
      .Field("gameObject", &CallMethod::gameObject)
      .Field("component", &CallMethod::component)
      .Field("method", &CallMethod::method)
      .Field("argument", &CallMethod::argument);

  // Tweens (eases by name: "Linear", "OutBack", "OutQuart", ...).
  RegisterAction<TweenAction, Base>("TweenAction")
      .Field("gameObject", &TweenAction::gameObject)
      .Field("duration", &TweenAction::duration)
      .Field("delay", &TweenAction::delay)
      .Field("ease", &TweenAction::ease)
      .Field("realTime", &TweenAction::realTime)
      .Field("stopOnExit", &TweenAction::stopOnExit)
      .Field("finishEvent", &TweenAction::finishEvent);
  // Lists just to and local; duration, ease, finishEvent and the other timing fields come from the
  // TweenAction entry, whose class is abstract and serves here as a base.
  RegisterAction<TweenPosition, TweenAction>("TweenPosition")
      .Field("to", &TweenPosition::to)
      .Field("local", &TweenPosition::local);
  // The field to is declared on the concrete tweens and not on TweenAction because its type
  // differs: a vector for position and scale, a float for alpha.
  RegisterAction<TweenScale, TweenAction>("TweenScale").Field("to", &TweenScale::to);
  RegisterAction<TweenAlpha, TweenAction>("TweenAlpha").Field("to", &TweenAlpha::to);

  // Integers.
  RegisterAction<SetIntValue, EveryFrame>("SetIntValue")
      .Field("intVariable", &SetIntValue::intVariable)
      .Field("intValue", &SetIntValue::intValue);
  RegisterAction<IntAdd, EveryFrame>("IntAdd")
      .Field("intVariable", &IntAdd::intVariable)
      .Field("add", &IntAdd::add);
  RegisterAction<IntCompare, EveryFrame>("IntCompare")
      .Field("integer1", &IntCompare::integer1)
      .Field("integer2", &IntCompare::integer2)
      .Field("equal", &IntCompare::equal)
      .Field("lessThan", &IntCompare::lessThan)
      .Field("greaterThan", &IntCompare::greaterThan);
  RegisterAction<IntSwitch, EveryFrame>("IntSwitch")
      .Field("intVariable", &IntSwitch::intVariable)
      .Field("compareTo", &IntSwitch::compareTo)
      .Field("sendEvent", &IntSwitch::sendEvent);
  // Sits on the plain base, so unlike the other integer entries it takes no everyFrame.
  RegisterAction<RandomInt, Base>("RandomInt")
      .Field("min", &RandomInt::min)
      .Field("max", &RandomInt::max)
      .Field("inclusiveMax", &RandomInt::inclusiveMax)
      .Field("storeResult", &RandomInt::storeResult);

  // Booleans and strings.
  RegisterAction<SetBoolValue, EveryFrame>("SetBoolValue")
      .Field("boolVariable", &SetBoolValue::boolVariable)
      .Field("boolValue", &SetBoolValue::boolValue);
  RegisterAction<BoolTest, EveryFrame>("BoolTest")
      .Field("boolVariable", &BoolTest::boolVariable)
      .Field("isTrue", &BoolTest::isTrue)
      .Field("isFalse", &BoolTest::isFalse);
  RegisterAction<BoolFlip, Base>("BoolFlip").Field("boolVariable", &BoolFlip::boolVariable);
  // storeResult may stay none: Apply then skips the store and still sends one of the two events.
  RegisterAction<StringCompare, EveryFrame>("StringCompare")
      .Field("stringVariable", &StringCompare::stringVariable)
      .Field("compareTo", &StringCompare::compareTo)
      .Field("equalEvent", &StringCompare::equalEvent)
      .Field("notEqualEvent", &StringCompare::notEqualEvent)
      .Field("storeResult", &StringCompare::storeResult);

  // Variables of other machines and globals.
  RegisterAction<SetFsmVariable, EveryFrame>("SetFsmVariable")
      .Field("gameObject", &SetFsmVariable::gameObject)
      .Field("fsmName", &SetFsmVariable::fsmName)
      .Field("variableName", &SetFsmVariable::variableName)
      .Field("setValue", &SetFsmVariable::setValue);
  // Mirrors SetFsmVariable except for the last field, storeValue in place of setValue, so swapping
  // the action name alone does not turn one into the other.
  RegisterAction<GetFsmVariable, EveryFrame>("GetFsmVariable")
      .Field("gameObject", &GetFsmVariable::gameObject)
      .Field("fsmName", &GetFsmVariable::fsmName)
      .Field("variableName", &GetFsmVariable::variableName)
      .Field("storeValue", &GetFsmVariable::storeValue);
  // Has no gameObject or fsmName, as a global is addressed by variableName alone.
  RegisterAction<SetGlobalVariable, EveryFrame>("SetGlobalVariable")
      .Field("variableName", &SetGlobalVariable::variableName)
      .Field("value", &SetGlobalVariable::value);

  // Diagnostics.
  RegisterEnum<log::Level>(
      "LogLevel", {{"info", log::Level::Info}, {"warning", log::Level::Warn}, {"error", log::Level::Error}});
  // logLevel goes by the strings registered above, which are not the enumerator names: "warning"
  // stands for Level::Warn.
  RegisterAction<DebugLog, Base>("DebugLog")
      .Field("text", &DebugLog::text)
      .Field("logLevel", &DebugLog::logLevel);
}

}  // namespace engine
