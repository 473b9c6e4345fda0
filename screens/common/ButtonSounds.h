#pragma once
// Menu screens play a button's own clip (BtnAudio) when it is clicked; the
// button components carry the clip but play nothing themselves.

namespace engine {
class GameObject;
}

namespace lockwise {

// Every TBButtonScale and TBButtonToggle under `root`, inactive ones too,
// plays its BtnAudio once per click from now on.
void PlayButtonSounds(engine::GameObject& root);

}  // namespace lockwise
