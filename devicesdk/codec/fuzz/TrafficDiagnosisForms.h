// The harness's own arrays behind the pointer members of the flow
// statistics, diagnosis and video-in analysis configurations: the fuzz bytes
// fill the records, never the pointers, and every capacity matches its array.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Utils/NameTables.h"
#include "codec/TrafficFlowStat.h"
#include "codec/VideoDiagnosis.h"
#include "codec/VideoDiagnosisTask.h"
#include "codec/VideoInAnalyse.h"

namespace trafficforms {

template <class T>
void fill(T* records, size_t count, const uint8_t* bytes, size_t size)
{
    memset(static_cast<void*>(records), 0, count * sizeof(T));
    if (bytes) memcpy(static_cast<void*>(records), bytes, std::min(size, count * sizeof(T)));
}

// Flow statistics with 0 to 2 extra channels; the filled count may pass them.
struct FlowStatCaller {
    std::unique_ptr<tagCFG_TRAFFIC_FLOWSTAT_INFO> info{new tagCFG_TRAFFIC_FLOWSTAT_INFO};
    std::vector<tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL> extra;

    FlowStatCaller(uint8_t shape, const uint8_t* bytes, size_t size) : extra(shape % 3 + 1)
    {
        fill(info.get(), 1, bytes, size);
        fill(extra.data(), extra.size(), nullptr, 0);
        info->nMaxExtraChnl = static_cast<int>(shape % 3);
        info->nRetExtraChnl = static_cast<int>((shape >> 2) % 4);
        info->pstuExtraChnl = extra.data();
    }
};

// One to three profiles, each detection present or null by the shape.
struct ProfileCaller {
    std::vector<CFG_VIDEODIAGNOSIS_PROFILE> profiles;
    std::vector<CFG_DIAGNOSIS_THRESHOLD_DETECTION> thresholds;
    std::vector<CFG_DIAGNOSIS_STRIATION_DETECTION> striations;
    std::vector<CFG_DIAGNOSIS_RANGE_DETECTION> ranges;
    std::vector<CFG_DIAGNOSIS_DURATION_DETECTION> durations;
    std::vector<CFG_DIAGNOSIS_SWITCH_DETECTION> switches;
    CFG_VIDEODIAGNOSIS_PROFILE_INFO info{};

    ProfileCaller(uint8_t shape, const uint8_t* bytes, size_t size)
        : profiles(shape % 3 + 1), thresholds(profiles.size() * 6), striations(profiles.size()),
          ranges(profiles.size() * 2), durations(profiles.size() * 2), switches(profiles.size() * 2)
    {
        for (size_t i = 0; i < profiles.size(); ++i) {
            CFG_VIDEODIAGNOSIS_PROFILE& p = profiles[i];
            memset(p.szProfileName, 0, sizeof p.szProfileName);
            if (bytes) memcpy(p.szProfileName, bytes, std::min(size, sizeof p.szProfileName));
            const bool on = (shape >> (i + 2)) & 1;
            p.pstDither = on ? &thresholds[i * 6] : nullptr;
            p.pstCover = &thresholds[i * 6 + 1];
            p.pstUnbalance = &thresholds[i * 6 + 2];
            p.pstNoise = on ? &thresholds[i * 6 + 3] : nullptr;
            p.pstBlur = &thresholds[i * 6 + 4];
            p.pstSceneChange = &thresholds[i * 6 + 5];
            p.pstStriation = &striations[i];
            p.pstBrightness = &ranges[i * 2];
            p.pstContrast = on ? &ranges[i * 2 + 1] : nullptr;
            p.pstLoss = &durations[i * 2];
            p.pstFrozen = &durations[i * 2 + 1];
            p.pstVideoDelay = &switches[i * 2];
            p.pstPTZMoving = on ? nullptr : &switches[i * 2 + 1];
        }
        info = {static_cast<int>(profiles.size()), static_cast<int>(shape >> 6), profiles.data()};
    }
};

// One to three projects of one to three tasks each.
struct ProjectCaller {
    std::vector<CFG_VIDEODIAGNOSIS_PROJECT> projects;
    std::vector<std::vector<CFG_PROJECT_TASK>> tasks;
    CFG_VIDEODIAGNOSIS_PROJECT_INFO info{};

    ProjectCaller(uint8_t shape, const uint8_t* bytes, size_t size) : projects(shape % 3 + 1), tasks(projects.size())
    {
        fill(projects.data(), projects.size(), bytes, size);
        for (size_t i = 0; i < projects.size(); ++i) {
            tasks[i].resize((shape >> (2 * i)) % 3 + 1);
            fill(tasks[i].data(), tasks[i].size(), bytes, size);
            projects[i].nTotalTaskNum = static_cast<int>(tasks[i].size());
            projects[i].pstTasks = tasks[i].data();
        }
        info = {static_cast<int>(projects.size()), 0, projects.data()};
    }
};

struct DiagnosisGlobalCaller {
    std::vector<CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL> channels;
    CFG_VIDEODIAGNOSIS_GLOBAL_INFO info{};

    DiagnosisGlobalCaller(uint8_t shape, const uint8_t* bytes, size_t size) : channels(shape % 4 + 1)
    {
        fill(channels.data(), channels.size(), bytes, size);
        info = {static_cast<int>(channels.size()), 0, channels.data()};
    }
};

// Tasks of one to three sources, each remote device with zero to two inputs.
struct TaskCaller {
    std::vector<tagCFG_DIAGNOSIS_TASK> tasks;
    std::vector<std::vector<CFG_DIAGNOSIS_TASK_SOURCE>> sources;
    std::vector<CFG_TASK_VIDEO_INPUT> inputs;
    CFG_VIDEODIAGNOSIS_TASK_INFO info{};

    TaskCaller(uint8_t shape, const uint8_t* bytes, size_t size, size_t taskCount)
        : tasks(taskCount), sources(taskCount), inputs(2)
    {
        fill(inputs.data(), inputs.size(), bytes, size);
        for (size_t t = 0; t < tasks.size(); ++t) {
            fill(&tasks[t], 1, bytes, size);
            sources[t].resize((shape >> t) % 3 + 1);
            fill(sources[t].data(), sources[t].size(), bytes, size);
            for (size_t s = 0; s < sources[t].size(); ++s) {
                tagCFG_TASK_REMOTEDEVICE& device = sources[t][s].stDeviceInfo;
                device.nMaxVideoInputs = static_cast<int>((shape + s) % 3);
                device.pstVideoInputs = device.nMaxVideoInputs ? inputs.data() : nullptr;
            }
            tasks[t].nTotalSourceNum = static_cast<int>(sources[t].size());
            tasks[t].pstSources = sources[t].data();
        }
        info = {static_cast<int>(tasks.size()), 0, tasks.data()};
    }
};

struct RealProjectCaller {
    TaskCaller tasks;
    std::vector<CFG_VIDEODIAGNOSIS_REALPROJECT> projects;
    CFG_VIDEODIAGNOSIS_REALPROJECT_INFO info{};

    RealProjectCaller(uint8_t shape, const uint8_t* bytes, size_t size)
        : tasks(shape, bytes, size, 2), projects(2)
    {
        for (size_t i = 0; i < projects.size(); ++i) {
            fill(projects[i].szProjectName, sizeof projects[i].szProjectName, bytes, size);
            projects[i].szProjectName[sizeof projects[i].szProjectName - 1] = 0;
            projects[i].stTask = tasks.tasks[i];
        }
        info = {static_cast<unsigned int>(shape % 3), projects.data()};
    }
};

// Three analysers over the harness's global arrays and one rule buffer of
// zero to two crossing-line records shared by every rule type.
struct VideoInRuleCaller {
    std::unique_ptr<tagCFG_VIDEO_IN_ANALYSE_RULE_INFO> info{new tagCFG_VIDEO_IN_ANALYSE_RULE_INFO};
    std::vector<tagCFG_TIME_PERIOD_INFO> periods;
    std::vector<tagCFG_CALIBRATEAREA_GROUP_INFO> groups;
    std::vector<char> rules;

    VideoInRuleCaller(uint8_t shape, const uint8_t* bytes, size_t size)
        : periods(shape % 3 + 1), groups(2),
          rules(GetAlarmTypeSize(AlarmTypeToInt("CrossLineDetection")) * ((shape >> 2) % 3) + 1)
    {
        fill(info.get(), 1, bytes, size);
        fill(periods.data(), periods.size(), nullptr, 0);
        fill(groups.data(), groups.size(), nullptr, 0);
        for (auto& analyser : info->stAnalysers) {
            analyser.stGlobal.nTimePeriodNum = static_cast<unsigned int>(periods.size());
            analyser.stGlobal.pstuTimePeriod = periods.data();
            analyser.stGlobal.nRetTimePeriodNum = std::min(analyser.stGlobal.nRetTimePeriodNum, 1u);
            analyser.stGlobal.nCalibrateAreaGroupNum = static_cast<unsigned int>(groups.size());
            analyser.stGlobal.pstuCalibrateAreaGroup = groups.data();
            analyser.stGlobal.nRetCalibrateAreaGroupNum = std::min(analyser.stGlobal.nRetCalibrateAreaGroupNum, 1u);
            for (auto& type : analyser.stRuleTypes) {
                type.pRuleBuf = rules.data();
                type.nRuleBufLen = static_cast<int>(rules.size());
            }
        }
    }
};

} // namespace trafficforms
