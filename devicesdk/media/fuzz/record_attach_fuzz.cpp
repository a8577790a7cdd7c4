// Notices of an attached record query as a device pushes them: the input's
// lines, one notice each, until one reports progress 100.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>

#include "../src/record/RecordFileAttach.h"

namespace {

void quietCallback(long, NET_RECORDFILE_INFO*, int, int, void*, long) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CAttachQueryRecordFileStateInfo state(nullptr, 0);
    state.SetQuery(&quietCallback, 0, NET_TIME{2026, 12, 17, 0, 0, 0}, NET_TIME{2026, 12, 17, 23, 59, 59}, 0);
    const std::string text(reinterpret_cast<const char*>(data), size);
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string notice = text.substr(at, end - at);
        state.OnNotifyRespond(notice.data(), static_cast<int>(notice.size()));
        at = end + 1;
    }
    state.OnAttachRespond(text.data(), static_cast<int>(text.size()));
    return 0;
}
