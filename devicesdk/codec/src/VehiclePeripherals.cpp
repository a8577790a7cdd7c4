#include "codec/VehiclePeripherals.h"

#include <cstring>
#include <string>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "WordTables.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::packable;
using configtext::present;
using wordtables::wordAt;

namespace {

const char* const arrECKConfig_WorkMode[] = {"", "Import", "Export"};
const char* const arrECKConfig_StrobeMode[] = {"", "On", "Off", "Auto"};
const char* const arrECKConfig_LED_Speed[] = {"", "Slow", "Normal", "Fast"};
const char* const gs_szDirect[] = {"", "Left", "UpLeft", "Up", "UpRight", "Right", "DownRight", "Down", "DownLeft"};
const char* const kSidePositions[] = {"", "Left", "Right"};
const char* const kRolls[] = {"", "Disable", "Enable"};

// The first word matching `text` without regard to case, from index 0 on;
// -1 for none.
template <size_t N>
int lookup(const char* const (&words)[N], const char* text)
{
    for (size_t i = 0; text && i < N; ++i)
        if (_stricmp(text, words[i]) == 0) return static_cast<int>(i);
    return -1;
}

template <size_t N>
int lookupOrZero(const char* const (&words)[N], const char* text)
{
    const int index = lookup(words, text);
    return index < 0 ? 0 : index;
}

// An ECK word: absent or null is 0, a known word its index, any other
// text keeps the caller's value.
template <size_t N, class Enum>
void readEckWord(const Value& value, const char* const (&words)[N], Enum& field)
{
    if (value.isNull()) {
        field = static_cast<Enum>(0);
        return;
    }
    char text[32] = {};
    GetJsonString(value, text, sizeof text, true);
    const int index = lookup(words, text);
    if (index >= 0) field = static_cast<Enum>(index);
}

template <size_t N>
void writeEckWord(Value& target, const char* const (&words)[N], int value)
{
    if (value >= 0 && static_cast<size_t>(value) < N) target = words[value];
}

// A guide-screen word: its text read as the device's UTF-8.
template <size_t N>
int readGuideWord(const Value& value, const char* const (&words)[N])
{
    char text[32] = {};
    GetJsonString(value, text, sizeof text, true);
    return lookupOrZero(words, text);
}

bool readKept(const char* json, void* out, unsigned int outSize, size_t recordSize, Value& root,
              unsigned int* retLen, const Value*& table)
{
    if (!json || !out || outSize < recordSize) return false;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return false;
    table = &codecframe::table(root);
    if (table->isNull()) {
        if (retLen) *retLen = 0;
        return false;
    }
    if (!table->isObject()) return false;
    if (retLen) *retLen = static_cast<unsigned int>(recordSize);
    return true;
}

} // namespace

tagEM_DIRECTION DirectionTransfStr2Em(const char* text)
{
    return static_cast<tagEM_DIRECTION>(lookupOrZero(gs_szDirect, text));
}

tagEM_GUIDESCREEN_POS PosTransfStr2Em(const char* text)
{
    return static_cast<tagEM_GUIDESCREEN_POS>(lookupOrZero(kSidePositions, text));
}

tagEM_GUIDESCREEN_ROLL RollTransfStr2Em(const char* text)
{
    return static_cast<tagEM_GUIDESCREEN_ROLL>(lookupOrZero(kRolls, text));
}

const char* DirectionTransfEm2Str(int value)
{
    return wordAt(gs_szDirect, value);
}

const char* PosTransfEm2Str(int value)
{
    return wordAt(kSidePositions, value);
}

const char* RollTransfEm2Str(int value)
{
    return wordAt(kRolls, value);
}

int Vehicle_AutoStartupDelay_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(CFG_AUTOSTARTUPDELAY_INFO)) return 0;
    memset(out, 0, outSize);
    Value root;
    if (!codecframe::readReply(json, root, codecframe::Result::Ignored)) return 0;
    const Value& table = codecframe::table(root);
    auto& info = *static_cast<CFG_AUTOSTARTUPDELAY_INFO*>(out);
    if (present(table, "Enable")) info.bEnable = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    if (present(table, "Delay")) info.nDelay = CheckedJson::IntOr(CheckedJson::Member(table, "Delay"));
    return configtext::succeed(retLen, sizeof info);
}

int Vehicle_AutoStartupDelay_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize < sizeof(CFG_AUTOSTARTUPDELAY_INFO)) return 0;
    const auto& info = *static_cast<const CFG_AUTOSTARTUPDELAY_INFO*>(in);
    Value root;
    root["Enable"] = info.bEnable != 0;
    root["Delay"] = info.nDelay;
    return configtext::finish(root, json, outSize);
}

int ECK_Config_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    const Value* table = nullptr;
    if (!readKept(json, out, outSize, sizeof(CFG_ECK_CONFIG_INFO), root, retLen, table)) return 0;
    auto& info = *static_cast<CFG_ECK_CONFIG_INFO*>(out);
    readEckWord(CheckedJson::Member(*table, "WorkMode"), arrECKConfig_WorkMode, info.emWorkMode);
    readEckWord(CheckedJson::Member(*table, "StrobeMode"), arrECKConfig_StrobeMode, info.emStrobeMode);
    if (CheckedJson::Member(*table, "ForceOffline").isBool()) info.bForceOffline = CheckedJson::BoolOr(CheckedJson::Member(*table, "ForceOffline")) ? 1 : 0;
    if (CheckedJson::Member(*table, "LoopSense").isBool()) info.bLoopSense = CheckedJson::BoolOr(CheckedJson::Member(*table, "LoopSense")) ? 1 : 0;
    const Value& led = CheckedJson::Member(*table, "LED");
    if (!led.isNull()) {
        readEckWord(CheckedJson::Member(led, "Speed"), arrECKConfig_LED_Speed, info.emLEDSpeed);
        configtext::readPresent(led, "CustomData", info.szLEDCustomData);
    }
    return 1;
}

int ECK_Config_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!packable(in, inSize, json, outSize, sizeof(CFG_ECK_CONFIG_INFO))) return 0;
    const auto& info = *static_cast<const CFG_ECK_CONFIG_INFO*>(in);
    Value root;
    writeEckWord(root["WorkMode"], arrECKConfig_WorkMode, info.emWorkMode);
    writeEckWord(root["StrobeMode"], arrECKConfig_StrobeMode, info.emStrobeMode);
    root["ForceOffline"] = info.bForceOffline != 0;
    root["LoopSense"] = info.bLoopSense != 0;
    writeEckWord(root["LED"]["Speed"], arrECKConfig_LED_Speed, info.emLEDSpeed);
    setText(root["LED"]["CustomData"], info.szLEDCustomData, false);
    // A word outside its table leaves its member out rather than null.
    for (const char* name : {"WorkMode", "StrobeMode"})
        if (root[name].isNull()) root.removeMember(name);
    if (root["LED"]["Speed"].isNull()) root["LED"].removeMember("Speed");
    return configtext::finish(root, json, outSize);
}

int Guide_Screen_Config_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    const Value* table = nullptr;
    if (!readKept(json, out, outSize, sizeof(CFG_GUIDESCREEN_INFO), root, retLen, table)) return 0;
    auto& info = *static_cast<CFG_GUIDESCREEN_INFO*>(out);
    memset(info.szText, 0, sizeof info.szText);
    GetJsonString(CheckedJson::Member(*table, "Text"), info.szText, sizeof info.szText, false);
    const Value& arrows = CheckedJson::Member(*table, "Arrow");
    if (arrows.isArray()) {
        info.nArrowNum = static_cast<int>(std::min(arrows.size(), 8u));
        for (int i = 0; i < info.nArrowNum; ++i) {
            CFG_GUIDESCREEN_ARROW_INFO& arrow = info.stuArrow[i];
            arrow.emDirection = static_cast<tagEM_DIRECTION>(readGuideWord(CheckedJson::Member(arrows[i], "Direction"), gs_szDirect));
            arrow.emPos = static_cast<tagEM_GUIDESCREEN_POS>(readGuideWord(CheckedJson::Member(arrows[i], "Position"), kSidePositions));
            arrow.emRoll = static_cast<tagEM_GUIDESCREEN_ROLL>(readGuideWord(CheckedJson::Member(arrows[i], "Roll"), kRolls));
        }
    }
    return 1;
}

int Guide_Screen_Config_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!packable(in, inSize, json, outSize, sizeof(CFG_GUIDESCREEN_INFO))) return 0;
    const auto& info = *static_cast<const CFG_GUIDESCREEN_INFO*>(in);
    Value root;
    setText(root["Text"], info.szText, false);
    const unsigned int count = std::min(static_cast<unsigned int>(info.nArrowNum), 8u);
    for (unsigned int i = 0; i < count; ++i) {
        Value& arrow = root["Arrow"][i];
        SetJsonString(arrow["Direction"], DirectionTransfEm2Str(info.stuArrow[i].emDirection), true);
        SetJsonString(arrow["Position"], PosTransfEm2Str(info.stuArrow[i].emPos), true);
        SetJsonString(arrow["Roll"], RollTransfEm2Str(info.stuArrow[i].emRoll), true);
    }
    return configtext::finish(root, json, outSize);
}
