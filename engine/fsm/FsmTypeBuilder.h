#pragma once
// For files that register state-machine actions: the type builder plus the
// JSON forms of the parameter kinds.
//
//   RegisterAction<MyAction, FsmStateAction>("MyAction").Field("target", &MyAction::target);

#include "engine/fsm/FsmCodec.h"
#include "engine/fsm/FsmStateAction.h"
#include "engine/reflect/TypeBuilder.h"
