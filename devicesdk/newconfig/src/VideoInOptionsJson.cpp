// The camera's video-input settings in the older combined tables
// "VideoInOptions", "VideoInPreviewOptions" and "VideoIn": read for one
// channel or all of them into the caller's structures, or laid over the
// read table and written back whole.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ElementCopy.h"
#include "WorkerConversions.h"
#include "JsonValueRules.h"
#include "JsonWorkerSteps.h"
#include "NewConfigLog.h"
#include "TableRequest.h"
#include "manager/Manager.h"
#include "newconfig/AudioTitleRecords.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"
#include "qxdvr/dvrinterface.h"

using DuzADE::Json::Value;

namespace {

const uint64_t kVideoInBytesPerChannel = 8192;

enum class Table { Options, Preview, VideoIn };
const char* tableName(Table table)
{
    return table == Table::Preview ? "VideoInPreviewOptions" : table == Table::VideoIn ? "VideoIn" : "VideoInOptions";
}

// The period's object: the day values sit at the entry's top level of
// "VideoInOptions" and in "DayOptions" of the preview table.
const char* periodMember(Table table, int period)
{
    switch (period) {
    case 0: return table == Table::Preview ? "DayOptions" : nullptr;
    case 1: return "NightOptions";
    default: return "NormalOptions";
    }
}
bool knownPeriod(int period) { return period >= 0 && period <= 2; }

// ---- per type: read fills a zeroed local structure, write changes the entry

void readTitle(const Value& entry, const Value&, tagNET_ENCODE_CHANNELTITLE_INFO& s)
{
    jsonrules::readText(entry["Name"], s.szChannelName);
}
void writeTitle(Value& entry, Value&, const tagNET_ENCODE_CHANNELTITLE_INFO& s)
{
    jsonrules::writeText(entry["Name"], s.szChannelName);
    jsonrules::writeText(entry["RemoteName"], s.szChannelName);
}

const char* const kSwitchTimes[] = {"SunriseHour", "SunriseMinute", "SunriseSecond",
                                    "SunsetHour",  "SunsetMinute",  "SunsetSecond"};
const int kSwitchByTime = 2;
void readSwitchMode(const Value& entry, const Value&, tagNET_VIDEOIN_SWITCH_MODE_INFO& s)
{
    const Value& night = entry["NightOptions"];
    s.emSwitchMode = CheckedJson::IntOr(night["SwitchMode"]);
    if (s.emSwitchMode != kSwitchByTime) return;
    int* times = &s.nSunriseHour;
    for (int i = 0; i < 6; ++i) times[i] = CheckedJson::IntOr(night[kSwitchTimes[i]]);
}
void writeSwitchMode(Value& entry, Value&, const tagNET_VIDEOIN_SWITCH_MODE_INFO& s)
{
    Value& night = entry["NightOptions"];
    night["SwitchMode"] = s.emSwitchMode;
    if (s.emSwitchMode != kSwitchByTime) return;
    const int* times = &s.nSunriseHour;
    for (int i = 0; i < 6; ++i) night[kSwitchTimes[i]] = times[i];
}

void writeGamma(Value&, Value& period, const tagNET_VIDEOIN_COLOR_INFO& s)
{
    period["GammaMode"] = s.nGamma;
    period["Snapshot"]["GammaMode"] = s.nGamma;
}

void readImage(const Value&, const Value& p, tagNET_VIDEOIN_IMAGE_INFO& s)
{
    s.bMirror = CheckedJson::BoolOr(p["Mirror"]);
    s.bFlip = CheckedJson::BoolOr(p["Flip"]);
    s.nRotate90 = CheckedJson::IntOr(p["Rotate90"]);
}
void writeImage(Value&, Value& p, const tagNET_VIDEOIN_IMAGE_INFO& s)
{
    jsonrules::writeBool(p["Mirror"], s.bMirror);
    jsonrules::writeBool(p["Flip"], s.bFlip);
    p["Rotate90"] = s.nRotate90;
}

void readIris(const Value&, const Value& p, tagNET_VIDEOIN_IRISAUTO_INFO& s) { s.bIrisAuto = CheckedJson::BoolOr(p["IrisAuto"]); }
void writeIris(Value&, Value& p, const tagNET_VIDEOIN_IRISAUTO_INFO& s)
{
    jsonrules::writeBool(p["IrisAuto"], s.bIrisAuto);
}

void readShutter(const Value& entry, const Value&, tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO& s)
{
    s.bAutoSyncPhase = CheckedJson::BoolOr(entry["AutoSyncPhase"]);
    if (!s.bAutoSyncPhase) return;
    const Value& first = entry["ExternalSyncPhaseShutter"][0u];
    s.fShutter = CheckedJson::FloatOr(first["Shutter"]);
    s.nPhase = CheckedJson::IntOr(first["Phase"]);
}
void writeShutter(Value& entry, Value&, const tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO& s)
{
    jsonrules::writeBool(entry["AutoSyncPhase"], s.bAutoSyncPhase);
    if (s.bAutoSyncPhase != 1) return;
    Value& first = entry["ExternalSyncPhaseShutter"][0u];
    first["Shutter"] = static_cast<double>(s.fShutter);
    first["Phase"] = s.nPhase;
}

void readFocus(const Value&, const Value& p, tagNET_VIDEOIN_FOCUSMODE_INFO& s)
{
    s.emFocusMode = CheckedJson::IntOr(p["FocusMode"]);
}
void writeFocus(Value&, Value& p, const tagNET_VIDEOIN_FOCUSMODE_INFO& s) { p["FocusMode"] = s.emFocusMode; }

void readDayNight(const Value&, const Value& p, tagNET_VIDEOIN_DAYNIGHT_INFO& s)
{
    s.emDayNightColor = CheckedJson::IntOr(p["DayNightColor"]);
    s.nDayNightSensitivity = CheckedJson::IntOr(p["DayNightSensitivity"]);
    s.nDayNightSwitchDelay = CheckedJson::IntOr(p["DayNightSwitchDelay"]);
}
void writeDayNight(Value&, Value& p, const tagNET_VIDEOIN_DAYNIGHT_INFO& s)
{
    p["DayNightColor"] = s.emDayNightColor;
    p["DayNightSensitivity"] = s.nDayNightSensitivity;
    p["DayNightSwitchDelay"] = s.nDayNightSwitchDelay;
}

const int kSharpnessManual = 1;
void readSharpness(const Value&, const Value& p, tagNET_VIDEOIN_SHARPNESS_INFO& s)
{
    s.nSharpness = CheckedJson::IntOr(p["EEMode"]);
    s.emSharpnessMode = kSharpnessManual;
    s.nLevel = 0;
}
void writeSharpness(Value&, Value& p, const tagNET_VIDEOIN_SHARPNESS_INFO& s)
{
    if (s.emSharpnessMode == kSharpnessManual) p["EEMode"] = s.nSharpness;
}

void read3dDenoise(const Value&, const Value& p, tagNET_VIDEOIN_3D_DENOISE_INFO& s)
{
    s.emDenoiseMode = CheckedJson::IntOr(p["TridimDenoise"]) + 1;
    s.nDenoiseLevel = CheckedJson::IntOr(p["TridimEstimation"]);
}
void write3dDenoise(Value& entry, Value& p, const tagNET_VIDEOIN_3D_DENOISE_INFO& s)
{
    if (s.emDenoiseMode != 1 && s.emDenoiseMode != 2) return;
    const bool on = s.emDenoiseMode == 2;
    p["TridimDenoise"] = on ? 1 : 0;
    if (on) p["TridimEstimation"] = s.nDenoiseLevel;
    entry["TridimDenoise"] = on;
}

template <class T, void (*Get)(const Value&, T&)>
void readValue(const Value&, const Value& p, T& s)
{
    Get(p, s);
}
template <class T, void (*Set)(Value&, const T&)>
void writeValue(Value&, Value& p, const T& s)
{
    Set(p, s);
}

// How one operate type meets its table.
struct OptionsType {
    uint32_t type;
    Table table;
    bool period;      // the structure's second field picks the period's object
    bool stopUnknown; // a read stops at an unknown period (logged), instead of zeros
    size_t size;
    void (*read)(const Value& entry, const Value& period, void* local);
    void (*write)(Value& entry, Value& period, const void* local);
};

template <class T, void (*Read)(const Value&, const Value&, T&), void (*Write)(Value&, Value&, const T&)>
constexpr OptionsType row(uint32_t type, Table table, bool period, bool stopUnknown = false)
{
    return {type, table, period, stopUnknown, sizeof(T),
            [](const Value& e, const Value& p, void* s) { Read(e, p, *static_cast<T*>(s)); },
            [](Value& e, Value& p, const void* s) { Write(e, p, *static_cast<const T*>(s)); }};
}

// The colour's read fills only the gamma, straight into the caller's structure.
constexpr OptionsType gammaRow()
{
    return {1301, Table::Preview, true, false, sizeof(tagNET_VIDEOIN_COLOR_INFO), nullptr,
            [](Value& e, Value& p, const void* s) {
                writeGamma(e, p, *static_cast<const tagNET_VIDEOIN_COLOR_INFO*>(s));
            }};
}

using Stable = tagNET_VIDEOIN_STABLE_INFO;
using Exposure = tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO;
using Backlight = tagNET_VIDEOIN_BACKLIGHT_INFO;
using Balance = tagNET_VIDEOIN_WHITEBALANCE_INFO;

const OptionsType kTypes[] = {
    row<tagNET_ENCODE_CHANNELTITLE_INFO, readTitle, writeTitle>(1108, Table::VideoIn, false),
    row<tagNET_VIDEOIN_SWITCH_MODE_INFO, readSwitchMode, writeSwitchMode>(1300, Table::Options, false),
    gammaRow(),
    row<tagNET_VIDEOIN_IMAGE_INFO, readImage, writeImage>(1302, Table::Options, true, true),
    row<Stable, readValue<Stable, get_videoin_stable_value>, writeValue<Stable, set_videoin_stable_value>>(
        1303, Table::Preview, true),
    row<tagNET_VIDEOIN_IRISAUTO_INFO, readIris, writeIris>(1304, Table::Options, true),
    row<Exposure, readValue<Exposure, get_exposure_normal_value>, writeValue<Exposure, set_exposure_normal_value>>(
        1306, Table::Options, true),
    row<tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO, readShutter, writeShutter>(1308, Table::Options, false),
    row<Backlight, readValue<Backlight, get_backlight_value>, writeValue<Backlight, set_backlight_value>>(
        1309, Table::Options, true),
    row<tagNET_VIDEOIN_FOCUSMODE_INFO, readFocus, writeFocus>(1313, Table::Options, true),
    row<Balance, readValue<Balance, get_white_balance_value>, writeValue<Balance, set_white_balance_value>>(
        1315, Table::Options, true),
    row<tagNET_VIDEOIN_DAYNIGHT_INFO, readDayNight, writeDayNight>(1316, Table::Options, true),
    row<tagNET_VIDEOIN_SHARPNESS_INFO, readSharpness, writeSharpness>(1318, Table::Preview, true),
    row<tagNET_VIDEOIN_3D_DENOISE_INFO, read3dDenoise, write3dDenoise>(1320, Table::Preview, true),
};

const OptionsType* typeOf(uint32_t type)
{
    for (const OptionsType& t : kTypes)
        if (t.type == type) return &t;
    return nullptr;
}

int periodOf(const void* element)
{
    int period = 0;
    if (elementcopy::sizeOf(element) >= 8) memcpy(&period, static_cast<const char*>(element) + 4, sizeof period);
    return period;
}

struct Local {
    std::unique_ptr<uint64_t[]> words;
    char* bytes() { return reinterpret_cast<char*>(words.get()); }
};
Local zeroed(const OptionsType& t)
{
    Local local{std::unique_ptr<uint64_t[]>(new uint64_t[(t.size + 7) / 8]())};
    const uint32_t size = static_cast<uint32_t>(t.size);
    memcpy(local.bytes(), &size, sizeof size);
    return local;
}

const Value& periodObject(const OptionsType& t, const Value& entry, int period)
{
    const char* member = t.period ? periodMember(t.table, period) : nullptr;
    return member ? entry[member] : entry;
}
Value& periodObject(const OptionsType& t, Value& entry, int period)
{
    const char* member = t.period ? periodMember(t.table, period) : nullptr;
    return member ? entry[member] : entry;
}

// False when the conversion stops at this element (an unknown period of
// the image settings).
bool readOne(const OptionsType& t, const Value& entry, char* element)
{
    const int period = periodOf(element);
    if (t.period && !knownPeriod(period) && t.stopUnknown) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "This emCfgType is unknow");
        return false;
    }
    if (!t.read) {
        // The gamma alone, where the caller's size reaches it.
        const int gamma = knownPeriod(period) ? CheckedJson::IntOr(periodObject(t, entry, period)["GammaMode"]) : 0;
        if (elementcopy::sizeOf(element) >= offsetof(tagNET_VIDEOIN_COLOR_INFO, nGamma) + sizeof(int))
            memcpy(element + offsetof(tagNET_VIDEOIN_COLOR_INFO, nGamma), &gamma, sizeof gamma);
        return true;
    }
    Local local = zeroed(t);
    if (t.period) memcpy(local.bytes() + 4, &period, sizeof period);
    if (!t.period || knownPeriod(period)) t.read(entry, periodObject(t, entry, period), local.bytes());
    elementcopy::copyAfterSize(local.bytes(), static_cast<uint32_t>(t.size), element, elementcopy::sizeOf(element));
    return true;
}

void writeOne(const OptionsType& t, Value& entry, const char* element)
{
    Local local = zeroed(t);
    elementcopy::copyAfterSize(element, elementcopy::sizeOf(element), local.bytes(), static_cast<uint32_t>(t.size));
    const int period = periodOf(local.bytes());
    if (t.period && !knownPeriod(period)) {
        if (t.stopUnknown) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "This emCfgType is unknow");
        return;
    }
    t.write(entry, periodObject(t, entry, period), local.bytes());
}

} // namespace

bool convertVideoInOptions(uint32_t type, Value& root, unsigned int entries, void* array, bool set)
{
    const OptionsType* t = typeOf(type);
    if (!t) return false;
    char* elements = static_cast<char*>(array);
    const uint32_t stride = elementcopy::sizeOf(elements);
    const unsigned int n = root.isObject() ? 1u : root.isArray() ? entries : 0u;
    for (unsigned int i = 0; i < n; ++i) {
        Value& entry = root.isObject() ? root : root[i];
        char* element = elements + static_cast<size_t>(i) * stride;
        if (!set) {
            if (!readOne(*t, entry, element)) break;
        } else {
            writeOne(*t, entry, element);
        }
    }
    return true;
}

int CDevNewConfig::ConfigVideoInOptionsJson(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                            void* array, const unsigned int& count, const unsigned int& direction,
                                            const int& waitTime, int* restart)
{
    const int known = checkLoginAndChannel(m_pManager, login, channel, false);
    if (known < 0) return known;
    auto* device = reinterpret_cast<afk_device_s*>(login);
    if (!array || count == 0 || elementcopy::sizeOf(array) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input pBuf=%p, nCount=%u is invalid", array, count);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const uint64_t size = channel == -1 ? kVideoInBytesPerChannel * static_cast<uint64_t>(channels > 0 ? channels : 1)
                                        : kVideoInBytesPerChannel;
    std::unique_ptr<char[]> buffer = jsonworker::textBuffer(size);
    if (!buffer) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const OptionsType* t = typeOf(type);
    const char* name = tableName(t ? t->table : Table::Options);
    const unsigned int bufferSize = static_cast<unsigned int>(size);
    int returned = 0;
    const int read = GetConfigInfo_Json(login, name, channel, buffer.get(), bufferSize, &returned, waitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetConfig_Encode failed!");
        return read;
    }
    const unsigned int expected = channel == -1 ? static_cast<unsigned int>(returned) : 1u;
    if (!jsonworker::countFits(channel, channels, count, expected)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    Value root;
    if (!DuzADE::Json::ReadText(buffer.get(), strnlen(buffer.get(), bufferSize), root)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Return JSON error");
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    }
    if (root.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "No encode config");
        return 0;
    }
    if (!t) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "emCfgOpType=%d is invalid for get",
                 static_cast<int>(type));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    convertVideoInOptions(type, root, expected, array, direction != 0);
    if (!direction) return read;

    if (!jsonworker::putText(root, buffer.get(), bufferSize)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int written = SetConfigInfo_Json(login, name, channel, buffer.get(), bufferSize, waitTime, restart);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetConfigInfo_Json failed!");
    return written;
}
