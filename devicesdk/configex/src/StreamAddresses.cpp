// Where the streams of a device logged in for UDP or multicast media arrive:
// the device's UDP port, or the multicast groups of each channel, from the
// legacy network configuration or the device's "Multicast" configuration.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "configex/DevConfigEx.h"
#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "configreq/ReqConfig.h"
#include "manager/Manager.h"
#include "manager/NetParam.h"
#include "qxdvr/dvrdevice/dvrconnect.h"
#include "qxdvr/dvrinterface.h"

namespace {

using namespace cfgexlog;
const int kNetworkConfig = 2;
const int kNetworkConfigSize = 88;
const size_t kDeviceAddressAt = 24, kUdpPortAt = 72, kMulticastAddressAt = 76, kMulticastPortAt = 80;
const int kMulticastAbility = 50;
// "Multicast" in the device's function list.
const int kMulticastFunction = 50;
const int kMaxChannels = 256;
const unsigned int kMulticastTextSize = 1024 * 1024;

struct NetworkConfig {
    int result;
    unsigned char block[kNetworkConfigSize];
};

std::string dotted(const unsigned char* address)
{
    return std::to_string(address[0]) + "." + std::to_string(address[1]) + "." + std::to_string(address[2]) + "." +
           std::to_string(address[3]);
}

int streamLe16(const unsigned char* p)
{
    return p[0] | p[1] << 8;
}

int waitOf(CManager& manager, afk_device_s* device)
{
    NET_PARAM param{};
    manager.GetNetParameter(device, &param);
    return param.nGetDevInfoTime;
}

// The legacy network block: its read's result, static_cast<int>(CLIENT_ERR_NETWORK_CONFIG_UNREADABLE) when it
// failed or is not the whole block.
NetworkConfig readNetworkConfig(CManager& manager, afk_device_s* device, int wait)
{
    NetworkConfig config{static_cast<int>(CLIENT_ERR_NETWORK_CONFIG_UNREADABLE), {}};
    CDevConfig* legacy = legacyget::LegacyModule(&manager);
    if (!legacy) return config;
    int returned = 0;
    const int result = legacy->QueryConfig(device, kNetworkConfig, 0, reinterpret_cast<char*>(config.block),
                                           kNetworkConfigSize, &returned, wait);
    if (result >= 0 && returned == kNetworkConfigSize) config.result = result;
    return config;
}

void setGroup(afk_multicast_group_s& group, const char* address, int port)
{
    memset(group.szIp, 0, sizeof group.szIp);
    memcpy(group.szIp, address, strnlen(address, sizeof group.szIp - 1));
    group.nPort = port;
}

// Whether the device names its groups in the "Multicast" configuration:
// asked once per device object, kept as its ability item.
bool multicastByJson(CManager& manager, afk_device_s* device, int wait)
{
    int ability = -1;
    device->get_info(device, kMulticastAbility, &ability);
    if (ability == -1) {
        std::unique_ptr<char[]> functions(new (std::nothrow) char[2048]());
        CDevConfig* legacy = legacyget::LegacyModule(&manager);
        int returned = 0;
        ability = 0;
        if (functions && legacy && legacy->GetDevFunctionInfo(device, 26, functions.get(), 2048, &returned, wait) >= 0 &&
            returned > kMulticastFunction * 4) {
            uint32_t mask = 0;
            memcpy(&mask, functions.get() + kMulticastFunction * 4, sizeof mask);
            ability = mask != 0 ? 1 : 0;
        }
        device->set_info(device, kMulticastAbility, &ability);
    }
    return ability == 1;
}

} // namespace

int CDevConfigEx::GetUdpPort(afk_device_s* device, afk_connect_param_t* rec)
{
    if (!device || !rec) {
        SDK_LOG(0, kLogBadParam, "Invalid param");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const NetworkConfig config = readNetworkConfig(*m_pManager, device, waitOf(*m_pManager, device));
    if (config.result < 0) {
        SDK_LOG(0, static_cast<int>(0x90040003), "Failed to get network config");
        return config.result;
    }
    snprintf(rec->szIp, sizeof rec->szIp, "%s", dotted(config.block + kDeviceAddressAt).c_str());
    rec->nPort = streamLe16(config.block + kUdpPortAt);
    return config.result;
}

int CDevConfigEx::GetMulticastAddr(afk_device_s* device, afk_connect_param_t* rec)
{
    if (!device || !rec) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const int count = std::min(channels, kMaxChannels);
    const int wait = waitOf(*m_pManager, device);

    if (!multicastByJson(*m_pManager, device, wait)) {
        const NetworkConfig config = readNetworkConfig(*m_pManager, device, wait);
        if (config.result < 0 || channels <= 0) return config.result;
        const std::string address = dotted(config.block + kMulticastAddressAt);
        const int port = streamLe16(config.block + kMulticastPortAt);
        for (int channel = 0; channel < count; ++channel) {
            afk_multicast_channel_s groups{};
            groups.nChannel = channel;
            setGroup(groups.main, address.c_str(), port);
            setGroup(groups.extra, address.c_str(), port);
            device->set_info(device, AFK_INFO_MULTICAST_GROUPS, &groups);
        }
        return config.result;
    }

    std::unique_ptr<char[]> reply(new (std::nothrow) char[kMulticastTextSize]());
    if (!reply) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char request[] = "{\"method\":\"configManager.getConfig\",\"params\":{\"channel\":0,\"name\":\"Multicast\"}}";
    const int result = m_pManager->ModuleHooks().TransmitInfoForWeb(*m_pManager, reinterpret_cast<long>(device),
                                                                   request, sizeof request, reply.get(),
                                                                   kMulticastTextSize, wait);
    if (result < 0) return result;
    reply[kMulticastTextSize - 1] = '\0';
    DuzADE::Json::Value root;
    auto parsed = std::make_unique<tagCFG_MULTICASTS_INFO_OUT>();
    memset(static_cast<void*>(parsed.get()), 0, sizeof *parsed);
    CReqConfig parser;
    if (!DuzADE::Json::ReadText(reply.get(), strlen(reply.get()), root) || !root.isObject() ||
        parser.MulticastParse(root, *parsed) != 1)
        return 0;
    // Later entries of a channel and stream replace earlier ones; channels
    // the table leaves out keep the groups they had.
    std::vector<afk_multicast_channel_s> groups(static_cast<size_t>(std::max(count, 0)));
    std::vector<bool> touched(groups.size(), false);
    for (int channel = 0; channel < count; ++channel) {
        groups[static_cast<size_t>(channel)].nChannel = channel;
        device->get_info(device, AFK_INFO_MULTICAST_GROUPS, &groups[static_cast<size_t>(channel)]);
        groups[static_cast<size_t>(channel)].nChannel = channel;
    }
    const tagCFG_MULTICASTS_INFO& vavu = parsed->stuVAVUMulticast;
    for (int i = 0; i < std::min(vavu.nCount, kMaxChannels); ++i) {
        const tagCFG_MULTICAST_INFO& entry = vavu.stuMultiInfo[i];
        if (entry.nChannelID < 0 || entry.nChannelID >= count) continue;
        afk_multicast_channel_s& channel = groups[static_cast<size_t>(entry.nChannelID)];
        setGroup(entry.nStreamType == 0 ? channel.main : channel.extra, entry.szMulticastAddr, entry.nPort);
        touched[static_cast<size_t>(entry.nChannelID)] = true;
    }
    for (size_t channel = 0; channel < groups.size(); ++channel)
        if (touched[channel]) device->set_info(device, AFK_INFO_MULTICAST_GROUPS, &groups[channel]);
    return 0;
}
