/*
 * Copies the shared flag once at start, replacing a value loaded for isXP; later changes of the
 * flag are not seen.
 */
#include "screens/level/VelGETL13.h"

#include "lockwise/shared/KRInstance.h"

namespace lockwise {

void VelGETL13::Start() { isXP = KRInstance::SP()->isSet; }

}  // namespace lockwise
