// A window source as the device describes it, turned into the caller's
// record: the decoder's own inputs from the device object, remote devices
// from their table entry (asked of the device, else the shared cache), and
// channel-only sources through the remote-channel table.
#include <cstring>
#include <string>

#include "MatrixCall.h"
#include "SplitSourceForms.h"
#include "configreq/SplitSourceConverters.h"
#include "manager/RemoteDeviceRecord.h"
#include "qxdvr/dvrinterface.h"
#include "status/RemoteDeviceInfoRequests.h"

using namespace matrixcall;

namespace {

enum ConnectingMethod { kTcpPush = 1, kUdpPush = 2 };

template <size_t N>
void copyString(char (&to)[N], const std::string& from)
{
    const size_t length = std::min(from.size(), N - 1);
    memcpy(to, from.data(), length);
    to[length] = '\0';
}

// The device object's own address, credentials and channel count.
void fillFromLogin(afk_device_s* device, tagQX_SPLIT_SOURCE& s)
{
    char address[16] = {};
    device->get_info(device, 44, address);
    CopyFixedText(s.szIp, address);
    CopyFixedText(s.szIpEx, address);
    device->get_info(device, 45, &s.nPort);
    std::string user;
    std::string password;
    device->get_info(device, 88, &user);
    device->get_info(device, 89, &password);
    copyString(s.szUser, user);
    copyString(s.szUserEx, user);
    copyString(s.szPwd, password);
    copyString(s.szPwdEx, password);
    explicit_bzero(&password[0], password.size());
    device->get_info(device, 47, &s.nVideoInputChannels);
}

} // namespace

int CMatrixFunMdl::CopyRemoteDeviceInfo(const QXRemoteDevice& d, tagQX_SPLIT_SOURCE& s)
{
    s.emProtocol = d.nProtocolType;
    s.nDefinition = d.nDefinition;
    CopyFixedText(s.szIp, d.szIp);
    CopyFixedText(s.szIpEx, d.szIp);
    s.nPort = d.nPort;
    CopyFixedText(s.szUser, d.szUser);
    CopyFixedText(s.szPwd, d.szPwd);
    CopyFixedText(s.szUserEx, d.szUser);
    CopyFixedText(s.szPwdEx, d.szPwd);
    s.nVideoInputChannels = d.nVideoInputChannels;
    s.nAudioInputChannels = d.nAudioInputChannels;
    CopyFixedText(s.szDevName, d.szName);
    CopyFixedText(s.szDevice, d.szID);
    s.bRemoteDevice = 1;
    s.nHttpPort = static_cast<int>(d.nHttpPort);
    s.nRtspPort = static_cast<int>(d.nRtspPort);
    CopyFixedText(s.szDeviceClass, d.szDevClass);
    CopyFixedText(s.szDeviceType, d.szDevType);
    s.byManufactory = static_cast<uint8_t>(d.nManufactory);
    if (d.pVideoInputs && s.nVideoChannel >= 0 && s.nVideoChannel < d.nVideoInputCount) {
        const QXVideoInput& input = d.pVideoInputs[s.nVideoChannel];
        s.byConnType = static_cast<uint8_t>(input.nServiceType);
        CopyFixedText(s.szMainStreamUrl, input.szMainStreamUrl);
        CopyFixedText(s.szExtraStreamUrl, input.szExtraStreamUrl);
        CopyFixedText(s.szChannelName, input.szName);
        s.nOptionalMainUrlCount = std::min(std::max(input.nOptionalMainUrlCount, 0), 8);
        s.nOptionalExtraUrlCount = std::min(std::max(input.nOptionalExtraUrlCount, 0), 8);
        for (int i = 0; i < s.nOptionalMainUrlCount; ++i)
            CopyFixedText(s.szOptionalMainUrls[i], input.szOptionalMainUrls[i]);
        for (int i = 0; i < s.nOptionalExtraUrlCount; ++i)
            CopyFixedText(s.szOptionalExtraUrls[i], input.szOptionalExtraUrls[i]);
    }
    s.emHint = d.nHint;
    return s.emHint;
}

bool CMatrixFunMdl::resolveRemoteDevice(long lLoginID, const char* id, QXRemoteDevice& device, bool bRefresh,
                                        int nWaitTime)
{
    tagNET_IN_GET_DEVICE_INFO in{};
    in.dwSize = sizeof in;
    copyString(in.szDevice, id);
    if (QueryDevInfo_GetRemoteDeviceInfoByQXRemoteDevice(lLoginID, in, device, nWaitTime) >= 0) {
        copyString(device.szID, id);
        return true;
    }
    return GetRemoteDevice(lLoginID, id, device, 0, nWaitTime, bRefresh ? 1 : 0) >= 0;
}

int CMatrixFunMdl::SplitSourceConvert(afk_device_s* device, const QXSplitInnerSource& inner,
                                      tagQX_SPLIT_SOURCE& source, bool bRefresh, int nWaitTime)
{
    source = tagQX_SPLIT_SOURCE{};
    source.dwSize = sizeof source;
    source.stuCascadeAuthenticator.dwSize = sizeof source.stuCascadeAuthenticator;
    source.bEnable = inner.bEnable;
    CReqSplitGetSource::InterfaceParamConvert(&inner.stuCascadeAuthenticator, &source.stuCascadeAuthenticator);
    if (inner.emConnectingMethod == kTcpPush || inner.emConnectingMethod == kUdpPush) {
        source.byPush = 1;
        source.byConnType = inner.emConnectingMethod == kUdpPush ? 1 : 0;
    }
    source.nInterval = inner.nInterval;
    if (!inner.bHasDevice || !device) return 0;
    const long login = reinterpret_cast<long>(device);
    auto takeChannel = [&] {
        source.nVideoChannel = inner.nVideoChannel;
        source.nVideoStream = inner.nVideoStream;
        source.nUniqueChannel = inner.nUniqueChannel;
    };
    if (inner.emDeviceKind == kSourceLocal || inner.emDeviceKind == kSourceUnique) {
        source.emProtocol = 0;
        takeChannel();
        fillFromLogin(device, source);
        if (inner.emDeviceKind == kSourceUnique)
            CopyFixedText(source.szDevice, "Unique");
        else
            CopyFixedText(source.szDevice, "Local");
        return 0;
    }
    if (inner.bRemoteDevice) {
        takeChannel();
        CopyRemoteDeviceInfo(inner.stuRemoteDevice, source);
        return 0;
    }
    QXRemoteDevice remote;
    if (inner.szDevice[0]) {
        const std::string id(inner.szDevice, strnlen(inner.szDevice, sizeof inner.szDevice));
        takeChannel();
        // A device neither the device nor the cache knows keeps its id.
        if (resolveRemoteDevice(login, id.c_str(), remote, bRefresh, nWaitTime))
            CopyRemoteDeviceInfo(remote, source);
        else
            CopyFixedText(source.szDevice, inner.szDevice);
    } else {
        // Only a channel of the decoder: its remote-channel entry names the
        // device and that device's own channel.
        QXRemoteChannel channel{};
        if (GetRemoteChannel(login, inner.nVideoChannel, channel, 0, nWaitTime) < 0 || !channel.szDeviceID[0])
            return 0;
        const std::string id(channel.szDeviceID, strnlen(channel.szDeviceID, sizeof channel.szDeviceID));
        if (resolveRemoteDevice(login, id.c_str(), remote, bRefresh, nWaitTime)) {
            source.nVideoChannel = channel.nChannel;
            source.nUniqueChannel = inner.nUniqueChannel;
            source.nVideoStream = inner.nVideoStream;
            source.bRemoteDevice = 1;
            source.nLocalChannel = inner.nVideoChannel;
            CopyRemoteDeviceInfo(remote, source);
        }
    }
    explicit_bzero(remote.szPwd, sizeof remote.szPwd);
    return 0;
}
