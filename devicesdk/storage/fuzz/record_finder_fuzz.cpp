// Record finder replies as a device sends them: the first byte is the record
// type of the search, the second the entry size of the caller's array (a
// fraction of the full record), the rest the doFind reply; a page is moved
// into three such entries. The count and startFind replies read the same
// text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "storage/ReqFindDBRecord.h"
#include "storage/ReqFindNextDBRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
    const int length = static_cast<int>(text.size());
    const auto type = static_cast<_EM_NET_RECORD_TYPE>(data[0] % 24);

    CReqFindNextDBRecord next;
    next.SetRequestInfo({1, 2, 3}, 3, type);
    next.Deserialize(text.c_str(), length);
    // Full records are far below 64 KiB: an entry of 4 to 64 KiB bytes.
    const uint32_t entry = 4 + data[1] * 256u;
    std::vector<unsigned char> array(3 * size_t(entry));
    for (int i = 0; i < 3; ++i) memcpy(&array[i * size_t(entry)], &entry, sizeof entry);
    _NET_OUT_FIND_NEXT_RECORD_PARAM out{sizeof out, array.data(), 3, 0};
    next.GetRecordList(out);

    CReqFindDBRecordCounts count;
    count.Deserialize(text.c_str(), length);
    CReqFindDBRecord start;
    start.Deserialize(text.c_str(), length);
    return 0;
}
