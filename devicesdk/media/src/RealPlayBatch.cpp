// Batch live view of older devices: one media channel per channel, started
// and stopped with one request.
#include <cstring>
#include <map>
#include <new>
#include <vector>

#include "manager/TransferSessions.h"
#include "media/RealPlay.h"
#include "RealPlayRecords.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrpacket_dvr2.h"
#include "qxdvr/dvrinterface.h"

namespace {

// Maps a play type to the number stored in nStreamType. The -1 answer makes StartMultiRealPlay
// drop that entry; it does not fail the whole call.
int streamOfPlayType(int type)
{
    switch (type) {
    case CLIENT_RTYPE_REALPLAY:
    case CLIENT_RTYPE_REALPLAY_MAIN: return 0;
    case CLIENT_RTYPE_REALPLAY_EXTRA1: return 1;
    case CLIENT_RTYPE_REALPLAY_EXTRA2: return 2;
    case CLIENT_RTYPE_REALPLAY_EXTRA3: return 3;
    default: return -1;
    }
}

// One channel of a batch: what the device layer's batch request reads, and
// the sub-connection description the session set-up filled.
struct WorkRecord {
    afk_channel_connect_handle_param handle;
    // Kept beside the handle because only the handles are copied into the array sent to the
    // device, while nConnectID is still needed here to destroy the session when the start fails.
    afk_connect_param_t conn;
};

// The device layer reads the flag as "stop": 0 starts the group.
struct BatchRequest {
    // Borrowed from the vector given to sendBatch, so it is good only while that vector lives and
    // is not resized.
    afk_channel_connect_handle_param* records;
    int count;
    unsigned char stop;
};

// Serves start and stop alike. The request covers a single device, so a caller with views on
// several devices has to call it once per device. A zero answer from sendspecialpacket counts as a
// refusal.
bool sendBatch(afk_device_s* device, std::vector<afk_channel_connect_handle_param>& handles, bool start)
{
    BatchRequest batch{handles.data(), static_cast<int>(handles.size()), static_cast<unsigned char>(start ? 0 : 1)};
    return device->sendspecialpacket(device, 1, &batch) != 0;
}

} // namespace

// Works in stages: filter the wanted channels, set up a session for each, open the media channels
// without starting them, then start them with one request. Returns 1 on success and 0 otherwise.
int CRealPlay::StartMultiRealPlay(long lLoginID, QXDEV_IN_MULTIPLAY_PARAM* pInBuf, int nInBufLen,
                                  QXDEV_OUT_MULTIPLAY_PARAM* pOutBuf, int nOutBufLen, int* pRetLen)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    int version = 0;
    device->get_info(device, 1, &version);
    // Tested before the buffers, so a device reporting version 6 or higher gets
    // CLIENT_ERR_NOT_OFFERED even when a buffer is null.
    if (version >= 6) {
        m_pManager->SetLastError(CLIENT_ERR_NOT_OFFERED);
        return 0;
    }
    if (!pInBuf || !pOutBuf) {
        m_pManager->SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    if (pRetLen) *pRetLen = 0;
    std::vector<WorkRecord> records;
    bool taken[16] = {};
    // nInBufLen counts bytes, so a trailing partial entry is ignored: room for two and a half
    // entries gives two rounds. The cast keeps the division signed, which makes a negative length
    // give no rounds.
    for (int i = 0; i < nInBufLen / static_cast<int>(sizeof(QXDEV_IN_MULTIPLAY_PARAM)); ++i) {
        const int channel = pInBuf[i].nChannel;
        const int stream = streamOfPlayType(pInBuf[i].nPlayType);
        // Unusable entries are skipped silently, and the first entry for a channel wins. Input
        // channels 3, 3, 20 and 5 with valid play types leave records for 3 and 5, so the output
        // can be shorter than the input and must be matched by nChannel.
        if (channel < 0 || channel > 15 || taken[channel] || stream < 0) continue;
        taken[channel] = true;
        WorkRecord record{};
        record.handle.nChannel = channel;
        record.handle.nStreamType = stream;
        records.push_back(record);
    }
    const int count = static_cast<int>(records.size());
    // The output must have room for the accepted records, not for all the input entries.
    if (count < 1 || count > 16 || count > nOutBufLen / static_cast<int>(sizeof(QXDEV_OUT_MULTIPLAY_PARAM)))
        return 0;

    std::vector<tag_st_Monitor_Info*> views;
    ITransferSessions* config = sessions();
    // Undoes a partial start. The sessions go first, then the views linked so far; a view is
    // stopped and destroyed only if unlink still hands it back.
    auto fail = [&]() {
        for (WorkRecord& record : records)
            if (config) config->DestroySession(lLoginID, static_cast<int>(record.conn.nConnectID));
        for (tag_st_Monitor_Info* info : views) {
            if (tag_st_Monitor_Info* linked = unlink(reinterpret_cast<long>(info->channel.load()))) {
                ProcessStopRealPlay(*linked);
                destroyRecord(linked);
            }
        }
        return 0;
    };
    // All sessions are set up before the first channel is opened, so a failure here has no views
    // to take back.
    for (WorkRecord& record : records) {
        afk_connect_param_t login{};
        device->get_info(device, 28, &login);
        record.conn.nNetType = login.nNetType;
        record.conn.nSubConnKind = 1;
        record.conn.lEngine = m_pManager->GetEngine();
        const int result = config ? config->SetupSession(lLoginID, record.handle.nChannel, &record.conn, 0)
                                  : static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        if (result < 0 || record.conn.nNetType != 0) {
            m_pManager->SetLastError(static_cast<unsigned int>(result));
            return fail();
        }
    }
    for (WorkRecord& record : records) {
        auto* info = new (std::nothrow) tag_st_Monitor_Info;
        if (!info) {
            m_pManager->SetLastError(CLIENT_ERR_NO_MEMORY);
            return fail();
        }
        info->channelNumber = record.handle.nChannel;
        info->connectionId = static_cast<int>(record.conn.nConnectID);
        CreateEventEx(info->firstReply, 1, 0);
        afk_media_channel_param_s param{};
        param.fnCallback = &CRealPlay::MultiMonitorFunc;
        param.pUser = info;
        param.conn = record.conn;
        param.nChannelID = record.handle.nChannel;
        param.nStreamType = record.handle.nStreamType;
        param.nExtra = 1;
        param.bOpenLater = 1; // the batch request starts it
        int error = 0;
        afk_channel_s* channel = device->open_channel(device, 1, &param, &error);
        // One channel that cannot be opened does not fail the batch. Its pMediaChannel stays null
        // from the zeroed record, so its output entry carries handle 0.
        if (!channel) {
            m_pManager->SetLastError(static_cast<unsigned int>(error));
            destroyRecord(info);
            continue;
        }
        record.handle.pMediaChannel = channel;
        info->channel = channel;
        // Linked before the start request goes out, because fail() finds the view again through
        // unlink.
        relink(info);
        views.push_back(info);
    }
    std::vector<afk_channel_connect_handle_param> handles;
    for (const WorkRecord& record : records) handles.push_back(record.handle);
    if (!sendBatch(device, handles, true)) return fail();
    for (int i = 0; i < count; ++i) {
        pOutBuf[i].nChannel = handles[static_cast<size_t>(i)].nChannel;
        pOutBuf[i].lRealHandle = reinterpret_cast<long>(handles[static_cast<size_t>(i)].pMediaChannel);
    }
    if (pRetLen) *pRetLen = count * static_cast<int>(sizeof(QXDEV_OUT_MULTIPLAY_PARAM));
    return 1;
}

// Returns 1 when at least one device accepted its stop request, and -1 when none did or no handle
// was known.
int CRealPlay::StopMultiRealPlay(long* lRealHandles, int nNumOfHandles)
{
    if (!lRealHandles || nNumOfHandles < 1) return -1;
    // A request goes to one device, so the handles are sorted by device first. Five handles spread
    // over two devices lead to two requests.
    std::map<afk_device_s*, std::vector<afk_channel_connect_handle_param>> groups;
    for (int i = 0; i < nNumOfHandles; ++i) {
        afk_device_s* device = nullptr;
        withRecord(lRealHandles[i], [&](tag_st_Monitor_Info& info) {
            afk_channel_s* channel = info.channel;
            device = channel->get_device(channel);
            return 0;
        });
        // The device stays null when no record was found for the handle; such a handle is passed
        // over and the others are still stopped.
        if (!device) continue;
        afk_channel_connect_handle_param record{};
        record.pMediaChannel = reinterpret_cast<afk_channel_s*>(lRealHandles[i]);
        groups[device].push_back(record);
    }
    if (groups.empty()) return -1;
    bool done = false;
    for (auto& group : groups) {
        // When a device refuses, its views are left running and linked, so the caller can try them
        // again.
        if (!sendBatch(group.first, group.second, false)) continue;
        done = true;
        // The device is told first, and only then are the local views taken down one by one. This
        // runs outside withRecord, after the lookups are finished.
        for (const afk_channel_connect_handle_param& record : group.second)
            StopRealPlay(reinterpret_cast<long>(record.pMediaChannel));
    }
    return done ? 1 : -1;
}
