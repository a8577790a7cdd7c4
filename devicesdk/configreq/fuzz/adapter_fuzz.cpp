// The legacy adapter over any name, mode, pass, buffer size and content:
// byte 0 picks the table, byte 1 the mode (bit 0 the text form, bit 1 the
// second pass, bit 2 the write direction), bytes 2 and 3 the size the caller
// claims; the rest is the record, the older text or the JSON table.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "TableConverters.h"
#include "configreq/ReqConfigProtocolFix.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) return 0;
    size_t rows = 0;
    while (fix::tableName(rows)) ++rows;
    const char* name = fix::tableName(data[0] % rows);
    const uint8_t mode = data[1];
    const size_t claimed = static_cast<size_t>(data[2]) << 8 | data[3];
    const uint8_t* body = data + 4;
    const size_t length = size - 4;

    // The buffer holds what the caller claims (a record up to 64 KiB), the
    // body's bytes at its start; 8-byte aligned like a real record.
    std::vector<uint64_t> storage(claimed / 8 + 1);
    char* buffer = reinterpret_cast<char*>(storage.data());
    memcpy(buffer, body, length < claimed ? length : claimed);
    const std::string text(reinterpret_cast<const char*>(body), length);
    const std::string merge = "{\"params\":{\"table\":{\"TimeFormat\":\"x\"}}}";

    PROTOCOL_FIX_INFO info{};
    info.nType = mode & 1;
    info.szCommand = name;
    info.nMergeStep = (mode >> 1) & 1;
    info.szMergeJson = merge.c_str();
    CReqConfigProtocolFix adapter;
    if (mode & 4) {
        info.lpOutBuffer = buffer;
        info.dwOutBufferSize = static_cast<int>(claimed);
        adapter.SetRequestInfo(info);
        adapter.Deserialize(text.c_str(), static_cast<int>(text.size()));
    } else {
        info.lpInBuffer = buffer;
        info.dwInBufferSize = static_cast<int>(claimed);
        adapter.SetRequestInfo(info);
        int len = 0;
        adapter.Serialize(len);
    }
    return 0;
}
