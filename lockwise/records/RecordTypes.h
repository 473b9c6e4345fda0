#pragma once

namespace lockwise {

// Registers the six game records, LWLevelAddType and the LWConfig asset.
void RegisterRecordTypes();

}  // namespace lockwise
