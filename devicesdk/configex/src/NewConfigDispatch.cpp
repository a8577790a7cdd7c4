// The newer configuration commands: the caller's buffer and channel checked,
// the command's row found, and the row's rule applied around its getters.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "config/DevConfig.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigStructures.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "devicesdk/ConfigSdk.h"
#include "RecordWords.h"
#include "CheckedText.h"

using namespace cfgexlog;

namespace {

// Commands whose channel may be 16 or above.
bool wideChannel(unsigned int command)
{
    return command == QX_DEVCONFIG_DECODER_TOUR || command == QX_DEVCONFIG_DECODE_POLICY ||
           command == QX_DEVCONFIG_ENCLOSURE_VERSION || command == QX_DEVCONFIG_DECODER_URL ||
           command == QX_DEVCONFIG_TOUR_ENABLE;
}

// Commands whose buffer the caller has prepared (a size member set).
bool preparedBuffer(unsigned int command)
{
    return command == QX_DEVCONFIG_MAC_FILTER || command == QX_DEVCONFIG_MAC_IP_FILTER ||
           command == QX_DEVCONFIG_DECODER_URL || command == QX_DEVCONFIG_TOUR_ENABLE ||
           command == QX_DEVCONFIG_VEHICLE_WIFI_AP_EX;
}

using cfgexwords::sizeMember;

void setSizeMember(void* buffer, uint32_t size) { memcpy(buffer, &size, sizeof size); }

int sizeRefused(unsigned int have, unsigned int expected)
{
    SDK_LOG(0, kLogBadParam, "Error config size. dwOutBufferSize=%d, expectedSize=%d", have, expected);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int alarmSizeRefused(int channel, int count, unsigned int have, unsigned int expected)
{
    SDK_LOG(0, kLogBadParam, "Error config size. channel=%d, alarmNum=%d, dwOutBufferSize=%d, expectedSize=%d",
            channel, count, have, expected);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int channelSizeRefused(unsigned int have, unsigned int expected, int channel)
{
    SDK_LOG(0, kLogBadParam, "Error config size. dwOutBufferSize=%d, expectedSize=%d, lChannel=%d", have, expected,
            channel);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

// A zeroed array of `count` structures of `size` bytes, or null.
std::unique_ptr<char[]> zeroedArray(size_t count, size_t size)
{
    std::unique_ptr<char[]> array(new (std::nothrow) char[count * size]);
    if (array) memset(array.get(), 0, count * size);
    return array;
}

// The older overlay from the newer one, member by member.
void olderOverlay(const QXDEV_ATM_OVERLAY_CONFIG_EX& from, QXDEV_ATM_OVERLAY_CONFIG& to)
{
    to.dwDataSource = from.dwDataSource;
    memcpy(to.szProtocol, from.szProtocol, sizeof to.szProtocol);
    to.byReserved = from.byReserved;
    to.dwChannelMask = from.dwChannelMask[0];
    to.bMode = from.bMode;
    to.bLocation = from.bLocation;
    to.dwLatchTime = from.dwLatchTime;
    to.nOverlayIdNum = std::min<uint8_t>(from.nOverlayIdNum, 32);
    memcpy(to.dwOverlayIds, from.dwOverlayIds, sizeof to.dwOverlayIds);
}

// The older network configuration from the current one: the same members,
// each interface cut to its older entry.
void olderNetwork(const NET_CFG_EX& from, QXDEV_NET_CFG_MULTI_ETH& to)
{
    to.dwSize = sizeof to;
    memcpy(to.sDevName, from.sDevName, sizeof to.sDevName);
    memcpy(to.wPorts, from.reserved0, sizeof to.wPorts);
    to.dwEthernetNum = from.dwEthernetNum;
    const uint32_t count = std::min<uint32_t>(from.dwEthernetNum, 10);
    for (uint32_t i = 0; i < count; ++i) {
        const NET_ETHERNET_EX& current = from.stEtherNet[i];
        QXDEV_ETHERNET_OLDER& older = to.stEtherNet[i];
        memcpy(older.sDevIPAddr, current.sDevIPAddr, sizeof older.sDevIPAddr);
        memcpy(older.sDevIPMask, current.sDevIPMask, sizeof older.sDevIPMask);
        memcpy(older.sGatewayIP, current.sGatewayIP, sizeof older.sGatewayIP);
        memcpy(older.byFlags, current.reserved0, sizeof current.reserved0);
        older.byFlags[2] = current.bValid;
        older.byFlags[3] = current.bDefaultEth;
        memcpy(older.szMac, current.reserved1, sizeof older.szMac);
        older.bMode = current.bMode;
        snprintf(older.szEthernetName, sizeof older.szEthernetName, "%.15s", current.szEthernetName);
    }
    memcpy(to.byHostMembers, from.reserved1, sizeof to.byHostMembers);
}

// A text reply's decimal value (0 when absent); false when absent.
bool replyValue(const char* reply, const char* key, int& value)
{
    char text[64] = {};
    value = 0;
    if (!GetProtocolValue(reply, key, "\r\n", text, sizeof text)) return false;
    value = CheckedText::IntOf(text);
    return true;
}

// One command's call: the caller's arguments and the row that serves them.
struct Dispatch {
    CDevConfigEx& module;
    afk_device_s* device;
    const NewConfigRow& row;
    int channel;
    char* out;
    unsigned int size;
    unsigned int* returned;
    int waittime;

    int one(int which, void* into) const { return row.one(module, device, which, into, 1, size, waittime); }

    // One structure into the caller's buffer, counted when the getter succeeded.
    int single(int which) const
    {
        if (size < row.size) return sizeRefused(size, row.size);
        const int result = one(which, out);
        if (result >= 0) *returned = row.size;
        return result;
    }

    int copyWhatever() const
    {
        if (size < row.size) return sizeRefused(size, row.size);
        const int result = one(channel, out);
        if (result < 0 && row.command == QX_DEVCONFIG_DOWNLOAD_RATE) memset(out, 0, row.size);
        *returned = row.size;
        return result;
    }

    int alarmDecoders() const
    {
        const int decoders = 8;
        if (channel > decoders - 1) {
            SDK_LOG(0, kLogBadParam, "Error channel number. lChannel=%d, nMaxChlNum=%d", channel, decoders);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        if (channel >= 0) return single(channel);
        if (size < decoders * row.size) return sizeRefused(size, decoders * row.size);
        int result = 0;
        for (int i = 0; i < decoders; ++i) result = one(i, out + static_cast<size_t>(i) * row.size);
        *returned = decoders * row.size;
        return result;
    }

    // Rule of the per-input and per-channel alarms: one, or all `n` of them.
    int perChannel(int n) const
    {
        if (channel >= 0 && channel < n && size >= row.size) return single(channel);
        const unsigned int all = static_cast<unsigned int>(std::max(n, 0)) * row.size;
        if (channel != -1 || size < all)
            return alarmSizeRefused(channel, n, size, channel == -1 ? all : row.size);
        const size_t count = static_cast<size_t>(std::max(n, 16));
        std::unique_ptr<char[]> array = zeroedArray(count, row.size);
        if (!array) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        const int result = row.all(module, device, -1, array.get(), static_cast<int>(count), size, waittime);
        if (result < 0) return result;
        memcpy(out, array.get(), all);
        *returned = all;
        return result;
    }

    int staticDetect(int n) const
    {
        const unsigned int current = sizeof(QX_STATIC_DETECT_CFG_EX);
        const unsigned int older = kStaticDetectOlderSize;
        if (channel >= 0 && channel < n && size >= older) {
            QX_STATIC_DETECT_CFG_EX config{};
            const int result = one(channel, &config);
            if (result < 0) return result;
            const unsigned int copied = size >= current ? current : older;
            memcpy(out, &config, copied);
            *returned = copied;
            return result;
        }
        const unsigned int count = static_cast<unsigned int>(std::max(n, 0));
        if (channel != -1 || size < count * older)
            return alarmSizeRefused(channel, n, size, channel == -1 ? count * older : older);
        const size_t read = std::max<size_t>(count, 16);
        std::unique_ptr<char[]> array = zeroedArray(read, current);
        if (!array) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        const int result = row.all(module, device, -1, array.get(), static_cast<int>(read), size, waittime);
        if (result < 0) return result;
        const unsigned int each = size >= count * current ? current : older;
        for (unsigned int i = 0; i < count; ++i) memcpy(out + i * each, array.get() + i * current, each);
        *returned = count * each;
        return result;
    }

    int atmOverlayOlder() const
    {
        if (size < row.size) return sizeRefused(size, row.size);
        QXDEV_ATM_OVERLAY_CONFIG_EX newer{};
        newer.dwSize = sizeof newer;
        const int result = one(channel, &newer);
        if (result < 0) return result;
        QXDEV_ATM_OVERLAY_CONFIG older{};
        olderOverlay(newer, older);
        memcpy(out, &older, sizeof older);
        *returned = sizeof older;
        return result;
    }

    int netMultiEth() const
    {
        if (size < row.size) return sizeRefused(size, row.size);
        std::unique_ptr<NET_CFG_EX> current(new (std::nothrow) NET_CFG_EX{});
        if (!current) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        current->dwSize = sizeof(NET_CFG_EX);
        const int result = one(channel, current.get());
        if (result < 0) return result;
        QXDEV_NET_CFG_MULTI_ETH older{};
        olderNetwork(*current, older);
        memcpy(out, &older, sizeof older);
        *returned = sizeof older;
        return result;
    }

    int decodePolicy() const
    {
        if (channel < 0 || size < row.size) return channelSizeRefused(size, row.size, channel);
        auto* decoder = dynamic_cast<CDecoderDevice*>(module.Manager()->Module(ModuleSlot::DecoderDevice));
        if (!decoder) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        char request[128];
        snprintf(request, sizeof request,
                 "Method:GetParameterValues\r\nParameterName:Velkor.Device.Decode.Policy\r\nDisChn:%d\r\n\r\n",
                 channel + 1);
        char reply[512] = {};
        int received = 0;
        const int result = static_cast<int>(decoder->SysQueryInfo(reinterpret_cast<long>(device), 325, request, reply,
                                                                  sizeof reply - 1, &received, waittime));
        if (result < 0) return result;
        if (received <= 0) {
            SDK_LOG(0, kLogEmptyReply, "empty response data.");
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        QXDEV_DECODE_POLICY_CFG policy{};
        replyValue(reply, "MinTime:", policy.nMinTime);
        replyValue(reply, "MaxTime:", policy.nMaxTime);
        if (!replyValue(reply, "BufTime:", policy.nBufTime)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        memcpy(out, &policy, sizeof policy);
        *returned = sizeof policy;
        return result;
    }

    int flow3G() const
    {
        const unsigned int each = row.size;
        if (size == 0 || size % each != 0) return sizeRefused(size, each);
        const int replySize = 256;
        std::unique_ptr<char[]> reply = zeroedArray(replySize, 1);
        if (!reply) {
            SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", replySize);
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        // The row's second getter asks how many entries the device has.
        int result = row.all(module, device, 0, reply.get(), replySize, replySize, 1000);
        if (result < 0) return result;
        const unsigned int count = std::min<unsigned int>(static_cast<unsigned char>(reply[0]), size / each);
        for (unsigned int i = 0; i < count; ++i) {
            result = one(static_cast<int>(i), out + i * each);
            if (result < 0) {
                *returned = 0;
                return result;
            }
        }
        *returned = count * each;
        return result;
    }

    int configText() const
    {
        if (size < row.size) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        CDevConfig* legacy = legacyget::LegacyModule(module.Manager());
        if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
        int length = 0;
        const int result = legacy->QueryConfig(device, 60, 0, out, static_cast<int>(size), &length, waittime);
        if (result != 0) return result;
        if (length <= 0) {
            SDK_LOG(0, kLogEmptyReply, "empty response data.");
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
        const size_t reach = std::min<size_t>(static_cast<size_t>(length), size);
        const std::string utf8(out, strnlen(out, reach));
        std::unique_ptr<char[]> local(new (std::nothrow) char[reach + 1]);
        if (!local) {
            SDK_LOG(0, kLogNoMemory, "Cannot allocate memory, size=%d", length);
            return static_cast<int>(CLIENT_ERR_NO_MEMORY);
        }
        memset(local.get(), 0, reach + 1);
        Change_Utf8_Assic(reinterpret_cast<const unsigned char*>(utf8.c_str()), local.get(), static_cast<int>(reach + 1));
        memset(out, 0, size);
        const size_t text = std::min(strnlen(local.get(), reach + 1), static_cast<size_t>(size));
        memcpy(out, local.get(), text);
        *returned = static_cast<unsigned int>(text);
        return 0;
    }

    int versioned() const
    {
        const uint32_t declared = size >= sizeof(uint32_t) ? sizeMember(out) : 0;
        if (declared == 0 || size == 0 || declared < size) {
            SDK_LOG(0, kLogBadParam, "Error config size. dwOutBufferSize=%d, pOutBuf->dwSize=%d", size, declared);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }

    int snapChannels() const
    {
        int n = device->channelcount ? device->channelcount(device) : 0;
        if (device->type && device->type(device) == 28) n -= 4;
        n = std::max(n, 0);
        const unsigned int all = static_cast<unsigned int>(n) * row.size;
        if (size < all) return sizeRefused(size, all);
        const int result = row.one(module, device, channel, out, n, size, waittime);
        if (result >= 0) *returned = all;
        return result;
    }

    int decoderUrl() const
    {
        const uint32_t current = row.size;
        if (size < current) return sizeRefused(size, current);
        uint32_t declared = sizeMember(out);
        if (declared == 0) {
            if (size != current) {
                SDK_LOG(0, kLogBadParam, "Error config size. dwOutBufferSize=%d, expectedSize=[%d,%d]", size, current,
                        current);
                return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            }
            declared = current;
            setSizeMember(out, declared);
        } else if (declared < current) {
            SDK_LOG(0, kLogBadParam, "Error config size. dwSize=%d, nOrignalLength=%d", declared, current);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        } else if (declared > size) {
            SDK_LOG(0, kLogBadParam, "Error config size. dwSize=%d, dwOutBufferSize=%d", declared, size);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        __QXDEV_DECODER_URL_CFG fresh{};
        fresh.dwSize = current;
        const int result = one(channel, &fresh);
        if (result < 0) return result;
        InterfaceParamConvert(&fresh, reinterpret_cast<__QXDEV_DECODER_URL_CFG*>(out));
        *returned = declared;
        return result;
    }

    int tourEnable() const
    {
        if (size < row.size) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        uint32_t declared = sizeMember(out);
        if (declared == 0) {
            declared = size;
            setSizeMember(out, declared);
        }
        tagQXDEV_TOUR_ENABLE fresh{};
        fresh.dwSize = sizeof fresh;
        const int result = one(channel, &fresh);
        if (result < 0) return result;
        InterfaceParamConvert(&fresh, reinterpret_cast<tagQXDEV_TOUR_ENABLE*>(out));
        *returned = std::min<uint32_t>(declared, sizeof fresh);
        return result;
    }

    int sizeMemberFirst() const
    {
        if (size < row.size) return sizeRefused(size, row.size);
        if (row.size >= sizeof(uint32_t)) setSizeMember(out, row.size);
        return single(channel);
    }

    int channelInRecord() const
    {
        if (size < row.size) return sizeRefused(size, row.size);
        if (size >= sizeof(int)) memcpy(out, &channel, sizeof channel);
        return single(channel);
    }

    int run() const
    {
        switch (row.rule) {
        case NewConfigRule::Standard: return single(channel);
        case NewConfigRule::CopyWhatever: return copyWhatever();
        case NewConfigRule::AlarmDecoders: return alarmDecoders();
        case NewConfigRule::AlarmInputs:
            return perChannel(device->alarminputcount ? device->alarminputcount(device) : 0);
        case NewConfigRule::Channels: return perChannel(device->channelcount ? device->channelcount(device) : 0);
        case NewConfigRule::ChannelNotAll:
            if (channel == -1 || size < row.size) return channelSizeRefused(size, row.size, channel);
            return single(channel);
        case NewConfigRule::ChannelNotNegative:
            if (channel < 0 || size < row.size) return channelSizeRefused(size, row.size, channel);
            return single(channel);
        case NewConfigRule::AtmOverlayOlder: return atmOverlayOlder();
        case NewConfigRule::StaticDetect: return staticDetect(device->channelcount ? device->channelcount(device) : 0);
        case NewConfigRule::DecodePolicy: return decodePolicy();
        case NewConfigRule::NetMultiEth: return netMultiEth();
        case NewConfigRule::Flow3G: return flow3G();
        case NewConfigRule::ConfigText: return configText();
        case NewConfigRule::Versioned: return versioned();
        case NewConfigRule::SnapChannels: return snapChannels();
        case NewConfigRule::DecoderUrl: return decoderUrl();
        case NewConfigRule::TourEnable: return tourEnable();
        case NewConfigRule::SizeMemberFirst: return sizeMemberFirst();
        case NewConfigRule::ChannelInRecord: return channelInRecord();
        case NewConfigRule::Refused: break;
        }
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
};

} // namespace

int CDevConfigEx::GetDevNewConfig(long lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                                  unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime)
{
    if (!lpOutBuffer || !lpBytesReturned) {
        SDK_LOG(0, kLogBadParam, "lpOutBuffer=%p, lpBytesReturned=%p", lpOutBuffer,
                static_cast<void*>(lpBytesReturned));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (lChannel < -1) {
        SDK_LOG(0, kLogBadParam, "Error channel number. lChannel=%d", lChannel);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (lChannel >= 16 && !wideChannel(dwCommand)) {
        SDK_LOG(0, kLogBadParam, "Error channel number. lChannel=%d, dwCommand=%d", lChannel, dwCommand);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    *lpBytesReturned = 0;
    if (!preparedBuffer(dwCommand)) memset(lpOutBuffer, 0, dwOutBufferSize);
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (!device || m_pManager->IsDeviceValid(device, 0) < 0) {
        SDK_LOG(0, kLogHandle, "Error device handle=%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    const NewConfigRow* row = m_newConfig.Find(dwCommand);
    if (!row || row->rule == NewConfigRule::Refused) {
        SDK_LOG(0, kLogBadCommand, "Invalid config type: %d", dwCommand);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const Dispatch dispatch{*this, device, *row, lChannel, static_cast<char*>(lpOutBuffer), dwOutBufferSize,
                            lpBytesReturned, waittime};
    return dispatch.run();
}

void CDevConfigEx::ReplaceNewConfigGetters(unsigned int command, NewConfigGetter one, NewConfigGetter all)
{
    m_newConfig.Replace(command, one, all);
}
