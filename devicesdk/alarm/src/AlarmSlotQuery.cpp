// The alarm slot counts a login asks for without waiting: each answer
// updates the counts the device keeps (device information 70). The
// connector ends the two query channels itself, after the answer or its
// time-out, and calls back either way; the callback frees the query.
#include <cstring>
#include <memory>
#include <new>

#include "Platform/SdkLog.h"
#include "alarm/AlarmDeal.h"
#include "alarm/AlarmRequests.h"
#include "manager/Ipdu.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AlarmRecords.h"

namespace {

const int kInputsKind = 52;
const int kOutputsKind = 53;
const int kReplyCapacity = 32768;
const int kQueryTimeoutMs = 3000;
const int kStoredCounts = 70;

struct SlotQuery {
    afk_channel_s* channel;
    int kind;
    char* reply;
    int received;
    int result;
};

void freeQuery(SlotQuery* query)
{
    if (!query) return;
    delete[] query->reply;
    delete query;
}

} // namespace

int CAlarmDeal::GetAlarmChannelCountAsyn(afk_device_s* device)
{
    if (!device) {
        SDK_LOG(0, static_cast<int>(CLIENT_ERR_INVALID_HANDLE), "Invalid param");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!g_AlarmRequests.Create) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    for (const int kind : {kInputsKind, kOutputsKind}) {
        auto* query = new (std::nothrow) SlotQuery{nullptr, kind, nullptr, 0, 0};
        if (query) query->reply = new (std::nothrow) char[kReplyCapacity + 4]();
        if (!query || !query->reply) {
            SDK_LOG(0, static_cast<int>(0x90002001), kind == kInputsKind ? "Failed to NEW memory" : "Failed to new memory");
            freeQuery(query);
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        AFK_ALARM_CHANNEL unused{};
        std::unique_ptr<IREQ> request(
            g_AlarmRequests.Create(kind == kInputsKind ? AlarmReq::AllInSlots : AlarmReq::AllOutSlots, &unused));
        const int sequence = m_pManager->GetPacketSequence();
        int session = 0;
        device->get_info(device, 5, &session);
        int length = 0;
        std::unique_ptr<char[]> text;
        if (request) {
            request->SetRequestInfo({session, sequence * 256 + kind, 0});
            text.reset(request->Serialize(length));
        }
        if (!text) {
            freeQuery(query);
            continue;
        }
        afk_json_channel_param param{};
        param.fnCallback = &CAlarmDeal::GetAlarmChCountAsyncCB;
        param.pUser = query;
        param.nSequence = sequence;
        param.pJson = text.get();
        param.nJsonLength = length;
        param.nKind = kind;
        param.pReplyBuffer = query->reply;
        param.nReplyBufferSize = kReplyCapacity;
        param.pReplyLength = &query->received;
        param.nLastChunk = -1;
        param.pError = &query->result;
        param.nAsynTimeout = kQueryTimeoutMs;
        int error = 0;
        // Once open, the query belongs to its callback: nothing here touches it again.
        if (!device->open_channel(device, kind, &param, &error)) freeQuery(query);
    }
    return 0;
}

int CAlarmDeal::GetAlarmChCountAsyncCB(afk_channel_s* channel, const char* data, unsigned int length,
                                       afk_json_channel_param*, void* user)
{
    std::unique_ptr<SlotQuery, void (*)(SlotQuery*)> query(static_cast<SlotQuery*>(user), &freeQuery);
    afk_device_s* device = channel && channel->get_device ? channel->get_device(channel) : nullptr;
    if (!device || !data || !query || !g_AlarmRequests.Create) return 0;
    const bool inputs = query->kind == kInputsKind;
    AFK_ALARM_CHANNEL read{};
    std::unique_ptr<IREQ> reader(g_AlarmRequests.Create(inputs ? AlarmReq::AllInSlots : AlarmReq::AllOutSlots, &read));
    const std::string copy(data, strnlen(data, length));
    if (!reader || reader->Deserialize(copy.c_str(), static_cast<int>(copy.size())) != 0) return 0;
    // The device keeps a stored count wherever the update holds 0, so only
    // this answer's pair is written: the two answers may come on two
    // threads, and a read-and-write-back would lose one of them.
    AFK_ALARM_CHANNEL update{};
    if (inputs) {
        update.nLocalAlarmIn = read.nLocalAlarmIn;
        update.nRemoteAlarmIn = read.nRemoteAlarmIn;
    } else {
        update.nLocalAlarmOut = read.nLocalAlarmOut;
        update.nRemoteAlarmOut = read.nRemoteAlarmOut;
    }
    device->set_info(device, kStoredCounts, &update);
    return 0;
}
