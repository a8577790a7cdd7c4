// The device-state types' burner requests, bound to the storage family.
#pragma once

namespace apimodules {

void BindStorageStates();

} // namespace apimodules
