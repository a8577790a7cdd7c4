// The control and operation tables' rows whose structures belong to the
// display, storage and status families: their handlers, registered with the
// request framework when the SDK starts.
#pragma once

namespace apimodules {

void BindReqResTableRows();

} // namespace apimodules
