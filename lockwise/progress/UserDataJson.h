#pragma once
// The save's JSON text. Keys are written in this order: IsFirst, IsGuide,
// SoundVolume, IsSound, Levels (level id -> {ID, Type, IsTip, IsAnswer},
// ascending id), Achievements.

#include <string>
#include <string_view>

#include "engine/core/Status.h"
#include "lockwise/progress/UserData.h"

namespace lockwise {

std::string UserDataToJson(const UserData& data);

// Reads a save's text through the reflection field tables. Anything but an
// object with all six keys of the right types, level entries whose ID is
// their key and whose Type is 1 or 2, is an error that says what is wrong,
// starting with `fileName`.
engine::Result<UserData> UserDataFromJson(std::string_view text, std::string_view fileName = "save");

// Registers UserData and UserLevelData with the reflection.
void RegisterProgressTypes();

}  // namespace lockwise
