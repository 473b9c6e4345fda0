#include "engine/fsm/actions/StockActions.h"

#include "engine/fsm/FsmTypeBuilder.h"
#include "engine/fsm/actions/ActivateGameObject.h"
#include "engine/fsm/actions/BoolFlip.h"
#include "engine/fsm/actions/BoolTest.h"
#include "engine/fsm/actions/DebugLog.h"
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

void RegisterStockActions() {
  using Base = FsmStateAction;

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
  RegisterAction<ActivateGameObject, Base>("ActivateGameObject")
      .Field("gameObject", &ActivateGameObject::gameObject)
      .Field("activate", &ActivateGameObject::activate)
      .Field("recursive", &ActivateGameObject::recursive)
      .Field("resetOnExit", &ActivateGameObject::resetOnExit)
      .Field("everyFrame", &ActivateGameObject::everyFrame);
  RegisterAction<SetSprite, Base>("SetSprite")
      .Field("gameObject", &SetSprite::gameObject)
      .Field("sprite", &SetSprite::sprite);
  RegisterAction<SetColor, Base>("SetColor")
      .Field("gameObject", &SetColor::gameObject)
      .Field("color", &SetColor::color)
      .Field("everyFrame", &SetColor::everyFrame);
  RegisterAction<SetAlpha, Base>("SetAlpha")
      .Field("gameObject", &SetAlpha::gameObject)
      .Field("alpha", &SetAlpha::alpha)
      .Field("everyFrame", &SetAlpha::everyFrame);
  RegisterAction<SetPosition, Base>("SetPosition")
      .Field("gameObject", &SetPosition::gameObject)
      .Field("vector", &SetPosition::vector)
      .Field("x", &SetPosition::x)
      .Field("y", &SetPosition::y)
      .Field("z", &SetPosition::z)
      .Field("local", &SetPosition::local)
      .Field("everyFrame", &SetPosition::everyFrame);
  RegisterAction<SetScale, Base>("SetScale")
      .Field("gameObject", &SetScale::gameObject)
      .Field("vector", &SetScale::vector)
      .Field("x", &SetScale::x)
      .Field("y", &SetScale::y)
      .Field("z", &SetScale::z)
      .Field("everyFrame", &SetScale::everyFrame);

  RegisterAction<SetUIText, Base>("SetUIText")
      .Field("gameObject", &SetUIText::gameObject)
      .Field("text", &SetUIText::text)
      .Field("everyFrame", &SetUIText::everyFrame);

  // Tweens (eases by name: "Linear", "OutBack", "OutQuart", ...).
  RegisterAction<TweenAction, Base>("TweenAction")
      .Field("gameObject", &TweenAction::gameObject)
      .Field("duration", &TweenAction::duration)
      .Field("delay", &TweenAction::delay)
      .Field("ease", &TweenAction::ease)
      .Field("realTime", &TweenAction::realTime)
      .Field("stopOnExit", &TweenAction::stopOnExit)
      .Field("finishEvent", &TweenAction::finishEvent);
  RegisterAction<TweenPosition, TweenAction>("TweenPosition")
      .Field("to", &TweenPosition::to)
      .Field("local", &TweenPosition::local);
  RegisterAction<TweenScale, TweenAction>("TweenScale").Field("to", &TweenScale::to);
  RegisterAction<TweenAlpha, TweenAction>("TweenAlpha").Field("to", &TweenAlpha::to);

  // Integers.
  RegisterAction<SetIntValue, Base>("SetIntValue")
      .Field("intVariable", &SetIntValue::intVariable)
      .Field("intValue", &SetIntValue::intValue)
      .Field("everyFrame", &SetIntValue::everyFrame);
  RegisterAction<IntAdd, Base>("IntAdd")
      .Field("intVariable", &IntAdd::intVariable)
      .Field("add", &IntAdd::add)
      .Field("everyFrame", &IntAdd::everyFrame);
  RegisterAction<IntCompare, Base>("IntCompare")
      .Field("integer1", &IntCompare::integer1)
      .Field("integer2", &IntCompare::integer2)
      .Field("equal", &IntCompare::equal)
      .Field("lessThan", &IntCompare::lessThan)
      .Field("greaterThan", &IntCompare::greaterThan)
      .Field("everyFrame", &IntCompare::everyFrame);
  RegisterAction<IntSwitch, Base>("IntSwitch")
      .Field("intVariable", &IntSwitch::intVariable)
      .Field("compareTo", &IntSwitch::compareTo)
      .Field("sendEvent", &IntSwitch::sendEvent)
      .Field("everyFrame", &IntSwitch::everyFrame);
  RegisterAction<RandomInt, Base>("RandomInt")
      .Field("min", &RandomInt::min)
      .Field("max", &RandomInt::max)
      .Field("inclusiveMax", &RandomInt::inclusiveMax)
      .Field("storeResult", &RandomInt::storeResult);

  // Booleans and strings.
  RegisterAction<SetBoolValue, Base>("SetBoolValue")
      .Field("boolVariable", &SetBoolValue::boolVariable)
      .Field("boolValue", &SetBoolValue::boolValue)
      .Field("everyFrame", &SetBoolValue::everyFrame);
  RegisterAction<BoolTest, Base>("BoolTest")
      .Field("boolVariable", &BoolTest::boolVariable)
      .Field("isTrue", &BoolTest::isTrue)
      .Field("isFalse", &BoolTest::isFalse)
      .Field("everyFrame", &BoolTest::everyFrame);
  RegisterAction<BoolFlip, Base>("BoolFlip").Field("boolVariable", &BoolFlip::boolVariable);
  RegisterAction<StringCompare, Base>("StringCompare")
      .Field("stringVariable", &StringCompare::stringVariable)
      .Field("compareTo", &StringCompare::compareTo)
      .Field("equalEvent", &StringCompare::equalEvent)
      .Field("notEqualEvent", &StringCompare::notEqualEvent)
      .Field("storeResult", &StringCompare::storeResult)
      .Field("everyFrame", &StringCompare::everyFrame);

  // Variables of other machines and globals.
  RegisterAction<SetFsmVariable, Base>("SetFsmVariable")
      .Field("gameObject", &SetFsmVariable::gameObject)
      .Field("fsmName", &SetFsmVariable::fsmName)
      .Field("variableName", &SetFsmVariable::variableName)
      .Field("setValue", &SetFsmVariable::setValue)
      .Field("everyFrame", &SetFsmVariable::everyFrame);
  RegisterAction<GetFsmVariable, Base>("GetFsmVariable")
      .Field("gameObject", &GetFsmVariable::gameObject)
      .Field("fsmName", &GetFsmVariable::fsmName)
      .Field("variableName", &GetFsmVariable::variableName)
      .Field("storeValue", &GetFsmVariable::storeValue)
      .Field("everyFrame", &GetFsmVariable::everyFrame);
  RegisterAction<SetGlobalVariable, Base>("SetGlobalVariable")
      .Field("variableName", &SetGlobalVariable::variableName)
      .Field("value", &SetGlobalVariable::value)
      .Field("everyFrame", &SetGlobalVariable::everyFrame);

  // Diagnostics.
  RegisterEnum<log::Level>("LogLevel", {{"info", log::Level::Info},
                                         {"warning", log::Level::Warn},
                                         {"error", log::Level::Error}});
  RegisterAction<DebugLog, Base>("DebugLog")
      .Field("text", &DebugLog::text)
      .Field("logLevel", &DebugLog::logLevel);
}

}  // namespace engine
