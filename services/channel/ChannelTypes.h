#pragma once

namespace TBChannel {

// Registers the channel record and the placeholder component.
void RegisterChannelTypes();

}  // namespace TBChannel
