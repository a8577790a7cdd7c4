// Texts a device sends on a record-notice subscription: the attach answer
// and "client.notifyRecordInfo" notices, one per line of the input, queued
// as the record module would queue them.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>

#include "../src/record/RecordInfoRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::list<RecordInfoNotice*> queue;
    QXMutex mutex;
    CReqStorageAttachRecordInfo request;
    request.SetAttach(tagNET_IN_ATTACH_RECORD_INFO{sizeof(tagNET_IN_ATTACH_RECORD_INFO), 10, 5, nullptr, 0}, 1, 2);
    request.SetNotifyParam(NotifyParam{&queue, &mutex, nullptr});
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string notice = text.substr(at, end - at);
        request.Deserialize(notice.data(), static_cast<int>(notice.size()));
        at = end + 1;
    }
    for (RecordInfoNotice* notice : queue) {
        for (int i = 0; i < notice->count; ++i)
            if (notice->entries[static_cast<size_t>(i)].szFileName[259] != '\0') __builtin_trap();
        delete notice;
    }
    return 0;
}
