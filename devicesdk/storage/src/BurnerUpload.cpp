#include "storage/BurnerUpload.h"

#include "BurnExchange.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/ReqPublicParam.h"
#include "storage/BurnerDeviceRequests.h"

namespace {

const int kChunkWaitMs = 30000;
const unsigned int kBusyPauseMs = 100;

bool stopped(st_BurnUpload_Info& upload) { return WaitForSingleObjectEx(upload.stopEvent, 0) == 0; }

// One chunk sent, and sent again while the device answers "busy": the bytes
// sent so far, or -2. A stop ends the resend loop, so a device that stays
// busy cannot hold the thread for ever.
int sendChunk(st_BurnUpload_Info& upload, CReqDevBurnerUpload& request, unsigned char* chunk)
{
    for (;;) {
        // The ordinary kind carries the reply text back; a plain exchange
        // on the burner kind gets none from its channel.
        const int sequence = static_cast<int>(upload.manager->GetPacketSequence());
        request.SetRequestInfo(tagReqPublicParam{static_cast<int>(upload.sessionId),
                                                 sequence * 256 + static_cast<int>(kJsonRpcChannelKind),
                                                 upload.objectId});
        afk_json_channel_param channel{};
        channel.nKind = static_cast<int>(kJsonRpcChannelKind);
        channel.nSequence = sequence;
        channel.pBinary = chunk;
        channel.nBinaryLength = static_cast<int>(request.GetChunkLength());
        const int result =
            upload.manager->JsonCommunicate(upload.device, &request, &channel, kChunkWaitMs, burnexchange::kReplySize, nullptr);
        if (result < 0) return burnexchange::kUploadFailed;
        if (request.GetUploadState() != CReqDevBurnerUpload::kStateBusy) return static_cast<int>(upload.sentSize);
        if (WaitForSingleObjectEx(upload.stopEvent, kBusyPauseMs) == 0) return burnexchange::kUploadFailed;
    }
}

void run(st_BurnUpload_Info& upload)
{
    CReqDevBurnerUpload request;
    int64_t offset = upload.sentSize;
    while (!stopped(upload)) {
        unsigned char* chunk = upload.file && upload.sentSize <= upload.totalSize
                                   ? request.ReadData(upload.file, upload.totalSize, offset)
                                   : nullptr;
        int progress = burnexchange::kUploadFailed;
        if (chunk) {
            upload.sentSize = static_cast<uint32_t>(offset);
            progress = sendChunk(upload, request, chunk);
        }
        if (upload.callback)
            upload.callback(reinterpret_cast<long>(upload.device), reinterpret_cast<long>(&upload),
                            static_cast<int>(upload.totalSize), progress, upload.user);
        if (progress < 0 || upload.sentSize == upload.totalSize) break;
    }
    if (upload.file) fclose(upload.file);
    upload.file = nullptr;
}

unsigned int threadProc(void* argument)
{
    SetCurrentThreadNameEx("BurnUpload");
    run(*static_cast<st_BurnUpload_Info*>(argument));
    return 0;
}

} // namespace

bool StartBurnUpload(st_BurnUpload_Info& upload)
{
    if (upload.thread.started || !upload.manager || !upload.device) return false;
    if (!upload.eventMade) {
        if (CreateEventEx(upload.stopEvent, 1, 0) != 0) return false;
        upload.eventMade = true;
    }
    return CreateThreadEx(upload.thread, 0, &threadProc, &upload, 0, nullptr) == 0;
}

void EndBurnUpload(st_BurnUpload_Info& upload)
{
    if (upload.thread.started) {
        SetEventEx(upload.stopEvent);
        WaitForSingleObjectEx(upload.thread, 0xFFFFFFFF);
        CloseThreadEx(upload.thread);
    }
    if (upload.eventMade) CloseEventEx(upload.stopEvent);
    upload.eventMade = false;
    if (upload.file) fclose(upload.file);
    upload.file = nullptr;
}
