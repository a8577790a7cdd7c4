#include "codec/ParsPackInfo.h"

#include "ConfigText.h"
#include "Platform/SdkLog.h"

namespace {

struct Row {
    const char* name;
    ParsPack_mapped mapped;
};

const Row arrInfo[] = {
    {"ThermographyOptions", {1, 1}}, {"GPSLocationVersion", {0, 0}},   {"AudioMatrixSilence", {0, 2}},
    {"AudioMatrixConfig", {1, 0}},   {"WorkTime", {0, 0}},             {"AroudWifiSearch", {1, 0}},
    {"LightingSchedule", {1, 0}},    {"VideoInDayNight", {1, 1}},      {"PowerUp", {1, 0}},
    {"WLan", {0, 0}},                {"PSTNPersonServer", {0, 0}},     {"ArmLink", {0, 0}},
    {"CabinLedTimeSchedule", {1, 0}}, {"PSTNTestPlan", {0, 0}},        {"DefenceArmMode", {0, 0}},
    {"SensorMode", {0, 0}},          {"AlarmLamp", {0, 0}},            {"RadarSpeedMeasure", {0, 0}},
    {"LaserDistMeasure", {1, 0}},    {"PrivacyMasking", {1, 1}},       {"VideoWidgetNumberStat", {1, 0}},
    {"VideoWidget2", {1, 0}},
};

} // namespace

const ParsPackInfo& ParsPackInfo::get()
{
    // A function-local static: built once under the runtime's own lock.
    static const ParsPackInfo instance = [] {
        ParsPackInfo built;
        auto hint = built.m_map.end();
        for (const Row& row : arrInfo) hint = built.m_map.emplace_hint(hint, row.name, row.mapped);
        return built;
    }();
    return instance;
}

bool ParsPackInfo::find(const char* name, ParsPack_mapped& out) const
{
    const auto found = name ? m_map.find(name) : m_map.end();
    if (found == m_map.end()) {
        SDK_LOG(0, configtext::kLogBadParam, "Static_info_map: key is not found");
        return false;
    }
    out = found->second;
    return true;
}
