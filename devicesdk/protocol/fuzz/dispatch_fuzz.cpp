// Outside bytes through the main link's framing into the reply dispatch of a
// device with a live view open, and into the reply handlers of the search,
// download and upgrade channels in each of their modes, JSON channels that
// keep their answer's code among them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Platform/AutoBuffer.h"
#include <vector>

#include "FeedLink.h"
#include "qxdvr/Net/SocketCallBack.h"
#include "qxdvr/Net/TcpSocket.h"
#include "qxdvr/dvrdevice/dvrdevice.h"
#include "qxdvr/dvrdevice/dvrdownloadchannel.h"
#include "qxdvr/dvrdevice/dvrjsonchannel.h"
#include "qxdvr/dvrdevice/dvrmediachannel.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrdevice/dvrupgradechannel.h"

namespace {

int swallow(void*, unsigned char*, unsigned int, void*, void*) { return 0; }
int swallowUpgrade(void*, intptr_t, intptr_t, int, void*) { return 0; }
int swallowEvent(void*, int, void*, void*) { return 0; }

struct Target {
    Target()
    {
        SetDvrJsonReplyLimit(1 << 20); // keeps every input quick
        afk_dvrdevice_info info{};
        info.nDevType = 6;
        info.nChannelCount = 4;
        device = new CDvrDevice(info, nullptr, "127.0.0.1", 1, nullptr, nullptr, nullptr, &swallowEvent, nullptr, 0,
                                nullptr, 0, nullptr, 0);
        afk_media_channel_param_s media{};
        media.fnCallback = &swallow;
        media.bOpenLater = 1;
        int error = 0;
        for (int channel = 0; channel < 4; ++channel) {
            media.nChannelID = channel;
            device->open_channel(device, 1, &media, &error);
        }
        for (int type = 0; type <= 18; ++type) {
            afk_search_channel_param_s search{};
            search.fnCallback = &swallow;
            search.nSearchType = type;
            search.nSubType = type == 5 ? 210 : 1;
            search.query.bExtendedRecord = type == 18;
            channels.emplace_back(new CDvrSearchChannel(device, search));
        }
        for (int mode = 0; mode <= 4; ++mode) {
            afk_download_channel_param_s download{};
            download.fnCallback = &swallow;
            download.nMode = mode;
            channels.emplace_back(new CDvrDownLoadChannel(device, 3, download));
        }
        for (int mode = 0; mode <= 1; ++mode) channels.emplace_back(new CDvrAlarmChannel(device, {&swallow, nullptr, mode}));
        afk_control_channel_param_s control{};
        control.fnCallback = &swallow;
        channels.emplace_back(new CDvrControlChannel(device, 7, control));
        for (int type = 0; type <= 33; ++type) {
            afk_config_channel_param_s config{};
            config.fnCallback = &swallow;
            config.nConfigType = type;
            channels.emplace_back(new CDvrConfigChannel(device, 8, config));
        }
        afk_user_channel_param_s user{};
        user.fnCallback = &swallow;
        channels.emplace_back(new CDvrUserChannel(device, 12, user));
        afk_snap_channel_param_s snap{};
        snap.fnCallback = &swallow;
        snap.nBufferSize = 4096;
        channels.emplace_back(new CDvrSnapChannel(device, snap));
        afk_gps_channel_param_s gps{};
        gps.fnCallback = &swallow;
        gps.fnSecond = [](void*, unsigned char*, unsigned int, int64_t) { return 0; };
        channels.emplace_back(new CDvrGpsChannel(device, 18, gps));
        afk_newconfig_channel_param_s newConfig{};
        newConfig.fnCallback = &swallow;
        channels.emplace_back(new CDvrNewConfigChannel(device, 22, newConfig));
        // JSON-RPC replies: into a buffer, into a shared buffer, as notifications.
        static char reply[8192];
        static int jsonError = 0;
        static QXTools::CReferableObj<CAutoBuffer> output;
        afk_json_channel_param json{};
        json.fnCallback = [](afk_channel_s*, const char*, unsigned int, afk_json_channel_param*, void*) { return 0; };
        json.pError = &jsonError;
        json.pReplyBuffer = reply;
        json.nReplyBufferSize = sizeof reply;
        channels.emplace_back(new CDvrJsonChannel(device, 20, json));
        json.pReplyBuffer = nullptr;
        channels.emplace_back(new CDvrJsonChannel(device, 37, json));
        json.pOutput = &output;
        channels.emplace_back(new CDvrJsonChannelEx(device, 43, json));
        // Kept channels: the code of the first reply is kept by the channel
        // and read while the device goes on pushing.
        json.bOwnError = 1;
        json.pOutput = nullptr;
        json.pReplyBuffer = reply;
        kept.push_back(new CDvrJsonChannel(device, 20, json));
        json.pReplyBuffer = nullptr;
        kept.push_back(new CDvrJsonChannel(device, 37, json));
        json.pOutput = &output;
        kept.push_back(new CDvrJsonChannelEx(device, 43, json));
        for (CDvrChannel* channel : kept) channels.emplace_back(channel);
        for (int mode = 0; mode <= 2; ++mode) {
            afk_upgrade_channel_param_s upgrade{};
            upgrade.cbUpgrade = &swallowUpgrade;
            upgrade.nUpgradeMode = mode;
            channels.emplace_back(new CDvrUpgradeChannel(device, upgrade));
        }
    }

    static int onPacket(unsigned char* packet, int len, void* user)
    {
        auto* self = static_cast<Target*>(user);
        OnOtherPacket(packet, len, self->device);
        std::vector<unsigned char> copy(packet, packet + len);
        for (auto& channel : self->channels) {
            std::copy(packet, packet + len, copy.begin());
            channel->OnRespond(copy.data(), len);
        }
        // A synchronous text request (it never releases itself) of each kind of reply.
        static COSEvent wait;
        for (int type : {1, 5, 8, 346, 350}) {
            afk_request_channel_param_s request{};
            request.fnCallback = &swallow;
            request.pData = &type;
            request.pWait = &wait;
            auto* channel = new CRequestChannel(self->device, request);
            channel->channel_set_info(2, &type);
            std::copy(packet, packet + len, copy.begin());
            channel->OnRespond(copy.data(), len);
            channel->channel_decRef();
        }
        OnSubOtherPacket(copy.data(), len, self->channels.front().get());
        for (CDvrChannel* channel : self->kept) KeptChannelError(channel);
        return 0;
    }

    CDvrDevice* device;
    struct Release {
        void operator()(CDvrChannel* channel) const { channel->channel_decRef(); }
    };
    std::vector<std::unique_ptr<CDvrChannel, Release>> channels;
    std::vector<CDvrChannel*> kept; // also in channels, which owns them
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const long engine = CTcpSocket::InitNetwork(1);
    static Target target;
    CTcpSocket link(engine);
    link.SetCallBack(nullptr, nullptr, &Target::onPacket, nullptr, &target);
    feedLink(link, engine, data, size);
    return 0;
}
