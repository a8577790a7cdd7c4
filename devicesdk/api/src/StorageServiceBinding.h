// The storage family's service requests, bound to the modules that run them:
// the extended configuration's log searches and the record states of the
// device-state query.
#pragma once

namespace apimodules {

void BindStorageServices();

} // namespace apimodules
