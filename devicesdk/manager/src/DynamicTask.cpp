// Recovery of a newer device's lost sub-connection: the device names the
// channel, the manager asks the device for a new connection id (state 6
// starts the query, state 7 waits for it on later ticks), hands the id to the
// operation that owns the channel and lets the device reconnect.
#include <cstring>

#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrinterface.h"
#include "DeviceInfoKinds.h"

namespace {

const int kInfoLinkLost = 17;
const int kOptionSubLinkState = 38;
const int kOptionDynamicTask = 39;
const int kOptionRecovered = 42;
const int kSubLinkIdle = 10;
const int kStateStartQuery = 6;
const int kStateQuerying = 7;
const int kPassiveConnection = 277;
const unsigned int kQueryPatienceMs = 5000;
const int kLiveView = 1;
const int kPlayback = 3;
const int kDownload = 4;

bool recoverableKind(int kind)
{
    return kind == kLiveView || kind == kPlayback || kind == kDownload;
}

void giveUp(afk_device_s* device)
{
    int idle = kSubLinkIdle;
    device->set_info(device, kOptionSubLinkState, &idle);
}

} // namespace

void CManager::ExecuteDynamicTask(afk_device_s* device, afk_dynamic_param record)
{
    if (!device) return;
    int lost = 0;
    device->get_info(device, kInfoLinkLost, &lost);
    if (lost == 1) return;
    auto* decoder = dynamic_cast<CDecoderDevice*>(Module(ModuleSlot::DecoderDevice));
    auto* query = reinterpret_cast<ConnectIdQuery*>(record.lQueryHandle);
    // The channel stands for the operation (live view, playback, download)
    // that owns it.
    const long operation = reinterpret_cast<long>(record.pChannel);
    if (record.nTaskType == kStateQuerying) {
        if (!query || WaitForSingleObjectEx(query->event, 0) != 0) {
            if (GetTickCountEx() - record.nQueryStartTick >= kQueryPatienceMs) {
                record.nTaskType = kStateStartQuery;
                if (decoder && query) decoder->StopQueryConnetID(query);
                record.lQueryHandle = 0;
            }
        } else {
            if (query->result != 0) {
                giveUp(device);
            } else {
                record.nNewConnectID = static_cast<uint32_t>(query->connectionId);
                // At most 31 characters of the device's address text.
                const size_t length = strnlen(query->address, sizeof record.szTransferIp - 1);
                memcpy(record.szTransferIp, query->address, length);
                record.szTransferIp[length] = 0;
                record.nTransferPort = query->port;
                const unsigned int id = record.nNewConnectID;
                if (record.nChannelKind == kLiveView) {
                    if (operation) m_hooks.SetMonitorConnectID(*this, operation, id, 1);
                } else if (record.nChannelKind == kPlayback) {
                    if (operation) {
                        m_hooks.SetPlayBackConnectID(*this, operation, id);
                        record.nAfterKind = static_cast<int>(m_hooks.GetPlayBackOffLength(*this, operation));
                    }
                } else if (record.nChannelKind == kDownload) {
                    if (operation) {
                        m_hooks.SetDownLoadConnectID(*this, operation, id);
                        record.nAfterKind = static_cast<int>(m_hooks.GetDownloadOffLength(*this, operation));
                    }
                } else {
                    giveUp(device);
                }
                if (recoverableKind(record.nChannelKind)) {
                    int recovered = 1;
                    device->set_info(device, kOptionRecovered, &recovered);
                }
            }
            if (decoder) decoder->StopQueryConnetID(query);
            record.lQueryHandle = 0;
        }
    } else if (record.nTaskType == kStateStartQuery) {
        if (record.nChannelKind == kPlayback && operation && m_hooks.IsPlayBackPaused(*this, operation) == 1) {
            giveUp(device);
        } else if (recoverableKind(record.nChannelKind)) {
            afk_connect_param_t connection{};
            device->get_info(device, kInfoConnectRecord, &connection);
            if (decoder && query) decoder->StopQueryConnetID(query);
            record.lQueryHandle = 0;
            unsigned char request[344] = {};
            afk_passive_connection_s passive{};
            passive.nConnectProtocol = static_cast<int>(connection.nNetType);
            memcpy(request, &passive, sizeof passive);
            ConnectIdQuery* started =
                decoder ? decoder->StartQueryConnetID(reinterpret_cast<long>(device), request, kPassiveConnection)
                        : nullptr;
            if (started) {
                record.lQueryHandle = reinterpret_cast<long>(started);
                record.nQueryStartTick = GetTickCountEx();
                record.nTaskType = kStateQuerying;
            }
        } else {
            giveUp(device);
        }
    }
    device->set_info(device, kOptionDynamicTask, &record);
}
