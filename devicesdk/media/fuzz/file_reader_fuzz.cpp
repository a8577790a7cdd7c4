// The texts a multi-file download receives, read by its reader, and a
// record backup's task list reply: the first byte picks which.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../src/record/RecBakRestoreRequests.h"
#include "../src/record/ReqFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] % 2) {
        CReqRecBakRestoreGetTask tasks;
        tasks.Deserialize(text.c_str(), static_cast<int>(text.size()));
        for (const tagQX_RECORD_BACKUP_RESTORE_TASK& task : tasks.Tasks())
            if (task.nState < 0 || task.nState > 3 || task.szDeviceID[sizeof task.szDeviceID - 1]) __builtin_trap();
        return 0;
    }
    CReqFileReader reader;
    reader.m_nRequestType = CReqFileReader::kModule;
    reader.m_nSubType = CReqFileReader::kOperation;
    reader.Deserialize(text.data(), static_cast<int>(text.size()));
    return 0;
}
