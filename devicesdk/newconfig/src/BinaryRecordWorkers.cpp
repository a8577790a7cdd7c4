// The binary-record workers: capture settings (command 127), the snapshot
// switch (123) and the OSD custom titles (44), each a read-modify-write of
// every record the device returned.
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "NewConfigLog.h"
#include "config/DevConfig.h"
#include "config/LegacySystemStructures.h"
#include "manager/Manager.h"
#include "newconfig/CaptureRecords.h"
#include "newconfig/DevNewConfig.h"
#include "qxdvr/dvrinterface.h"

namespace {

const int kSnapSwitchCommand = 123;

struct Records {
    int recordSize;
    bool atLeastSixteen; // the buffer holds max(16, channels) records, else channels
    const char* mallocLog;
    const char* readFailedLog;
    const char* writeFailedLog;
};
const Records kCapture{sizeof(NEW_CONFIG_CAPTURE), true, "malloc pNewCaptureCfg failed!, size is %d",
                       "call GetCaptureCfg failed!", "call SetCaptureCfg failed!"};
const Records kSnapSwitch{sizeof(NEW_CONFIG_SNAP_SWITCH), true, "malloc pNewRecodeCfg failed!, size is %d",
                          "call GetConfigInfo_Bin failed!", "call SetConfigInfo_Bin failed!"};
const Records kVideoOsd{sizeof(tagCONFIG_VIDEOOSD), false, "malloc pVideoOSDCfg failed!, size is %d",
                        "call GetCaptureCfg failed!", "call SetCaptureCfg failed!"};

int refuseType(int type, bool set)
{
    NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, set ? "emCfgOpType %d is invalid for Set" : "emCfgOpType %d is invalid for Get",
             type);
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

// The device's video standard from its system attributes; 0 (PAL) when they
// cannot be read.
int videoStandard(CManager* manager, long login, int waitTime)
{
    auto* legacy = dynamic_cast<CDevConfig*>(manager->Module(ModuleSlot::DevConfig));
    QXDEV_SYSTEM_ATTR_CFG attributes{};
    if (!legacy || legacy->GetDevConfig_DevCfg(reinterpret_cast<afk_device_s*>(login), attributes, waitTime) < 0) return 0;
    return attributes.byVideoStandard;
}

} // namespace

// The frame of the three workers. `convert` pairs caller element i with
// record first + i and answers false for an element it cannot place.
template <class Read, class Write, class Convert>
static int runRecordWorker(CManager* manager, const Records& form, long login, int channel, void* array,
                           unsigned int count, bool set, Read read, Write write, Convert convert)
{
    if (!login || manager->IsDeviceValid(reinterpret_cast<afk_device_s*>(login), 0) < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input lLoginID is NULL");
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    if (!array || *static_cast<const uint32_t*>(array) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input pStructBuff=%p is invalid", array);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    auto* device = reinterpret_cast<afk_device_s*>(login);
    const int channels = device->channelcount ? device->channelcount(device) : 0;
    const int records = form.atLeastSixteen && channels < 16 ? 16 : (channels > 0 ? channels : 0);
    const uint64_t size = static_cast<uint64_t>(records) * static_cast<uint64_t>(form.recordSize);
    std::unique_ptr<char[]> buffer(size <= 0x7fffffff ? new (std::nothrow) char[size ? size : 1]() : nullptr);
    if (!buffer) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), form.mallocLog, static_cast<int>(size));
        return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    }
    int received = 0;
    const int result = read(buffer.get(), records, received);
    if (result < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "%s", form.readFailedLog);
        return result;
    }
    const int first = channel == -1 ? 0 : channel;
    if (first < 0 || first >= received) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "input lChannel(%d) is more than MaxChannelID(%d)", channel, received - 1);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const unsigned int expected = channel == -1 ? static_cast<unsigned int>(received) : 1u;
    if (count < expected) {
        NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid,
                 "Error output count. lChannel = %d, devChnNum = %d, nCfgCnt=%d, expected count=%d", channel, channels,
                 static_cast<int>(count), static_cast<int>(expected));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const uint32_t stride = *static_cast<const uint32_t*>(array);
    char* elements = static_cast<char*>(array);
    char* block = buffer.get();
    // Every element is placed before any is converted, so a refusal leaves
    // both the caller's array and the device's records as they were.
    for (int pass = 0; pass < 2; ++pass)
        for (unsigned int i = 0; i < expected; ++i) {
            char* record = block + static_cast<uint64_t>(first + i) * form.recordSize;
            char* element = elements + static_cast<uint64_t>(stride) * i;
            if (!convert(record, element, pass == 0)) {
                NCFG_LOG(LOG_LEVEL_ERROR, kLogInvalid, "element %u has no place in the record", i);
                return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
            }
        }
    if (!set) return result;
    const int written = write(buffer.get(), records, received);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "%s", form.writeFailedLog);
    return written;
}

int CDevNewConfig::ConfigCaptureCfg(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                    void* array, const unsigned int& count, const unsigned int& direction,
                                    const int& waitTime)
{
    const int operate = static_cast<int>(type);
    const bool set = direction != 0;
    if (!CaptureCarries(operate)) return refuseType(operate, set);
    // Only sizes need the standard; it is asked once, and only when a record is there.
    int standard = -1;
    auto standardOf = [&] {
        if (standard < 0) standard = operate == 1100 || operate == 1106 ? videoStandard(m_pManager, login, waitTime) : 0;
        return standard;
    };
    return runRecordWorker(
        m_pManager, kCapture, login, channel, array, count, set,
        [&](char* records, int n, int& received) { return GetCaptureCfg(login, records, n, received, waitTime); },
        [&](char* records, int, int received) { return SetCaptureCfg(login, records, received, waitTime); },
        [&](char* record, char* element, bool check) {
            auto& capture = *reinterpret_cast<NEW_CONFIG_CAPTURE*>(record);
            if (check) return CapturePlaces(operate, element);
            return set ? StructToCapture(operate, element, standardOf(), capture)
                       : CaptureToStruct(operate, capture, standardOf(), element);
        });
}

int CDevNewConfig::ConfigSnapEnableCfg(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                       void* array, const unsigned int& count, const unsigned int& direction,
                                       const int& waitTime)
{
    const bool set = direction != 0;
    if (static_cast<int>(type) != 1106) return refuseType(static_cast<int>(type), set);
    return runRecordWorker(
        m_pManager, kSnapSwitch, login, channel, array, count, set,
        [&](char* records, int n, int& received) {
            return GetConfigInfo_Bin(login, kSnapSwitchCommand, records, sizeof(NEW_CONFIG_SNAP_SWITCH), n, received,
                                     waitTime);
        },
        // The whole buffer goes back, however many records came.
        [&](char* records, int n, int) {
            return SetConfigInfo_Bin(login, kSnapSwitchCommand, records, sizeof(NEW_CONFIG_SNAP_SWITCH), n, waitTime);
        },
        [&](char* record, char* element, bool check) {
            if (check) return true;
            auto& snapSwitch = *reinterpret_cast<NEW_CONFIG_SNAP_SWITCH*>(record);
            auto* snap = reinterpret_cast<tagNET_ENCODE_SNAP_INFO*>(element);
            if (set) StructToSnapSwitch(snap, snapSwitch);
            else SnapSwitchToStruct(snapSwitch, snap);
            return true;
        });
}

int CDevNewConfig::ConfigVideoOSDCfg(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type,
                                     void* array, const unsigned int& count, const unsigned int& direction,
                                     const int& waitTime)
{
    const bool set = direction != 0;
    if (static_cast<int>(type) != 1002) return refuseType(static_cast<int>(type), set);
    return runRecordWorker(
        m_pManager, kVideoOsd, login, channel, array, count, set,
        [&](char* records, int n, int& received) { return GetVideoOSDCfg(login, records, n, received, waitTime); },
        [&](char* records, int, int received) { return SetVideoOSDCfg(login, records, received, waitTime); },
        [&](char* record, char* element, bool check) {
            if (check) return true;
            auto& osd = *reinterpret_cast<tagCONFIG_VIDEOOSD*>(record);
            auto* titles = reinterpret_cast<tagNET_OSD_CUSTOM_TITLE*>(element);
            if (set) StructToVideoOsd(titles, osd);
            else VideoOsdToStruct(osd, titles);
            return true;
        });
}
