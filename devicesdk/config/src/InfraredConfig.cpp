// The wireless (infrared) alarm inputs: the capability text, the two
// paired-name lists, the input block and the inputs' work sheets. The
// writer changes the blocks the device served, so bytes the records do not
// model keep the device's values.
#include <algorithm>
#include <cstring>
#include <vector>

#include "BlockReads.h"
#include "ConfigLogCodes.h"
#include "InfraredBlocks.h"
#include "Platform/SdkLog.h"
#include "WorkArea.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyPeripheralStructures.h"

namespace {

const int kCapabilityInfo = 27, kCapabilityText = 128;
const int kPairedNamesType = 134, kInputsType = 261;
const int kPairedNamesBlock = QX_INFRARED_ENTRIES * cfginfrared::kNamePairEntry;
const int kInputsBlock = QX_INFRARED_ENTRIES * cfginfrared::kInputEntry;

enum Capability { kSupported, kInputs, kFirstList, kSecondList };

int clampCount(int count) { return std::min(std::max(count, 0), QX_INFRARED_ENTRIES); }

} // namespace

// 0 with the capability numbers, or the refusal the caller answers.
int CDevConfig::infraredCapability(afk_device_s* device, int (&numbers)[4], bool negativeOnly, int waitTime)
{
    char text[kCapabilityText + 1] = {};
    int returned = 0;
    const int result = QuerySystemInfo(device, kCapabilityInfo, text, kCapabilityText, &returned, waitTime);
    if (negativeOnly ? result < 0 : result != 0) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (returned <= 0) {
        SDK_LOG(0, cfglog::kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    cfginfrared::ReadCapability(text, std::min(returned, kCapabilityText), numbers);
    return numbers[kSupported] == 1 ? 0 : static_cast<int>(CLIENT_ERR_NOT_OFFERED);
}

int CDevConfig::GetDevConfig_InfraredCfg(afk_device_s* device, QX_INFRARED_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int numbers[4] = {};
    if (const int refused = infraredCapability(device, numbers, false, waitTime)) return refused;
    config->dwSize = sizeof *config;
    int failures = 0;
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kInputsBlock)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int returned = 0;
    struct List {
        int length;
        int extra;
        uint8_t& count;
        QX_INFRARED_NAME_PAIR* entries;
    } lists[] = {{numbers[kFirstList], 1, config->byFirstListNum, config->struFirstList},
                 {numbers[kSecondList], 2, config->bySecondListNum, config->struSecondList}};
    for (List& list : lists) {
        if (list.length < 1) continue;
        if (QueryConfig(device, kPairedNamesType, list.extra, block.data(), kPairedNamesBlock, &returned, waitTime) < 0 ||
            returned <= 0 || returned % cfginfrared::kNamePairEntry != 0) {
            ++failures;
            continue;
        }
        list.count = static_cast<uint8_t>(clampCount(list.length));
        cfginfrared::ReadNames(block.data(), returned / cfginfrared::kNamePairEntry, list.entries);
    }
    if (QueryConfig(device, kInputsType, 0, block.data(), kInputsBlock, &returned, waitTime) < 0 || returned <= 0 ||
        returned % cfginfrared::kInputEntry != 0)
        return static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNREADABLE);
    // The device may report more inputs than the record holds: sixteen are kept.
    const int inputs = clampCount(numbers[kInputs]);
    config->byAlarmInNum = static_cast<uint8_t>(inputs);
    for (int i = 0; i < returned / cfginfrared::kInputEntry; ++i)
        cfginfrared::ReadInput(reinterpret_cast<const unsigned char*>(block.data()) + i * cfginfrared::kInputEntry,
                               config->struAlarmIn[i]);
    if (inputs <= 0) return failures > 0 ? static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNREADABLE) : 0;
    std::vector<tagWORKSHEET> sheets;
    if (!cfgwork::Allocate(sheets, QX_INFRARED_ENTRIES)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    if (GetDevConfig_WorkSheet(device, WSHEET_INFRARED, sheets.data(), waitTime, inputs, 0) < 0)
        return static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNREADABLE);
    for (int i = 0; i < inputs; ++i)
        memcpy(config->struAlarmIn[i].stSect, sheets[i].tsSchedule, sizeof config->struAlarmIn[i].stSect);
    return failures > 0 ? static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNREADABLE) : 0;
}

int CDevConfig::SetDevConfig_InfraredCfg(afk_device_s* device, const QX_INFRARED_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int numbers[4] = {};
    if (const int refused = infraredCapability(device, numbers, true, waitTime)) return refused;
    std::vector<char> block;
    if (!cfgwork::Allocate(block, kInputsBlock)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int failures = 0;
    int returned = 0;
    // The device's current list length decides how many entries go back.
    const struct {
        int length;
        int extra;
        const QX_INFRARED_NAME_PAIR* entries;
    } lists[] = {{numbers[kFirstList], 1, config->struFirstList}, {numbers[kSecondList], 2, config->struSecondList}};
    for (const auto& list : lists) {
        if (list.length < 1) continue;
        if (QueryConfig(device, kPairedNamesType, list.extra, block.data(), kPairedNamesBlock, &returned, waitTime) < 0 ||
            returned <= 0 || returned % cfginfrared::kNamePairEntry != 0) {
            ++failures;
            continue;
        }
        const int entries = returned / cfginfrared::kNamePairEntry;
        cfginfrared::WriteNames(list.entries, entries, block.data());
        if (SetupConfig(device, kPairedNamesType, list.extra, block.data(), returned) < 0)
            return static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNWRITTEN);
        cfgpause::Pause(cfgpause::kBlockMs);
    }
    if (QueryConfig(device, kInputsType, 0, block.data(), kInputsBlock, &returned, waitTime) < 0 || returned <= 0 ||
        returned % cfginfrared::kInputEntry != 0)
        return static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNREADABLE);
    for (int i = 0; i < returned / cfginfrared::kInputEntry; ++i)
        cfginfrared::WriteInput(config->struAlarmIn[i],
                                reinterpret_cast<unsigned char*>(block.data()) + i * cfginfrared::kInputEntry);
    if (SetupConfig(device, kInputsType, 0, block.data(), returned) < 0)
        return static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNWRITTEN);
    cfgpause::Pause(cfgpause::kBlockMs);
    if (failures > 0) return static_cast<int>(CLIENT_ERR_INFRARED_CONFIG_UNREADABLE);

    const int inputs = clampCount(numbers[kInputs]);
    std::vector<tagWORKSHEET> sheets;
    if (!cfgwork::Allocate(sheets, QX_INFRARED_ENTRIES)) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    const int read = GetDevConfig_WorkSheet(device, WSHEET_INFRARED, sheets.data(), waitTime, inputs, 0);
    if (read < 0) return read;
    for (int i = 0; i < inputs; ++i) {
        sheets[i].iChannel = i;
        memcpy(sheets[i].tsSchedule, config->struAlarmIn[i].stSect, sizeof sheets[i].tsSchedule);
    }
    return SetDevConfig_WorkSheet(device, WSHEET_INFRARED, sheets.data(), 0, QX_INFRARED_ENTRIES, 0);
}
