#include "lockwise/levelend/LWGameLose.h"

#include "lockwise/launch/LWUIConfig.h"

namespace lockwise {

int LWGameLose::panel() const { return LWUIConfig::GameLosePanel; }

}  // namespace lockwise
