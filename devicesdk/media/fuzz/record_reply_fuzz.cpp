// A device's answers to record queries and playback: a search reply's
// records read into a synchronous pass and into an asynchronous query, and
// playback channel callbacks (media, end of file, status notices) on a
// playback record. The first byte picks the reader.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "media/NetPlayBack.h"
#include "media/record/SearchRecordAndPlayBack.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrinterface.h"
#include "../src/record/RecordQueryAsyn.h"

namespace {

int quietSetInfo(afk_channel_s*, int, void*)
{
    return 0;
}

int quietPause(afk_channel_s*, unsigned int)
{
    return 1;
}

int64_t quietGetInfo(afk_device_s*, int, void*)
{
    return 0;
}

int quietDeviceSetInfo(afk_device_s*, int, void*)
{
    return 0;
}

struct StubChannel : afk_channel_s {
    StubChannel()
    {
        set_info = &quietSetInfo;
        pause = &quietPause;
    }
};

struct StubDevice : afk_device_s {
    StubDevice()
    {
        get_info = &quietGetInfo;
        set_info = &quietDeviceSetInfo;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t mode = data[0] % 3;
    const unsigned char* body = data + 1;
    const int length = static_cast<int>(size - 1);
    StubChannel channel;
    if (mode < 2) {
        afk_record_file_info_s* files = nullptr;
        int count = 0;
        parseSearchRecordResult_dvr2(0, body, length, &files, &count, false, 0, (data[0] & 8) != 0);
        const unsigned int bytes = static_cast<unsigned int>(count) * sizeof(NET_RECORDFILE_INFO);
        if (mode == 0) {
            std::vector<NET_RECORDFILE_INFO> pass(16);
            int received = 0;
            receivedata_s wait;
            wait.data = reinterpret_cast<char*>(pass.data());
            wait.maxlen = static_cast<int>(pass.size() * sizeof pass[0]);
            wait.datalen = &received;
            wait.result = -1;
            CSearchRecordAndPlayBack::QueryRecordFileInfoFunc(&channel, reinterpret_cast<unsigned char*>(files), bytes,
                                                              nullptr, &wait);
        } else {
            static CSearchRecordAndPlayBack module(&g_Manager);
            StubDevice device;
            auto* query = new __st_Query_RecordFile_Info;
            query->module = &module;
            query->manager = &g_Manager;
            query->device = &device;
            query->stStartTime = NET_TIME{2000, 1, 1, 0, 0, 0};
            query->stEndTime = NET_TIME{2063, 12, 31, 23, 59, 59};
            for (int pass = 0; pass < 3; ++pass)
                CSearchRecordAndPlayBack::QueryRecordFileInfoAsynFunc(&channel, reinterpret_cast<unsigned char*>(files),
                                                                      bytes, nullptr, query);
            // Not registered, so never delivered: still the caller's.
            delete query;
        }
        delete[] files;
        return 0;
    }
    std::vector<char> block(64 * 1024);
    st_NetPlayBack_Info info;
    CNetPlayBack buffer(NetPlayBack_CallBack{&CSearchRecordAndPlayBack::NetPlayBack_ReadDataPauseFunc, &info});
    buffer.InitBuffer(block.data(), static_cast<int>(block.size()));
    NET_RECORDFILE_INFO files[2] = {};
    info.pChannel = &channel;
    info.pNetPlayBack = &buffer;
    info.pRecordFiles = files;
    info.nrflen = 2;
    info.nSpeed = static_cast<int8_t>(data[0]) >> 4;
    info.bBackward = (data[0] & 4) != 0;
    info.fDisConnectCallBack = [](long, int, void*, long) {};
    // Pieces of the input as media, then an end of file or a status notice
    // (which the connection layer hands over as a whole 32-byte header).
    std::vector<unsigned char> notice(32);
    memcpy(notice.data(), body, std::min<size_t>(32, static_cast<size_t>(length)));
    for (int at = 0; at < length; at += 997) {
        const int piece = std::min(997, length - at);
        CSearchRecordAndPlayBack::NetPlayBackCallBackFunc(&channel, const_cast<unsigned char*>(body + at),
                                                          static_cast<unsigned int>(piece),
                                                          reinterpret_cast<void*>(static_cast<intptr_t>(body[at])),
                                                          &info);
        const int marker = body[at] % 2 == 0 ? -1 : -2;
        CSearchRecordAndPlayBack::NetPlayBackCallBackFunc(&channel, marker == -2 ? notice.data() : nullptr,
                                                          static_cast<unsigned int>(marker), nullptr, &info);
    }
    unsigned char out[1024];
    while (buffer.GetData(out, sizeof out) > 0) buffer.DecDataLength(sizeof out);
    info.pRecordFiles = nullptr;
    info.pNetPlayBack = nullptr;
    return 0;
}
