/*
 * Gives LWGameEnd the lose panel and keeps its empty recordResult.
 */
#include "lockwise/levelend/LWGameLose.h"

#include "lockwise/shared/LWUIConfig.h"

namespace lockwise {

int LWGameLose::panel() const { return LWUIConfig::GameLosePanel; }

}  // namespace lockwise
