#include "manager/DeviceModes.h"

#include <strings.h>

#include <cstring>
#include <string>

#include "ManagerLog.h"
#include "devicesdk/LiveViewSdk.h"
#include "SizedCopy.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"

namespace {

const std::vector<std::string>& rightNames()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n = {"CtrPanel", "Shutdown", "Monitor"};
        auto numbered = [&](const char* base) {
            for (int i = 1; i <= 16; ++i) {
                char text[20];
                snprintf(text, sizeof text, "%s_%02d", base, i);
                n.push_back(text);
            }
        };
        numbered("Monitor");
        n.push_back("Replay");
        numbered("Replay");
        n.push_back("NetPreview");
        numbered("NetPreview");
        for (const char* name : {"Record", "Backup", "MHardisk", "MPTZ", "Account", "Sysinfo", "Alarm", "Config",
                                 "QueryLog", "DelLog", "SysUpdate", "Control", "AutoMaintain", "GeneralConfig",
                                 "EncodeConfig", "RecordConfig", "ComConfig", "NetConfig", "AlarmConfig",
                                 "VideoConfig", "PtzConfig", "OutputConfig", "DefaultConfig", "DataFormat"})
            n.push_back(name);
        n.resize(kRightCount);
        return n;
    }();
    return names;
}

// Device options the modes write.
enum Option {
    kTalkEncode = 2,
    kTalkMode = 7,
    kRecordQuery = 14,
    kRights = 20,
    kTalkChannel = 31,
    kRecordFileQuery = 33,
    kTalkSpeak = 64,
    kRecordFileEx = 77,
    kPlaybackByFile = 83,
    kTalkTransfer = 84,
    kTalkExtra = 92,
    kCapability = 96,
};

struct TalkEncode {
    int32_t type;
    int32_t bits;
    int32_t rate;
};

} // namespace

const char* RightName(int index) { return index >= 0 && index < kRightCount ? rightNames()[index].c_str() : ""; }

bool ConvertTalkTransferParam(const tagNET_TALK_TRANSFER_PARAM* from, tagNET_TALK_TRANSFER_PARAM* to)
{
    if (!from || !to) return false;
    to->dwSize = sizeof *to;
    return ParamConvert(to, from, sizeof *to);
}

int CManager::AnalyzeAuthorityInfo(afk_device_s* device)
{
    if (!device) return -1;
    char user[21] = {};
    device->get_info(device, 21, user);
    unsigned char flags[kRightCount];
    memset(flags, 1, sizeof flags);
    DeviceUserInfo info;
    if (m_pfnQueryUserInfo && m_pfnQueryUserInfo(device, info, 500)) {
        const DeviceUserInfo::User* holder = nullptr;
        for (const auto& u : info.users)
            if (strcasecmp(u.name.c_str(), user) == 0) {
                holder = &u;
                break;
            }
        for (const auto& right : info.rights) {
            for (int i = 0; i < kRightCount && !rightNames()[i].empty(); ++i) {
                if (strcasecmp(rightNames()[i].c_str(), right.name.c_str()) != 0) continue;
                flags[i] = 0;
                if (holder)
                    for (int id : holder->rightIds)
                        if (id == right.id) flags[i] = 1;
                break;
            }
        }
    }
    return device->set_info(device, kRights, flags) < 0 ? -1 : 0;
}

bool CManager::SetDeviceMode(long handle, int mode, void* param)
{
    auto* device = reinterpret_cast<afk_device_s*>(handle);
    if (!device || IsDeviceValid(device, 0) != 0) {
        SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return false;
    }
    auto refuse = [&] {
        SetLastError(CLIENT_ERR_INVALID_PARAM);
        return false;
    };
    auto store = [&](int option, void* value) {
        const int result = device->set_info(device, option, value);
        if (result < 0) {
            SetLastError(static_cast<unsigned int>(result));
            return false;
        }
        return true;
    };
    static const struct {
        int mode;
        int option;
    } kRecordModes[] = {{CLIENT_DEVMODE_RECORD_QUERY, kRecordQuery},
                        {CLIENT_DEVMODE_RECORD_STREAM_TYPE, kRecordFileQuery},
                        {CLIENT_DEVMODE_RECORD_TYPE, kRecordFileEx},
                        {CLIENT_DEVMODE_PLAYBACK_TIME_MODE, kPlaybackByFile},
                        {CLIENT_DEVMODE_CONFIG_TARGET, kCapability}};
    for (const auto& row : kRecordModes)
        if (row.mode == mode) return param ? store(row.option, param) : refuse();

    switch (mode) {
    case CLIENT_DEVMODE_TALK_SDK_SOUND:
    case CLIENT_DEVMODE_TALK_OWN_SOUND: {
        int value = mode;
        return store(kTalkMode, &value);
    }
    case CLIENT_DEVMODE_TALK_ENCODE: {
        if (!param) return refuse();
        const auto* in = static_cast<const TalkEncode*>(param);
        // The device keeps the whole 32-byte format record: hand it all over.
        struct {
            uint16_t type;
            uint16_t bits;
            uint32_t rate;
            unsigned char reserved[24];
        } encode{static_cast<uint16_t>(in->type), static_cast<uint16_t>(in->bits), static_cast<uint32_t>(in->rate),
                 {}};
        return store(kTalkEncode, &encode);
    }
    case CLIENT_DEVMODE_USER_RIGHTS: {
        if (!param) return refuse();
        const int selector = *static_cast<const int*>(param);
        int result = -1;
        if (selector == 1) {
            result = AnalyzeAuthorityInfo(device);
        } else if (selector == 0) {
            unsigned char all[kRightCount];
            memset(all, 1, sizeof all);
            result = device->set_info(device, kRights, all) < 0 ? -1 : 0;
        }
        if (result < 0) SetLastError(static_cast<unsigned int>(result));
        return result >= 0;
    }
    case CLIENT_DEVMODE_TALK_CHANNEL: {
        if (!param) return refuse();
        int channel = *static_cast<const int*>(param);
        if (channel < 0 || channel >= device->channelcount(device)) return refuse();
        return store(kTalkChannel, &channel);
    }
    case CLIENT_DEVMODE_TALK_SPEAK: {
        if (!param) return refuse();
        const auto* words = static_cast<const uint32_t*>(param);
        const uint32_t size = words[0];
        if (size == 0) return refuse();
        if (size < 5) {
            SetLastError(static_cast<unsigned int>(-1));
            return false;
        }
        int value = static_cast<int>(words[1]);
        if (!store(kTalkSpeak, &value)) return false;
        if (size >= 9) {
            value = static_cast<int>(words[2]);
            if (!store(kTalkChannel, &value)) return false;
        }
        if (size >= 13) {
            value = static_cast<int>(words[3]);
            if (!store(kTalkExtra, &value)) return false;
        }
        return true;
    }
    case CLIENT_DEVMODE_TALK_TRANSFER: {
        const auto* in = static_cast<const tagNET_TALK_TRANSFER_PARAM*>(param);
        if (!in || in->dwSize == 0) return refuse();
        tagNET_TALK_TRANSFER_PARAM converted{};
        if (!ConvertTalkTransferParam(in, &converted)) return refuse();
        return store(kTalkTransfer, &converted);
    }
    default:
        MGR_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x9000001f), "Invalid device mode type. emType = %d", mode);
        return refuse();
    }
}
