// The network snapshot of a traffic device: its request text, and the wait
// for the device's answer on a kind-24 channel read by the snapshot variant
// of the picture callback.
#include "intelligent/NetworkSnapshot.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "PictureChannel.h"
#include "intelligent/IntelligentDevice.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/PackedCopy.h"

using DuzADE::Json::Value;

namespace {

const int kSnapKind = 24;
const int kMaxPeriods = 4;
const int kMaxFlashControls = 5;
const uint32_t kCardsMax = 16;

std::string textOf(const char* text, size_t capacity)
{
    return std::string(text, strnlen(text, capacity));
}

} // namespace

void CopySnapshotInput(const __NET_IN_SNAPSHOT& from, __NET_IN_SNAPSHOT& to)
{
    using T = __NET_IN_SNAPSHOT;
    PackedCopy(&from, &to, &T::nTriggerType, &T::nLaneID, &T::nGroupID, &T::nCountInGroup, &T::nIndexInGroup,
               &T::nDirection, &T::nPeriodCount, &T::pPeriods, &T::nLowerSpeedLimit, &T::nUpperSpeedLimit, &T::nSpeed,
               &T::nViolationNo, &T::nRedLightTime, &T::nFlashControlCount, &T::pFlashControls, &T::dwUser);
    // The client information starts 76 bytes in, counted without gaps; the
    // caller's record must reach its real place and its whole size.
    const size_t start = offsetof(T, stuClientInfo);
    if (from.dwSize < start + sizeof(uint32_t) || to.dwSize < start + sizeof(uint32_t)) return;
    _NET_CLIENT_SNAP_INFO source = {};
    const uint32_t nested = from.stuClientInfo.dwSize ? from.stuClientInfo.dwSize : sizeof source;
    if (from.dwSize < start + std::min<size_t>(nested, sizeof source)) return;
    memcpy(&source, &from.stuClientInfo, std::min<size_t>(nested, sizeof source));
    source.dwSize = nested;
    using C = _NET_CLIENT_SNAP_INFO;
    // Members by their real ends: an older caller's record is never read past.
    PackedCopy(&source, &to.stuClientInfo, &C::nFrameSequence, &C::PTS, &C::szUserDefinedInfo, &C::emClientType,
               &C::nCardNum, &C::stuCardInfo);
}

void Snapparams2jsonStr(const __NET_IN_SNAPSHOT& in, Value& params)
{
    params["TriggerType"] = in.nTriggerType;
    if (in.nTriggerType == 1) {
        Value& info = params["SnapInfo"];
        info["GroupID"] = in.nGroupID;
        info["CountInGroup"] = in.nCountInGroup;
        info["IndexInGroup"] = in.nIndexInGroup;
        info["Lane"] = in.nLaneID;
        info["Direction"] = in.nDirection;
        if (in.pPeriods)
            for (int i = 0; i < std::min(in.nPeriodCount, kMaxPeriods); ++i) info["Periods"].subscript(i) = in.pPeriods[i];
        if (in.pFlashControls)
            for (int i = 0; i < std::min(in.nFlashControlCount, kMaxFlashControls); ++i)
                info["FlashControl"].subscript(i)["Mode"] = in.pFlashControls[i].nMode;
        info["LowerSpeedLimit"] = in.nLowerSpeedLimit;
        info["UpperSpeedLimit"] = in.nUpperSpeedLimit;
        info["Speed"] = in.nSpeed;
        info["ViolationNo"] = in.nViolationNo;
        info["RedLightTime"] = in.nRedLightTime;
    } else if (in.nTriggerType == 2) {
        const _NET_CLIENT_SNAP_INFO& client = in.stuClientInfo;
        Value& info = params["SnapInfo"];
        info["PTS"] = client.PTS;
        info["FrameSequence"] = client.nFrameSequence;
        if (client.emClientType == 0 || client.emClientType == 1)
            info["ClientType"] = client.emClientType == 0 ? "Common" : "ParkingSpace";
        // The record holds 16 cards: a larger count sends those 16.
        for (uint32_t i = 0; i < std::min(client.nCardNum, kCardsMax); ++i)
            info["CardInfo"].subscript(static_cast<int>(i))["CardNumber"] =
                textOf(client.stuCardInfo[i].szCardNumber, sizeof client.stuCardInfo[i].szCardNumber);
        info["UserDefinedInfo"] = textOf(client.szUserDefinedInfo, sizeof client.szUserDefinedInfo);
    }
}

int CIntelligentDevice::TrafficSnapByNetwork(long login, int channel, const __NET_IN_SNAPSHOT* in,
                                             __NET_OUT_SNAPSHOT* out)
{
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!in || !out || in->dwSize == 0 || out->dwSize == 0) return failCode(static_cast<int>(CLIENT_ERR_INVALID_PARAM));
    if (!validLogin(device)) return 0;
    std::unique_ptr<__NET_IN_SNAPSHOT> local(new (std::nothrow) __NET_IN_SNAPSHOT{});
    std::unique_ptr<CLoadPictureInfo> record(new (std::nothrow) CLoadPictureInfo);
    if (!local || !record) return failCode(static_cast<int>(CLIENT_ERR_NO_MEMORY));
    local->dwSize = sizeof *local;
    local->stuClientInfo.dwSize = sizeof local->stuClientInfo;
    CopySnapshotInput(*in, *local);
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    record->channelNumber = channel;
    record->receiveBufferSize = net.nPicBufSize;

    unsigned int session = 0;
    device->get_info(device, 5, &session);
    const int sequence = m_pManager->GetPacketSequence();
    Value root;
    root["method"] = "trafficSnap.snapshot";
    Snapparams2jsonStr(*local, root["params"]);
    root["id"] = static_cast<unsigned int>(sequence) << 8 | kSnapKind;
    root["session"] = session;
    const std::string text = DuzADE::Json::WriteFastText(root);

    afk_json_channel_param param = PictureChannelParam(*record, &CIntelligentDevice::SnapPictureFunc, kSnapKind, sequence,
                                                       const_cast<char*>(text.c_str()), static_cast<int>(text.size()));
    int openError = 0;
    afk_channel_s* snapChannel = device->open_channel(device, kSnapKind, &param, &openError);
    if (!snapChannel) return failCode(openError);
    const bool answered = WaitForSingleObjectEx(record->wake, static_cast<unsigned int>(net.nGetConnInfoTime)) == 0;
    ResetEventEx(record->wake);
    // Closed before the record it writes into goes.
    snapChannel->close(snapChannel);
    if (!answered) return failCode(static_cast<int>(CLIENT_ERR_TIMEOUT));
    if (record->attachResult != 0) return failCode(static_cast<int>(CLIENT_ERR_NOT_OFFERED));
    return 1;
}
