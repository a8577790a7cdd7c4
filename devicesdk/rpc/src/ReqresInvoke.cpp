#include "rpc/ReqresInvoke.h"

#include <cstddef>
#include <cstring>
#include <iterator>

#include "Platform/SdkLog.h"
#include "manager/LoginDevice.h"
#include "manager/Manager.h"
#include "rpc/ArmModeSerializers.h"
#include "rpc/MasterSlaveGroupRequests.h"
#include "rpc/ProtocolManager.h"
#include "rpc/ReqResInstances.h"
#include "rpc/ReqresHandlers.h"
#include "rpc/SmartSwitchSerializers.h"
#include "rpc/ThermographyRequests.h"
#include "devicesdk/RecordSearchSdk.h"

// The overlay mark's reserved tail is not sent.
template <>
constexpr size_t reqres_reads<tagNET_IN_RADIOMETRY_SETOSDMARK> = offsetof(tagNET_IN_RADIOMETRY_SETOSDMARK, byReserved);

namespace {

template <class In, class Out>
constexpr ReqResHandler plain = &Request_response<In, Out>::imp;
template <class In, class Out>
constexpr ReqResHandler keep = &Request_response_no_dest<In, Out>::imp;

// Rows whose structures belong to a family above this layer: that family
// registers their handlers.
template <class Enum, int Code>
constexpr ReqResHandler family = &reqres_family_row<Enum, Code>::imp;

// Placeholders, and rows whose structures and parameter writers belong to
// request families not present yet, carry no handler: they answer as a code
// without a row does.
constexpr ReqResHandler kNone = nullptr;

// The control rows: each refuses an input too short for what it sends.
template <class In, class Out>
constexpr ReqResHandler ctrl = &whole_input<Request_response<In, Out>, In, Out>::imp;
template <class In, class Out>
constexpr ReqResHandler ctrlInst = &whole_input<Request_response_with_inst<In, Out>, In, Out>::imp;

const ReqRes_row kCtrlType[] = {
    {-1, 0, "", "", kNone},
    {0x10000, 0, "ThermographyManager", "enableShutter", ctrl<tagNET_IN_THERMO_EN_SHUTTER, tagNET_OUT_THERMO_EN_SHUTTER>},
    {0x10001, 0, "RadiometryManager", "setOsdMark", ctrl<tagNET_IN_RADIOMETRY_SETOSDMARK, tagNET_OUT_RADIOMETRY_SETOSDMARK>},
    {0x10002, 0, "audioRecordManager", "startName", ctrl<tagNET_IN_AUDIO_REC_MNG_NAME, tagNET_OUT_AUDIO_REC_MNG_NAME>},
    {0x10003, 0, "audioRecordManager", "stopName", ctrl<tagNET_IN_AUDIO_REC_MNG_NAME, tagNET_OUT_AUDIO_REC_MNG_NAME>},
    {0x10004, 0, "snapManager", "snapshot", ctrlInst<tagNET_IN_SNAP_MNG_SHOT, tagNET_OUT_SNAP_MNG_SHOT>},
    {0x10005, 0, "log", "stop", ctrlInst<tagNET_IN_LOG_MNG_CTRL, tagNET_OUT_LOG_MNG_CTRL>},
    {0x10006, 0, "log", "resume", ctrlInst<tagNET_IN_LOG_MNG_CTRL, tagNET_OUT_LOG_MNG_CTRL>},
    {0x10007, 0, "POS", "add", ctrl<tagNET_IN_POS_ADD, tagNET_OUT_POS_ADD>},
    {0x10008, 0, "POS", "remove", ctrl<tagNET_IN_POS_REMOVE, tagNET_OUT_POS_REMOVE>},
    {0x10009, 0, "POS", "removeMulti", ctrl<tagNET_IN_POS_REMOVE_MULTI, tagNET_OUT_POS_REMOVE_MULTI>},
    {0x1000a, 0, "POS", "modify", ctrl<tagNET_IN_POS_ADD, tagNET_OUT_POS_ADD>},
    {0x1000b, 0, "alarm", "setSoundAlarm", ctrl<tagNET_IN_SOUND_ALARM, tagNET_OUT_SOUND_ALARM>},
    {0x1000c, 0, "AudioMatrix", "silence", family<_CtrlType, 0x1000c>},
    {0x1000d, 0, "snapManager", "manualUploadPicture", family<_CtrlType, 0x1000d>},
    {0x1000e, 0, "matrix", "rebootNetTvDev", family<_CtrlType, 0x1000e>},
    {0x1000f, 0, "ParkingControl", "setICSender", ctrl<tagNET_IN_SET_IC_SENDER, tagNET_OUT_SET_IC_SENDER>},
    {0x10010, 0, "StreamController", "setMediaKind", family<_CtrlType, 0x10010>},
    {0x10014, 0, "netApp", "sendTestMail", ctrl<tagNET_IN_TEST_MAIL, tagNET_OUT_TEST_MAIL>},
    {0x10015, 0, "Switcher", "control", ctrl<tagNET_IN_CONTROL_SMART_SWITCH, tagNET_OUT_CONTROL_SMART_SWITCH>},
};
const ReqRes_row kStartFind[] = {
    {-1, 0, "", "", kNone},
    {CLIENT_FIND_RADIOMETRY, 0, "RadiometryManager", "startFind", plain<tagNET_IN_RADIOMETRY_STARTFIND, tagNET_OUT_RADIOMETRY_STARTFIND>},
    {CLIENT_FIND_POS_EXCHANGE, 0, "POS", "startFind", plain<tagNET_IN_POSEXCHANGE_STARTFIND, tagNET_OUT_POSEXCHANGE_STARTFIND>},
};
const ReqRes_row kDoFind[] = {
    {-1, 0, "", "", kNone},
    {CLIENT_FIND_RADIOMETRY, 0, "RadiometryManager", "doFind", plain<tagNET_IN_RADIOMETRY_DOFIND, tagNET_OUT_RADIOMETRY_DOFIND>},
    {CLIENT_FIND_POS_EXCHANGE, 0, "POS", "doFind", plain<tagNET_IN_POSEXCHANGE_DOFIND, tagNET_OUT_POSEXCHANGE_DOFIND>},
};
const ReqRes_row kStopFind[] = {
    {-1, 0, "", "", kNone},
    {CLIENT_FIND_RADIOMETRY, 0, "RadiometryManager", "stopFind", plain<tagNET_IN_RADIOMETRY_STOPFIND, tagNET_OUT_RADIOMETRY_STOPFIND>},
    {CLIENT_FIND_POS_EXCHANGE, 0, "POS", "stopFind", plain<tagNET_IN_POSEXCHANGE_STOPFIND, tagNET_OUT_POSEXCHANGE_STOPFIND>},
};
const ReqRes_row kWideView[] = {
    {0, 0, "wideViewControl", "startGenerateWideView",
     keep<tagNET_IN_WIDE_VIEW_GENERATE_START, tagNET_OUT_WIDE_VIEW_GENERATE_START>},
    {1, 0, "wideViewControl", "stopGenerateWideView",
     keep<tagNET_IN_WIDE_VIEW_GENERATE_STOP, tagNET_OUT_WIDE_VIEW_GENERATE_STOP>},
    {2, 0, "wideViewControl", "getWideViewProgress", keep<tagNET_IN_WIDE_VIEW_PROGRESS, tagNET_OUT_WIDE_VIEW_PROGRESS>},
    {3, 0, "wideViewControl", "getImageInfo", keep<tagNET_IN_WIDE_VIEW_IMAGE, tagNET_OUT_WIDE_VIEW_IMAGE>},
    {4, 0, "wideViewControl", "getWideViewCoordinates", keep<tagNET_IN_WIDE_VIEW_WV, tagNET_OUT_WIDE_VIEW_WV>},
    {5, 0, "wideViewControl", "getPtzCoordinates", keep<tagNET_IN_WIDE_VIEW_PTZ, tagNET_OUT_WIDE_VIEW_PTZ>},
};
const ReqRes_row kSpecialCtrl[] = {
    {0, 0, "recordManager", "flush", plain<tagNET_IN_NET_IN_RECORD_FLUSH_INFO, tagNET_OUT_RECORD_FLUSH_INFO>},
};
const ReqRes_row kArmSet[] = {
    {0, 0, "alarm", "setDefenceMode", plain<tagNET_IN_SET_DEFENCEMODE, tagNET_OUT_SET_DEFENCEMODE>},
};
const ReqRes_row kArmGet[] = {
    {0, 0, "alarm", "getDefenceArmMode", plain<tagNET_IN_GET_DEFENCEMODE, tagNET_OUT_GET_DEFENCEMODE>},
    {1, 0, "alarm", "getSubSystem", plain<tagNET_IN_GET_SUBSYSTEMMODE, tagNET_OUT_GET_SUBSYSTEMMODE>},
};
const ReqRes_row kMasterSlave[] = {
    {0, 0, "masterSlaveGroup", "open", plain<tagNET_IN_MSGROUP_OPEN_INFO, tagNET_OUT_MSGROUP_OPEN_INFO>},
    {1, 0, "masterSlaveGroup", "locate", plain<tagNET_IN_MSGROUP_LOCATE_INFO, tagNET_OUT_MSGROUP_LOCATE_INTO>},
    {2, 0, "masterSlaveGroup", "track", plain<tagNET_IN_MSGROUP_TRACK_INFO, tagNET_OUT_MSGROUP_TRACK_INFO>},
    {3, 0, "masterSlaveGroup", "close", plain<tagNET_IN_MSGROUP_CLOSE_INFO, tagNET_OUT_MSGROUP_CLOSE_INFO>},
    {4, 0, "masterSlaveGroup", "rectLocate",
     plain<tagNET_IN_MSGROUP_RECTLOCATE_INFO, tagNET_OUT_MSGROUP_RECTLOCATE_INFO>},
};
const ReqRes_row kTestOsd[] = {
    {0, 0, "DrivingTestOSD", "addText", family<tagEM_TESTOSD_OPERATE_TYPE, 0>},
    {1, 0, "DrivingTestOSD", "getText", family<tagEM_TESTOSD_OPERATE_TYPE, 1>},
    {2, 0, "DrivingTestOSD", "modifyText", family<tagEM_TESTOSD_OPERATE_TYPE, 2>},
    {3, 0, "DrivingTestOSD", "deleteText", family<tagEM_TESTOSD_OPERATE_TYPE, 3>},
    {4, 0, "DrivingTestOSD", "addPicture", family<tagEM_TESTOSD_OPERATE_TYPE, 4>},
    {5, 0, "DrivingTestOSD", "getPicture", family<tagEM_TESTOSD_OPERATE_TYPE, 5>},
    {6, 0, "DrivingTestOSD", "deletePicture", family<tagEM_TESTOSD_OPERATE_TYPE, 6>},
};
const ReqRes_row kNotify[] = {
    {1, 0, "eventManager", "notify", plain<tagNET_IN_PATROL_STATUS_INFO, tagNET_OUT_PATROL_STATUS_INFO>},
};

template <class Enum>
struct enum_table;
#define STROVIN_ENUM_TABLE(Enum, rows)                                  \
    template <>                                                         \
    struct enum_table<Enum> {                                           \
        static const ReqRes_row* begin() { return std::begin(rows); } \
        static const ReqRes_row* end() { return std::end(rows); }     \
    };
STROVIN_ENUM_TABLE(_CtrlType, kCtrlType)
STROVIN_ENUM_TABLE(NET_STARTFIND, kStartFind)
STROVIN_ENUM_TABLE(NET_DOFIND, kDoFind)
STROVIN_ENUM_TABLE(NET_STOPFIND, kStopFind)
STROVIN_ENUM_TABLE(tagEM_NET_WIDE_VIEW_CTRL, kWideView)
STROVIN_ENUM_TABLE(tagEM_DEV_SPECIAL_CTRL_TYPE, kSpecialCtrl)
STROVIN_ENUM_TABLE(tagARMCTRLTYPE_SET, kArmSet)
STROVIN_ENUM_TABLE(tagARMCTRLTYPE_GET, kArmGet)
STROVIN_ENUM_TABLE(tagEM_MSGROUP_OPERATE_TYPE, kMasterSlave)
STROVIN_ENUM_TABLE(tagNET_EM_NOTIFY_TYPE, kNotify)
STROVIN_ENUM_TABLE(tagEM_TESTOSD_OPERATE_TYPE, kTestOsd)
#undef STROVIN_ENUM_TABLE

} // namespace

bool insert_info(const ReqRes_row* first, const ReqRes_row* last, std::map<int, ReqRes_mapped>& map)
{
    for (const ReqRes_row* row = first; row != last; ++row) {
        ReqRes_mapped mapped{};
        memcpy(mapped.szObject, row->szObject, sizeof mapped.szObject);
        memcpy(mapped.szMethod, row->szMethod, sizeof mapped.szMethod);
        mapped.handler = row->handler;
        map.emplace(row->nCode, mapped);
    }
    return true;
}

template <class Enum, class Key, class Value>
const Static_info_map<Enum, Key, Value>& Static_info_map<Enum, Key, Value>::get()
{
    // Built once, by the first caller; later readers need no lock.
    static const Static_info_map instance = [] {
        Static_info_map built;
        insert_info(enum_table<Enum>::begin(), enum_table<Enum>::end(), built.m_map);
        return built;
    }();
    return instance;
}

template <class Enum, class Key, class Value>
bool Static_info_map<Enum, Key, Value>::find(Key code, Value& row) const
{
    const auto found = m_map.find(code);
    if (found == m_map.end()) {
        SDK_LOG(1, static_cast<int>(0x9009000a), "Static_info_map: key is not found");
        return false;
    }
    row = found->second;
    return true;
}

int pre_reqres(long lLoginID, const void* in, void* out, int nWaitTime)
{
    if (!in || !out || nWaitTime < 0) {
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    if (g_Manager.IsDeviceValid(LoginDevice(lLoginID), 1) < 0) {
        SDK_LOG(0, static_cast<int>(0x90000009), "Invalid login handle:%p", reinterpret_cast<void*>(lLoginID));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_HANDLE);
        return 0;
    }
    return 1;
}

int post_reqres(long lLoginID, int result)
{
    g_Manager.EndDeviceUse(LoginDevice(lLoginID));
    if (result >= 0) return 1;
    g_Manager.SetLastError(static_cast<unsigned int>(result));
    return 0;
}

template <class Enum>
int reqres_invoke_with_emun(long lLoginID, int code, const void* in, void* out, int nWaitTime)
{
    if (!pre_reqres(lLoginID, in, out, nWaitTime)) return 0;
    ReqRes_mapped row{};
    if (!Static_info_map<Enum>::get().find(code, row) || !row.handler) {
        g_Manager.EndDeviceUse(LoginDevice(lLoginID));
        g_Manager.SetLastError(CLIENT_ERR_INVALID_PARAM);
        return 0;
    }
    int result;
    {
        // Released (sending the instance's destroy) while the login is held.
        CProtocolManager manager(row.szObject, lLoginID, nWaitTime, 0);
        result = row.handler(manager, row.szMethod, in, out);
    }
    return post_reqres(lLoginID, result);
}

template int reqres_invoke_with_emun<_CtrlType>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<NET_STARTFIND>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<NET_DOFIND>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<NET_STOPFIND>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagEM_NET_WIDE_VIEW_CTRL>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagEM_DEV_SPECIAL_CTRL_TYPE>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagARMCTRLTYPE_SET>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagARMCTRLTYPE_GET>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagEM_MSGROUP_OPERATE_TYPE>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagNET_EM_NOTIFY_TYPE>(long, int, const void*, void*, int);
template int reqres_invoke_with_emun<tagEM_TESTOSD_OPERATE_TYPE>(long, int, const void*, void*, int);
