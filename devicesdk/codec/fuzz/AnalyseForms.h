// The analysis configurations whose structures carry pointers to the
// caller's memory (the rule buffer, time periods, calibration-area groups):
// the harnesses hand them descriptors over arrays of their own, never a
// pointer made of fuzz bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "AnalyseRuleTable.h"
#include "Utils/NameTables.h"
#include "codec/AnalyseGlobal.h"
#include "codec/AnalyseRules.h"

namespace analyseforms {

inline bool isRuleSet(const char* name)
{
    return strcmp(name, "VideoAnalyseRule") == 0 || strcmp(name, "AudioAnalyseRule") == 0 ||
           strcmp(name, "IVSFramRule") == 0;
}

inline bool isGlobal(const char* name)
{
    return strcmp(name, "VideoAnalyseGlobal") == 0;
}

// A rule buffer of none, one or two of the largest records (and a few
// bytes either way, from `shape`), filled from `bytes`. For packing, the
// first record gets a header of a known type from `bytes`, so the type's
// packer is reached.
struct RuleSetCaller {
    // The largest rule structure, traffic control's.
    static constexpr size_t kRecord = sizeof(tagCFG_RULE_INFO) + 347232;
    std::vector<char> buffer;
    tagCFG_ANALYSERULES_INFO info{};

    static size_t length(uint8_t shape)
    {
        const long bytes = static_cast<long>((shape % 3) * kRecord) + ((shape >> 2) % 8) * 8 - 32 * ((shape >> 5) & 1);
        return static_cast<size_t>(std::max(1L, bytes));
    }

    RuleSetCaller(uint8_t shape, const uint8_t* bytes, size_t size)
        : buffer(length(shape))
    {
        if (bytes) memcpy(buffer.data(), bytes, std::min(size, buffer.size()));
        if (bytes && size >= 2 && buffer.size() >= sizeof(tagCFG_RULE_INFO)) {
            size_t rows = 0;
            const AnalyseRuleRow* table = ruletable::rows(rows);
            const uint32_t code = table[bytes[1] % rows].code;
            const int structSize = static_cast<int>(GetAlarmTypeSize(code)) + (shape & 0x40 ? 8 : 0);
            memcpy(buffer.data(), &code, sizeof code);
            memcpy(buffer.data() + 4, &structSize, sizeof structSize);
        }
        info.pRuleBuf = buffer.data();
        info.nRuleLen = static_cast<int>(buffer.size());
        info.nRuleCount = static_cast<int>(shape >> 6) - 1; // -1 to 2
    }
};

// A global configuration whose numbered members land in arrays of 0 to 7
// records, the counts sometimes past the capacities.
struct GlobalCaller {
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> info{new tagCFG_ANALYSEGLOBAL_INFO};
    std::vector<tagCFG_TIME_PERIOD_INFO> periods;
    std::vector<tagCFG_CALIBRATEAREA_GROUP_INFO> groups;

    GlobalCaller(uint8_t shape, const uint8_t* bytes, size_t size) : periods(shape % 8), groups((shape >> 3) % 8)
    {
        memset(static_cast<void*>(info.get()), 0, sizeof *info);
        if (bytes) memcpy(static_cast<void*>(info.get()), bytes, std::min(size, sizeof *info));
        for (auto& period : periods) memset(static_cast<void*>(&period), 0, sizeof period);
        for (size_t g = 0; g < groups.size(); ++g) {
            memset(static_cast<void*>(&groups[g]), 0, sizeof groups[g]);
            groups[g].nCalibrateAreaNum = static_cast<unsigned int>((shape + g) % 12);
        }
        info->nTimePeriodNum = static_cast<unsigned int>(periods.size());
        info->pstuTimePeriod = periods.empty() ? nullptr : periods.data();
        info->nRetTimePeriodNum = std::min<unsigned int>(info->nRetTimePeriodNum, info->nTimePeriodNum + 1);
        info->nCalibrateAreaGroupNum = static_cast<unsigned int>(groups.size());
        info->pstuCalibrateAreaGroup = groups.empty() ? nullptr : groups.data();
        info->nRetCalibrateAreaGroupNum =
            std::min<unsigned int>(info->nRetCalibrateAreaGroupNum, info->nCalibrateAreaGroupNum + 1);
    }
};

} // namespace analyseforms
