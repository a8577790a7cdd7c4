// File, log, record-state and network-storage replies and pushes as a device
// sends them: the first byte picks the reader (the three file lists, the
// whole-file download with its binary tail, the piece reply, the log page,
// the find token and count, the record states, the network-storage read
// and push), the second byte sets the capacity the reply is read into; the
// rest is the reply as received, JSON text and any bytes after it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "storage/FileManagerRequests.h"
#include "storage/LogRequests.h"
#include "storage/NetStorageRequests.h"
#include "storage/RecordStateRequests.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const std::string reply(reinterpret_cast<const char*>(data + 2), size - 2);
    const char* text = reply.c_str();
    const int length = static_cast<int>(reply.size());
    const int capacity = data[1] % 8;
    switch (data[0] % 9) {
    case 0: case 1: case 2: {
        const tagQX_IN_LIST_REMOTE_FILE in{sizeof in, "/", data[0] % 9 == 1, data[0] % 9 == 2 ? 1 : 0};
        std::unique_ptr<CReqResRemoteFile> list(GetReqResFileManager(in));
        if (!list) break;
        list->SetMaxFileCount(capacity);
        list->Deserialize(text, length);
        break;
    }
    case 3: {
        CReqFileManagerDownload download;
        download.SetRequestInfo({1, 2, 3}, {"remote", "/dev/null"});
        download.Deserialize(reply.data(), length);
        break;
    }
    case 4: {
        CReqFileManagerDownloadPiece piece;
        piece.Deserialize(text, length);
        break;
    }
    case 5: {
        std::vector<tagNET_LOG_INFO> records(static_cast<size_t>(capacity) + 1);
        for (tagNET_LOG_INFO& r : records) {
            memset(&r, 0, sizeof r);
            r.dwSize = sizeof r;
            r.stuLogMsg.dwSize = sizeof r.stuLogMsg;
        }
        CReqQueryLog page;
        page.SetResponseInfo({sizeof(tagNET_OUT_QUERYNEXTLOG), capacity, records.data(), 0});
        page.Deserialize(text, length);
        break;
    }
    case 6: {
        CReqQueryLogStart start;
        start.Deserialize(text, length);
        CReqLogGetCount count;
        count.Deserialize(text, length);
        break;
    }
    case 7: {
        CReqRecordState states;
        states.Deserialize(text, length);
        char bytes[8];
        int n = 0;
        states.GetRecordState(bytes, capacity, n);
        CReqRecordGetWholeState whole;
        whole.Deserialize(text, length);
        CReqGetRecordState single;
        single.Deserialize(text, length);
        break;
    }
    default: {
        CReqNetStorageGetWriteInfo read;
        read.Deserialize(text, length);
        CReqNetStorageNotifyWriteInfo push;
        push.Deserialize(text, length);
        break;
    }
    }
    return 0;
}
