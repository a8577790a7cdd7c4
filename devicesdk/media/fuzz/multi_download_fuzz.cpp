// A device's traffic on a multi-file download channel: the attach reply,
// replies, stream notices and file data in chunks. The first byte picks the
// download's kind (one by name, by path list, by conditions); then each
// chunk is a header (JSON length, data length, chunk index, body length)
// and its body. Local files are the null device.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "../src/record/MultiFileDownloadRecord.h"
#include "media/record/FileOPerate.h"

namespace {

int quietSetInfo(afk_channel_s*, int, void*)
{
    return 0;
}

struct StubChannel : afk_channel_s {
    StubChannel() { set_info = &quietSetInfo; }
};

void quietProgress(long, uint32_t, uint32_t, int, int, long, long) {}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    MultiFileDownload d;
    d.eventMade = CreateEventEx(d.answerEvent, 1, 0) == 0;
    d.callback = &quietProgress;
    d.byCondition = data[0] % 3 == 2;
    d.multiStart = data[0] % 3 == 1;
    for (int i = 0; i < 3; ++i) {
        tagNET_DOWNLOADFILE_INFO file{};
        file.dwSize = sizeof file;
        snprintf(file.szRemoteFile, sizeof file.szRemoteFile, "/mnt/%d.dav", i);
        snprintf(file.szLocalFile, sizeof file.szLocalFile, "/dev/null");
        d.files.push_back(file);
        tagNET_DOWNLOAD_CONDITION_INFO condition{};
        condition.dwSize = sizeof condition;
        snprintf(condition.szLocalFile, sizeof condition.szLocalFile, "/dev/null");
        d.conditions.push_back(condition);
    }
    StubChannel channel;
    d.channel = &channel;
    afk_json_channel_param param{};
    param.nLastChunk = -1;
    size_t at = 1;
    while (at + 9 <= size) {
        auto le16 = [&](size_t from) { return static_cast<uint32_t>(data[from] | data[from + 1] << 8); };
        param.nJsonLength = static_cast<int>(le16(at));
        param.nBinaryLength = static_cast<int>(le16(at + 2) | le16(at + 4) << 16);
        param.nCurrentChunk = data[at + 6];
        size_t body = le16(at + 7);
        at += 9;
        body = body < size - at ? body : size - at;
        CFileOPerate::DownLoadMultiFileFunc(&channel, reinterpret_cast<const char*>(data + at),
                                            static_cast<unsigned int>(body), &param, &d);
        at += body;
    }
    return 0;
}
