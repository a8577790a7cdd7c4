// The library names user rights where the SDK numbers them.
#include <strings.h>

#include <cstdio>
#include <cstring>

#include "avbridge/AVDuzADEMgr.h"

namespace {

struct RightRow {
    int number;
    const char* name;
};

// The single rights; the numbered families follow in `kFamilies`.
const RightRow kRights[] = {
    {1, "CtrPanel"}, {2, "ShutDown"}, {3, "Monitor"}, {20, "Replay"}, {37, "Record"}, {38, "Backup"},
    {39, "MHardisk"}, {40, "MPTZ"}, {41, "Account"}, {43, "Alarm"}, {45, "QueryLog"}, {46, "DelLog"},
    {47, "SysUpdate"}, {49, "AutoMaintain"}, {50, "GeneralConfig"}, {51, "EncodeConfig"}, {52, "RecordConfig"},
    {53, "ComConfig"}, {54, "NetConfig"}, {55, "AlarmConfig"}, {56, "VideoConfig"}, {57, "PtzConfig"},
    {58, "OutputConfig"}, {59, "DefaultConfig"}, {60, "DataFormat"}, {61, ""}, {62, ""}, {63, ""},
    {64, "NetPreview"}, {266, "Bypass_Partial"}, {267, "AlarmConfirm_Partial"}, {268, "DefenceConfig_Partial"},
    {269, "AlarmOut_Partial"}, {270, "AccessControl_Partial"}, {300, "Reboot"}, {301, "Arming"}, {302, "Disarm"},
    {10002, "Bypass"}, {20000, "AlarmConfirm"}, {30000, "DefenceConfig"}, {40000, "AlarmBell"},
    {40001, "AlarmOut"}, {50000, "AccessControl"}, {50130, "Talk"}, {50131, "WirelessConfig"},
    {50132, "MobileConfig"},
};

// Sixteen numbered rights each: number base + n for the name ending in n.
const RightRow kFamilies[] = {
    {3, "Monitor_%02d"}, {20, "Replay_%02d"}, {64, "NetPreview_%02d"},
    {20001, "AlarmConfirm_%03d"}, {30001, "DefenceConfig_%03d"},
};

// The family names are built once and never freed: the map keeps pointers.
const char* familyName(const char* format, int n)
{
    static char names[sizeof(kFamilies) / sizeof(kFamilies[0])][16][24];
    for (size_t f = 0; f < sizeof(kFamilies) / sizeof(kFamilies[0]); ++f)
        if (kFamilies[f].name == format) {
            snprintf(names[f][n - 1], sizeof(names[f][n - 1]), format, n);
            return names[f][n - 1];
        }
    return "";
}

} // namespace

void CAVDuzADEMgr::SetupRightsMap()
{
    for (const RightRow& row : kRights) m_mapRights.emplace(row.number, row.name);
    for (const RightRow& family : kFamilies)
        for (int n = 1; n <= 16; ++n) m_mapRights.emplace(family.number + n, familyName(family.name, n));
}

int CAVDuzADEMgr::GetRightsIntFromString(const char* name)
{
    if (!name) return -1;
    for (const auto& entry : m_mapRights)
        if (strcasecmp(entry.second, name) == 0) return entry.first;
    return -1;
}

void CAVDuzADEMgr::GetRightsStringFromInt(int nRight, char* pBuf, int nLen)
{
    if (!pBuf || nLen <= 0) return;
    const auto it = m_mapRights.find(nRight);
    if (it == m_mapRights.end()) return;
    memset(pBuf, 0, static_cast<size_t>(nLen));
    strncpy(pBuf, it->second, static_cast<size_t>(nLen) - 1);
}
