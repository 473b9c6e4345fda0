#pragma once
// The engine's Java bridge, all of it: VM access, classes, objects, proxies,
// scene messages and map marshalling.

#include "engine/java/GlobalRef.h"
#include "engine/java/JavaClass.h"
#include "engine/java/JavaHashMap.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaProxy.h"
#include "engine/java/JavaRuntime.h"
#include "engine/java/SceneMessages.h"
