#include "Utils/NameTables.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "NameTableData.h"
#include "Platform/StringFunctions.h"

using namespace devsdk_tables;

CosIndependent* CosIndependent::m_pCosIndependent = nullptr;

CosIndependent::CosIndependent()
{
    for (const NamedCode& row : kEventNames) {
        m_eventNames[row.name] = static_cast<int>(row.code);
        // Shared codes name their first word; this event has no name of its own.
        if (strcmp(row.name, "TrafficPictureAnalyse") != 0)
            m_eventCodes.emplace(static_cast<int>(row.code), row.name);
    }
    for (const NamedCode& row : kAlarmNames) {
        m_alarmNames[row.name] = row.code;
        // A shared code names its last word.
        m_alarmCodes[row.code] = row.name;
    }
    m_alarmCodes[EVENT_IVS_TRAFFIC_ALL] = "Traffic*";
}

CosIndependent* CosIndependent::GetCosIndependentInstance()
{
    static std::once_flag once;
    std::call_once(once, [] { m_pCosIndependent = new CosIndependent; });
    return m_pCosIndependent;
}

namespace {

void copyName(const std::string& name, char* out, int size)
{
    if (!out || size <= 0) return;
    const size_t length = name.size() < static_cast<size_t>(size - 1) ? name.size() : static_cast<size_t>(size - 1);
    memcpy(out, name.data(), length);
    out[length] = '\0';
}

} // namespace

int CosIndependent::EventStrToCode(const char* name)
{
    if (!name) return 0;
    const auto found = m_eventNames.find(name);
    return found == m_eventNames.end() ? 0 : found->second;
}

void CosIndependent::EventCodeToStr(unsigned int code, char* out, int size)
{
    const auto found = m_eventCodes.find(static_cast<int>(code));
    if (found != m_eventCodes.end()) copyName(found->second, out, size);
}

unsigned int CosIndependent::AlarmStrToCode(const char* name)
{
    if (!name) return 0;
    const auto found = m_alarmNames.find(name);
    return found == m_alarmNames.end() ? 0 : found->second;
}

void CosIndependent::AlarmCodeToStr(unsigned int code, char* out, int size)
{
    const auto found = m_alarmCodes.find(code);
    copyName(found == m_alarmCodes.end() ? std::string("All") : found->second, out, size);
}

void CosIndependent::AlarmCodeToStr(unsigned int code, char* out, int size, unsigned char flag)
{
    if (code == EVENT_IVS_TRAFFIC_YELLOWPLATEINLANE && flag)
        copyName("TrafficYellowInRoute", out, size);
    else
        AlarmCodeToStr(code, out, size);
}

unsigned int AlarmTypeToInt(const char* name)
{
    return name ? CosIndependent::GetCosIndependentInstance()->AlarmStrToCode(name) : 0;
}

unsigned int GetAlarmTypeSize(unsigned int code)
{
    for (const CodeValue& row : kRuleSizes)
        if (row.code == code) return row.value;
    return 0;
}

unsigned int TranslateAlarmType(int point)
{
    for (const CodeValue& row : kGpsAlarmPoints)
        if (static_cast<int>(row.code) == point) return row.value;
    return 0xFFFFFFFFu;
}

namespace {

template <size_t N>
int wordCode(const WordCode (&table)[N], const char* word)
{
    if (!word) return -1;
    for (const WordCode& row : table)
        if (_stricmp(word, row.word) == 0) return row.code;
    return -1;
}

} // namespace

void StrToSenseType(const char* word, int& type)
{
    type = wordCode(kSenseTypes, word);
}

void StrToSenseUnit(const char* word, int& unit)
{
    unit = wordCode(kSenseUnits, word);
}

int strsizecmp(const char* first, const char* second, int count)
{
    if (!first || !second || count < 0) return -1;
    const std::string a(first, strnlen(first, static_cast<size_t>(count)));
    const std::string b(second, strnlen(second, static_cast<size_t>(count)));
    return _stricmp(a.c_str(), b.c_str());
}

int StoragePointTypeToInt(const char* word)
{
    struct Row {
        const char* word;
        int compared; // 0: the whole word
        int code;
    };
    static const Row rows[] = {{"ReadWrite", 9, 0x1001}, {"ReadOnly", 0, 0x1002},  {"Redundant", 0, 0x1003},
                               {"Backup", 0, 0x1004},    {"DrawFrame", 0, 0x1005}, {"NASFTP-", 7, 0x1006},
                               {"NASNFS-", 7, 0x1007},   {"NASSMB-", 7, 0x1008},   {"NASISCSI-", 9, 0x1009},
                               {"NASCloud-", 9, 0x100A}};
    if (!word) return 0;
    for (const Row& row : rows) {
        const int result = row.compared ? strsizecmp(word, row.word, row.compared) : _stricmp(word, row.word);
        if (result == 0) return row.code;
    }
    return 0;
}

unsigned char TranslateIPCType(const char* name)
{
    if (!name) return 0;
    for (const NamedCode& row : arIPCType)
        if (_stricmp(name, row.name) == 0) return static_cast<unsigned char>(row.code);
    return 0;
}

void TranslateIPCTypeTostr(unsigned char code, char* out)
{
    if (!out) return;
    for (const NamedCode& row : arIPCType) {
        if (row.code == code) {
            memcpy(out, row.name, strlen(row.name) + 1);
            return;
        }
    }
}
