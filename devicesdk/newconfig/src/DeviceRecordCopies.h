// Where an older WPS record keeps its output part.
#pragma once

#include <cstddef>

struct tagQXCTRL_CONNECT_WIFI_BYWPS;

// The byte offset of the record's `stuOut` (after its own `stuIn`), or 0
// when its size does not reach that part's size field.
size_t WpsOutPartOffset(const tagQXCTRL_CONNECT_WIFI_BYWPS* record);
// The size-tolerant copy of the output parts alone.
void CopyWpsOutPart(const tagQXCTRL_CONNECT_WIFI_BYWPS* src, tagQXCTRL_CONNECT_WIFI_BYWPS* dst);
