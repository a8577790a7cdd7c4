// The single entry of CLIENT_ControlDevice: binary commands on a control
// channel, text requests on the request channel, the dispatch's own JSON
// requests, and the control types other modules answer.
#include <cstddef>
#include <cstring>
#include <string>

#include "CallerRecordCopy.h"
#include "ControlRecordSizes.h"
#include "ControlShared.h"
#include "ControlTexts.h"
#include "RecordSize.h"
#include "Platform/SdkLog.h"
#include "devicesdk/DeviceControlSdk.h"
#include "control/DevControl.h"
#include "control/RainBrush.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "manager/ReceiveData.h"
#include "qxdvr/dvrdevice/dvrpacket_text.h"
#include "qxdvr/dvrdevice/dvrrequestchannels.h"
#include "rpc/AlarmRecords.h"

namespace {

using ctlshared::kAbilityAnswer;
using ctlshared::kFunctionAbility;
const int kFunctionPartitions = 321;
const int kBackupMaxRecords = 1024;
// The disk record's size field, disk index and operation, 32 bits each.
const uint32_t kDiskOperationEnd = 12;

int32_t valueAt(const void* param, size_t offset)
{
    int32_t value = 0;
    memcpy(&value, static_cast<const char*>(param) + offset, sizeof value);
    return value;
}

unsigned char byteAt(const void* param, size_t offset) { return static_cast<const unsigned char*>(param)[offset]; }

void* asPayload(intptr_t number) { return reinterpret_cast<void*>(number); }

bool noWait(int type)
{
    return (type >= 3 && type <= 47) || (type >= 104 && type <= 109) || type == 201 ||
           (type >= 204 && type <= 207) || type == 212;
}

// The control types whose module is not part of this library yet.
bool forwardedElsewhere(int type)
{
    return type == 230 || type == 236 || type == 237 || (type >= 241 && type <= 263) || (type >= 401 && type <= 436) ||
           type == 65553 || type == 65554 || type == 65558;
}

bool handled(int type)
{
    return (type >= 0 && type <= 47) || (type >= 100 && type <= 112) || (type >= 200 && type <= 266) ||
           (type >= 401 && type <= 436) || type == 65553 || type == 65554 || type == 65558;
}

} // namespace

// The dispatch's state for one call: the device, the wait record and the
// control block its binary rows fill.
struct ControlDispatch {
    CDevControl& control;
    long login;
    afk_device_s* device;
    void* param;
    int waitMs;
    receivedata_s wait;
    afk_control_channel_param_s block{};
    std::string text; // a payload text, alive until the command went out

    CManager& manager() { return *control.m_pManager; }

    int send(int type, int code, int sub, int value1 = 0, int value2 = 0, void* payload = nullptr, int extra = 0)
    {
        block.fnCallback = &CDevControl::DevControlFunc;
        block.pUser = &wait;
        block.nType = 4;
        block.nParam[0] = code;
        block.nParam[1] = sub;
        block.nParam[2] = value1;
        block.nParam[3] = value2;
        block.pText = static_cast<char*>(payload);
        block.nTextLength = extra;
        return control.controlCommand(device, &block, wait, noWait(type) ? -1 : waitMs, true);
    }
    int sendText(int type, int code, int sub = 0)
    {
        return send(type, code, sub, 0, 0, &text[0], static_cast<int>(text.size()));
    }
    bool listed(const char* method)
    {
        return manager().IsMethodSupported(login, method, waitMs, nullptr);
    }
    CDecoderDevice& decoder() { return *static_cast<CDecoderDevice*>(manager().Module(ModuleSlot::DecoderDevice)); }
    int setup(int kind, void* data) { return static_cast<int>(decoder().SysSetupInfo(login, kind, data, waitMs)); }

    int run(int type);
    bool armRecordHoldsItsParts();
    int diskControl();
    int diskPartition();
    int recordList();
    int queryBackupOption();
};

int ControlDispatch::diskControl()
{
    if (!param) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "diskParam is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // Every record names the disk (index or bytes) and the operation at byte
    // 8: a size that stops before the operation leaves nothing to read.
    const auto size = static_cast<uint32_t>(valueAt(param, 0));
    if (size < kDiskOperationEnd) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "invalid dwSize. dwSize=%u", size);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    uint32_t disk = 0;
    if (size < 24) {
        const int number = control.QueryDiskIndex(login, valueAt(param, 4));
        if (number < 0) {
            SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_DISK_NOT_FOUND), "nDiskIndex=%d", valueAt(param, 4));
            return static_cast<int>(CLIENT_ERR_DISK_NOT_FOUND);
        }
        disk = static_cast<uint32_t>(number);
    } else {
        disk = ctltext::DiskValue(byteAt(param, 21), byteAt(param, 22), byteAt(param, 23));
    }
    const int high = static_cast<int>((disk >> 16) & 0xFF);
    const int value1 = high ? high : static_cast<int>(disk & 0x0F);
    return send(2, 0, 3, value1, valueAt(param, 8), asPayload(static_cast<intptr_t>(disk)));
}

int ControlDispatch::diskPartition()
{
    if (!param) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pDiskSubarea is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    unsigned char ability[40] = {};
    int length = 0;
    const int read = manager().ModuleHooks().GetDevFunctionInfo(login, kFunctionPartitions,
                                                                reinterpret_cast<char*>(ability), sizeof ability,
                                                                &length, waitMs);
    if (read != 0) return read;
    if (valueAt(ability, 0) == 0) return static_cast<int>(CLIENT_ERR_NO_PARTITION_SUPPORT);
    const int requested = byteAt(param, 0);
    if (valueAt(ability, 4) < requested) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "nSupportNum=%d, bSubareaNum=%d",
                valueAt(ability, 4), requested);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int index = byteAt(param, 1);
    const int number = control.QueryDiskIndex(login, index);
    if (number < 0) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_DISK_NOT_FOUND), "nDiskIndex=%d", index);
        return static_cast<int>(CLIENT_ERR_DISK_NOT_FOUND);
    }
    text.clear();
    for (int i = 0; i < requested; ++i) text += "PartSize:" + std::to_string(byteAt(param, 2 + static_cast<size_t>(i))) + "\r\n";
    if (text.size() >= ctltext::kTextLimit) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return send(202, 0, 3, number & 0x0F, 6, &text[0], static_cast<int>(text.size()));
}

int ControlDispatch::recordList()
{
    const auto& list = *static_cast<const QXCTRL_BACKUP_RECORDS*>(param);
    if (list.szDeviceName[0] == '\0') {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "szDeviceName is empty");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    // The request block holds at most 1024 records; more are refused, not cut.
    if (list.nRecordNum < 1 || list.nRecordNum > kBackupMaxRecords || !list.pRecords) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "nRecordNum=%d", list.nRecordNum);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    unsigned char ability[kAbilityAnswer] = {};
    int length = 0;
    const bool streamFlags = manager().ModuleHooks().GetDevFunctionInfo(login, kFunctionAbility,
                                                                        reinterpret_cast<char*>(ability),
                                                                        sizeof ability, &length, 1000) >= 0 &&
                             length > 0 && (ability[116] & 0x80);
    std::vector<NET_RECORDFILE_INFO> records(list.pRecords, list.pRecords + list.nRecordNum);
    // The connection layer writes the stream flag from the record's type byte.
    for (NET_RECORDFILE_INFO& record : records) record.bRecType = !streamFlags ? 0 : record.bRecType ? 2 : 1;
    afk_backup_start_s start{};
    memcpy(start.szDeviceName, list.szDeviceName, strnlen(list.szDeviceName, sizeof list.szDeviceName - 1));
    start.nCount = list.nRecordNum;
    start.pFiles = records.data();
    return setup(302, &start);
}

int ControlDispatch::queryBackupOption()
{
    char answer[1024] = {};
    int received = 0;
    const int first = static_cast<int>(decoder().SysQueryInfo(login, 281, nullptr, answer, sizeof answer, &received,
                                                              waitMs));
    if (first != 0) return first;
    if (received < 1) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_BAD_REPLY), "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    int value = valueAt(param, 0);
    return static_cast<int>(decoder().SysQueryInfo(login, 282, &value, answer, sizeof answer, &received, waitMs));
}

// The extended arming record's own size, its input's and its output's are
// nonzero; the inner sizes are read only where the outer size reaches them,
// so a record too short for its output part is refused.
bool ControlDispatch::armRecordHoldsItsParts()
{
    const uint32_t size = RecordSize(param);
    const auto innerSize = [&](size_t offset) -> uint32_t {
        return size >= offset + sizeof(uint32_t) ? static_cast<uint32_t>(valueAt(param, offset)) : 0;
    };
    const uint32_t in = innerSize(offsetof(tagCTRL_ARM_DISARM_PARAM_EX, stuIn));
    const uint32_t out = innerSize(offsetof(tagCTRL_ARM_DISARM_PARAM_EX, stuOut));
    if (size != 0 && in != 0 && out != 0) return true;
    SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "pInfo->dwSize=%d, pInfo->stuIn.dwSize=%d, pInfo->stuOut.dwSize=%d",
            static_cast<int>(size), static_cast<int>(in), static_cast<int>(out));
    return false;
}

int ControlDispatch::run(int type)
{
    // Rows whose record the command reads.
    const bool needsParam = !((type >= 0 && type <= 47) || type == 108 || type == 112 || type == 212 ||
                              type == 213 || type == 216 || type == 218 || type == 219 || type == 240 ||
                              forwardedElsewhere(type) || type == 264 || type == 266);
    if (needsParam && !param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string& t = text;
    switch (type) {
    case 0: return send(type, 0, 1);
    case 1: return send(type, 0, 2);
    case 2: return diskControl();
    case 100: return send(type, 2, 0, valueAt(param, 8), valueAt(param, 4));
    case 101:
        if (listed("alarm.setAlarmOut")) return control.alarmOut(login, param, waitMs);
        t = std::to_string(valueAt(param, 4)) + ":" + std::to_string(valueAt(param, 8));
        return send(type, 2, 1, valueAt(param, 8), valueAt(param, 4), &t[0]);
    case 102: return send(type, 3, valueAt(param, 4), valueAt(param, 8));
    case 103: return send(type, 0, 7, valueAt(param, 4), valueAt(param, 8));
    case 104:
        manager().GetPicInPicAblity(device, 3000);
        return send(type, 4, 1, valueAt(param, 0), valueAt(param, 4), static_cast<char*>(param) + 5);
    case 105: return send(type, 4, 0, valueAt(param, 0), valueAt(param, 4));
    case 106: return send(type, 5, 0, 0, 0, param);
    case 107: return send(type, 6, 0, 0, 0, param);
    case 108: return send(type, 7, 0);
    case 109: return send(type, 8, 0, 0, 0, param);
    case 110: {
        int ability[512] = {};
        device->get_info(device, 59, ability);
        if (ability[63] & 2) return control.Seams().DeleteConfigFile(manager(), login, waitMs);
        return send(type, 9, 0, 0, 0, param);
    }
    case 111:
        static_cast<char*>(param)[15] = '\0';
        return send(type, 10, 0, 0, 0, param);
    case 112: {
        int ability[512] = {};
        device->get_info(device, 59, ability);
        if (ability[63] & 1) return control.Seams().LogClear(manager(), login, waitMs);
        return send(type, 11, param ? byteAt(param, 0) : 0);
    }
    case 200: return send(type, 12, 0, valueAt(param, 8), valueAt(param, 4));
    case 201:
        t = ctltext::RecordCommand(*static_cast<const NET_RECORDFILE_INFO*>(param));
        return send(type, 13, 0, 0, 0, &t[0]);
    case 202: return diskPartition();
    case 203: return queryBackupOption();
    case 204: case 205: case 206: return send(type, 4, type - 202, valueAt(param, 0), valueAt(param, 4));
    case 207: return send(type, 14, byteAt(param, 0));
    case 208: return recordList();
    case 209: case 221:
        if (byteAt(param, 0) == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return setup(type == 209 ? 303 : 339, param);
    case 210: case 211: case 226: case 227: {
        const auto& wifi = *static_cast<const QXCTRL_WIFI_CONFIG*>(param);
        const bool built = type == 210 ? ctltext::WifiAdd(wifi, t)
                           : type == 211 ? ctltext::WifiDelete(wifi, t)
                                         : ctltext::WifiAction(wifi, type == 226, t);
        if (!built) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        const int kinds[] = {321, 322, 340, 341};
        return setup(kinds[type == 210 ? 0 : type == 211 ? 1 : type == 226 ? 2 : 3], &t[0]);
    }
    case 212: return send(type, 15, 0);
    case 213: return send(type, 16, 0);
    case 214: case 215:
        if (!ctltext::UserList(*static_cast<const QXCTRL_NET_USER_LIST*>(param), type == 215, t))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return sendText(type, type == 214 ? 17 : 18);
    case 216: return send(type, 19, 0);
    case 217: return send(type, 20, 0, 0, 0, param);
    case 218: return send(type, 21, 0);
    case 219:
        t.clear();
        if (param && !ctltext::Message(*static_cast<const QXCTRL_SMS_MSG*>(param), t))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return sendText(type, 22, 936);
    case 220: return send(type, 23, 10240, 0, 0, param);
    case 222:
        t = "SliptMode:" + std::to_string(valueAt(param, 0)) + "\r\nSubMode:" + std::to_string(valueAt(param, 4)) +
            "\r\n";
        return sendText(type, 24);
    case 223: {
        const int length = static_cast<int>(strnlen(static_cast<const char*>(param), ctltext::kTextLimit));
        return send(type, 25, length, 0, 0, param);
    }
    case 224:
        if (!ctltext::DiskGroup(*static_cast<const QXCTRL_DISK_GROUP*>(param), t))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return sendText(type, 26);
    case 225:
        if (listed("devStorage.setAsHotSpare")) return control.hotSpares(login, param, waitMs);
        if (!ctltext::HotSpare(*static_cast<const QXCTRL_HOT_SPARE_LIST*>(param), t))
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return sendText(type, 27);
    case 228: case 265: {
        if (type == 265 && !armRecordHoldsItsParts()) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        if (listed("alarm.setArmMode")) return control.Seams().SetArmMode(manager(), login, type, param, waitMs);
        static const char* const kModes[] = {"OFF", "ON", "ForceON"};
        const unsigned mode = type == 228 ? byteAt(param, 0) : static_cast<unsigned>(valueAt(param, 12));
        t = std::string("Action:") + (mode < 3 ? kModes[mode] : "") + "\r\n\r\n";
        return sendText(type, 28);
    }
    case 229: {
        const auto& given = *static_cast<const __QXCTRL_IPMODIFY_PARAM*>(param);
        if (given.dwSize == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        __QXCTRL_IPMODIFY_PARAM copy{};
        copy.dwSize = sizeof copy;
        CDevControl::ConvertIPModifyParam(&given, &copy);
        if (!ctltext::IpModify(copy, t)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return sendText(type, 29);
    }
    case 231: return control.formatPartition(login, param, waitMs);
    case 232: return control.storageCommand(login, param, "devStorage.eject", waitMs);
    case 233: return control.storageCommand(login, param, "devStorage.load", waitMs);
    case 234: case 235: return control.Seams().BurnerDoor(manager(), login, type, param, waitMs);
    case 237: return manager().ModuleHooks().MatrixControl(manager(), login, type, param, waitMs);
    case 238: return control.videoAnalyseCommand(login, param, "devVideoAnalyse.start", waitMs);
    case 239: return control.videoAnalyseCommand(login, param, "devVideoAnalyse.stop", waitMs);
    case 240: return control.StartDeviceUpgrade(login);
    case 242: case 243: case 244: case 245: return control.ControlSequencePower(login, type, param, waitMs);
    case 230:
        if (!param) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        return control.Seams().ConnectByWps(manager(), login, param);
    case 236: case 255: case 261: case 408: case 409:
        return control.Seams().AlarmControl(manager(), login, type, param, waitMs);
    // Refused by design: these two controls have no command in this protocol.
    case 264:
    case 266: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    case 428:
        return control.RainBrushMoveOnce(login, static_cast<const tagNET_CTRL_RAINBRUSH_MOVEONCE*>(param), waitMs);
    case 429:
        return control.RainBrushMoveContinuously(
            login, static_cast<const tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY*>(param), waitMs);
    case 430:
        return control.RainBrushStopMove(login, static_cast<const tagNET_CTRL_RAINBRUSH_STOPMOVE*>(param), waitMs);
    case 433: return control.Seams().DeliveryFile(manager(), login, param, waitMs);
    case 434: return control.ForceBreaking(login, param, waitMs);
    case 262: return control.ForbidOpenStrobe(login, param, waitMs);
    case 263: return control.OpenStrobe(login, param, waitMs);
    case 412: return control.CloseStrobe(login, param, waitMs);
    case 241: case 246: case 247: case 248: case 249: case 250: case 251:
    case 252: case 253: case 254: case 260: case 410: case 411: case 416: case 424:
    case 407: case 420: case 421: case 423: case 425: case 426: case 427: case 431: case 435:
    case 0x10011: case 0x10012: case 0x10016: case 401: case 402: case 403: case 404: case 405: case 406:
    case 413: case 417: case 418: case 419: case 422: case 436:
    case 256: case 257: case 258: case 259: case 414: case 415: case 432:
        return control.Seams().PeripheralControl(manager(), login, type, param, waitMs);
    default:
        if (type >= 3 && type <= 47) {
            if (!param) return send(type, 1, type - 3);
            return send(type, 30, type - 3, byteAt(param, 0), byteAt(param, 1), asPayload(byteAt(param, 3)),
                        byteAt(param, 2));
        }
        // Every other handled type has its branch above.
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
}

int CDevControl::ControlDevice(long lLoginID, int type, void* param, int waittime)
{
    auto* device = reinterpret_cast<afk_device_s*>(lLoginID);
    if (m_pManager->IsDeviceValid(device, 0) < 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!handled(type)) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(CLIENT_ERR_INVALID_PARAM), "invalid param. type: %d", type);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    ControlDispatch dispatch{*this, lLoginID, device, param, waittime, {}, {}, {}};
    dispatch.wait.result = -1;
    const ctlrecords::ControlRecord* record = param ? ctlrecords::Find(type) : nullptr;
    if (!record) return dispatch.run(type);
    // A record shorter than what its type reads is refused before any
    // module sees it, one too short for its own size member with the
    // type's size fault.
    const uint32_t declared = RecordSize(param);
    if (declared < record->reads) {
        const unsigned code = declared < sizeof declared ? record->sizeFault : CLIENT_ERR_INVALID_PARAM;
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(code), "type %d: dwSize=%u, below %zu", type, declared, record->reads);
        return static_cast<int>(code);
    }
    CallerRecordCopy copy(param, ctlrecords::Readable(*record, param, declared), record->size);
    if (!copy.data()) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    dispatch.param = copy.data();
    const int result = dispatch.run(type);
    copy.giveBack();
    return result;
}
