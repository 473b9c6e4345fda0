/*
 * Takes the flag once; a later change is not picked up.
 */
#include "screens/guide/VelGETLv1Guide.h"

#include "lockwise/progress/LWUserDataManager.h"

namespace lockwise {

void VelGETLv1Guide::Awake() { isGuide = LWUserDataManager::SP()->IsGuide(); }

}  // namespace lockwise
