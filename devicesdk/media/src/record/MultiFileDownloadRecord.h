// The record of one multi-file download, shared by the module and its
// channel callback.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/osIndependent.h"
#include "ReqFileReader.h"
#include "media/record/MultiFileDownload.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"

namespace multidownload {
const int kReplyUsable = 16384;
const int kSetStart = 36;
} // namespace multidownload

// One download: the channel (its address is the handle), the caller's lists
// and callback, and what the I/O thread keeps between chunks.
struct MultiFileDownload {
    afk_device_s* device = nullptr;
    // Published by the channel's first callback as well as by the opener:
    // the first packet may come before open_channel has returned, and every
    // report carries the handle.
    std::atomic<afk_channel_s*> channel{nullptr};
    COSEvent answerEvent;
    bool eventMade = false;
    FILE* file = nullptr;
    std::vector<char> reply = std::vector<char>(multidownload::kReplyUsable + 4);
    uint32_t objectId = 0;
    std::vector<tagNET_DOWNLOADFILE_INFO> files;
    std::vector<tagNET_DOWNLOAD_CONDITION_INFO> conditions;
    std::vector<akf_downlaod_condition_info> deviceConditions;
    fMultiFileDownLoadPosCB callback = nullptr;
    long user = 0;
    bool byCondition = false;
    bool multiStart = false;
    // The attach answer, written by the callback before it wakes the opener
    // and not after.
    int answer = -1;
    int state = 1; // 1 waiting for the attach reply, 2 attached
    int dataPort = 0;
    char authInfo[64] = {};
    // Per file or condition.
    int current = 0;
    // The entries whose local file this download has started: the first
    // bytes of an entry replace what the file held before, even when the
    // piece that starts it was lost.
    std::vector<bool> begun;
    int position = 0;
    uint32_t length = 0;
    // Per packet, across its chunks.
    uint32_t received = 0;
    bool notified = false;

    ~MultiFileDownload()
    {
        if (file) fclose(file);
        if (eventMade) CloseEventEx(answerEvent);
    }

    long handle() const { return reinterpret_cast<long>(channel.load()); }
    int count() const { return static_cast<int>(byCondition ? conditions.size() : files.size()); }
    const char* localPath(int index) const
    {
        return byCondition ? conditions[static_cast<size_t>(index)].szLocalFile
                           : files[static_cast<size_t>(index)].szLocalFile;
    }
    void report(int at, int what) const
    {
        if (!callback) return;
        const bool known = current >= 0 && current < count();
        uint32_t first = 0, second = 0;
        if (known && byCondition) {
            first = conditions[static_cast<size_t>(current)].nID;
            second = length;
        } else if (known) {
            first = files[static_cast<size_t>(current)].nFileID;
            second = files[static_cast<size_t>(current)].nChannelID;
        }
        callback(handle(), first, second, at, what, user, 0);
    }
    void closeFile()
    {
        if (file) fclose(file);
        file = nullptr;
    }
    // Opens the current entry's local file; a failure is reported and the
    // download goes on without it.
    bool openFile(const char* mode);
    // A plain download asks for one remote file at a time.
    void startFile(afk_channel_s* on)
    {
        if (current >= count()) return;
        openFile("wb");
        afk_file_reader_request request{};
        request.nMode = 0;
        request.pFileName = files[static_cast<size_t>(current)].szRemoteFile;
        on->set_info(on, multidownload::kSetStart, &request);
    }
    void nextFile(afk_channel_s* on)
    {
        closeFile();
        if (byCondition || multiStart) return;
        ++current;
        startFile(on);
    }
    void resetPacket(afk_json_channel_param& param)
    {
        received = 0;
        notified = false;
        param.nLastChunk = -1;
    }
    void readReply(afk_channel_s* on, const CReqFileReader& reader, int error);
    void readNotice(const CReqFileReader& notice);
};
