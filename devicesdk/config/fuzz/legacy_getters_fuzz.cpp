// The legacy device-block getters against an in-process device whose
// answers come from the input: each query the getter opens is answered with
// the next reply, delivered as the connection delivers it (the body after
// its 32-byte header, whose status byte the readers look at).
//
// Input: one byte picking the getter and one the device's channel count,
// then replies separated by "|~|": a reply's first byte is the header's
// status byte, the second the answer's status, the rest the body.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "config/DevConfig.h"
#include "config/LegacyAlarmSchedule.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacyOverlayStructures.h"
#include "config/LegacyPeripheralStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/RecordConfigSdk.h"
#include "config/LegacySystemStructures.h"
#include "config/VehicleStateTypes.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrsearchchannel.h"
#include "qxdvr/dvrinterface.h"

namespace {

// The wait argument handed to the getters. openChannel delivers its reply before it returns, so no
// answer ever arrives later than the open call itself.
const int kWait = 50;

// Deriving from afk_device_s lets one object be both the function table the getters call through
// and the script behind it. The table is filled once, while these three fields are set again for
// each input.
struct ScriptedDevice : afk_device_s {
    int channels = 0;
    std::vector<std::string> replies;
    // Index of the reply the next answered open takes. It only grows during one input, and once it
    // equals replies.size() the script is used up.
    size_t next = 0;
};

// The single handle returned for every answered open. It holds no state of a particular query, so
// sharing it between opens is harmless; only its close entry is filled in.
afk_channel_s g_channel;

// The downcast is unchecked. It holds because the only device registered with the manager or
// passed to a getter is the static ScriptedDevice.
ScriptedDevice* self(afk_device_s* device) { return static_cast<ScriptedDevice*>(device); }

// Installed as the device's open_channel. It takes one reply from the script and runs the caller's
// callback before returning, so the callback has finished by the time the getter receives the
// channel pointer.
afk_channel_s* openChannel(afk_device_s* device, int kind, void* parameters, int* error)
{
    ScriptedDevice* d = self(device);
    // Kind 2 is the only one answered, and the check must come before parameters is cast to the
    // search-channel structure. A refused open consumes no reply, so the script stays in step with
    // the queries that are answered.
    if (kind != 2 || d->next >= d->replies.size()) {
        if (error) *error = static_cast<int>(0x90002008);
        return nullptr;
    }
    const std::string& reply = d->replies[d->next++];
    auto* p = static_cast<afk_search_channel_param_s*>(parameters);
    // Header and body in one buffer sized to exactly what came.
    std::vector<unsigned char> packet(32 + (reply.size() > 2 ? reply.size() - 2 : 0));
    // Byte 19 of the header, 13 bytes before the body pointer the callback receives. The rest of
    // the header stays zero, and an empty reply gives a zero status here too.
    packet[32 - 13] = reply.empty() ? 0 : static_cast<unsigned char>(reply[0]);
    // The first two bytes are statuses, so the body starts at index 2. A 5-byte reply makes a
    // 35-byte packet with a 3-byte body; one of two bytes or fewer makes a bare header and a body
    // length of 0.
    if (reply.size() > 2) memcpy(packet.data() + 32, reply.data() + 2, reply.size() - 2);
    // A number from 0 to 255 that travels in the callback's pointer-typed argument. It is never an
    // address, and a reply shorter than two bytes yields 0.
    const intptr_t status = reply.size() > 1 ? static_cast<unsigned char>(reply[1]) : 0;
    // The packet is local to this function and is freed on return, so the body pointer is good
    // only during the callback. Without a callback the reply still counts as used.
    if (p->fnCallback)
        p->fnCallback(&g_channel, packet.data() + 32, static_cast<unsigned int>(packet.size() - 32),
                      reinterpret_cast<void*>(status), p->pUser);
    // The open succeeds whatever status the reply carried; a failing answer is reported through
    // the callback alone.
    return &g_channel;
}

// Always returns at least one part: empty text gives one empty reply, and adjacent separators give
// empty replies between them. An empty reply is still answered, with zero statuses and no body.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    size_t from = 0;
    // For "ab|~|c" the separator is found at 2, "ab" is stored and from becomes 5; the next search
    // fails and the remaining "c" is added after the loop.
    for (size_t at; (at = text.find("|~|", from)) != std::string::npos; from = at + 3) parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

// The caller's records, zeroed, room for the most channels a getter fills.
template <class T>
struct Records {
    static const int kCount = 32;
    // The parentheses matter: they ask for kCount value-initialized items, where braces would make
    // a one-item list for integer types such as the unsigned int used in case 54.
    std::vector<T> items = std::vector<T>(kCount);
    T* get() { return items.data(); }
    T& one() { return items[0]; }
};

// Runs the getter chosen by which and ignores its result. The output records live inside the
// case's braces, so each run starts from fresh ones.
void runGetter(CDevConfig& config, afk_device_s* device, int which, int channels)
{
    // The last channel the device claims to have, or 0 when it claims none.
    const int channel = channels > 0 ? channels - 1 : 0;
    // The device may report up to 39 channels but there are only 32 records, so the count given to
    // the array getters is capped. With 39 channels, channel is 38 and count is 32.
    const int count = channels < Records<int>::kCount ? channels : Records<int>::kCount;
    // Cases 0 to 55 are listed and 56 falls to default. A new case needs a larger modulus to be
    // reachable, and changing it alters which getter existing inputs select.
    switch (which % 57) {
    case 0: { Records<QXDEV_SYSTEM_ATTR_CFG> r; config.GetDevConfig_DevCfg(device, r.one(), kWait); break; }
    case 1: { Records<QXDEV_CHANNEL_CFG> r; config.GetDevConfig_ChnCfg(device, r.one(), channel, kWait); break; }
    case 2: { Records<QXDEV_CHANNEL_CFG> r; config.GetDevConfig_AllChnCfg(device, r.get(), count, kWait); break; }
    case 3: { Records<__QXDEV_CAMERA_CFG> r; config.GetDevConfig_AllChnCmrCfg(device, r.get(), count, kWait); break; }
    case 4: { Records<QXDEV_PREVIEW_CFG> r; config.GetDevConfig_PreviewCfg(device, r.one(), kWait); break; }
    case 5: { Records<__QXDEV_VIDEOCOVER_CFG> r; config.GetDevConfig_AllChnCoverCfg(device, r.get(), count, kWait); break; }
    case 6: { Records<__QXDEV_WATERMAKE_CFG> r; config.GetDevConfig_AllWaterMakeCfg(device, r.get(), count, kWait); break; }
    case 7: { Records<QX_DVR_VIDEOOSD_CFG> r; config.GetDevConfig_AllVideoOSDCfg(device, r.get(), count, kWait); break; }
    case 8: { Records<QXDEV_SNAP_CFG_EX> r; config.GetDevConfig_SnapCfg(device, r.get(), count, kWait); break; }
    case 9: { Records<QXDEV_MAIL_CFG> r; config.GetDevConfig_MailCfg(device, r.get(), kWait); break; }
    case 10: { Records<NET_CFG_EX> r; config.GetDevConfig_NetCfg(device, r.get(), 1, kWait); break; }
    case 11: { Records<CONFIG_ETHERNET> r; int n = 5; config.GetDevConfig_EthernetCfg(device, r.get(), &n, kWait); break; }
    case 12: { Records<QXDEV_DNS_CFG> r; config.GetDevConfig_DNSCfg(device, r.get(), kWait); break; }
    case 13: { Records<QXDEV_NTP_CFG> r; config.GetDevConfig_NTPCfg(device, r.get(), kWait); break; }
    case 14: { Records<QXDEV_MULTI_DDNS_CFG> r; config.GetDevConfig_MultiDdnsCfg(device, r.get(), kWait); break; }
    case 15: { Records<QXDEV_URL_CFG> r; config.GetDevConfig_UrlCfg(device, r.get(), kWait); break; }
    case 16: { Records<ALARMCENTER_UP_CFG> r; config.GetDevConfig_AlarmCenterCfg(device, r.get(), kWait); break; }
    case 17: { Records<QXDEV_REGISTER_SERVER> r; config.GetDevConfig_AutoRegisterCfg(device, r.get(), kWait); break; }
    case 18: { Records<QXDEV_FTP_PROTO_CFG> r; config.GetDevConfig_FtpCfg(device, r.get(), kWait); break; }
    case 19: { Records<QXDEV_SNIFFER_CFG> r; config.GetDevConfig_SnifferCfg(device, r.get(), kWait); break; }
    case 20: { Records<QXDEV_WLAN_INFO> r; config.GetDevConfig_WLANCfg(device, r.get(), kWait); break; }
    case 21: { Records<QXDEV_WLAN_DEVICE_LIST> r; config.GetDevConfig_WLANDevCfg(device, r.get(), kWait); break; }
    case 22: { Records<QXDEV_CDMAGPRS_CFG> r; config.GetDevConfig_GPRSCDMACfg(device, r.get(), 0, kWait); break; }
    case 23: { Records<QXDEV_ALARM_SCHEDULE> r; config.GetDevConfig_AlmCfg(device, r.one(), kWait); break; }
    case 24: { Records<QXDEV_ALARM_SCHEDULE> r; config.GetDevConfig_AlmCfgNew(device, r.one(), kWait); break; }
    case 25: { Records<QX_MOTION_DETECT_CFG> r; config.GetDevConfig_AlmCfgMotion(device, r.get(), kWait); break; }
    case 26: { Records<QX_ALARMIN_CFG> r; config.GetDevConfig_AlmCfgLocalAlarm(device, r.get(), kWait); break; }
    case 27: { Records<QX_DISK_ALARM_CFG> r; config.GetDevConfig_AlmCfgDisk(device, r.get(), kWait); break; }
    case 28: { Records<QX_AUDIO_DETECT_CFG> r; config.GetDevConfig_AudioDetectCfg(device, r.get(), kWait); break; }
    case 29: { Records<QXDEV_COMM_CFG> r; config.GetDevConfig_ComCfg(device, r.one(), kWait); break; }
    case 30: { Records<QXDEV_COMM_CFG_EX> r; config.GetDevConfig_ComCfg_EX(device, r.one(), kWait); break; }
    case 31: { Records<PTZ_OPT_ATTR> r; config.GetDevConfig_PtzCfg(device, r.get(), channel, kWait); break; }
    case 32: { Records<QX_INFRARED_CFG> r; config.GetDevConfig_InfraredCfg(device, r.get(), kWait); break; }
    case 33: { Records<QXDEV_DST_CFG> r; config.GetDevConfig_DSTCfg(device, r.get(), kWait); break; }
    case 34: { Records<QXDEV_AUTOMT_CFG> r; config.GetDevConfig_AutoMtCfg(device, r.one(), kWait); break; }
    case 35: { Records<QXDEV_VIDEO_MATRIX_CFG> r; config.GetDevConfig_VdMtrxCfg(device, r.get(), kWait); break; }
    case 36: { Records<QXDEV_RECORD_CFG> r; config.GetDevConfig_AllRecCfg(device, r.get(), count, kWait); break; }
    case 37: { Records<QXDEV_RECORD_CFG> r; config.GetDevConfig_AllRecCfgNew(device, r.get(), count, kWait); break; }
    case 38: { Records<QX_STORAGE_STATION_CFG> r; config.GetDevConfig_AllStorageStateCfg(device, r.get(), count, kWait); break; }
    case 39: { Records<__QXDEV_CAMERA_CFG> r; config.GetDevConfig_ChnCmrCfg(device, r.one(), channel, kWait); break; }
    case 40: { Records<__QXDEV_VIDEOCOVER_CFG> r; config.GetDevConfig_ChnCoverCfg(device, r.one(), channel, kWait); break; }
    case 41: { Records<__QXDEV_WATERMAKE_CFG> r; config.GetDevConfig_WaterMakeCfg(device, r.get(), channel, kWait); break; }
    case 42: { Records<QX_DVR_VIDEOOSD_CFG> r; config.GetDevConfig_VideoOSDCfg(device, r.one(), channel, kWait); break; }
    case 43: { Records<QXDEV_RECORD_CFG> r; config.GetDevConfig_RecCfg(device, r.one(), channel, kWait); break; }
    case 44: { Records<QXDEV_RECORD_CFG> r; config.GetDevConfig_RecCfgNew(device, r.one(), channel, kWait); break; }
    case 45: { Records<QX_STORAGE_STATION_CFG> r; config.GetDevConfig_StorageStateCfg(device, r.get(), channel, kWait); break; }
    case 46: { Records<QX_BLIND_CFG> r; config.GetDevConfig_AlmCfgBlind(device, r.get(), kWait); break; }
    case 47: { Records<QX_VIDEO_LOST_CFG> r; config.GetDevConfig_AlmCfgLoss(device, r.get(), kWait); break; }
    case 48: { Records<QX_ALARMIN_CFG> r; config.GetDevConfig_AlmCfgNetAlarm(device, r.get(), kWait); break; }
    case 49: { Records<QX_NETBROKEN_ALARM_CFG> r; config.GetDevConfig_AlmCfgNetBroken(device, r.get(), kWait); break; }
    case 50: { Records<QXDEV_VEHICLE_3GMODULE> r; int n = 0; config.GetDevConfig_3GStatInfo(device, r.get(), &n, kWait); break; }
    case 51: { Records<CONFIG_ETHERNET> r; config.GetDevConfig_EtherDHCPCfg(device, r.get(), kWait); break; }
    case 52: { Records<QXDEV_SYSLOG_REMOTE_SERVER> r; config.GetDevConfig_SyslogCfg(device, r.get(), kWait); break; }
    case 53: { NET_TIME time{}; config.GetDevConfig_Devtime(device, time, kWait); break; }
    // The limit passed is the constant that sized the array, so the two cannot drift apart.
    case 54: { Records<unsigned int> r; int n = 0; config.GetDevConfig_PicInPicChn(device, r.get(), Records<int>::kCount, &n, kWait); break; }
    case 55: { // the platform forms by protocol, in the largest form's buffer
        // The channel count doubles as the protocol selector: 5 channels give index 1, protocol
        // 10.
        static const int kProtocols[] = {4, 10, 11, 51};
        std::vector<char> buffer(1024);
        config.GetDevConfig_InterVedioCfg(device, buffer.data(), 0, kProtocols[channels % 4], kWait);
        break;
    }
    // These three getters share one reply list, each continuing where the one before stopped, so
    // replies for the later ones must follow those used by the earlier.
    default: { Records<QXDEV_TRANSFER_STRATEGY_CFG> r; config.GetDevConfig_TransStrategyCfg(device, r.get(), kWait);
               Records<QXDEV_DOWNLOAD_STRATEGY_CFG> d; config.GetDevConfig_DownloadStrategyCfg(device, d.get(), kWait);
               Records<QXDEV_BACKUP_VIDEO_FORMAT> b; config.GetDevConfig_BackupVideoFormat(device, b.get(), kWait); break; }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The two selector bytes are required. An input of exactly two bytes still runs, with a single
    // empty reply.
    if (size < 2) return 0;
    static CManager manager;
    static CDevConfig config(&manager);
    static ScriptedDevice device;
    // Runs once, on the first input. The table is filled before AddDevice, so the manager never
    // holds a device with entries still unset.
    static const bool ready = [] {
        // Every entry a getter may call is set: the alarm counts follow the channels.
        device.version = [](afk_device_s*) { return "2.420.0000.0.R"; };
        device.manufactory = [](afk_device_s*) { return ""; };
        device.product = [](afk_device_s*) { return ""; };
        device.ip = [](afk_device_s*) { return "127.0.0.1"; };
        device.port = [](afk_device_s*) { return 37777; };
        device.type = [](afk_device_s*) { return 5; };
        device.close = [](afk_device_s*) { return 0; };
        // The count is read at call time through self, so the value set for each input takes
        // effect although the table is filled only once.
        device.channelcount = [](afk_device_s* d) { return self(d)->channels; };
        device.alarminputcount = [](afk_device_s* d) { return self(d)->channels; };
        device.alarmoutputcount = [](afk_device_s* d) { return self(d)->channels; };
        device.get_channel = [](afk_device_s*, int, unsigned int, unsigned int) -> afk_channel_s* { return nullptr; };
        device.channel_is_opened = [](afk_device_s*, int, void*) { return 0; };
        device.sendspecialpacket = [](afk_device_s*, int, void*) { return 0; };
        device.open_channel = &openChannel;
        device.get_info = [](afk_device_s*, int, void*) -> int64_t { return 0; };
        device.set_info = [](afk_device_s*, int, void*) { return 0; };
        // Fixed answers: the device is static, so its lifetime does not depend on a reference
        // count.
        device.dev_addref = [](afk_device_s*) { return 1; };
        device.dev_decref = [](afk_device_s*) { return 0; };
        g_channel.close = [](afk_channel_s*) { return 1; };
        manager.AddDevice(&device);
        return true;
    }();
    (void)ready;
    // Gives 0 to 39, deliberately reaching past the 32 records so that the cap in runGetter is
    // exercised; a byte of 79 gives 39.
    device.channels = data[1] % 40;
    // Built from pointer and length, so zero bytes inside replies are kept.
    device.replies = split(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
    // The device outlives each input; without this reset the next script would start at the old
    // position and its first replies would be skipped.
    device.next = 0;
    runGetter(config, &device, data[0], device.channels);
    return 0;
}
