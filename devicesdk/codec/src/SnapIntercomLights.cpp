#include "codec/SnapIntercomLights.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "BoundedText.h"
#include "PlainFrame.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

using DuzADE::Json::Value;
using boundedtext::readText;

namespace {

const char* const arVtoTypes[] = {"", "Vto", "Wall"};
const char* const kControllerModes[] = {"Close", "Open", "Linkage"};

template <class Record>
void clearAll(Record& record)
{
    memset(&record, 0, sizeof record);
}

void clearMode(tagCFG_ATM_CONTROLLER_INFO& info)
{
    info.emMode = 0;
}

bool readController(const Value& table, tagCFG_ATM_CONTROLLER_INFO& info)
{
    const Value& mode = table["Mode"];
    for (int i = 0; i < 3; ++i)
        if (mode == Value(kControllerModes[i])) info.emMode = i + 1;
    return true;
}

bool writeController(const tagCFG_ATM_CONTROLLER_INFO& info, Value& root)
{
    if (info.emMode >= 1 && info.emMode <= 3) root["Mode"] = kControllerModes[info.emMode - 1];
    return true;
}

int controllerParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    plainframe::ParseRules rules;
    rules.emptyTextRefused = false;
    return plainframe::parse<tagCFG_ATM_CONTROLLER_INFO>(json, out, outSize, retLen, clearMode, readController, rules);
}

int controllerPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_ATM_CONTROLLER_INFO>(in, inSize, json, outSize, writeController);
}

} // namespace

const char* ConvertVTOType(int type)
{
    return type >= 0 && type <= 2 ? arVtoTypes[type] : arVtoTypes[0];
}

int ConvertVTOType(const char* text)
{
    for (int i = 1; text && i <= 2; ++i)
        if (strcmp(text, arVtoTypes[i]) == 0) return i;
    return 0;
}

int SnapParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    // A schedule the reader gives up on keeps what it read; the reply stands.
    return plainframe::parse<tagCFG_TIME_SCHEDULE>(json, out, outSize, retLen, plainframe::nothingFirst,
                                                   [](const Value& table, tagCFG_TIME_SCHEDULE& schedule) {
                                                       GetJsonTimeSchedule(table["TimeSection"], schedule);
                                                       return true;
                                                   });
}

int SnapPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_TIME_SCHEDULE>(in, inSize, json, outSize,
                                                  [](const tagCFG_TIME_SCHEDULE& schedule, Value& root) {
                                                      SetJsonTimeSchedule(root["TimeSection"], schedule);
                                                      return true;
                                                  });
}

int VTOParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_VTO_INFO_ALL>(
        json, out, outSize, retLen, clearAll<tagCFG_VTO_INFO_ALL>, [](const Value& table, tagCFG_VTO_INFO_ALL& all) {
            if (!table.isObject()) return true;
            const auto names = table.getMemberNames();
            all.nVTOCount = static_cast<int>(std::min<size_t>(names.size(), 128));
            for (int k = 0; k < all.nVTOCount; ++k) {
                const Value& entry = table[names[k].c_str()];
                if (entry.isNull()) continue;
                tagCFG_VTO_INFO& station = all.stuVTOInfo[k];
                readText(Value(names[k]), station.szName);
                station.bEnable = CfgAsInt(entry["Enable"]);
                readText(entry["Address"], station.szAddress);
                station.nPort = CfgAsInt(entry["Port"]);
                readText(entry["MiddleNumber"], station.szMiddleNumber);
                readText(entry["MachineAddress"], station.szMachineAddress);
                station.emType = ConvertVTOType(CheckedJson::StringOrBoolText(entry["Type"]).c_str());
            }
            return true;
        });
}

int VTOPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_VTO_INFO_ALL>(in, inSize, json, outSize,
                                                 [](const tagCFG_VTO_INFO_ALL& all, Value& root) {
                                                     const unsigned int count =
                                                         std::min(static_cast<unsigned int>(all.nVTOCount), 128u);
                                                     for (unsigned int k = 0; k < count; ++k) {
                                                         const tagCFG_VTO_INFO& station = all.stuVTOInfo[k];
                                                         const std::string name(
                                                             station.szName, strnlen(station.szName, sizeof station.szName));
                                                         if (name.empty()) continue;
                                                         Value& entry = root[ConvertAnsiToUtf8(name).c_str()];
                                                         entry["Enable"] = station.bEnable != 0;
                                                         setText(entry["Address"], station.szAddress);
                                                         entry["Port"] = static_cast<unsigned int>(station.nPort);
                                                         setText(entry["MiddleNumber"], station.szMiddleNumber);
                                                         setText(entry["MachineAddress"], station.szMachineAddress);
                                                         entry["Type"] = ConvertVTOType(station.emType);
                                                     }
                                                     return true;
                                                 });
}

int Scene_MoveDetect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_SCENE_MOVE_DETECT>(
        json, out, outSize, retLen, clearAll<tagCFG_SCENE_MOVE_DETECT>,
        [](const Value& table, tagCFG_SCENE_MOVE_DETECT& detect) {
            detect.bEnable = jsonread::truthy(table["Enable"]) ? 1 : 0;
            detect.nSensitivity = CfgAsInt(table["Sensitivity"]);
            const Value& handler = table["EventHandler"];
            if (!handler.isNull()) ParseF6StrtoEventHandle(handler, &detect.stuEventHandler);
            return true;
        });
}

int Scene_MoveDetect_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_SCENE_MOVE_DETECT>(in, inSize, json, outSize,
                                                      [](const tagCFG_SCENE_MOVE_DETECT& detect, Value& root) {
                                                          root["Enable"] = detect.bEnable != 0;
                                                          root["Sensitivity"] = detect.nSensitivity;
                                                          BuildEventHandletoF6Str(&detect.stuEventHandler,
                                                                                  root["EventHandler"]);
                                                          return true;
                                                      });
}

int AtmController_Floodlight_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return controllerParse(json, out, outSize, retLen);
}
int AtmController_Floodlight_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return controllerPacket(in, inSize, json, outSize);
}
int AtmController_AirFan_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return controllerParse(json, out, outSize, retLen);
}
int AtmController_AirFan_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return controllerPacket(in, inSize, json, outSize);
}

int Light_Global_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    return plainframe::parse<tagCFG_LIGHT_GLOBAL>(json, out, outSize, retLen, plainframe::nothingFirst,
                                                  [](const Value& table, tagCFG_LIGHT_GLOBAL& lights) {
                                                      if (table.isNull()) return false;
                                                      lights.nCount = static_cast<int>(std::min(table.size(), 16u));
                                                      for (int i = 0; i < lights.nCount; ++i)
                                                          lights.bEnable[i] =
                                                              jsonread::truthy(table.subscript(i)["Enable"]) ? 1 : 0;
                                                      return true;
                                                  });
}

int Light_Global_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    return plainframe::pack<tagCFG_LIGHT_GLOBAL>(in, inSize, json, outSize,
                                                 [](const tagCFG_LIGHT_GLOBAL& lights, Value& root) {
                                                     const unsigned int count =
                                                         std::min(static_cast<unsigned int>(lights.nCount), 16u);
                                                     for (unsigned int i = 0; i < count; ++i)
                                                         root.subscript(static_cast<int>(i))["Enable"] =
                                                             lights.bEnable[i] != 0;
                                                     return true;
                                                 });
}
