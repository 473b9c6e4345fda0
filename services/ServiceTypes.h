#pragma once

namespace lockwise {

// Registers the platform services' components, records and data assets.
void RegisterServiceTypes();

}  // namespace lockwise
