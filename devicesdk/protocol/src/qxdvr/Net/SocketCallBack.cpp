#include "qxdvr/Net/SocketCallBack.h"

#include <strings.h>

#include <atomic>
#include <cstring>
#include <string>

#include "CheckedText.h"
#include "Utils/TimeFunctions.h"
#include "qxdvr/DvrLog.h"
#include "qxdvr/dvrdevice/dvrchannel.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrpacket_comm.h"
#include "qxdvr/dvrdevice/dvrtextreply.h"

using dvrproto::getLe32;

namespace {

struct ChannelEvent {
    void* channel;
    int value;
};

void raiseEvent(CDvrDevice* device, int type, void* data)
{
    if (DvrDeviceEventCallback callback = device->GetEventCallback())
        callback(device, type, data, device->GetUserData());
}

std::atomic<void (*)(int)> g_foundHook{nullptr};

void channelFound(int kind)
{
    if (void (*hook)(int) = g_foundHook.load()) hook(kind);
}

// Hands the packet to the channel (kind, first, second) when it is open;
// true when one was found.
bool deliver(CDvrDevice* device, int kind, unsigned int first, unsigned int second, unsigned char* packet, int len)
{
    CDvrChannel* channel = device->device_get_channel(kind, first, second);
    if (!channel) return false;
    channelFound(kind);
    channel->OnRespond(packet, len);
    channel->channel_decRef();
    return true;
}

class Dispatcher {
public:
    Dispatcher(CDvrDevice* device, unsigned char* packet, int len) : d(device), p(packet), n(len) {}
    void run();

private:
    bool to(int kind, unsigned int first, unsigned int second) { return deliver(d, kind, first, second, p, n); }
    void alarmEvents();
    void alarmState();
    void download();
    void media();
    void configReply();
    void textByProtocolType();
    void textReply();
    void runningStreamFault(const std::string& name, const std::string& method);
    int wideChannel(bool complementCheck) const;
    std::string value(const char* key) const
    {
        return textReplyValue(p + 32, static_cast<size_t>(n - 32), key);
    }
    void textToRequestChannel(int type, int id)
    {
        CDvrChannel* channel = d->device_get_channel(19, static_cast<unsigned int>(type), static_cast<unsigned int>(id));
        if (!channel) return;
        channel->channel_set_info(2, &type);
        channel->channel_set_info(3, &id);
        channelFound(19);
        channel->OnRespond(p, n);
        channel->channel_decRef();
    }

    CDvrDevice* d;
    unsigned char* p;
    int n;
};

int Dispatcher::wideChannel(bool complementCheck) const
{
    int id = p[8];
    const bool wide = d->GetDvrInfo().nChannelCount >= 256;
    if (wide && (!complementCheck || p[2] != static_cast<unsigned char>(~p[1]))) id |= p[2] << 8;
    return id;
}

void Dispatcher::alarmEvents()
{
    if (n == 32) {
        if (p[8] == 1 && to(2, 12, p[12] * 65536u + 17)) return;
        to(6, 0, 0);
        return;
    }
    if (p[8] == 1 || p[8] == 4) {
        if (!to(2, 12, p[12] * 65536u + 17)) to(6, 0, 0);
    } else if (p[8] == 2 && p[12] == 0xA3) {
        to(18, 2, 0);
    } else if (p[8] == 2 && p[12] == 0x9B) {
        to(18, 1, 0);
    } else {
        to(6, 0, 0);
    }
}

void Dispatcher::alarmState()
{
    if (n > 32) {
        switch (p[8]) {
        case 1: case 14: to(2, 6, p[8]); break;
        case 3: case 6: case 8: case 9: to(6, 0, 0); break;
        case 4: case 11: case 12: case 13: case 15: case 16: case 17: case 18: to(2, 12, 0); break;
        default: break;
        }
        return;
    }
    if (p[8] != 0 && p[8] != 10) to(2, 12, 0);
    to(2, 12, 16);
    to(2, 12, 18);
    to(6, 0, 0);
    if (!to(2, 6, 0) && p[8] == 0) d->device_sendspecialpacket(2, nullptr);
}

void Dispatcher::download()
{
    const int id = wideChannel(true);
    CDvrChannel* channel = d->device_get_channel(3, 0, static_cast<unsigned int>(id - 1));
    if (!channel) return;
    const bool emptyExtension = n == 32;
    if (p[14] == 0 || !emptyExtension) {
        channel->OnRespond(p, n);
        if (getLe32(p + 15) == 18 || emptyExtension) channel->OnRespond(nullptr, -1);
    } else {
        ChannelEvent event{channel, p[14]};
        raiseEvent(d, 10, &event);
        channel->OnRespond(p, -2);
    }
    channel->channel_decRef();
}

void Dispatcher::media()
{
    const int channelNo = wideChannel(false);
    CDvrChannel* channel;
    if (channelNo == d->GetDvrInfo().nChannelCount)
        channel = d->device_get_channel(5, static_cast<unsigned int>(channelNo), 0);
    else if (p[24] == 10)
        channel = d->device_get_channel(17, static_cast<unsigned int>(channelNo), 0);
    else
        channel = d->device_get_channel(1, static_cast<unsigned int>(channelNo), 0);
    if (!channel) return;
    if (p[16] != 0) {
        ChannelEvent event{channel, p[16]};
        raiseEvent(d, 9, &event);
    }
    channel->OnRespond(p, n);
    channel->channel_decRef();
}

void Dispatcher::configReply()
{
    if (p[9] == 1) raiseEvent(d, 0, nullptr);
    if (p[16] == 0xF2) {
        raiseEvent(d, 4, nullptr);
    } else {
        int values[4] = {p[16], p[24], p[8], p[9]};
        raiseEvent(d, 1, values);
    }
    to(8, 0, 0);
}

void Dispatcher::textByProtocolType()
{
    if (n <= 32) return;
    p[n - 1] = 0;
    p[n - 2] = 0;
    const std::string protocol = value("ProtocolType:");
    const bool config = p[0] == 0xC1;
    int type = 0;
    if (protocol == "CfgTVCombin") type = config ? 1 : 3;
    else if (protocol == "CfgDigitalChn") type = config ? 2 : 4;
    else if (protocol == "CfgRtspUrl") type = config ? 22 : 21;
    const int sequence = CheckedText::IntOf(value("PacketSequence:"));
    textToRequestChannel(type, sequence);
}

void Dispatcher::textReply()
{
    if (n <= 32) return;
    p[n - 1] = 0;
    p[n - 2] = 0;
    const std::string name = value("ParameterName:");
    const std::string method = value("Method:");
    int type = 0;
    if (!name.empty() && !method.empty()) {
        type = textRequestType(name.c_str(), method.c_str(), value("Detail:").c_str());
        if (strcasecmp(name.c_str(), "Velkor.Device.Decode.ControlPlayback.Progress") == 0 &&
            strcasecmp(method.c_str(), "Inform") == 0) {
            int progress[3] = {CheckedText::IntOf(value("DisChn:")), CheckedText::IntOf(value("RecTotalLength:")),
                               CheckedText::IntOf(value("CurrentLength:"))};
            raiseEvent(d, 5, progress);
        }
        runningStreamFault(name, method);
    }
    const int id = CheckedText::IntOf(value("TransactionID:"));
    CDvrChannel* channel = d->device_get_channel(19, static_cast<unsigned int>(type), static_cast<unsigned int>(id));
    if (!channel && type == 6) type = 350;
    if (channel) channel->channel_decRef();
    textToRequestChannel(type, id);
}

// A refused start of a running stream: the channel whose request carried the
// transaction id hears of it through a device event.
void Dispatcher::runningStreamFault(const std::string& name, const std::string& method)
{
    if (strcasecmp(method.c_str(), "GetParameterNamesResponse") != 0) return;
    const std::string fault = value("FaultCode:");
    if (strcasecmp(fault.c_str(), "OK") == 0) return;
    const int id = CheckedText::IntOf(value("TransactionID:"));
    static const struct {
        const char* name;
        int event;
    } kStreams[] = {{"Velkor.Device.Network.PlayBack.General", 10}, {"Velkor.Device.Network.PlayBack.download", 10},
                    {"Velkor.Device.Network.PlayBack.Compress", 10}, {"Velkor.Device.Network.Monitor.General", 9},
                    {"Velkor.Device.Network.Preview.General", 9}};
    for (const auto& stream : kStreams) {
        if (strcasecmp(name.c_str(), stream.name) != 0) continue;
        const bool preview = strstr(stream.name, "Preview") != nullptr;
        CDvrChannel* channel = stream.event == 10 ? d->GetPlaybackChannel(id)
                                                  : preview ? d->GetPreviewChannel(id) : d->GetMonitorChannel(id);
        if (!channel) return;
        ChannelEvent event{channel, ParseDynamicResponseCode(fault.c_str())};
        const bool toChannelDevice = stream.event == 9 || strstr(stream.name, "Compress") != nullptr;
        raiseEvent(toChannelDevice ? channel->GetDevice() : d, stream.event, &event);
        channel->channel_decRef();
        return;
    }
}

void Dispatcher::run()
{
    switch (p[0]) {
    case 0x1A: case 0x1B: case 0x60: to(7, 0, 0); break;
    case 0x1D:
        if (!to(11, p[8], 0) && p[12] != p[8]) to(11, p[12], 0);
        break;
    case 0x1E:
        if (p[8] == 3) raiseEvent(d, 3, nullptr);
        else if (p[8] == 2) raiseEvent(d, 2, nullptr);
        break;
    case 0x20: {
        // The serial channel's packed key: port type, selector, port number.
        const unsigned int key = static_cast<unsigned int>(p[15]) << 16 | (p[8] + p[16] * 256u);
        if (p[9] == 5) to(2, 16, key);
        else to(10, key, 0);
        break;
    }
    case 0x24: to(p[8] ? 8 : 2, 7, 0); break;
    case 0x62: to(2, 17, p[8]); break;
    case 0x69: alarmEvents(); break;
    case 0x80: to(8, 19, 0); break;
    case 0x81: to(8, 20, 0); break;
    case 0x82: to(2, (d->GetDvrInfo().nDevType == 14 && p[8] == 50) ? 100 : 11, 0); break;
    case 0x83: to(2, 5, 210); break;
    case 0xB1: alarmState(); break;
    case 0xB2: to(2, 1, p[16]); break;
    case 0xB3:
        if (p[16] == 0xF7) textByProtocolType();
        else to(2, 5, p[16] == 124 ? p[24] + 249u : p[16]);
        break;
    case 0xB4: to(2, 10, p[8]); break;
    case 0xB5:
        if (p[8] == 11) to(2, 12, 0);
        else to(12, p[8], 0);
        break;
    case 0xB6: case 0xB7: case 0xE5:
        to(2, 0, 0);
        to(2, 18, 0);
        break;
    case 0xB8:
        to(2, 2, 0);
        to(2, 5, 10);
        break;
    case 0xBA: to(4, 0, 0); break;
    case 0xBB: download(); break;
    case 0xBC: media(); break;
    case 0xC0: to(11, p[12], 0); break;
    case 0xC1:
        if (p[16] == 0xF7) textByProtocolType();
        else configReply();
        break;
    case 0xD1: to(4, 2, getLe32(p + 12)); break;
    case 0xD2: to(3, 2, getLe32(p + 12)); break;
    case 0xDA: case 0xF6: to(p[8], getLe32(p + 9) & 0xFFFFFF, 0); break;
    case 0xE3:
        if (p[8] == 5) to(2, 15, 0);
        else if (p[8] == 1) to(2, 4, 0);
        else if (p[8] == 0) to(2, 3, 0);
        break;
    case 0xE4:
        if (p[8] == 2) to(2, 13, 0);
        else if (p[8] == 1) to(2, 9, 0);
        else if (p[8] == 0) to(2, 8, 0);
        break;
    case 0xF3:
        if (p[8] == 2 || p[8] == 0xFF) to(3, 1, 16);
        else if (p[8] == 3) to(4, 1, 0);
        break;
    case 0xF4: textReply(); break;
    case 0xF5: to(22, 0, getLe32(p + 8)); break;
    default: break;
    }
}

CDvrDevice* deviceOf(void* device)
{
    return static_cast<CDvrDevice*>(static_cast<afk_device_s*>(device));
}

CDvrChannel* channelOf(void* channel)
{
    return static_cast<CDvrChannel*>(static_cast<afk_channel_s*>(channel));
}

} // namespace

void SetDispatchFoundHook(void (*hook)(int kind))
{
    g_foundHook = hook;
}

int OnOtherPacket(unsigned char* packet, int len, void* device)
{
    if (!packet || len < 32 || !device) return -1;
    Dispatcher(deviceOf(device), packet, len).run();
    return 1;
}

int OnReceivePacket(unsigned char*, int len, void* device)
{
    if (!device) return -1;
    deviceOf(device)->statiscing(static_cast<unsigned int>(len));
    return 1;
}

int OnDisconnect(void* device)
{
    if (!device) {
        DVR_LOG(LOG_LEVEL_ERROR, 0, "OnDisconnect socketcallback failed, useddata is nULL");
        return 1;
    }
    CDvrDevice* dvr = deviceOf(device);
    int down = 0;
    dvr->device_set_info(17, &down);
    dvr->TellLinkLost();
    DVR_LOG(LOG_LEVEL_INFO, 0, "OnDisconnect socketcallback success");
    return 1;
}

int OnReConnect(void* device)
{
    if (!device) return 1;
    int up = 1;
    deviceOf(device)->device_set_info(17, &up);
    return 1;
}

int OnSubOtherPacket(unsigned char* packet, int len, void* channel)
{
    if (!packet || len < 32 || !channel) return -1;
    CDvrChannel* owner = channelOf(channel);
    owner->channel_addRef();
    const unsigned char command = packet[0];
    if (command != 0xB1 && command != 0xF4) {
        owner->OnRespond(packet, len);
        CDvrDevice* device = owner->GetDevice();
        if (command == 0xBC && packet[16] != 0 && device) {
            ChannelEvent event{owner, packet[16]};
            raiseEvent(device, 9, &event);
        }
        if (command == 0xBB && (getLe32(packet + 15) == 18 || len == 32)) {
            owner->OnRespond(nullptr, -1);
            if (packet[14] != 0 && device) {
                ChannelEvent event{owner, packet[14]};
                raiseEvent(device, 10, &event);
            }
        }
    }
    owner->channel_decRef();
    return 1;
}

int OnSubReceivePacket(unsigned char*, int len, void* channel)
{
    if (len < 32 || !channel) return -1;
    CDvrDevice* device = channelOf(channel)->GetDevice();
    if (!device) return -1;
    device->statiscing(static_cast<unsigned int>(len));
    return 1;
}

int OnSubDisconnect(void* channel)
{
    if (!channel) {
        DVR_LOG(LOG_LEVEL_ERROR, 0, "OnSubDisconnect pDvrChannel == NULL");
        return -1;
    }
    CDvrChannel* owner = channelOf(channel);
    CDvrDevice* device = owner->GetDevice();
    if (!device) {
        DVR_LOG(LOG_LEVEL_ERROR, 0, "OnSubDisconnect pDvrDevice == NULL");
        return -1;
    }
    device->device_set_info(60, nullptr);
    if (device->TellChannelLink(owner, 0, owner->GetConnTag())) DVR_LOG(LOG_LEVEL_INFO, 0, "OnSubDisconnect xxxx");
    return 1;
}

int OnSubReConnect(void*)
{
    return 1;
}
