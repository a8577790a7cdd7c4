// Where a sub-connection goes and ending its session on the device, and the
// stream-media protocol a device offers.
#include "configex/DevConfigEx.h"

#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrinterface.h"

namespace {
const int kQueryPassive = 277;
const int kDeletePassive = 278;
const int kQueryRegSubLink = 346;
const int kQueryStreamMedia = 318;
const int kReplyBuffer = 512;

int infoInt(afk_device_s* device, int code)
{
    int value = 0;
    device->get_info(device, code, &value);
    return value;
}

CDecoderDevice* sessionDecoderOf(CManager* manager)
{
    return dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice));
}

// A device value read into a 64-byte field: a number, or false when the key
// is missing or its value does not fit.
bool replyNumber(const char* reply, const char* key, long long& number)
{
    char value[64];
    if (!GetProtocolValue(reply, key, "\r\n", value, sizeof value)) return false;
    char* end = nullptr;
    number = strtoll(value, &end, 10);
    return end != value;
}

} // namespace

int CDevConfigEx::GetDevNewConfig_SIPAbility(long lLoginID, QX_STREAM_MEDIA_EN* pMedia, int nWaitTime)
{
    if (!pMedia || nWaitTime <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDecoderDevice* decoder = sessionDecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    char request[] = "Method:GetParameterNames\r\nParameterName:Velkor.Device.StreamMedia.Info\r\n\r\n";
    char reply[1024] = {};
    int received = 0;
    const unsigned int result =
        decoder->SysQueryInfo(lLoginID, kQueryStreamMedia, request, reply, sizeof reply - 1, &received, nWaitTime);
    if (static_cast<int>(result) < 0 || received <= 0) return static_cast<int>(CLIENT_ERR_NO_STREAM_PROTOCOL);
    // The reply is the device's: read as a terminated copy, never past its end.
    const std::string text(reply, strnlen(reply, std::min<size_t>(sizeof reply, static_cast<size_t>(received))));
    char value[64] = {};
    if (!GetProtocolValue(text.c_str(), "ProtocolType:", "\r\n", value, sizeof value))
        return static_cast<int>(CLIENT_ERR_NO_STREAM_PROTOCOL);
    const char* const protocols[] = {"", "SIP", "RTSP"};
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(value, protocols[i]) == 0) {
            pMedia->emProtocolType = i;
            return 0;
        }
    return static_cast<int>(CLIENT_ERR_NO_STREAM_PROTOCOL);
}

int CDevConfigEx::ReadSessionReply(const char* reply, int length, const char* idKey, const char* fallbackIp,
                                   int fallbackPort, afk_connect_param_t& conn)
{
    if (!reply || length <= 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    // The reply is the device's: read it as a terminated copy, never past its end.
    std::string text(reply, strnlen(reply, static_cast<size_t>(length)));
    char address[64];
    if (!GetProtocolValue(text.c_str(), "IP:", "\r\n", address, sizeof address)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_REPLY), "Leave SetupSession IP = null");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    long long port = 0, id = 0;
    if (!replyNumber(text.c_str(), "Port:", port)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_REPLY), "Leave SetupSession Port = null");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (!replyNumber(text.c_str(), idKey, id)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_REPLY), "Leave SetupSession ConnectionID = null");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    // A port outside 0-65535 is not a port: the device's own port stands in.
    if (port <= 0 || port > 65535) port = fallbackPort;
    const char* chosen = strcasecmp(address, "0.0.0.0") == 0 || !address[0] ? fallbackIp : address;
    snprintf(conn.szIp, sizeof conn.szIp, "%s", chosen ? chosen : "");
    conn.nPort = static_cast<int>(port);
    conn.nConnectID = static_cast<uint32_t>(id);
    return 0;
}

bool CDevConfigEx::MulticastGroup(afk_device_s* device, int nChannel, int nStreamType, afk_connect_param_t& conn)
{
    afk_multicast_channel_s groups{};
    groups.nChannel = nChannel;
    if (device->get_info(device, AFK_INFO_MULTICAST_GROUPS, &groups) != 0) return false;
    const afk_multicast_group_s& group = nStreamType == 0 ? groups.main : groups.extra;
    const size_t length = strnlen(group.szIp, sizeof group.szIp);
    if (length == 0) return false;
    long long port = group.nPort;
    // Unless the device stores exact ports, the groups' ports count up by
    // channel, and the other streams follow the main streams of all channels.
    if (infoInt(device, 50) != 1) {
        port += nChannel;
        if (nStreamType != 0 && device->channelcount)
            port += static_cast<long long>(device->channelcount(device)) * nStreamType;
    }
    snprintf(conn.szIp, sizeof conn.szIp, "%.*s", static_cast<int>(length), group.szIp);
    conn.nPort = static_cast<int>(port);
    return true;
}

int CDevConfigEx::SetupSession(long lLoginID, int nChannel, afk_connect_param_t* pConnParam, int nStreamType)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || !pConnParam) {
        SDK_LOG(LOG_LEVEL_ERROR, 0x90000001, "Invalid param, Device:%p, ConnParam:%p", device, pConnParam);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    afk_connect_param_t& conn = *pConnParam;
    conn.nConnTimeout = static_cast<uint32_t>(net.nConnectTime);
    conn.nTryCount = net.nConnectTryNum;
    conn.nRecvBufSize = static_cast<uint32_t>(net.nConnectBufSize);
    conn.nAckWait = net.nWaittime;
    conn.nSessionExtra = nStreamType;
    const int version = infoInt(device, 1);
    const char* deviceIp = device->ip ? device->ip(device) : "";
    const int devicePort = device->port ? device->port(device) : 0;

    if (version >= 6) {
        CDecoderDevice* decoder = sessionDecoderOf(m_pManager);
        if (!decoder) return static_cast<int>(CLIENT_ERR_SESSION_FAILED);
        char reply[kReplyBuffer] = {};
        int received = 0;
        unsigned int result;
        if (conn.nNetType == 3) {
            afk_reg_sublink_s reg{};
            reg.nUse = 3;
            char registered[68] = {};
            device->get_info(device, 73, registered);
            snprintf(reg.szIP, sizeof reg.szIP, "%s", registered);
            memcpy(&reg.nPort, registered + 16, sizeof reg.nPort);
            result = decoder->SysQueryInfo(lLoginID, kQueryRegSubLink, &reg, reply, sizeof reply - 1, &received,
                                           net.nGetConnInfoTime);
            if (static_cast<int>(result) < 0 || received <= 0) {
                SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_SESSION_FAILED),
                        "Leave SetupSession NET_ERROR_GETCFG_SESSION");
                return static_cast<int>(CLIENT_ERR_SESSION_FAILED);
            }
            return ReadSessionReply(reply, received, "ConnectID:", reg.szIP, reg.nPort, conn);
        }
        afk_passive_connection_s passive{static_cast<int>(conn.nNetType), nStreamType};
        result = decoder->SysQueryInfo(lLoginID, kQueryPassive, &passive, reply, sizeof reply - 1, &received,
                                       net.nGetConnInfoTime);
        if (static_cast<int>(result) < 0 || received <= 0) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_SESSION_FAILED),
                    "Leave SetupSession NET_ERROR_GETCFG_SESSION. nRet = %d, nRetLen = %d", static_cast<int>(result),
                    received);
            return static_cast<int>(CLIENT_ERR_SESSION_FAILED);
        }
        const int read = ReadSessionReply(reply, received, "ConnectionID:", deviceIp, devicePort, conn);
        if (read != 0) return read;
        if (conn.nNetType == 2) conn.nPort += nChannel;
        // The device hands out 24-bit ids; the login generation tells links
        // of an earlier login apart.
        conn.nConnectID = (conn.nConnectID & 0xFFFFFF) | static_cast<uint32_t>(infoInt(device, 57)) << 24;
        return 0;
    }

    conn.nConnectID = static_cast<uint32_t>(nChannel);
    if (conn.nNetType == 1) {
        afk_connect_param_t login{};
        device->get_info(device, 28, &login);
        snprintf(conn.szIp, sizeof conn.szIp, "%s", login.szIp[0] ? login.szIp : deviceIp);
        conn.nPort = login.nPort ? login.nPort : devicePort;
        return 0;
    }
    if (conn.nNetType == 2 && MulticastGroup(device, nChannel, nStreamType, conn)) return 0;
    // TCP, device-initiated links, and multicast on a channel the login left
    // no group for, use the device's own address.
    snprintf(conn.szIp, sizeof conn.szIp, "%s", deviceIp);
    conn.nPort = devicePort;
    return 0;
}

int CDevConfigEx::DestroySession(long lLoginID, int nConnectionID)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (infoInt(device, 1) < 6) return 0;
    CDecoderDevice* decoder = sessionDecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    NET_PARAM net{};
    m_pManager->GetNetParameter(device, &net);
    return static_cast<int>(
        decoder->SysSetupInfo(lLoginID, kDeletePassive, reinterpret_cast<void*>(static_cast<intptr_t>(nConnectionID)),
                              net.nGetConnInfoTime));
}

int CDevConfigEx::AsyncDestroySession(long lLoginID, int nConnectionID)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (infoInt(device, 1) < 6) return 0;
    CDecoderDevice* decoder = sessionDecoderOf(m_pManager);
    if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return static_cast<int>(decoder->AsyncSysSetupInfo(
        lLoginID, kDeletePassive, reinterpret_cast<void*>(static_cast<intptr_t>(nConnectionID))));
}
