#pragma once
// Menu screens play a button's own clip (BtnAudio) when it is clicked; the
// button components carry the clip but play nothing themselves.

namespace engine {
class GameObject;
}

namespace lockwise {

// Every TBButtonScale and TBButtonToggle under `root` (inactive ones too
// with `includeInactive`) plays its BtnAudio once per click from now on.
// Call it once per button: a copy of a button takes its listeners along.
void PlayButtonSounds(engine::GameObject& root, bool includeInactive = true);

}  // namespace lockwise
