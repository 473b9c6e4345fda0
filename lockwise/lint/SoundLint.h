#pragma once
// Checks of the sounds named by id, which the game looks up only when it
// plays them (and then stays silent): the audioID of LWAudioIDPlay and
// LWAudioIDStop, and the sound of an animation event that calls
// LWAudioCtrl's PlaySFX, PlayLoopSFX or StopLoopSFX, must be a clip under
// the sound folder of LWConfig (errors).

#include "lockwise/lint/LintContent.h"
#include "lockwise/lint/LintReport.h"

namespace lockwise::lint {

void CheckSounds(const LintContent& content, LintReport& report);

}  // namespace lockwise::lint
