// Record files and month flags as a device sends them: any bytes, read as
// whole NET_RECORDFILE_INFO records (texts unterminated, times invalid).
#include "QuietLog.h"
#include "RecordFileJson.h"

#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<NET_RECORDFILE_INFO> records(size / sizeof(NET_RECORDFILE_INFO));
    if (!records.empty())
        std::memcpy(records.data(), data, records.size() * sizeof records[0]);
    RecordFilesJson(records.data(), records.size());
    NET_RECORD_STATUS status{};
    std::memcpy(&status, data, std::min(size, sizeof status));
    RecordStatusJson(status);
    return 0;
}
