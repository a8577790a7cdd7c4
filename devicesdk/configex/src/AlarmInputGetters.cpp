// The local and network alarm inputs of the newer protocol, each input an
// entry of 256 bytes with its event handler and its own work sheet; local
// inputs of devices below protocol version 3 come from the older block of
// 56-byte entries, their enables from the I/O state.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "AlarmBlockReads.h"
#include "AlarmHandlerRead.h"
#include "AlarmRights.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "config/LegacyAlarmStructures.h"
#include "configex/DevConfigEx.h"
#include "manager/DecoderDevice.h"
#include "manager/DecoderInfo.h"
#include "manager/Manager.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;
using alarmblock::Buffer;
using alarmblock::Word;

namespace {

struct Inputs {
    int type;
    int sheetType;
    bool local;
};
const Inputs kLocal{250, 2, true}, kNet{251, 3, false};
const int kEntry = 256, kOlderInputEntry = 56, kOlderInputType = 7;

using cfgexwords::count;

// How many channel entries and upper tours the inputs' handlers fill: the
// decoder's own channel count for decoder families, else the device's.
struct Reach {
    alarmhandler::Lists lists;
    int tours;
};

Reach reach(CManager* manager, afk_device_s* device, const Inputs& inputs, int waittime)
{
    int channels = count(device, &afk_device_s::channelcount);
    const int family = device->type ? device->type(device) : 0;
    if (inputs.local && (family == 26 || family == 51)) {
        int decoderChannels = 0;
        device->get_info(device, 10, &decoderChannels);
        if (decoderChannels == 0) {
            auto* decoder = dynamic_cast<CDecoderDevice*>(manager->Module(ModuleSlot::DecoderDevice));
            if (decoder) {
                auto info = std::make_unique<__DEV_DECODER_INFO>();
                decoder->QueryDecoderInfo(reinterpret_cast<long>(device), info.get(), waittime, false);
            }
            device->get_info(device, 10, &decoderChannels);
        }
        channels = std::max(decoderChannels, 0);
    }
    return {{std::min(channels, 32), std::min(count(device, &afk_device_s::alarmoutputcount), 32)},
            std::min(channels, 64)};
}

void convertEntry(const unsigned char* entry, const Inputs& inputs, const Reach& r, QX_ALARMIN_CFG_EX& s)
{
    s.bySensorType = entry[4];
    s.byEnable = entry[0];
    alarmhandler::Read(entry + 8, inputs.type, r.lists, s.stHandle);
    alarmhandler::ReadUpperTours(entry + 8, r.tours, s.stHandle);
}

// The gate of every input getter: 0 for the newer block, 1 for the older.
int gate(afk_device_s* device, const Inputs& inputs)
{
    const int I = count(device, &afk_device_s::alarminputcount);
    const int right = alarmrights::ConfigRight(device);
    if (I == 0 || right != 1) {
        SDK_LOG(0, kLogNoRight, "nAlarmInNum=%d, alarmConfigCap=%d", I, right);
        return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    }
    const int version = alarmrights::Version(device);
    if (!inputs.local) return version <= 2 ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : 0;
    return version < 3 ? 1 : 0;
}

// One older entry: the record action always, the others as its bytes say.
void olderEntry(const unsigned char* e, int lists, QX_ALARMIN_CFG_EX& s)
{
    QX_MSG_HANDLE_EX& h = s.stHandle;
    h.dwSupportedActions = 251;
    s.bySensorType = e[20];
    s.byEnable = 1;
    h.dwLinkFlags = QX_LINK_RECORD | (e[22] ? QX_LINK_TIP : 0u) | (e[52] ? QX_LINK_TOUR : 0u) |
                    (e[53] ? QX_LINK_MAIL : 0u) | (e[54] ? 0x1u : 0u);
    const uint32_t out = Word(e + 8), record = Word(e + 12);
    for (int j = 0; j < std::min(lists, 32); ++j) {
        h.byAlarmOutChannels[j] = (out >> j) & 1u;
        h.byRecordChannels[j] = (record >> j) & 1u;
    }
    h.dwAlarmOutLatch = Word(e + 16);
    h.dwRecordLatch = e[21];
}

// The older block of `entries` entries; `one` (or -1) the input wanted.
int olderInputs(CManager* manager, afk_device_s* device, QX_ALARMIN_CFG_EX* array, int entries, int one,
                int waittime)
{
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    Buffer buffer;
    const size_t capacity = static_cast<size_t>(entries) * kOlderInputEntry;
    int length = 0;
    const int result = alarmblock::ReadBlock(manager, device, kOlderInputType, capacity, buffer, length, waittime);
    if (result < 0) return result;
    const bool bad = length < 0 || static_cast<size_t>(length) > capacity || length % kOlderInputEntry != 0;
    if (one < 0 && bad) {
        SDK_LOG(0, kLogReplyLength, "response data len error. lChanNum=%d, retlen=%d, sizeof(CONFIG_ALARM)=%d.",
                entries, length, kOlderInputEntry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (one >= 0 && (bad || length < (one + 1) * kOlderInputEntry)) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=(%d * n), lChnNum=%d.", length,
                kOlderInputEntry, entries);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    if (one < 0)
        for (int i = 0; i < length / kOlderInputEntry; ++i) olderEntry(buffer.data() + i * kOlderInputEntry, entries, array[i]);
    else
        olderEntry(buffer.data() + one * kOlderInputEntry, entries, array[0]);

    // The enables come from the I/O state of the inputs.
    int states = 0;
    const int asked = legacy->QueryIOControlState(device, QX_ALARMINPUT, nullptr, 0, &states, waittime);
    if (asked < 0) return asked;
    if (states > 32 && (one < 0 || states <= one)) return 0;
    ALARM_CONTROL control[32] = {};
    int filled = 0;
    const int read = legacy->QueryIOControlState(device, QX_ALARMINPUT, control, sizeof control, &filled, waittime);
    if (read < 0) return one < 0 ? 0 : read;
    const int held = std::min(states, 16);
    if (one < 0)
        for (int i = 0; i < held; ++i) array[i].byEnable = control[i].state ? 1 : 0;
    else if (one < held)
        array[0].byEnable = control[one].state ? 1 : 0;
    return 0;
}

namespace alarminputs {

int All(CManager* manager, long login, QX_ALARMIN_CFG_EX* array, int entries, const Inputs& inputs, int waittime)
{
    if (login == 0 || !array) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = LoginDevice(login);
    memset(static_cast<void*>(array), 0, sizeof *array * static_cast<size_t>(std::max(entries, 0)));
    const int road = gate(device, inputs);
    if (road < 0) return road;
    if (road == 1) return olderInputs(manager, device, array, entries, -1, waittime);
    Buffer buffer;
    int length = 0;
    const int result = alarmblock::ReadBlock(manager, device, inputs.type, static_cast<size_t>(entries) * kEntry, buffer, length, waittime);
    if (result < 0) return result;
    if (length < 0 || length % kEntry != 0) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=(%d * n).", length, kEntry);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    tagafk_dev_attribute_s attribute{};
    const int sheets = legacy && legacy->QueryAttribute(device, attribute, waittime) >= 0
                           ? std::max(attribute.nAlarmInCount, 0)
                           : 16;
    const Reach r = reach(manager, device, inputs, waittime);
    const int I = count(device, &afk_device_s::alarminputcount);
    for (int i = 0; i < std::min(I, length / kEntry); ++i) convertEntry(buffer.data() + i * kEntry, inputs, r, array[i]);
    for (int i = 0; i < std::min(entries, sheets); ++i) {
        const int sheet = alarmblock::ReadSheet(manager, device, inputs.sheetType, i, array[i].stSect, waittime);
        if (sheet < 0) return sheet;
    }
    return 0;
}

int One(CManager* manager, long login, QX_ALARMIN_CFG_EX* cfg, int input, const Inputs& inputs, int waittime)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    if (!cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    afk_device_s* device = LoginDevice(login);
    const int I = count(device, &afk_device_s::alarminputcount);
    if (input < 0 || input >= I) {
        SDK_LOG(0, kLogBadParam, "Error channel number. lChannel=%d, device_alarm_in_count=%d", input, I);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    memset(static_cast<void*>(cfg), 0, sizeof *cfg);
    const int road = gate(device, inputs);
    if (road < 0) return road;
    const int entries = std::max(I, 16);
    if (road == 1) return olderInputs(manager, device, cfg, entries, input, waittime);
    Buffer buffer;
    int length = 0;
    const int result = alarmblock::ReadBlock(manager, device, inputs.type, static_cast<size_t>(entries) * kEntry, buffer, length, waittime);
    if (result < 0) return result;
    if (length % kEntry != 0 || length < (input + 1) * kEntry) {
        SDK_LOG(0, kLogReplyLength, "response data len error. retlen=%d, expectedLen=(%d * n), lChannel=%d.", length,
                kEntry, input);
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    convertEntry(buffer.data() + input * kEntry, inputs, reach(manager, device, inputs, waittime), *cfg);
    return alarmblock::ReadSheet(manager, device, inputs.sheetType, input, cfg->stSect, waittime);
}

} // namespace alarminputs

} // namespace

int CDevConfigEx::GetDevNewConfig_AllLocalALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nCount, int waittime)
{
    return alarminputs::All(m_pManager, lLoginID, pCfg, nCount, kLocal, waittime);
}

int CDevConfigEx::GetDevNewConfig_AllNetALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nCount, int waittime)
{
    return alarminputs::All(m_pManager, lLoginID, pCfg, nCount, kNet, waittime);
}

int CDevConfigEx::GetDevNewConfig_LocalALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nInput, int waittime)
{
    return alarminputs::One(m_pManager, lLoginID, pCfg, nInput, kLocal, waittime);
}

int CDevConfigEx::GetDevNewConfig_NetALMCfg(long lLoginID, QX_ALARMIN_CFG_EX* pCfg, int nInput, int waittime)
{
    return alarminputs::One(m_pManager, lLoginID, pCfg, nInput, kNet, waittime);
}
