// The readers the event stream's records borrow from other families.
#pragma once

namespace apimodules {

void BindEventRecordReaders();

} // namespace apimodules
